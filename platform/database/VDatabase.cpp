// VDatabase: SQLite connection handling, the translated SELECT with its
// bound literals, and the cached INSERT per table for bulk loads.
#include "platform/database/VDatabase.h"
#include "platform/internal/database/CandidateIndex.h"
#include "platform/database/DictionaryCollation.h"
#include "platform/internal/database/EngineState.h"
#include "platform/internal/database/RegexFunction.h"
#include "platform/database/SqlDialect.h"
#include "platform/database/VException.h"
#include "platform/database/VTable.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <map>
#include <utility>

namespace {

// Finalizes a statement on every path out of a query.
struct StatementGuard
{
    sqlite3_stmt* statement = nullptr;
    // sqlite3_finalize accepts a null statement, so a guard that was never filled, or was emptied,
    // does nothing.
    ~StatementGuard() { sqlite3_finalize(statement); }
};

// A quoted name that matches no column must fail, not turn into a string
// (SQLite's double-quoted-string fallback); then the dialect's functions.
bool prepareConnection(sqlite3* db)
{
    // The first failing step ends the chain, and Open or Create then rejects the file.
    return sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr) == SQLITE_OK
        && sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr) == SQLITE_OK
        && registerRegexFunction(db) == SQLITE_OK && registerDictionaryCollation(db) == SQLITE_OK;
}

} // namespace

struct VDatabase::Connection
{
    sqlite3* db = nullptr;
    QString path;
    // One prepared INSERT per table, prepared at the table's first record and reused for every
    // later one.
    std::map<const VTable*, sqlite3_stmt*> inserts;
    std::unique_ptr<CandidateIndex> index; // loaded at the first indexed select
    // Set after the first load attempt, so a file without an index is not searched for one at
    // every select.
    bool indexChecked = false;

    ~Connection()
    {
        // The index and the cached statements are released before the handle is closed, because
        // sqlite3_close_v2 defers the close while statements remain unfinalized.
        index.reset();
        for (auto& entry : inserts)
            sqlite3_finalize(entry.second);
        sqlite3_close_v2(db);
        EngineState::connectionClosed();
    }
};

VDatabase::VDatabase() = default;

VDatabase::~VDatabase()
{
    Close();
    // Declared tables may outlive this object; clearing their back pointer leaves them pointing at
    // no database.
    for (VTable* table : tables_)
        table->database_ = nullptr;
}

void VDatabase::fail(int code, const QString& what) const
{
    QString message = what;
    // SQLite's latest message for the connection is appended when there is a handle.
    if (connection_ && connection_->db)
        message += QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(connection_->db));
    throw VException(code, message);
}

void VDatabase::execute(const char* sql)
{
    // For statements whose results are not needed; any failure throws with the file's path.
    const int rc = sqlite3_exec(connection_->db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, QStringLiteral("Statement failed on %1").arg(connection_->path));
}

void VDatabase::Open(const QString& path)
{
    if (connection_)
        throw VException(SQLITE_MISUSE, QStringLiteral("The database is already open"));
    if (!QFileInfo(path).isFile())
        throw VException(SQLITE_CANTOPEN, QStringLiteral("No database file at %1").arg(path));
    // Counted before the handle exists. From here on every exit goes through Connection's
    // destructor, which calls connectionClosed to balance the count.
    const qint64 cacheBytes = EngineState::connectionOpened();
    connection_ = std::make_unique<Connection>();
    connection_->path = path;
    // One thread uses a connection at a time (the look-up's worker has its
    // own), so SQLite's own locking on every call is only overhead.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &connection_->db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    try {
        // sqlite3_open_v2 usually hands back a handle even when it fails, so the message can come
        // from it, and the reset below closes it.
        if (rc != SQLITE_OK)
            fail(rc, QStringLiteral("Cannot open %1").arg(path));
        if (!prepareConnection(connection_->db))
            fail(SQLITE_ERROR, QStringLiteral("Cannot set up %1").arg(path));
        // A look-up given up (a newer one, quit, the window destroyed) stops
        // here: a query can run for as long as the file makes it.
        sqlite3_progress_handler(connection_->db, kCancelCheckSteps, &VDatabase::cancelRequested, this);
        // A negative cache_size is in KiB: 67108864 bytes gives cache_size=-65536. A budget of
        // zero or less keeps SQLite's default.
        if (cacheBytes > 0)
            execute(QByteArray("PRAGMA cache_size=-" + QByteArray::number(cacheBytes / 1024)).constData());
        // Read-only pages straight from the file's mapping: no copy into the
        // page cache, and the memory is the file's, not the program's.
        execute("PRAGMA mmap_size=1073741824");
        // SQLite reads lazily: touch the schema so a file that is no database
        // fails here and not at the first look-up.
        execute("SELECT count(*) FROM sqlite_master");
    } catch (...) {
        // On any failure the object is left closed, so Open can be called again.
        connection_.reset();
        throw;
    }
}

