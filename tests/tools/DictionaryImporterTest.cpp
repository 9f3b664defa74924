// The importer end to end: FreeDict dictd files written into a temporary
// folder (index + gzip data, entries copied from the Debian packages) and
// tab-separated fixtures, through the library and the dict-import program;
// with a reviewed list and small Hunspell dictionaries of British and
// American words.
#include "tests/support/DictdFixture.h"
#include "tools/importer/DictionaryImporter.h"
#include "tools/importer/ImportError.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary folder holding both FreeDict sources; the output lies in a
// resources subfolder that the set-up does not make.
class DictionaryImporterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The counts below keep four of these five: "roto", whose pronunciation has no closing
        // slash, is the one left out of every book.
        writeDictd(dir.path(), "freedict-eng-spa", {
            { "a", "a /ə/\n1. a, dentro de, en, por\n2. alguien, alguno, cierto\n3. un, una\n" },
            { "african woman", "African woman /æfrikənwumən/\nafricana\n" },
            { "gods acre", "God's Acre /gɔdzeikər/\ncamposanto, cementerio\n" },
            { "roto", "roto /ro.to\nbroken\n" },
            { "zucchini", "zucchini /zukiːniː/\ncalabacín\n" },
        });
        // The entry with an empty headword is the one skipped, and "a bordo", being more than one
        // word, goes to the Phrase Book rather than Spanish-English.
        writeDictd(dir.path(), "freedict-spa-eng", {
            { "a bordo", "a bordo /a βˈoɾðo/\naboard\n" },
            { "casa", "casa /kˈasa/\nhouse\n" },
            { "", "" },
            { "más", "más /mˈas/\nmore\n" },
        });
        output = dir.filePath("resources/database_01.vdb");
    }

    QTemporaryDir dir;
    QString output;
};

TEST_F(DictionaryImporterTest, FreeDictEntriesGoToTheirBooks)
{
    const ImportCounts counts = importFreeDict(dir.path(), output);
    ASSERT_EQ(counts.sources.size(), 2u);
    EXPECT_EQ(counts.sources[0].name, "freedict-eng-spa");
    EXPECT_EQ(counts.sources[0].entries, 5);
    EXPECT_EQ(counts.sources[0].skipped, 1);
    EXPECT_EQ(counts.sources[1].entries, 4);
    EXPECT_EQ(counts.sources[1].skipped, 1);
    ASSERT_EQ(counts.books.size(), 3u);
    EXPECT_EQ(counts.books[0].entries, 2);
    EXPECT_EQ(counts.books[1].entries, 2);
    EXPECT_EQ(counts.books[2].entries, 3); // African woman, God's Acre, a bordo
    EXPECT_EQ(counts.imported(), 7);

    EXPECT_EQ(readRows(output, "SELECT RecID, bookName, fileName FROM books ORDER BY RecID"),
              QStringList({ "1|Main Dictionary|Main Dictionary", "2|Spanish-English|Spanish-English",
                            "3|Phrase Book|Phrase Book" }));
    // The first sense of "a" comes out as "a, en, por, dentro de", not in the source's order.
    // Senses are joined with "; ". searchIn is the lower-cased headword, the translation and then
    // searchAlt, so an empty searchAlt leaves a trailing blank. "God's Acre" keeps the index's
    // spelling "gods acre" as its searchAlt.
    EXPECT_EQ(readRows(output, "SELECT myBook, original, translated, searchAlt, searchIn FROM Dictionary "
                               "ORDER BY RecID"),
              QStringList({
                  // Stored in display order: dictionary, then headword;
                  // single words before phrases.
                  "1|a|1. a, en, por, dentro de; 2. alguien, alguno, cierto; 3. un, una||"
                  "a 1. a, en, por, dentro de; 2. alguien, alguno, cierto; 3. un, una ",
                  "1|zucchini|calabacín||zucchini calabacín ",
                  "2|casa|house||casa house ",
                  "2|más|more||más more ",
                  "3|a bordo|aboard||a bordo aboard ",
                  "3|African woman|africana||african woman africana ",
                  "3|God's Acre|camposanto, cementerio|gods acre|god's acre camposanto, cementerio gods acre",
              }));
}

