// Which language folder the link labels read, as a whole folder.
#include "links/LinkFolders.h"
#include "tests/support/FileBytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates Links/ with one subfolder per name from languageFolderNames, then fills some of them so
// each language lands in a different case: an item, an unrelated file, only a hidden file, or
// nothing.
class LinkFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir root(dir.path());
        for (const QString& name : LinkFolders::languageFolderNames())
            root.mkpath("Links/" + name);
        testsupport::writeAll(dir.filePath("Links/English/01.txt"), "a\nb\n");
        testsupport::writeAll(dir.filePath("Links/Italian/01.txt"), "a\nb\n");
        testsupport::writeAll(dir.filePath("Links/German/notes"), "unrelated");
        testsupport::writeAll(dir.filePath("Links/Japanese/.hidden"), "");
        // "Links/../Links/Secret" resolves to Links/Secret, a folder that holds an item but whose
        // name is not among the known language names.
        root.mkpath("Links/../Links/Secret");
        testsupport::writeAll(dir.filePath("Links/Secret/01.txt"), "a\nb\n");
    }
    // The name of the folder that languageFolder picks under Links for the given language.
    QString chosen(const QString& language) const
    {
        return LinkFolders::languageFolder(FolderItem(dir.filePath("Links")), language).Name();
    }
    QTemporaryDir dir;
};

TEST_F(LinkFoldersTest, OwnFolderWhenItHoldsAnItemElseEnglish)
{
    EXPECT_EQ(chosen("English"), "English");
    EXPECT_EQ(chosen("Italian"), "Italian");
    EXPECT_EQ(chosen("German"), "German") << "an unrelated file makes the folder the one read";
    // The French folder exists but is empty, so the choice falls back to English.
    EXPECT_EQ(chosen("French"), "English") << "empty";
    EXPECT_EQ(chosen("Japanese"), "English") << "a hidden entry is not an item";
    QDir(dir.filePath("Links/Spanish")).removeRecursively();
    EXPECT_EQ(chosen("Spanish"), "English") << "missing";
}

// None of these names is known, so each falls back to English. That includes Secret, which does
// hold 01.txt, and a relative path that would otherwise reach the Italian folder.
TEST_F(LinkFoldersTest, OnlyTheSixKnownNamesBecomePaths)
{
    EXPECT_EQ(chosen("Secret"), "English");
    EXPECT_EQ(chosen("../Links/Italian"), "English");
    EXPECT_EQ(chosen("Klingon"), "English");
    EXPECT_EQ(chosen(""), "English");
}

// Numbers are zero-padded to two digits: 1 becomes "01.txt", and 12 is already two digits.
TEST(LinkFolderNames, TwoDigitFileNames)
{
    EXPECT_EQ(LinkFolders::linkFileName(1), "01.txt");
    EXPECT_EQ(LinkFolders::linkFileName(9), "09.txt");
    EXPECT_EQ(LinkFolders::linkFileName(12), "12.txt");
}

} // namespace
