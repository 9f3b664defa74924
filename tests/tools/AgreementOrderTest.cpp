// The order the books agree on, on a small set of rows shaped as the real
// books' (FreeDict's alphabetical synonyms, Apertium's numbered
// translations), and on the imported dictionary: the everyday translation
// first, and every row keeps its translations.
#include "tests/support/BuiltDictionary.h"
#include "tests/support/DictdFixture.h"
#include "tools/importer/AgreementOrder.h"
#include "tools/importer/RowText.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>

namespace {

using Rows = std::vector<std::pair<ImportEntry, size_t>>;

// Main Dictionary, Spanish-English, English-Spanish (Apertium),
// Spanish-English (Apertium), Phrase Book.
const std::vector<AgreementBook> kBooks = { { 0, false }, { 1, false }, { 0, true }, { 1, true }, { -1, false } };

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
    for (const auto& [entry, at] : rows)
        if (at == book && entry.headword == headword)
            found << entry.translation;
    return found;
}

// Each book's headwords with every translation their rows hold, sorted.
std::map<std::pair<size_t, QString>, QStringList> translationsByHeadword(const Rows& rows)
{
    std::map<std::pair<size_t, QString>, QStringList> all;
    for (const auto& [entry, book] : rows)
        all[{ book, entry.headword }] << splitAlternatives(entry.translation);
    for (auto& [key, translations] : all)
        translations.sort();
    return all;
}

TEST(AgreementOrder, TheTranslationTheBooksAgreeOnComesFirst)
{
    Rows rows = fixtureRows();
    const AgreementCounts counts = orderByAgreement(rows, kBooks);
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
        { 1, "niño", "child, bairn, infant" },
        { 1, "cerveza", "beer, ale" },
        { 0, "make", "hacer, cometer, fabricar" },
        { 1, "hacer", "make, do" },
        // Apertium's translations are numbered senses of their own.
        { 3, "querer", "v. 1. want; 2. love" },
        // A comma inside brackets: the row stays as it is.
        { 0, "rare", "a (b, c), d" },
        { 4, "de cuando en cuando", "now and then, from time to time" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowsOf(rows, c.book, QString::fromUtf8(c.headword)), QStringList{ QString::fromUtf8(c.reads) })
            << c.headword;
    EXPECT_EQ(counts.reordered, 7);
}

TEST(AgreementOrder, TheFirstRowShowsTheEverydaySense)
{
    Rows rows = fixtureRows();
    const AgreementCounts counts = orderByAgreement(rows, kBooks);
    // A later row of the same book comes first.
    EXPECT_EQ(rowsOf(rows, 0, "run"), QStringList({ "correr", "atropellar" }));
    EXPECT_EQ(counts.movedFirst, 1);
    // One of another book gives its translation to the first row: more
    // books agree on it, or as many, and the rows share no translation.
    EXPECT_EQ(rowsOf(rows, 0, "want"), QStringList{ "1. querer; 2. necesidad; 3. deseo" });
    EXPECT_EQ(rowsOf(rows, 2, "want"), QStringList{ "v. querer" });
    EXPECT_EQ(rowsOf(rows, 1, "comer"), QStringList{ "1. eat; 2. lunch" });
    EXPECT_EQ(rowsOf(rows, 1, "empresa"), QStringList{ "1. company; 2. industry" });
    // "comerse" agrees with "comer" but is another translation.
    EXPECT_EQ(rowsOf(rows, 0, "eat"), QStringList{ "1. comer; 2. comerse" });
    // What no other book confirms stays behind.
    EXPECT_EQ(rowsOf(rows, 1, "bolsa"), QStringList{ "hand-bag" });
    EXPECT_EQ(counts.joined, 4);
    // Nor does a translation a reader judged wrong in the first row's book.
    Rows judged = fixtureRows();
    orderByAgreement(judged, kBooks, [](size_t book, const QString& headword, const QString& translation) {
        return book == 1 && headword == u"empresa" && translation == u"company";
    });
    EXPECT_EQ(rowsOf(judged, 1, "empresa"), QStringList{ "industry" });
    EXPECT_TRUE(counts.summary().contains(QStringLiteral("want — 1. querer; 2. necesidad; 3. deseo")))
        << counts.summary().toStdString();
}

TEST(AgreementOrder, EveryRowKeepsItsTranslations)
{
    Rows rows = fixtureRows();
    auto before = translationsByHeadword(rows);
    orderByAgreement(rows, kBooks);
    // The translations given to first rows, from later rows of their headwords.
    const std::pair<size_t, const char*> given[] = {
        { 0, "want" }, { 0, "eat" }, { 1, "comer" }, { 1, "empresa" } };
    const char* translations[] = { "querer", "comer", "eat", "company" };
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
    const std::vector<AgreementBook> books = { { 0, false }, { 1, false }, { 0, true },
                                               { 1, true },  { -1, false }, { -1, true } };
    const auto before = translationsByHeadword(rows);
    const AgreementCounts counts = orderByAgreement(rows, books);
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