// The second import fails on the missing data file and throws ImportError; the first import's
// three books must still be there, and the ".importing" file beside the output must be gone.
TEST_F(DictionaryImporterTest, AFailedImportLeavesTheOldDatabase)
{
    importFreeDict(dir.path(), output);
    QFile::remove(dir.filePath("freedict-spa-eng.dict.dz"));
    EXPECT_THROW(importFreeDict(dir.path(), output), ImportError);
    EXPECT_EQ(readRows(output, "SELECT RecID FROM books").size(), 3);
    EXPECT_FALSE(QFile::exists(output + ".importing"));
}

// Of five rows read, "sin libro" with an empty book and "tres" with only three fields are the two
// skipped; the comment and blank lines are not counted at all. The CR that ends the last line does
// not stop its book matching, "Árbol" is found as "árbol", and it is stored before "casa".
TEST_F(DictionaryImporterTest, TsvFixturesNumberBooksInOrderOfAppearance)
{
    const QString tsv = dir.filePath("fixture.tsv");
    QFile file(tsv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# headword\ttranslation\tkeys\tbook\n"
               "casa\thouse\thome\tMain Dictionary\n"
               "\n"
               "sin libro\tno book\t\t\n"
               "tres\tcampos\tsolo\n"
               "la casa\tthe house\t\tPhrase Book\n"
               "Árbol\tTree\t\tMain Dictionary\r\n");
    file.close();
    const ImportCounts counts = importTsv(tsv, output);
    EXPECT_EQ(counts.sources[0].entries, 5);
    EXPECT_EQ(counts.sources[0].skipped, 2);
    EXPECT_EQ(readRows(output, "SELECT RecID, fileName FROM books ORDER BY RecID"),
              QStringList({ "1|Main Dictionary", "2|Phrase Book" }));
    EXPECT_EQ(readRows(output, "SELECT myBook, original, searchIn FROM Dictionary ORDER BY RecID"),
              QStringList({ "1|Árbol|árbol tree ", "1|casa|casa house home", "2|la casa|la casa the house " }));
}

// Each failing set lacks something: a source folder that exists, any source, an output, or an
// option the program knows; none of them may create the output.
TEST_F(DictionaryImporterTest, ProgramPrintsCountsPerDictionary)
{
    QProcess importer;
    importer.start(DICT_IMPORTER_PATH, { "--freedict", dir.path(), "--output", output });
    ASSERT_TRUE(importer.waitForFinished(30000));
    EXPECT_EQ(importer.exitCode(), 0);
    const QString printed = QString::fromLocal8Bit(importer.readAllStandardOutput());
    EXPECT_TRUE(printed.contains("freedict-eng-spa: 5 entries read, 1 skipped")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("\"Phrase Book\" (id 3): 3 entries")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("\"Spanish-English\" (id 2): 2 entries")) << printed.toStdString();

    const QStringList failing[] = {
        { "--freedict", dir.filePath("nowhere"), "--output", dir.filePath("other.vdb") },
        { "--output", dir.filePath("other.vdb") },
        { "--freedict", dir.path() },
        { "--bogus", "x", "--output", dir.filePath("other.vdb") },
    };
    for (const QStringList& args : failing) {
        importer.start(DICT_IMPORTER_PATH, args);
        ASSERT_TRUE(importer.waitForFinished(30000));
        EXPECT_NE(importer.exitCode(), 0) << args.join(' ').toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("other.vdb")));
}