void VDatabase::Create(const QString& path)
{
    if (connection_)
        throw VException(SQLITE_MISUSE, QStringLiteral("The database is already open"));
    if (QFileInfo::exists(path))
        throw VException(SQLITE_CANTOPEN, QStringLiteral("A file already exists at %1").arg(path));
    // The returned budget is not used here, so a build keeps SQLite's default cache size.
    EngineState::connectionOpened();
    connection_ = std::make_unique<Connection>();
    connection_->path = path;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &connection_->db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    try {
        if (rc != SQLITE_OK)
            fail(rc, QStringLiteral("Cannot create %1").arg(path));
        if (!prepareConnection(connection_->db))
            fail(SQLITE_ERROR, QStringLiteral("Cannot set up %1").arg(path));
        // A new file is built in one go by a tool that discards it on
        // failure, so durability during the build buys nothing.
        execute("PRAGMA journal_mode=MEMORY");
        execute("PRAGMA synchronous=OFF");
        // Tables are created in the order they were declared.
        for (VTable* table : tables_)
            execute(table->createStatement().constData());
    } catch (...) {
        connection_.reset();
        throw;
    }
}

void VDatabase::Close()
{
    connection_.reset();
}

bool VDatabase::IsOpen() const
{
    return connection_ != nullptr;
}

QString VDatabase::Path() const
{
    return connection_ ? connection_->path : QString();
}

int VDatabase::cancelRequested(void* database)
{
    const auto* self = static_cast<const VDatabase*>(database);
    // The check is read at every call, so one set or cleared later takes effect. A nonzero answer
    // makes the running step fail with SQLITE_INTERRUPT, which the caller turns into a VException.
    return self->cancelCheck_ && self->cancelCheck_() ? 1 : 0;
}

void VDatabase::SetCancelCheck(std::function<bool()> cancelled)
{
    cancelCheck_ = std::move(cancelled);
}

sqlite3* VDatabase::handle() const
{
    if (!connection_)
        throw VException(SQLITE_MISUSE, QStringLiteral("The database is not open"));
    return connection_->db;
}

sqlite3_stmt* VDatabase::prepareTranslated(const QString& query, const SqlRowRestriction* restriction)
{
    if (!connection_)
        throw VException(SQLITE_MISUSE, QStringLiteral("The database is not open"));
    // When there is a restriction, its row list is the last parameter. Translation errors throw
    // before anything is prepared.
    const TranslatedSql translated = restriction ? translateSql(query, *restriction) : translateSql(query);
    StatementGuard guard;
    int rc = sqlite3_prepare_v2(connection_->db, translated.sql.constData(), int(translated.sql.size()),
                                &guard.statement, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, QStringLiteral("Query rejected"));
    // Parameter i binds to ?(i + 1), the number the translator wrote for it. SQLITE_TRANSIENT
    // makes SQLite copy the text, because translated is gone once this returns.
    for (size_t i = 0; i < translated.parameters.size(); ++i) {
        const SqlParameter& p = translated.parameters[i];
        rc = p.isInteger
            ? sqlite3_bind_int64(guard.statement, int(i + 1), p.integer)
            : sqlite3_bind_text(guard.statement, int(i + 1), p.text.constData(), int(p.text.size()),
                                SQLITE_TRANSIENT);
        if (rc != SQLITE_OK)
            fail(rc, QStringLiteral("Query parameter rejected"));
    }
    // Handing the statement out empties the guard so it is not finalized here; if anything above
    // throws, the guard finalizes it.
    return std::exchange(guard.statement, nullptr);
}

