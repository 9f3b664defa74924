// The order the sources agree on, on a small set of rows shaped as the real
// books' (FreeDict's alphabetical synonyms, Apertium's numbered
// translations) with a small word-frequency list (tests/data/word-frequency/),
// and on the imported dictionary: the everyday translation first, and every
// row keeps its translations.
#include "tests/support/BuiltDictionary.h"
#include "tests/support/DictdFixture.h"
#include "tools/importer/AgreementOrder.h"
#include "tools/importer/Books.h"
#include "tools/importer/RowText.h"
#include "tools/importer/SupplementaryRows.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>

namespace {

using Rows = std::vector<BookRow>;

// Main Dictionary, Spanish-English, English-Spanish (Apertium),
// Spanish-English (Apertium), Phrase Book, Phrase Book (Apertium).
const std::vector<const Book*> kBooks = {
    &wordBook(BookSource::FreeDict, Language::English), &wordBook(BookSource::FreeDict, Language::Spanish),
    &wordBook(BookSource::Apertium, Language::English), &wordBook(BookSource::Apertium, Language::Spanish),
    &phraseBook(BookSource::FreeDict),                  &phraseBook(BookSource::Apertium),
};

const WordFrequency& fixtureFrequency()
{
    static const WordFrequency frequency =
        WordFrequency::load(QDir(QStringLiteral(DICT_TEST_DATA_DIR)).filePath(QStringLiteral("word-frequency")));
    return frequency;
}

AgreementCounts ordered(Rows& rows, const RefusedTranslation& refused = {})
{
    return orderByAgreement(rows, kBooks, fixtureFrequency(), refused);
}

Rows fixtureRows()
{
    const std::vector<std::tuple<size_t, const char*, const char*>> rows = {
        { 0, "ale", "cerveza" },
        { 0, "bed", "1. cuadro; 2. cauce, madre; 3. cama, lecho" },
        { 0, "beer", "cerveza" },
        { 0, "child", "niño" },
        { 0, "eat", "comerse" },
        { 0, "industry", "empresa" },
        { 0, "lunch", "comer" },
        { 0, "make", "cometer, fabricar, hacer" },
        { 0, "mother", "madre" },
        { 0, "rare", "a (b, c), d" },
        { 0, "run", "atropellar" },
        { 0, "run", "correr" },
        { 3, "correr", "v. run" },
        { 0, "want", "1. necesidad; 2. deseo" },
        { 1, "bolsa", "hand-bag" },
        { 1, "cama", "bed" },
        { 1, "cerveza", "ale, beer" },
        { 1, "comer", "lunch" },
        { 1, "correr", "run" },
        { 1, "empresa", "industry" },
        { 1, "hacer", "do, make" },
        { 1, "madre", "1. bed, watercourse; 2. mother" },
        { 1, "niño", "bairn, child, infant" },
        { 2, "bed", "n. cama" },
        { 2, "company", "n. empresa" },
        { 2, "eat", "v. comer" },
        { 2, "make", "v. hacer" },
        { 2, "want", "v. querer" },
        { 3, "bolsa", "n. stock exchange" },
        { 3, "cerveza", "n. beer" },
        { 3, "comer", "v. eat" },
        { 3, "empresa", "n. company" },
        { 3, "madre", "n. mother" },
        { 3, "niño", "n. child" },
        { 3, "querer", "v. 1. love; 2. want" },
        { 4, "de cuando en cuando", "now and then, from time to time" },
        // Apertium's two lexicons are one source: "tibio" both ways is one vote.
        { 0, "warm", "caliente" },
        { 1, "caliente", "warm" },
        { 2, "warm", "adj. tibio" },
        { 3, "tibio", "adj. warm" },
        // As many sources: the commoner word first, not the look-alike.
        { 0, "work", "obra, trabajo" },
        { 1, "obra", "work" },
        { 1, "trabajo", "work" },
        { 0, "plane", "1. plano; 2. avión" },
        { 2, "plane", "n. 1. avión; 2. plano" },
        // The commoner part of speech first: more sources agree on it, or as
        // many and it is a word where the other is a phrase, or it is far
        // commoner ("este": this, east).
        { 0, "our", "nuestro" },
        { 3, "nuestro", "adj. ours" },
        { 3, "nuestro", "det. our" },
        { 2, "home", "adv. en casa" },
        { 2, "home", "n. casa" },
        // The everyday sense joins the row that lacks it, whatever the marks.
        { 1, "este", "east, East" },
        { 3, "este", "det. this" },
        { 3, "este", "n. east" },
        { 0, "this", "esta" },
        { 2, "this", "det. 1. esta; 2. este" },
    };
    Rows result;
    for (const auto& [book, headword, translation] : rows)
        result.push_back({ { QString::fromUtf8(headword), QString::fromUtf8(translation), QString() }, book });
    return result;
}

// The rows of `headword` in `book`, in their order.
QStringList rowsOf(const Rows& rows, size_t book, const QString& headword)
{
    QStringList found;
    for (const BookRow& row : rows)
        if (row.book == book && row.entry.headword == headword)
            found << row.entry.translation;
    return found;
}

// Each book's headwords with every translation their rows hold, sorted.
std::map<std::pair<size_t, QString>, QStringList> translationsByHeadword(const Rows& rows)
{
    std::map<std::pair<size_t, QString>, QStringList> all;
    for (const BookRow& row : rows)
        all[{ row.book, row.entry.headword }] << splitAlternatives(row.entry.translation);
    for (auto& [key, translations] : all)
        translations.sort();
    return all;
}

TEST(AgreementOrder, TheTranslationTheBooksAgreeOnComesFirst)
{
    Rows rows = fixtureRows();
    const AgreementCounts counts = ordered(rows);
    struct Case
    {
        size_t book;
        const char* headword;
        const char* reads;
    };
    const Case cases[] = {
        // Senses move whole and are numbered again; synonyms move within theirs.
        { 0, "bed", "1. cama, lecho; 2. madre, cauce; 3. cuadro" },
        { 1, "madre", "1. mother; 2. bed, watercourse" },
        { 1, "niño", "child, infant, bairn" },
        { 1, "cerveza", "beer, ale" },
        { 0, "make", "hacer, cometer, fabricar" },
        { 1, "hacer", "make, do" },
        // Apertium's translations are numbered senses of their own.
        { 3, "querer", "v. 1. want; 2. love" },
        // A comma inside brackets: the row stays as it is.
        { 0, "rare", "a (b, c), d" },
        { 4, "de cuando en cuando", "now and then, from time to time" },
        // Apertium's "tibio" both ways is one source, FreeDict's "caliente" two.
        { 0, "warm", "caliente" },
        { 2, "warm", "adj. tibio" },
        // As many sources: the commoner word first, not the look-alike.
        { 0, "work", "trabajo, obra" },
        { 0, "plane", "1. avión; 2. plano" },
        { 2, "plane", "n. 1. avión; 2. plano" },
        // Of a masculine and its feminine, the masculine first.
        { 2, "this", "det. 1. este; 2. esta" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowsOf(rows, c.book, QString::fromUtf8(c.headword)), QStringList{ QString::fromUtf8(c.reads) })
            << c.headword;
    EXPECT_EQ(counts.reordered, 11);
}

TEST(AgreementOrder, TheFirstRowShowsTheEverydaySense)
{
    Rows rows = fixtureRows();
    const AgreementCounts counts = ordered(rows);
    // A later row of the same book comes first: of the commoner part of
    // speech, or else more sources agree on it.
    EXPECT_EQ(rowsOf(rows, 0, "run"), QStringList({ "correr", "atropellar" }));
    EXPECT_EQ(rowsOf(rows, 3, "nuestro"), QStringList({ "det. our", "adj. ours" }));
    EXPECT_EQ(rowsOf(rows, 2, "home"), QStringList({ "n. casa", "adv. en casa" }));
    EXPECT_EQ(counts.movedFirst, 3);
    // The other book's row of the commoner part of speech gives its
    // translation to the first row: more sources agree on it; or, the rows
    // sharing no translation, it is far commoner, or as many sources or one
    // fewer agree on it and it is commoner; whatever the rows' marks.
    EXPECT_EQ(rowsOf(rows, 0, "want"), QStringList{ "1. querer; 2. deseo; 3. necesidad" });
    EXPECT_EQ(rowsOf(rows, 2, "want"), QStringList{ "v. querer" });
    EXPECT_EQ(rowsOf(rows, 1, "comer"), QStringList{ "1. eat; 2. lunch" });
    EXPECT_EQ(rowsOf(rows, 1, "este"), QStringList{ "1. this; 2. east, East" });
    EXPECT_EQ(rowsOf(rows, 3, "este"), QStringList({ "det. this", "n. east" }));
    // A feminine alone takes its masculine in front.
    EXPECT_EQ(rowsOf(rows, 0, "this"), QStringList{ "este, esta" });
    // "comerse" agrees with "comer" but is another translation.
    EXPECT_EQ(rowsOf(rows, 0, "eat"), QStringList{ "1. comer; 2. comerse" });
    // Apertium's "company" once against FreeDict's "industry" in both its
    // files, but commoner; what no other source confirms and is no commoner
    // stays behind.
    EXPECT_EQ(rowsOf(rows, 1, "empresa"), QStringList{ "1. company; 2. industry" });
    EXPECT_EQ(rowsOf(rows, 1, "bolsa"), QStringList{ "hand-bag" });
    EXPECT_EQ(counts.joined, 6);
    // Nor does a translation a reader judged wrong in the first row's book.
    Rows judged = fixtureRows();
    ordered(judged, [](size_t book, const QString& headword, const QString& translation) {
        return book == 0 && headword == u"want" && translation == u"querer";
    });
    EXPECT_EQ(rowsOf(judged, 0, "want"), QStringList{ "1. deseo; 2. necesidad" });
    EXPECT_TRUE(counts.summary().contains(QStringLiteral("want — 1. querer; 2. deseo; 3. necesidad")))
        << counts.summary().toStdString();
}

// The article's masculine leads as any other's, though not formed from its
// feminine ("el, la" as "este, esta"); it is not given twice.
TEST(AgreementOrder, TheMasculineArticleLeads)
{
    Rows rows = {
        { { "the", "la, el", {} }, 0 },
        { { "the", "det. 1. la; 2. el", {} }, 2 },
        { { "these", "det. 1. estas; 2. estos", {} }, 2 },
        { { "them", "pron. 1. las; 2. los", {} }, 2 },
        { { "those", "det. 1. aquellas; 2. aquellos", {} }, 2 },
    };
    ordered(rows);
    EXPECT_EQ(rowsOf(rows, 2, "the"), QStringList{ "det. 1. el; 2. la" });
    EXPECT_EQ(rowsOf(rows, 0, "the"), QStringList{ "el, la" });
    // Plurals alike.
    EXPECT_EQ(rowsOf(rows, 2, "these"), QStringList{ "det. 1. estos; 2. estas" });
    EXPECT_EQ(rowsOf(rows, 2, "them"), QStringList{ "pron. 1. los; 2. las" });
    EXPECT_EQ(rowsOf(rows, 2, "those"), QStringList{ "det. 1. aquellos; 2. aquellas" });
}

// A Spanish plural's row speaks for its singular: "noticias — news" gives
// "noticia — news" a second source, so Apertium's news leads.
TEST(AgreementOrder, APluralsRowVotesForItsSingular)
{
    Rows rows = {
        { { "noticia", "report, notice", {} }, 1 },
        { { "noticias", "news", {} }, 1 },
        { { "noticia", "n. news", {} }, 3 },
    };
    ordered(rows);
    EXPECT_EQ(rowsOf(rows, 1, "noticia"), QStringList{ "1. news; 2. report, notice" });
}

// A row a reader's list wrote or gave a sense keeps the reader's order (and
// its place when first) and takes no other row's translation.
TEST(AgreementOrder, AReadersRowKeepsItsOrder)
{
    Rows rows = {
        { { "yours", "1. vuestro; 2. tuyo", {} }, 0, { { { "vuestro" }, 1 }, { { "tuyo" }, 2 } } },
        { { "yours", "adj. tuyo", {} }, 2 },
        { { "tuyo", "yours", {} }, 1 },
        { { "suya", "hers, his", {} }, 1, { { { "hers", "his" }, 1 } } },
        { { "suya", "adj. his", {} }, 3 },
        { { "home", "adv. en casa", {} }, 2, { { { "en casa" }, 1 } } },
        { { "home", "n. casa", {} }, 2 },
    };
    const Rows before = rows;
    const AgreementCounts counts = ordered(rows);
    EXPECT_EQ(rowsOf(rows, 0, "yours"), QStringList{ "1. vuestro; 2. tuyo" });
    EXPECT_EQ(rowsOf(rows, 1, "suya"), QStringList{ "hers, his" });
    EXPECT_EQ(rowsOf(rows, 2, "home"), QStringList({ "adv. en casa", "n. casa" }));
    EXPECT_EQ(counts.reordered + counts.joined, 0);
    // Without the mark the same rows are ordered.
    Rows unmarked = before;
    for (BookRow& row : unmarked)
        row.readerSenses.clear();
    ordered(unmarked);
    EXPECT_EQ(rowsOf(unmarked, 0, "yours"), QStringList{ "1. tuyo; 2. vuestro" });
    EXPECT_EQ(rowsOf(unmarked, 2, "home"), QStringList({ "n. casa", "adv. en casa" }));
}

// FreeDict's two files carry the same pairs both ways: one vote, as
// Apertium's two lexicons; a pair both sources give leads the look-alike
// FreeDict gives both ways, though that is commoner.
TEST(AgreementOrder, ASourceVotesOnce)
{
    Rows rows = {
        // In one row: FreeDict's look-alike in both files against Apertium's.
        { { "exit", "1. éxito; 2. salida", {} }, 0 },
        { { "éxito", "exit", {} }, 1 },
        { { "salida", "n. exit", {} }, 3 },
        { { "éxito", "n. success", {} }, 3 },
        // FreeDict's pair both ways against one both sources give.
        { { "gracias", "1. grace; 2. thanks", {} }, 1 },
        { { "grace", "gracias", {} }, 0 },
        { { "gracias", "n. thanks", {} }, 3 },
    };
    ordered(rows);
    EXPECT_EQ(rowsOf(rows, 0, "exit"), QStringList{ "1. salida; 2. éxito" });
    EXPECT_EQ(rowsOf(rows, 1, "gracias"), QStringList{ "1. thanks; 2. grace" });
}

// A reader's line puts its sense where it says (first unless it says
// otherwise); the row's other senses are ordered as any row's, not frozen.
TEST(AgreementOrder, AReadersSenseKeepsItsPlaceTheRestIsOrdered)
{
    Rows rows = {
        { { "cuidar", "1. attend; 2. care; 3. take care of; 4. mind", {} }, 1 },
        { { "care", "v. cuidar", {} }, 2 },
        { { "mind", "cuidar", {} }, 0 },
        { { "madre", "1. bed, watercourse; 2. mother", {} }, 1 },
        { { "bed", "n. cama", {} }, 2 },
        { { "niño", "bairn, child, infant", {} }, 1 },
        { { "child", "n. niño", {} }, 2 },
    };
    SupplementaryRows lines;
    lines.add(wordBook(BookSource::FreeDict, Language::Spanish), "cuidar", "take care of, look after");
    lines.add(wordBook(BookSource::FreeDict, Language::Spanish), "madre", "riverbed", "", ReaderSense::kAfterTheRows);
    lines.add(wordBook(BookSource::FreeDict, Language::Spanish), "niño", "infant", "", 2);
    lines.applyTo(rows, kBooks, {});
    ordered(rows);
    EXPECT_EQ(rowsOf(rows, 1, "cuidar"), QStringList{ "1. take care of, look after; 2. care; 3. mind; 4. attend" });
    EXPECT_EQ(rowsOf(rows, 1, "madre"), QStringList{ "1. mother; 2. bed, watercourse; 3. riverbed" });
    EXPECT_EQ(rowsOf(rows, 1, "niño"), QStringList{ "1. child, bairn; 2. infant" });
}

TEST(AgreementOrder, EveryRowKeepsItsTranslations)
{
    Rows rows = fixtureRows();
    auto before = translationsByHeadword(rows);
    ordered(rows);
    // The translations given to first rows, from later rows of their headwords.
    const std::pair<size_t, const char*> given[] = {
        { 0, "want" }, { 0, "eat" }, { 1, "comer" }, { 1, "empresa" }, { 1, "este" }, { 0, "this" } };
    const char* translations[] = { "querer", "comer", "eat", "company", "this", "este" };
    for (size_t i = 0; i < std::size(given); ++i) {
        QStringList& had = before[{ given[i].first, QString::fromUtf8(given[i].second) }];
        had << QString::fromUtf8(translations[i]);
        had.sort();
    }
    EXPECT_EQ(translationsByHeadword(rows), before);
}

// The imported dictionary, ordered once more: no row loses or gains a
// translation but what a later row of its headword gives.
TEST(AgreementOrder, TheImportedDictionaryKeepsEveryTranslation)
{
    const QString path = testsupport::builtDictionaryPath();
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "no imported dictionary at " << path.toStdString();
    Rows rows;
    for (const QString& row : readRows(path, QStringLiteral("SELECT myBook, original, translated FROM Dictionary "
                                                            "ORDER BY RecID"))) {
        const QStringList fields = row.split(u'|');
        const size_t book = fields[0].toULongLong() - 1;
        ASSERT_LT(book, 6u) << row.toStdString();
        rows.push_back({ { fields[1], fields.mid(2).join(u'|'), QString() }, book });
    }
    const auto before = translationsByHeadword(rows);
    const AgreementCounts counts = ordered(rows);
    const auto after = translationsByHeadword(rows);
    ASSERT_EQ(after.size(), before.size());
    int grown = 0;
    for (const auto& [key, translations] : after) {
        QStringList had = before.at(key);
        if (translations == had)
            continue;
        ++grown;
        for (const QString& translation : had)
            EXPECT_TRUE(translations.contains(translation)) << key.second.toStdString();
        EXPECT_EQ(translations.size(), had.size() + 1) << key.second.toStdString();
    }
    EXPECT_EQ(grown, counts.joined);
}

} // namespace