TEST_F(DictionaryImporterTest, EnglishHeadwordsSpeltTheBritishWayGetTheirAmericanSpellingAsKey)
{
    // Keys of 249 letters, which the American key would take past the field's 255.
    QByteArrayList abbreviations;
    // Twenty-five words of nine letters joined by twenty-four blanks make the 249 letters.
    for (char letter = 'a'; letter < 'a' + 25; ++letter)
        abbreviations << QByteArray(9, letter);
    const QString keys = QString::fromLatin1(abbreviations.join(' '));
    writeDictd(dir.path(), "freedict-eng-spa", {
        { "centre", "centre /sɛntə/\ncentro\n" },
        { "color", "color /kʌlə/\ncolor\n" },
        { "colour", "colour /kʌlə/ (" + abbreviations.join(") (") + ")\ncolor\n" },
        { "grey", "grey /ɡreɪ/\ngris\n" },
        { "grey matter", "grey matter /ɡreɪmætə/\nmateria gris\n" },
    });
    writeDictd(dir.path(), "freedict-spa-eng", { { "gris", "gris /ɡɾis/\ngrey\n" } });
    // Writes a Hunspell pair: an .aff that only declares UTF-8 and a .dic whose first line is its
    // count of words, one per line.
    auto hunspell = [&](const char* name, const QByteArray& words) {
        QFile aff(dir.filePath(QString(name) + ".aff"));
        QFile dic(dir.filePath(QString(name) + ".dic"));
        ASSERT_TRUE(aff.open(QIODevice::WriteOnly) && dic.open(QIODevice::WriteOnly));
        aff.write("SET UTF-8\n");
        dic.write(QByteArray::number(words.count('\n')) + "\n" + words);
    };
    // "matter" is in both lists, so "grey matter" is changed word by word to "gray matter".
    hunspell("en_GB", "centre\ngrey\nmatter\ncolour\n");
    hunspell("en_US", "center\ngray\nmatter\ncolor\n");
    FurtherDictionaries further;
    further.britishSpelling = dir.filePath("en_GB");
    further.americanSpelling = dir.filePath("en_US");
    const ImportCounts counts = importFreeDict(dir.path(), output, further);
    // Three keys come from "centre", "grey" and "grey matter"; "colour" has no room for one, and
    // the Spanish source gets none, though "gris" translates as "grey".
    EXPECT_EQ(counts.sources[0].changes.at("key added: American spelling"), 3);
    EXPECT_EQ(counts.sources[1].changes.count("key added: American spelling"), 0u);
    // The source's headword is shown; the key ends in a blank so "equal" finds it last in searchIn.
    // Keys with no room for it go without it.
    EXPECT_EQ(readRows(output, "SELECT original, translated, searchAlt, searchIn FROM Dictionary ORDER BY RecID"),
              QStringList({
                  "centre|centro|center |centre centro center ",
                  "color|color||color color ",
                  "colour|color|" + keys + "|colour color " + keys,
                  "grey|gris|gray |grey gris gray ",
                  "gris|grey||gris grey ",
                  "grey matter|materia gris|gray matter |grey matter materia gris gray matter ",
              }));
}