std::unique_ptr<VCursor> VDatabase::SqlSelect(const QString& query, int, int, int, int keepRows)
{
    StatementGuard guard{ prepareTranslated(query, nullptr) };
    // The statement's own column count sizes the cursor.
    const int columns = sqlite3_column_count(guard.statement);
    std::unique_ptr<VCursor> cursor(new VCursor(columns));
    int rc;
    int total = 0;
    while ((rc = sqlite3_step(guard.statement)) == SQLITE_ROW) {
        // Rows past keepRows are still stepped so they are counted: with keepRows 120 and 500
        // matches, 120 rows are held and RecordCount says 500. keepRows 0 holds none but still
        // counts them all.
        if (keepRows < 0 || total < keepRows) {
            for (int c = 0; c < columns; ++c) {
                // sqlite3_column_text gives numbers as text and NULL as a null pointer, which
                // marks the cell NULL. The byte count is read after the text call so that it
                // matches that text.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(guard.statement, c));
                cursor->appendCell(text, size_t(sqlite3_column_bytes(guard.statement, c)), text == nullptr);
            }
            cursor->finishRow();
        }
        ++total;
    }
    if (rc != SQLITE_DONE)
        fail(rc, QStringLiteral("Query failed"));
    // With keepRows < 0 every row is held; total_ stays -1 and RecordCount returns the held count.
    if (keepRows >= 0)
        cursor->setRecordCount(total);
    return cursor;
}

std::unique_ptr<VCursor> VDatabase::SqlSelectIndexed(const QString& query, const VIndexHint& hint, int keepRows)
{
    if (!connection_)
        throw VException(SQLITE_MISUSE, QStringLiteral("The database is not open"));
    // With no hint, or when the caller wants every row, this returns null and the caller scans.
    if (hint.source == VIndexHint::Source::None || keepRows < 0)
        return nullptr;
    if (!connection_->indexChecked) {
        connection_->indexChecked = true;
        connection_->index = CandidateIndex::load(*this);
    }
    if (!connection_->index)
        return nullptr;
    // A null cursor from an index that is not damaged only means it cannot answer this query, and
    // the index is kept for later queries.
    std::unique_ptr<VCursor> cursor = connection_->index->select(query, hint, keepRows);
    // Rows that the query's own conditions refuse mean the index no longer
    // fits its table: the scan answers from now on.
    if (!cursor && connection_->index->damaged())
        connection_->index.reset();
    return cursor;
}

void VDatabase::BeginTransaction()
{
    if (!connection_)
        throw VException(SQLITE_MISUSE, QStringLiteral("The database is not open"));
    execute("BEGIN");
}

void VDatabase::Commit()
{
    if (!connection_)
        throw VException(SQLITE_MISUSE, QStringLiteral("The database is not open"));
    execute("COMMIT");
}

void VDatabase::declareTable(VTable& table)
{
    table.database_ = this;
    // Create follows this declaration order; the table learns its database here.
    tables_.push_back(&table);
}

void VDatabase::forgetTable(VTable* table)
{
    // The table's cached INSERT is finalized along with the table.
    if (connection_) {
        auto it = connection_->inserts.find(table);
        if (it != connection_->inserts.end()) {
            sqlite3_finalize(it->second);
            connection_->inserts.erase(it);
        }
    }
    std::erase(tables_, table);
}

qint64 VDatabase::insertRecord(VTable& table)
{
    if (!connection_)
        throw VException(SQLITE_MISUSE, QStringLiteral("The database is not open"));
    // operator[] inserts a null entry for a new table, and the prepare fills it. On failure the
    // entry is removed so that no empty entry stays in the map.
    sqlite3_stmt*& statement = connection_->inserts[&table];
    if (!statement) {
        const QByteArray sql = table.insertStatement();
        const int rc = sqlite3_prepare_v2(connection_->db, sql.constData(), int(sql.size()), &statement, nullptr);
        if (rc != SQLITE_OK) {
            connection_->inserts.erase(&table);
            fail(rc, QStringLiteral("Cannot add to %1").arg(table.Name()));
        }
    }
    // The reset lets the statement run again; every slot is bound anew, so no old value carries
    // over.
    sqlite3_reset(statement);
    for (size_t i = 0; i < table.buffer_.size(); ++i) {
        const int slot = int(i + 1);
        const VTable::Value& value = table.buffer_[i];
        if (const auto* text = std::get_if<QString>(&value)) {
            // utf8 lives only inside this branch, so SQLITE_TRANSIENT has SQLite copy it.
            const QByteArray utf8 = text->toUtf8();
            sqlite3_bind_text(statement, slot, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        } else if (const auto* number = std::get_if<qint64>(&value)) {
            sqlite3_bind_int64(statement, slot, *number);
        } else {
            sqlite3_bind_null(statement, slot);
        }
    }
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE)
        fail(rc, QStringLiteral("Cannot add to %1").arg(table.Name()));
    // The row id SQLite assigned to the new row.
    return sqlite3_last_insert_rowid(connection_->db);
}
