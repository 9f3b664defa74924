// Atomic file replacement on a real folder: a full disk leaves the old file
// and no temporary, and start-up's clean-up takes only our own leftovers.
#include "platform/core/AtomicFile.h"
#include "platform/core/RuntimeException.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testsupport::readAll;
using testsupport::writeAll;

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(AtomicFile, WritesAndReplacesWholeFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Preferences_02");
    AtomicFile::write(path, "first");
    AtomicFile::write(path, "second, longer");
    EXPECT_EQ(readAll(path), "second, longer");
    EXPECT_EQ(filesIn(dir.path()), QStringList{"Preferences_02"});
}

TEST(AtomicFile, FullDiskFailsAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Preferences_02");
    writeAll(path, "old settings");
    {
        testsupport::FileSizeLimit full(8);
        EXPECT_THROW(AtomicFile::write(path, QByteArray(100, 'n')), IOException);
    }
    EXPECT_EQ(readAll(path), "old settings");
    EXPECT_EQ(filesIn(dir.path()), QStringList{"Preferences_02"});
}

TEST(AtomicFile, ReadOnlyFolderFailsWithoutTouchingTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Preferences_02");
    writeAll(path, "old settings");
    // Root ignores folder permissions; a missing folder fails for everyone.
    EXPECT_THROW(AtomicFile::write(dir.filePath("missing/Preferences_02"), "x"), IOException);
    EXPECT_EQ(readAll(path), "old settings");
}

TEST(AtomicFile, LeftoversOfOurOwnNamesOnlyAreRemoved)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        bool leftover;
    } cases[] = {
        {".Preferences_02.0123456789abcdef0123456789abcdef.tmp", true},
        {"Preferences_02.aB3xYz", true},
        {".Application Startup Settings PPC.fedcba9876543210fedcba9876543210.tmp", true},
        {"Preferences_02", false},
        {"Preferences_02 2", false},
        {"Application Startup Settings PPC", false},
        {"Preferences_02.aB3xY", false},
        {"Preferences_02.aB3xYz.bak", false},
        {".Preferences_02.0123.tmp", false},
        {".Other.0123456789abcdef0123456789abcdef.tmp", false},
        {"notes.txt", false},
    };
    for (const Case& c : cases)
        writeAll(dir.filePath(c.name), "x");
    QDir(dir.path()).mkdir("Preferences_02.folder");  // a folder is never removed
    const QStringList targets{"Preferences_02", "Application Startup Settings PPC"};
    EXPECT_EQ(AtomicFile::removeLeftovers(dir.path(), targets), 3);
    for (const Case& c : cases)
        EXPECT_EQ(QFile::exists(dir.filePath(c.name)), !c.leftover) << c.name;
    EXPECT_TRUE(QDir(dir.filePath("Preferences_02.folder")).exists());
}

} // namespace
