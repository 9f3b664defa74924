// The supplementary list gives a row its further sense (of the same
// part-of-speech mark in an Apertium book) or a row of its own, or puts
// translations the row holds first, says which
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

TEST(SupplementaryRows, ExtendsTheRowPutsItInTheReadersOrderOrAddsOne)
{
    const struct
    {
        const Book& book;
        const char* headword;
        const char* translation;
    } lines[] = {
        { kEnglishApertium, "remember", "v. acordarse" }, { kSpanishApertium, "acordarse", "v. remember" },
        { kSpanishEnglish, "conmigo", "with me" },        { kSpanishEnglish, "pelo", "fur" },
        { kSpanishEnglish, "conmigo", "along with me" }, // onto the row a line above added
        { kEnglishApertium, "mine", "pron. mía" },        { kMain, "that", "ese, eso" },
        { kSpanishEnglish, "dirigir", "1. address; 2. head for" }, // numbered onto numbered
        { kSpanishEnglish, "espacio", "space" }, // held already: put first
        { kMain, "usual", "habitual, común" },
        { kSpanishEnglish, "resolver", "1. solve, resolve; 2. decide" }, // every translation of the row: in its place
        { kMain, "house", "casa" }, // first already: kept so
        { phraseBook(BookSource::FreeDict), "with me", "conmigo" }, // no such book imported
        { kMain, "that", "que" }, // reads so already, the reader's by the line above: changes nothing
    };
    SupplementaryRows supplementary;
    for (size_t i = 0; i < std::size(lines); ++i)
        supplementary.add(lines[i].book, lines[i].headword, lines[i].translation, QStringLiteral("list:%1").arg(i + 1));
    std::vector<BookRow> rows = {
        { { "remember", "v. recordar", {} }, 2 },
        { { "mine", "n. mina", {} }, 2 },
        { { "mine", "pron. 1. el mío; 2. la mía", {} }, 2 },
        { { "pelo", "1. hair; 2. coat", {} }, 1 },
        { { "that", "que, cual", {} }, 0 },
        { { "house", "casa, hogar", {} }, 0 },
        { { "dirigir", "1. direct; 2. manage", {} }, 1 },
        { { "espacio", "room, space", {} }, 1 },
        { { "usual", "1. general; 2. común; 3. habitual, corriente", {} }, 0 },
        { { "resolver", "decide", {} }, 1 },
    };
    QStringList added;
    const SupplementaryRows::Applied applied =
        supplementary.applyTo(rows, kImportedBooks, [&](BookRow& row) { added << row.entry.headword; });
    EXPECT_EQ(applied.added, 2);
    EXPECT_EQ(applied.extended, 6);
    EXPECT_EQ(applied.reordered, 4);
    EXPECT_EQ(applied.readSo, 1);
    EXPECT_EQ(added, QStringList({ "acordarse", "conmigo" }));
    // The rows a line wrote or extended are the reader's: their order stays.
    const struct
    {
        const char* translation;
        size_t book;
        bool byHand;
    } shown[] = {
        { "v. 1. recordar; 2. acordarse", 2, true }, { "n. mina", 2, false },
        { "pron. 1. el mío; 2. la mía; 3. mía", 2, true }, { "1. hair; 2. coat; 3. fur", 1, true },
        { "1. que, cual; 2. ese, eso", 0, true },    { "casa, hogar", 0, true },
        { "1. direct; 2. manage; 3. address; 4. head for", 1, true },
        { "space, room", 1, true },
        { "1. habitual, común; 2. general; 3. corriente", 0, true },
        { "1. solve, resolve; 2. decide", 1, true },
        { "v. remember", 3, true },                  { "1. with me; 2. along with me", 1, true },
    };
    ASSERT_EQ(rows.size(), std::size(shown));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].entry.translation, QString::fromUtf8(shown[i].translation)) << rows[i].entry.headword.toStdString();
        EXPECT_EQ(rows[i].book, shown[i].book) << rows[i].entry.headword.toStdString();
        EXPECT_EQ(rows[i].byHand, shown[i].byHand) << rows[i].entry.headword.toStdString();
    }
    ASSERT_EQ(applied.unused.size(), 2);
    EXPECT_TRUE(applied.unused[0].startsWith("list:13: ")) << applied.unused[0].toStdString();
    EXPECT_EQ(applied.unused[1], "list:14: the row reads so already and is the reader's");
    // What each line did, as --explain tells it.
    QStringList done;
    for (const SupplementaryRows::Applied::Done& line : applied.done)
        done << QString::number(line.book) + u'|' + line.headword + u'|' + line.said;
    EXPECT_EQ(done.mid(0, 5), QStringList({ "2|remember|list:1: \"acordarse\" added as a further sense",
                                            "3|acordarse|list:2: a row of its own",
                                            "1|conmigo|list:3: a row of its own",
                                            "1|pelo|list:4: \"fur\" added as a further sense",
                                            "1|conmigo|list:5: \"along with me\" added as a further sense" }));
    EXPECT_EQ(done.value(11), "0|house|list:12: kept in the order it has (\"casa\" first)");
    EXPECT_EQ(done.size(), 12);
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
