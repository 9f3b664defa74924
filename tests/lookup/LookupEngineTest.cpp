// Query and rendering on a real fixture dictionary: the three kinds, accents,
// the dictionary restriction, outside text that must stay a word, and words
// of any length.
#include "lookup/DicTable.h"
#include "lookup/EIdb.h"
#include "lookup/LookupEngine.h"
#include "tests/support/FixtureDatabase.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each row holds a headword, a translation, an empty searchAlt and a book name, separated by tabs.
// The cases below rely on Main Dictionary, Phrase Book and Slang having the ids 1, 2 and 3.
const QString kEngineFixture = QStringLiteral(
    "casa\thouse; home\t\tMain Dictionary\n"
    "casado\tmarried\t\tMain Dictionary\n"
    "la casa\tthe house\t\tMain Dictionary\n"
    "encasar\tto fit\t\tMain Dictionary\n"
    "cáscara\tshell\t\tMain Dictionary\n"
    "l'eau\twater\t\tPhrase Book\n"
    "café\tcoffee\t\tPhrase Book\n"
    "Straße\tstreet\t\tSlang\n");

class LookupEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = buildFixtureDatabase(dir, kEngineFixture);
        ASSERT_FALSE(path.isEmpty());
    }

    LookupResult lookUp(const QString& word, int kind, QList<qint32> ids = {})
    {
        LookupRequest r;
        r.typedText = word;
        r.kind = kind;
        // An empty list searches every dictionary: "ca" with no ids finds rows from both Main
        // Dictionary and Phrase Book.
        r.dictionaryIds = ids;
        return engine().run(r);
    }

    // The headwords found, in the order shown.
    static QStringList headwords(const LookupResult& r)
    {
        QStringList out;
        if (!r.records)
            return out;
        // The collection counts from 1; only items with the key "W" are headwords, and all other
        // keys are skipped. A result without records gives an empty list.
        for (int i = 1; i <= r.records->Count(); ++i)
            if (r.records->Key(i) == "W")
                out << r.records->Item(i);
        return out;
    }

    LookupEngine& engine()
    {
        // The engine is made on first use, so a test can reset m_engine and get a fresh one on the
        // same file.
        if (!m_engine)
            m_engine = std::make_unique<LookupEngine>(path);
        return *m_engine;
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<LookupEngine> m_engine;
};

}

TEST_F(LookupEngineTest, KindsAccentsAndRestriction)
{
    const struct {
        const char* word;
        int kind;
        QList<qint32> ids;
        QStringList found;
    } cases[] = {
        {"casa", 0, {}, {"casa", "casado", "la casa"}},
        {"casa", 2, {}, {"casa", "la casa"}},
        {"casa", 3, {}, {"casa", "casado", "encasar", "la casa"}},
        {"casa", 1, {}, {"casa", "casado", "la casa"}},   // separator row: "begin with"
        {"  CASA ", 2, {}, {"casa", "la casa"}},
        {"cascara", 0, {}, {"cáscara"}},
        {"cafe", 0, {}, {"café"}},
        {"CAFÉ", 2, {}, {"café"}},
        {"strasse", 0, {}, {"Straße"}},
        {"ß", 3, {}, {"Straße"}},
        {"l'eau", 0, {}, {"l'eau"}},
        {"house", 0, {}, {"casa", "la casa"}},   // translations are searched too
        {"ca", 0, {2}, {"café"}},
        {"ca", 0, {2, 3}, {"café"}},
        {"ca", 0, {1, 2}, {"casa", "casado", "cáscara", "la casa", "café"}},
        {"zzz", 0, {}, {}},
    };
    for (const auto& c : cases) {
        const LookupResult r = lookUp(QString::fromUtf8(c.word), c.kind, c.ids);
        SCOPED_TRACE(testing::Message() << c.word << " kind " << c.kind);
        // NotFound is expected exactly when no headword is listed; otherwise displayed must equal
        // the number of headwords.
        EXPECT_EQ(r.error(), c.found.isEmpty() ? LookupError::NotFound : LookupError::None);
        EXPECT_EQ(headwords(r), c.found);
        if (!c.found.isEmpty())
            EXPECT_EQ(r.displayed, c.found.size());
    }
}

TEST_F(LookupEngineTest, OutsideTextStaysAWord)
{
    // Each string holds quotes, backslashes or regular-expression characters; searched as contain,
    // each must be taken as literal text and find nothing.
    const char* attempts[] = {
        "'; DROP TABLE books; --",
        "x') OR 1=1 --",
        "casa' OR d.searchIn REGEX '",
        "casa\\",
        "\\'",
        "[(.*",
        "\"",
    };
    for (const char* a : attempts) {
        const LookupResult r = lookUp(QString::fromUtf8(a), 3);
        EXPECT_EQ(r.error(), LookupError::NotFound) << a << " " << r.errorText().toStdString();
    }
    // Nothing was harmed: a fresh connection still finds every dictionary.
    m_engine.reset();
    EXPECT_EQ(headwords(lookUp("ca", 0)).size(), 5);
    EXPECT_EQ(headwords(lookUp("street", 0)), QStringList{"Straße"});
}