// The list's header names the package version it was read against; each line gives book, headword,
// translation and verdict.
TEST_F(DictionaryImporterTest, ProgramWarnsOfReviewedLinesThatMatchNothingAndOfOtherVersions)
{
    const QString list = dir.filePath("reviewed.tsv");
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# read against: dict-freedict-eng-spa 2022.04.21-1\n"
               "Main Dictionary\tzucchini\tcalabacín\twrong\n"
               "Spanish-English\tcasa\thome\twrong\n"
               "Spanish-English\tcasas\t*\twrong\n");
    file.close();
    QProcess importer;
    const auto run = [&](const QString& installed) {
        importer.start(DICT_IMPORTER_PATH, { "--freedict", dir.path(), "--reviewed", list, "--installed", installed,
                                             "--output", output });
        EXPECT_TRUE(importer.waitForFinished(30000));
        EXPECT_EQ(importer.exitCode(), 0);
        return QString::fromUtf8(importer.readAllStandardError());
    };
    // With matching versions only the two lines that fit no row are reported: "casa" is translated
    // "house", not "home", and no headword "casas" exists, even with "*" for its translation.
    const QString said = run("dict-freedict-eng-spa 2022.04.21-1, dict-freedict-spa-eng 2022.04.21-1");
    EXPECT_EQ(said,
              "dict-import: warning: reviewed line matched no row: reviewed.tsv:3: Spanish-English\tcasa\thome\n"
              "dict-import: warning: reviewed line matched no row: reviewed.tsv:4: Spanish-English\tcasas\t*\n");
    // Another installed version only adds a warning naming both versions; the import still
    // succeeds.
    EXPECT_TRUE(run("dict-freedict-eng-spa 2024.01.01-1").contains(
        "dict-import: warning: the reviewed list was read against dict-freedict-eng-spa 2022.04.21-1, installed is "
        "2024.01.01-1"));

    // The same alternative twice: no import.
    ASSERT_TRUE(file.open(QIODevice::Append));
    // "1. calabacín" is another way of giving the zucchini line's translation, so the list names
    // it twice and the import stops with 1.
    file.write("Main Dictionary\tzucchini\t1. calabacín\twrong\n");
    file.close();
    // The output is removed first so that its absence afterwards shows this run wrote nothing.
    QFile::remove(output);
    importer.start(DICT_IMPORTER_PATH, { "--freedict", dir.path(), "--reviewed", list, "--output", output });
    ASSERT_TRUE(importer.waitForFinished(30000));
    EXPECT_EQ(importer.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(importer.readAllStandardError()).contains("listed already at reviewed.tsv:2"));
    EXPECT_FALSE(QFile::exists(output));
}

} // namespace

// A headword whose every translation the reviewed list takes out gets the
// other language's headwords that give it ("pata — leg, paw": "paw — pata"),
// unless the list judged that pair wrong in any book; the import says how
// many are left with no row.
TEST(LostRows, AHeadwordLeftWithNoRowTakesOneFromTheOtherBooks)
{
    // All three English words translate as "pierna", and the list judges "pierna" wrong for "paw"
    // and "hoof". "paw" then takes "pata" from "pata — leg, paw". "hoof" could take "casco" from
    // "casco — helmet, hoof", but the list judged that pair wrong in the Apertium book, so "hoof"
    // is left with no row.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeDictd(dir.path(), "freedict-eng-spa", { { "paw", "paw /pɔː/\npierna\n" }, { "hoof", "hoof /huːf/\npierna\n" },
                                                 { "leg", "leg /leg/\npierna\n" } });
    writeDictd(dir.path(), "freedict-spa-eng", { { "pata", "pata /pˈata/\nleg, paw\n" },
                                                 { "casco", "casco /kˈasko/\nhelmet, hoof\n" } });
    const QString list = dir.filePath("reviewed.tsv");
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Main Dictionary\tpaw\tpierna\twrong\tpierna = leg\n"
               "Main Dictionary\thoof\tpierna\twrong\tpierna = leg\n"
               "English-Spanish (Apertium)\thoof\tcasco\twrong\tcasco = helmet here\n");
    file.close();
    FurtherDictionaries further;
    further.reviewedRows = list;
    const QString output = dir.filePath("database_01.vdb");
    const ImportCounts counts = importFreeDict(dir.path(), output, further);
    EXPECT_EQ(readRows(output, "SELECT original, translated FROM Dictionary WHERE myBook=1 ORDER BY RecID"),
              QStringList({ "leg|pierna", "paw|pata" }));
    // Five notes in a fixed order; the second, third and fourth lines checked here are the third
    // to fifth notes, and both repeat counts are zero for these rows.
    ASSERT_EQ(counts.notes.size(), 5);
    EXPECT_TRUE(counts.notes[2].startsWith("rows put in the order the books agree on: ")) << counts.notes[2].toStdString();
    EXPECT_EQ(counts.notes[3], "rows that gave a translation twice, the repeat left out: 0");
    EXPECT_EQ(counts.notes[4], "rows given twice, shown once: 0");
    EXPECT_TRUE(counts.notes.join('\n').contains("headwords left with no row at all: 1 (e.g. hoof)"))
        << counts.notes.join('\n').toStdString();
}
