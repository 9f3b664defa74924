// The reviewed list takes out just the translations it names, as shown in
// each book, and a malformed list stops the import.
#include "tools/importer/ImportEntry.h"
#include "tools/importer/ImportError.h"
#include "tools/importer/ReviewedRows.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ReviewedRows, TakesOutTheNamedTranslationsAsEachBookShowsThem)
{
    ReviewedRows reviewed;
    reviewed.add("Spanish-English", "mantequilla", "blueberry");
    reviewed.add("Spanish-English", "tela", "1. bit");
    reviewed.add("Spanish-English", "tela", "lump");
    reviewed.add("Spanish-English", "tela", "piece");
    reviewed.add("Main Dictionary", "rumor", "*");
    reviewed.add("English-Spanish (Apertium)", "hereby", "de ahora en adelante");
    reviewed.add("Spanish-English (Apertium)", "banco", "n. bench");
    const struct {
        const char* book;
        const char* headword;
        const char* translation;
        ReviewedRows::Kept kept;
        const char* shown;
    } cases[] = {
        {"Spanish-English", "mantequilla", "1. butter; 2. blueberry", ReviewedRows::Kept::Some, "butter"},
        {"Spanish-English", "tela", "1. bit, lump, piece; 2. cloth, material", ReviewedRows::Kept::Some,
         "cloth, material"},
        {"Spanish-English", "tela", "bit, cloth", ReviewedRows::Kept::Some, "cloth"},
        {"Main Dictionary", "rumor", "hambre", ReviewedRows::Kept::None, ""},
        {"English-Spanish (Apertium)", "hereby", "adv. de ahora en adelante", ReviewedRows::Kept::None, ""},
        {"Spanish-English (Apertium)", "banco", "n. 1. bank; 2. bench; 3. shoal", ReviewedRows::Kept::Some,
         "n. 1. bank; 2. shoal"},
        {"Spanish-English (Apertium)", "banco", "n. 1. bank; 2. bench", ReviewedRows::Kept::Some, "n. bank"},
        // Another book, another headword or a translation only alike: untouched.
        {"Phrase Book", "mantequilla", "blueberry", ReviewedRows::Kept::All, "blueberry"},
        {"Spanish-English", "Mantequilla", "blueberry", ReviewedRows::Kept::All, "blueberry"},
        {"Spanish-English", "mantequilla", "blueberry jam", ReviewedRows::Kept::All, "blueberry jam"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.book) + " / " + c.translation);
        ImportEntry entry{c.headword, c.translation, QString()};
        EXPECT_EQ(reviewed.apply(entry, c.book), c.kept);
        if (c.kept != ReviewedRows::Kept::None)
            EXPECT_EQ(entry.translation, c.shown);
    }
}

TEST(ReviewedRows, ReadsItsFileAndRefusesAMalformedLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("reviewed.tsv");
    auto write = [&](const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("# book\theadword\talternative\tverdict\tnote\n\n"
          "Main Dictionary\tintimate\tc\xC3\xB3modo\twrong\t\"\xC3\xADntimo\"\n");
    const ReviewedRows reviewed = ReviewedRows::load(path);
    ImportEntry entry{"intimate", QString::fromUtf8("c\xC3\xB3modo, \xC3\xADntimo"), QString()};
    EXPECT_EQ(reviewed.apply(entry, "Main Dictionary"), ReviewedRows::Kept::Some);
    EXPECT_EQ(entry.translation, QString::fromUtf8("\xC3\xADntimo"));

    write("Main Dictionary\tintimate\n");
    EXPECT_THROW(ReviewedRows::load(path), ImportError);
    EXPECT_THROW(ReviewedRows::load(dir.filePath("missing.tsv")), ImportError);
}

} // namespace