TEST_F(LookupEngineTest, ResultTextAndCounts)
{
    const LookupResult r = lookUp("casa", 2);
    ASSERT_EQ(r.error(), LookupError::None);
    EXPECT_EQ(r.displayed, 2);
    EXPECT_EQ(r.found, 0);
    // A result starts with "\r" and puts the headword after two blanks. Each part of "house; home"
    // gets its own line after a tab, then comes the bracketed book name with the search links, and
    // a line of underscores separates one entry from the next.
    EXPECT_TRUE(r.text.startsWith("\r  casa\r\t    house\r\t    home\r\t    [Main Dictionary] Google | Images\r   ___"));
    EXPECT_TRUE(r.text.endsWith("  la casa\r\t    the house\r\t    [Main Dictionary] Google | Images\r"));
    // scrap holds 2 bytes plus 20 for each style run.
    EXPECT_EQ(r.scrap.size(), 2 + 20 * r.runs.Count());
    EXPECT_EQ(r.records->Item(r.records->Count()), "casa");
}

// A word far longer than any entry is a miss like any other, by either path
// and in every kind: never a failed query, and quickly.
TEST_F(LookupEngineTest, AWordOfTenThousandLettersIsNotFound)
{
    const auto repeated = [](const QString& piece) {
        QString word;
        while (word.size() < 10000)
            word += piece;
        // left keeps the word at exactly 10000 characters, so a longer piece may be cut in the
        // middle.
        return word.left(10000);
    };
    const struct {
        const char* name;
        QString word;
    } words[] = {
        {"ascii", repeated("a")},
        {"accented", repeated(QStringLiteral("\u00e1"))},
        {"mixed", repeated(QStringLiteral("Ca\u00f1\u00f3n sSe\u00df-y\u00c7"))},
        {"metacharacters", repeated(QStringLiteral("[(.*+?^$|{\\'\"})]"))},
        {"aHeadwordRepeated", repeated("casa ")},
    };
    EIdb db;
    db.Open(path);
    for (const auto& w : words)
        for (int kind : {0, 2, 3})
            for (LookupSelect::Path way : {LookupSelect::Path::Indexed, LookupSelect::Path::Scan}) {
                SCOPED_TRACE(testing::Message() << w.name << " kind " << kind << " path " << int(way));
                LookupRequest r;
                r.typedText = w.word;
                r.kind = kind;
                QElapsedTimer clock;
                clock.start();
                // The static run works on an EIdb that is already open and forces the chosen path,
                // so both the index and the scan must give NotFound, each within 500 ms.
                const LookupResult result = LookupEngine::run(db, r, way);
                EXPECT_EQ(result.error(), LookupError::NotFound) << result.errorText().toStdString();
                EXPECT_LT(clock.elapsed(), 500);
            }
}

// The field an entry is searched by holds at most kSearchInLength
// characters: a word that long still matches its entry whole, and its
// expression, of the letters that make the largest one, compiles; a word
// one letter longer finds nothing.
TEST(LookupEngine, WordsAsLongAsTheSearchedTextAreLookedUp)
{
    // The headword fills its whole field with "á", while the typed word uses "A", so it only
    // matches after case and accent folding.
    const QString headword(DicTable::kOriginalLength, QChar(0x00e1));
    const QString translation(DicTable::kTranslatedLength, QLatin1Char('a'));
    const QString keys(DicTable::kSearchAltLength, QLatin1Char('a'));
    QTemporaryDir dir;
    const QString path = buildFixtureDatabase(
        dir, headword + u'\t' + translation + u'\t' + keys + QStringLiteral("\tMain Dictionary\n")
                 + QStringLiteral("casa\thouse\t\tMain Dictionary\n"));
    ASSERT_FALSE(path.isEmpty());
    LookupEngine engine(path);
    const QString whole = QString(DicTable::kOriginalLength, QLatin1Char('A')) + u' ' + translation + u' ' + keys;
    // Headword, blank, translation, blank and keys add up to the full searchIn length, so this
    // word equals the whole field.
    ASSERT_EQ(whole.size(), DicTable::kSearchInLength);
    for (int kind : {0, 2, 3}) {
        SCOPED_TRACE(kind);
        LookupRequest r;
        r.kind = kind;
        r.typedText = whole;
        const LookupResult found = engine.run(r);
        EXPECT_EQ(found.error(), LookupError::None) << found.errorText().toStdString();
        EXPECT_EQ(found.displayed, 1);

        // One more letter makes the word longer than any searchIn can be, so no entry can contain
        // it.
        r.typedText = whole + u'a';
        const LookupResult longer = engine.run(r);
        EXPECT_EQ(longer.error(), LookupError::NotFound) << longer.errorText().toStdString();
    }
}

TEST(LookupEngine, MissingDatabaseFails)
{
    QTemporaryDir dir;
    LookupEngine engine(dir.filePath("nothing.vdb"));
    LookupRequest r;
    r.typedText = "casa";
    // A path with no file reports Failed, and the check below shows that running the look-up does
    // not create the file.
    EXPECT_EQ(engine.run(r).error(), LookupError::Failed);
    EXPECT_FALSE(QFile::exists(dir.filePath("nothing.vdb")));
}
