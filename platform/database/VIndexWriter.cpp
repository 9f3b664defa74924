// VIndexWriter: one cached INSERT per index table.
#include "platform/database/VIndexWriter.h"
#include "platform/internal/database/IndexSchema.h"
#include "platform/database/VDatabase.h"
#include "platform/database/VException.h"

#include <sqlite3.h>

namespace {

// The schema of the look-up indexes, run once each by the constructor before any INSERT is
// prepared, because preparing an INSERT into a table that does not yet exist fails. The trigram
// table is contentless (content=''), so it can match folded text but cannot return it; rows are
// found only by the rowid that addTrigramText binds.
const char* const kCreate[] = {
    "CREATE TABLE lookupWordStarts (word TEXT PRIMARY KEY, rows BLOB NOT NULL) WITHOUT ROWID",
    "CREATE TABLE lookupShortAnswers (kind INTEGER, key TEXT, book INTEGER, total INTEGER NOT NULL,"
    " rows BLOB NOT NULL, PRIMARY KEY (kind, key, book)) WITHOUT ROWID",
    "CREATE VIRTUAL TABLE lookupTrigrams USING fts5(folded, tokenize='trigram case_sensitive 1',"
    " content='', columnsize=0, detail=full)",
    "CREATE TABLE lookupBooks (book INTEGER PRIMARY KEY, firstRow INTEGER NOT NULL, lastRow INTEGER NOT NULL)",
    "CREATE TABLE lookupUnindexed (row INTEGER PRIMARY KEY)",
    "CREATE TABLE lookupIndexInfo (version INTEGER NOT NULL, rows INTEGER NOT NULL, lastRow INTEGER NOT NULL)",
};

// Each value indexes both kInsert and Statements::insert, so the two lists must stay in the same
// order; InsertCount sizes both.
enum Insert { Trigram, WordStart, ShortAnswer, Book, Unindexed, Info, InsertCount };

// The Info statement binds ?2 twice, so rows and lastRow get the same number, which fits rows
// numbered 1 to rows.
const char* const kInsert[InsertCount] = {
    "INSERT INTO lookupTrigrams (rowid, folded) VALUES (?1, ?2)",
    "INSERT INTO lookupWordStarts (word, rows) VALUES (?1, ?2)",
    "INSERT INTO lookupShortAnswers (kind, key, book, total, rows) VALUES (?1, ?2, ?3, ?4, ?5)",
    "INSERT INTO lookupBooks (book, firstRow, lastRow) VALUES (?1, ?2, ?3)",
    "INSERT INTO lookupUnindexed (row) VALUES (?1)",
    "INSERT INTO lookupIndexInfo (version, rows, lastRow) VALUES (?1, ?2, ?2)",
};

// Stepping a statement ends in SQLITE_DONE or SQLITE_ROW, while exec and prepare return SQLITE_OK,
// so all three count as success; any other code becomes a VException that carries the code and
// SQLite's own message.
void check(sqlite3* db, int rc, const char* what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw VException(rc, QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(db))));
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed when
// this function returns, before the statement is stepped.
void bindText(sqlite3_stmt* s, int slot, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(s, slot, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

} // namespace

// Owns the prepared INSERTs for the writer's whole life, so each row costs one bind and one step
// instead of parsing the SQL again.
struct VIndexWriter::Statements
{
    sqlite3* db = nullptr;
    sqlite3_stmt* insert[InsertCount] = {};

    // Calling sqlite3_finalize on a null handle does nothing, so slots left empty by a constructor
    // that threw part-way are harmless here.
    ~Statements()
    {
        for (sqlite3_stmt* s : insert)
            sqlite3_finalize(s);
    }

    // The reset and the clearing of bindings come before each use, so that no value from the
    // previous row is carried into a slot that this row leaves unbound.
    sqlite3_stmt* start(Insert which)
    {
        sqlite3_reset(insert[which]);
        sqlite3_clear_bindings(insert[which]);
        return insert[which];
    }

    void run(Insert which) { check(db, sqlite3_step(insert[which]), "Cannot write the look-up index"); }
};

// If any CREATE or prepare throws, statements_ is already built, so the statements prepared so far
// are finalized as the object unwinds.
VIndexWriter::VIndexWriter(VDatabase& db)
    : db_(db)
    , statements_(std::make_unique<Statements>())
{
    sqlite3* handle = db.handle();
    statements_->db = handle;
    for (const char* sql : kCreate)
        check(handle, sqlite3_exec(handle, sql, nullptr, nullptr, nullptr), "Cannot create the look-up index");
    for (int i = 0; i < InsertCount; ++i)
        check(handle, sqlite3_prepare_v2(handle, kInsert[i], -1, &statements_->insert[i], nullptr),
              "Cannot prepare the look-up index");
}

VIndexWriter::~VIndexWriter() = default;

void VIndexWriter::addTrigramText(qint64 row, const QString& folded)
{
    sqlite3_stmt* s = statements_->start(Trigram);
    sqlite3_bind_int64(s, 1, row);
    bindText(s, 2, folded);
    statements_->run(Trigram);
}

void VIndexWriter::addWordStart(const QString& word, const std::vector<quint32>& rowsWithFlag)
{
    sqlite3_stmt* s = statements_->start(WordStart);
    bindText(s, 1, word);
    const QByteArray rows = IndexSchema::encodeRows(rowsWithFlag);
    sqlite3_bind_blob(s, 2, rows.constData(), int(rows.size()), SQLITE_TRANSIENT);
    statements_->run(WordStart);
}

void VIndexWriter::addShortAnswer(SearchKind kind, const QString& key, qint32 book, qint64 total,
                                  const std::vector<quint32>& firstRows)
{
    // Short answers store plain rows, so each row is shifted left with its low flag bit 0; this
    // gives the same entry layout as word starts, and row 5 becomes 10.
    std::vector<quint32> entries;
    entries.reserve(firstRows.size());
    for (quint32 row : firstRows)
        entries.push_back(row << 1);
    sqlite3_stmt* s = statements_->start(ShortAnswer);
    sqlite3_bind_int(s, 1, int(kind));
    bindText(s, 2, key);
    sqlite3_bind_int(s, 3, book);
    sqlite3_bind_int64(s, 4, total);
    const QByteArray rows = IndexSchema::encodeRows(entries);
    sqlite3_bind_blob(s, 5, rows.constData(), int(rows.size()), SQLITE_TRANSIENT);
    statements_->run(ShortAnswer);
}

void VIndexWriter::addBook(qint32 book, qint64 firstRow, qint64 lastRow)
{
    sqlite3_stmt* s = statements_->start(Book);
    sqlite3_bind_int(s, 1, book);
    sqlite3_bind_int64(s, 2, firstRow);
    sqlite3_bind_int64(s, 3, lastRow);
    statements_->run(Book);
}

void VIndexWriter::addUnindexedRow(qint64 row)
{
    sqlite3_stmt* s = statements_->start(Unindexed);
    sqlite3_bind_int64(s, 1, row);
    statements_->run(Unindexed);
}

void VIndexWriter::finish(qint64 rows)
{
    // The trigram merge runs before the stamp is written, so a reader that sees the stamp also
    // sees the merged index.
    sqlite3* handle = statements_->db;
    // One merged b-tree answers a phrase with one pass over each trigram.
    check(handle,
          sqlite3_exec(handle, "INSERT INTO lookupTrigrams (lookupTrigrams) VALUES ('optimize')", nullptr, nullptr,
                       nullptr),
          "Cannot merge the trigram index");
    sqlite3_stmt* s = statements_->start(Info);
    sqlite3_bind_int(s, 1, IndexSchema::kVersion);
    sqlite3_bind_int64(s, 2, rows);
    statements_->run(Info);
}

// Works only where SQLite's dbstat table is available; when preparing or stepping the query fails,
// the result stays -1.
qint64 VIndexWriter::indexBytes(VDatabase& db)
{
    sqlite3* handle = db.handle();
    sqlite3_stmt* s = nullptr;
    qint64 bytes = -1;
    if (sqlite3_prepare_v2(handle,
                           "SELECT sum(pgsize) FROM dbstat WHERE name LIKE 'lookup%' OR name LIKE 'sqlite_autoindex_lookup%'",
                           -1, &s, nullptr) == SQLITE_OK
        && sqlite3_step(s) == SQLITE_ROW)
        bytes = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return bytes;
}
