// The supplementary list gives a row its further sense (of the same
// part-of-speech mark in an Apertium book) or a row of its own, says which
// lines gave nothing, and refuses a malformed list or a line given twice.
#include "tests/support/FileBytes.h"
#include "tools/importer/Books.h"
#include "tools/importer/ImportError.h"
#include "tools/importer/SupplementaryRows.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const Book& kMain = wordBook(BookSource::FreeDict, Language::English);
const Book& kSpanishEnglish = wordBook(BookSource::FreeDict, Language::Spanish);
const Book& kEnglishApertium = wordBook(BookSource::Apertium, Language::English);
const Book& kSpanishApertium = wordBook(BookSource::Apertium, Language::Spanish);
// The books imported, by the index the rows give.
const std::vector<const Book*> kImportedBooks = { &kMain, &kSpanishEnglish, &kEnglishApertium,
                                          &kSpanishApertium };

TEST(SupplementaryRows, ExtendsTheRowOrAddsOne)
{
    const struct
    {
        const Book& book;
        const char* headword;
        const char* translation;
    } lines[] = {
        { kEnglishApertium, "remember", "v. acordarse" }, { kSpanishApertium, "acordarse", "v. remember" },
        { kSpanishEnglish, "conmigo", "with me" },        { kSpanishEnglish, "pelo", "fur" },
        { kEnglishApertium, "mine", "pron. mía" },        { kMain, "that", "ese, eso" },
        { kMain, "house", "casa" }, // there already
        { phraseBook(BookSource::FreeDict), "with me", "conmigo" }, // no such book imported
    };
    SupplementaryRows supplementary;
    for (size_t i = 0; i < std::size(lines); ++i)
        supplementary.add(lines[i].book, lines[i].headword, lines[i].translation, QStringLiteral("list:%1").arg(i + 1));
    std::vector<SupplementaryRows::Row> rows = {
        { { "remember", "v. recordar", {} }, 2 },
        { { "mine", "n. mina", {} }, 2 },
        { { "mine", "pron. 1. el mío; 2. la mía", {} }, 2 },
        { { "pelo", "1. hair; 2. coat", {} }, 1 },
        { { "that", "que, cual", {} }, 0 },
        { { "house", "casa, hogar", {} }, 0 },
    };
    QStringList added;
    const SupplementaryRows::Applied applied =
        supplementary.applyTo(rows, kImportedBooks, [&](SupplementaryRows::Row& row) { added << row.first.headword; });
    EXPECT_EQ(applied.added, 2);
    EXPECT_EQ(applied.extended, 4);
    EXPECT_EQ(added, QStringList({ "acordarse", "conmigo" }));
    const std::vector<std::pair<QString, size_t>> shown = {
        { "v. 1. recordar; 2. acordarse", 2 }, { "n. mina", 2 },     { "pron. 1. el mío; 2. la mía; 3. mía", 2 },
        { "1. hair; 2. coat; 3. fur", 1 },     { "1. que, cual; 2. ese, eso", 0 }, { "casa, hogar", 0 },
        { "v. remember", 3 },                  { "with me", 1 },
    };
    ASSERT_EQ(rows.size(), shown.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].first.translation, shown[i].first) << rows[i].first.headword.toStdString();
        EXPECT_EQ(rows[i].second, shown[i].second) << rows[i].first.headword.toStdString();
    }
    ASSERT_EQ(applied.unused.size(), 2);
    EXPECT_TRUE(applied.unused[0].startsWith("list:7: ")) << applied.unused[0].toStdString();
    EXPECT_TRUE(applied.unused[1].startsWith("list:8: ")) << applied.unused[1].toStdString();
}

TEST(SupplementaryRows, ReadsItsFileAndRefusesAMalformedLineOrOneGivenTwice)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("supplementary.tsv");
    auto write = [&](const QByteArray& text) { testsupport::writeAll(path, text); };
    write("# book\theadword\ttranslation\tnote\n\nSpanish-English\tconmigo\twith me\tcon + m\xC3\xAD\n");
    EXPECT_EQ(SupplementaryRows::load(path).size(), 1);
    write("Spanish-English\tconmigo\n");
    EXPECT_THROW(SupplementaryRows::load(path), ImportError);
    write("Spanish English\tconmigo\twith me\n");
    EXPECT_THROW(SupplementaryRows::load(path), ImportError);
    write("Spanish-English\tconmigo\twith me\nSpanish-English\tconmigo\twith me\tagain\n");
    try {
        SupplementaryRows::load(path);
        ADD_FAILURE() << "not refused";
    } catch (const ImportError& e) {
        EXPECT_NE(std::string(e.what()).find("supplementary.tsv:1"), std::string::npos) << e.what();
    }
    EXPECT_THROW(SupplementaryRows::load(dir.filePath("missing.tsv")), ImportError);
}

} // namespace
