// The indexed look-up against the plain REGEX scan: for every kind, over all
// dictionaries, each dictionary alone and two together, the same total and
// the same first 120 rows in the same order, on the real
// dictionary and on a generated one of 50,000 entries, for a table of hard
// words and 500 words drawn from the data.
#include "tests/support/BuiltDictionary.h"
#include "lookup/CandidatePlan.h"
#include "lookup/EIdb.h"
#include "lookup/LookupQuery.h"
#include "lookup/LookupSelect.h"
#include "tests/support/CaseName.h"
#include "tools/importer/GeneratedDictionary.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <random>

namespace {

constexpr int kShown = 120;

QString realDatabase()
{
    return testsupport::builtDictionaryPath();
}

// Separators inside, apostrophes, regex and SQL specials, accents and case,
// "ss" and "ß", one and two letters, numbers, words at a field's very end
// (after the further keys), very common trigrams.
const QStringList kHardWords = {
    "a", "e", "o", "y", "n", "s", "c", "x", "ñ", "á", "Á", "ca", "de", "la", "es", "ás", "ss", "ß", "sß", "sss",
    "SS", "ßs", "as", "se", "casa", "CASA", "más", "Más", "café", "cafe", "niño", "nino", "señor", "straße",
    "strasse", "ca sa", "de la", "a la", "to be", "l'eau", "l'", "'", "a.b", "1.", "2", "1. a", "(a", "a)",
    "(de)", "x?", "?", ".", ",", ";", " a", "[a]", "a|b", "\\d", ".*", "^a", "a$", "a+", "{1}", "\"", "ción",
    "ing", "tion", "zzz", "xyzzy", "zucchini", "o'", "e.g.", "etc.", "-", "a-b", "%", "_", "acre", "gods acre",
    "ent", "ión", "con", "de la casa",
};

struct Database
{
    QString name;
    QString path;
    QStringList words; // hard words, then words from the data
    QList<QList<qint32>> selections; // all, each dictionary alone, two
};

QList<QList<qint32>> selectionsOf(EIdb& db)
{
    QList<QList<qint32>> out = { {}, { 3, 1 } };
    auto cursor = db.SqlSelect(QStringLiteral("SELECT RecID FROM books ORDER BY RecID"));
    for (bool on = cursor->FirstRecord(); on; on = cursor->NextRecord())
        out.append(QList<qint32>{ qint32(cursor->ULongField(1).Value()) });
    return out;
}

// Words as a user would type them from the data: a whole word, the start of
// one, two words, a word with the next separator.
QStringList wordsFrom(EIdb& db, int count, quint32 seed)
{
    auto cursor = db.SqlSelect(QStringLiteral("SELECT searchIn FROM Dictionary ORDER BY RecID"));
    QStringList texts;
    for (bool on = cursor->FirstRecord(); on; on = cursor->NextRecord())
        texts << cursor->VarCharField(1).GetString();
    std::mt19937 random(seed);
    QStringList out;
    const QRegularExpression blanks(QStringLiteral("[ ]+"));
    while (out.size() < count && !texts.isEmpty()) {
        const QStringList parts = texts[random() % texts.size()].split(blanks, Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        const int at = int(random() % parts.size());
        QString word = parts[at];
        switch (random() % 4) {
        case 0: word = word.left(1 + int(random() % word.size())); break;
        case 1:
            if (at + 1 < parts.size())
                word += ' ' + parts[at + 1];
            break;
        case 2: if (random() % 2) word = word.toUpper(); break;
        default: break;
        }
        if (!word.trimmed().isEmpty())
            out << word;
    }
    return out;
}

std::string booksText(const QList<qint32>& books)
{
    QStringList ids;
    for (qint32 book : books)
        ids << QString::number(book);
    return books.isEmpty() ? std::string("all") : ids.join(',').toStdString();
}

QStringList heldRows(VCursor& cursor)
{
    QStringList rows;
    for (bool on = cursor.FirstRecord(); on; on = cursor.NextRecord()) {
        QStringList columns;
        for (int c = 1; c <= cursor.ColumnCount(); ++c)
            columns << cursor.VarCharField(c).GetString();
        rows << columns.join('\t');
    }
    return rows;
}

// Words first, first + kSlices, first + 2 kSlices ... of each database, so
// the cases split across test processes.
constexpr int kSlices = 6;

struct Slice
{
    const char* name;
    int first;
};

void PrintTo(const Slice& c, std::ostream* os)
{
    *os << c.name;
}

class IndexedLookupEquality : public ::testing::TestWithParam<Slice>
{
protected:
    static void SetUpTestSuite()
    {
        if (!QFileInfo::exists(realDatabase()))
            return;
        dir = new QTemporaryDir;
        const QString generated = dir->filePath(QStringLiteral("generated.vdb"));
        generateDictionary(realDatabase(), generated, 50000, 7);
        databases = new std::vector<Database>;
        for (const auto& [name, path] : { std::pair{ QStringLiteral("real"), realDatabase() },
                                          std::pair{ QStringLiteral("generated"), generated } }) {
            EIdb db;
            db.Open(path);
            databases->push_back({ name, path, kHardWords + wordsFrom(db, 500, 16), selectionsOf(db) });
        }
    }

    static void TearDownTestSuite()
    {
        delete databases;
        databases = nullptr;
        delete dir;
        dir = nullptr;
    }

    static QTemporaryDir* dir;
    static std::vector<Database>* databases;
};

QTemporaryDir* IndexedLookupEquality::dir = nullptr;
std::vector<Database>* IndexedLookupEquality::databases = nullptr;

TEST_P(IndexedLookupEquality, SameTotalAndFirstRowsAsTheScan)
{
    if (!databases)
        GTEST_SKIP() << "no imported dictionary at " << realDatabase().toStdString();
    for (const Database& database : *databases) {
        EIdb db;
        db.Open(database.path);
        int served = 0;
        for (qsizetype w = GetParam().first; w < database.words.size(); w += kSlices) {
            const QString& word = database.words[w];
            const QString folded = LookupQuery::fold(LookupQuery::escapeString(word.trimmed()));
            for (SearchKind kind : kSearchKinds) {
                for (const QList<qint32>& books : database.selections) {
                    const QString sql = LookupQuery::sqlText(folded, kind, books);
                    const VIndexHint hint = CandidatePlan::plan(folded, kind, books);
                    auto indexed = db.SqlSelectIndexed(sql, hint, kShown);
                    if (hint.source != VIndexHint::Source::None) {
                        ASSERT_TRUE(indexed) << database.name.toStdString() << ": the index refused "
                                             << word.toStdString() << " kind " << int(kind);
                        ++served;
                    } else if (!indexed) {
                        indexed = LookupSelect::rows(db, folded, kind, books, kShown, LookupSelect::Path::Indexed);
                    }
                    auto scan = LookupSelect::rows(db, folded, kind, books, kShown, LookupSelect::Path::Scan);
                    const std::string what = database.name.toStdString() + ": \"" + word.toStdString()
                                             + "\" kind " + std::to_string(int(kind)) + " books " + booksText(books);
                    ASSERT_EQ(indexed->RecordCount(), scan->RecordCount()) << what;
                    ASSERT_EQ(heldRows(*indexed), heldRows(*scan)) << what;
                }
            }
        }
        EXPECT_GT(served, 0) << database.name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, IndexedLookupEquality,
                         ::testing::Values(Slice{"slice_1_of_6", 0}, Slice{"slice_2_of_6", 1},
                                           Slice{"slice_3_of_6", 2}, Slice{"slice_4_of_6", 3},
                                           Slice{"slice_5_of_6", 4}, Slice{"slice_6_of_6", 5}),
                         testsupport::CaseName());

} // namespace
