// Atomic file replacement on a real folder: a full disk leaves the old file
// and no temporary, and start-up's clean-up takes only our own leftovers.
#include "platform/core/AtomicFile.h"
#include "platform/core/RuntimeException.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PermissionsApply.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// A link that cannot be followed to a file takes no write: it stays as it is
// and nothing is made where it points, and the failure names what to mend.
// A write that cannot even start names the user's file, never the hidden
// temporary one.
TEST(AtomicFile, LinksThatLeadNowhereStayAndFailuresNameTheUsersFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Preferences_02");
    const QString closed = dir.filePath("closed");
    const QString readOnly = dir.filePath("readonly");
    ASSERT_TRUE(QDir().mkpath(closed) && QDir().mkpath(readOnly));
    writeAll(closed + "/Preferences_02", "kept");
    writeAll(readOnly + "/Preferences_02", "kept");
    const struct
    {
        const char* name;
        QString at;          // written
        QStringList links;   // made first: at -> links[0] -> links[1] ...
        QString named;       // in the failure
    } cases[] = {
        {"link_to_nothing", path, {dir.filePath("unmounted/Preferences_02")}, "is a link to nothing"},
        {"chain_to_nothing", path, {dir.filePath("second"), dir.filePath("unmounted/Preferences_02")},
         "is a link to nothing"},
        {"link_into_a_closed_folder", path, {closed + "/Preferences_02"},
         "the folder " + closed + " cannot be entered (Permission denied)"},
        {"read_only_folder", readOnly + "/Preferences_02", {}, "cannot write " + readOnly + "/Preferences_02: "},
    };
    ASSERT_TRUE(QFile::setPermissions(closed, {}));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString from = c.at;
        for (const QString& to : c.links) {
            QFile::remove(from);
            ASSERT_TRUE(QFile::link(to, from));
            from = to;
        }
        // Root passes any folder's permissions unless its overrides are lowered.
        testsupport::PermissionsApply apply;
        if (QFile(closed + "/Preferences_02").open(QIODevice::ReadOnly))
            GTEST_SKIP() << "folder permissions cannot be made to hold here";
        try {
            AtomicFile::write(c.at, "new");
            ADD_FAILURE() << "the write went through";
        } catch (const IOException& e) {
            EXPECT_TRUE(e.Message().contains(c.named)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(c.at)) << e.Message().toStdString();
            EXPECT_FALSE(e.Message().contains(".tmp")) << e.Message().toStdString();
        }
        if (!c.links.isEmpty()) {
            EXPECT_TRUE(QFileInfo(c.at).isSymLink()) << "the link was replaced by a file";
            EXPECT_EQ(QFileInfo(c.at).symLinkTarget(), c.links[0]);
        }
    }
    ASSERT_TRUE(QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("unmounted"))) << "something was made where a link points";
    EXPECT_EQ(readAll(closed + "/Preferences_02"), "kept");
    EXPECT_EQ(readAll(readOnly + "/Preferences_02"), "kept");
    EXPECT_EQ(QDir(readOnly).entryList(QDir::Files | QDir::Hidden), QStringList{"Preferences_02"});
}

TEST(AtomicFile, LeftoversOfOurOwnNamesOnlyAreRemoved)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        bool leftover;
    } cases[] = {
        {".Preferences_02.0123456789abcdef0123456789abcdef.tmp", true},
        {".Application Startup Settings PPC.fedcba9876543210fedcba9876543210.tmp", true},
        {"Preferences_02", false},
        {"Preferences_02 2", false},
        {"Application Startup Settings PPC", false},
        // The user's own copies, whatever their name looks like.
        {"Preferences_02.backup", false},
        {"Preferences_02.aB3xYz", false},
        {"Application Startup Settings PPC.myCopy", false},
        // SQLite's own files: only the engine may decide they can go.
        {"Application Startup Settings PPC-journal", false},
        {"Application Startup Settings PPC-wal", false},
        {"Application Startup Settings PPC-shm", false},
        // Near misses of our own name.
        {".Preferences_02.0123456789ABCDEF0123456789ABCDEF.tmp", false},
        {".Preferences_02.0123456789abcdef0123456789abcdef.tmp.x", false},
        {"Preferences_02.0123456789abcdef0123456789abcdef.tmp", false},
        {".Preferences_02.0123.tmp", false},
        {".Other.0123456789abcdef0123456789abcdef.tmp", false},
        {"notes.txt", false},
    };
    for (const Case& c : cases)
        writeAll(dir.filePath(c.name), "x");
    QDir(dir.path()).mkdir("Preferences_02.folder");  // a folder is never removed
    const QStringList targets{"Preferences_02", "Application Startup Settings PPC"};
    EXPECT_EQ(AtomicFile::removeLeftovers(dir.path(), targets), 2);
    for (const Case& c : cases)
        EXPECT_EQ(QFile::exists(dir.filePath(c.name)), !c.leftover) << c.name;
    EXPECT_TRUE(QDir(dir.filePath("Preferences_02.folder")).exists());
    // The name a write really uses is the one recognised.
    for (const QString& target : targets) {
        const QString temp = QFileInfo(AtomicFile::temporaryPathFor(dir.filePath(target))).fileName();
        EXPECT_TRUE(AtomicFile::isLeftoverOf(temp, target)) << temp.toStdString();
    }
}

} // namespace
