// The preferences store on real files: getters and setters, the backup copy,
// the corrupt-file recovery (also for what is not a plain file, or is too
// large), migration, write failures and writes only of what changed.
#include "platform/core/RuntimeException.h"
#include "platform/desktop/RecordingDesktop.h"
#include "prefs/PrefsFileFormat.h"
#include "prefs/TolvekPrefs.h"
#include "tests/prefs/PrefsBytes.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/CaseName.h"
#include "tests/support/PermissionsApply.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace prefsbytes;

namespace {

using testsupport::readAll;
using testsupport::writeAll;

// Returns the permission bits of path, following links, or 0 when stat fails. That 0 cannot be
// told apart from a real mode 000.
mode_t modeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class TolvekPrefsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The backup's name is the file's with " 2" appended, in the same temporary folder.
        file = dir.filePath("Preferences_02");
        backup = dir.filePath("Preferences_02 2");
        // The handler is set for the whole class, so it captures this. It counts calls and keeps
        // the last text, which the tests read as the alert.
        TolvekPrefs::setCorruptFileHandler([this](const QString& inTheWay) {
            ++corruptCalls;
            lastInTheWay = inTheWay;
        });
    }
    // Cleared so a handler that holds this is never called once the fixture is gone.
    void TearDown() override { TolvekPrefs::setCorruptFileHandler(nullptr); }

    QTemporaryDir dir;
    QString file;
    QString backup;
    int corruptCalls = 0;
    QString lastInTheWay;
};

} // namespace

TEST_F(TolvekPrefsTest, NoFileGivesEmptyStoreWithoutBackupAndWriteCreatesIt)
{
    {
        TolvekPrefs prefs(FolderItem(file), "685");
        EXPECT_TRUE(prefs.isEmpty());
        // A store read from nothing has nothing to save.
        EXPECT_FALSE(prefs.changed());
        // No backup is made while there is no file to copy.
        EXPECT_FALSE(QFile::exists(backup));
        prefs.setValue("MainWDTextSize", 16);
        prefs.writeToFile();
        EXPECT_FALSE(prefs.changed());
    }
    // The 20-byte record, then its entry ending at 20.
    EXPECT_EQ(readAll(file), intRecord("MainWDTextSize", 16) + entry("685", 20));
    TolvekPrefs again(FolderItem(file), "685");
    EXPECT_EQ(again.getIntValue("MainWDTextSize"), 16);
    // Opening a file that reads well copies it to the backup.
    EXPECT_EQ(readAll(backup), readAll(file));
}

TEST_F(TolvekPrefsTest, FirstRunFileOfAnEmptyStoreReadsBackEmptyNotCorrupt)
{
    // Even an empty store writes a file, the 8-byte entry ending at 0, so the next start is no
    // first run.
    TolvekPrefs(FolderItem(file), "685").writeToFile();
    EXPECT_EQ(readAll(file), entry("685", 0));
    TolvekPrefs again(FolderItem(file), "685");
    EXPECT_TRUE(again.isEmpty());
    EXPECT_EQ(corruptCalls, 0);
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(TolvekPrefsTest, CorruptFileIsReplacedByTheBackupAndTheHandlerIsCalled)
{
    const QByteArray record = strRecord("MainWDTextFont", "Times");
    const QByteArray good = record + entry("685", qint32(record.size()));
    writeAll(file, good);
    { TolvekPrefs first(FolderItem(file), "685"); }
    ASSERT_EQ(readAll(backup), good);

    writeAll(file, good.left(good.size() - 1));  // truncated
    // The file, one byte short, is corrupt. The handler runs once, the store starts empty, and the
    // backup's bytes take the file's place.
    TolvekPrefs prefs(FolderItem(file), "685");
    EXPECT_EQ(corruptCalls, 1);
    EXPECT_TRUE(prefs.foundCorruptFile());
    EXPECT_TRUE(prefs.isEmpty());
    EXPECT_EQ(readAll(file), good);
    EXPECT_EQ(readAll(backup), good);

    // Until the quit, writing must not overwrite the restored file.
    prefs.setValue("x", true);
    // The restored file must survive until the quit, so this write leaves it as it is.
    prefs.writeToFile();
    EXPECT_EQ(readAll(file), good);
}

// Never deleted: with no backup to take its place, the damaged file is moved
// aside and the alert says so; the next start is a first run.
TEST_F(TolvekPrefsTest, CorruptFileWithoutBackupIsMovedAside)
{
    const QByteArray damaged = hex("00 0B 01 03 6C 62 6F 00 00 00 09");  // D past the end
    writeAll(file, damaged);
    {
        TolvekPrefs prefs(FolderItem(file), "685");
        EXPECT_EQ(corruptCalls, 1);
    }
    // No backup existed, so neither path holds a file after the move.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(backup));
    EXPECT_EQ(readAll(file + " (moved aside)"), damaged);
    // The alert names both the missing backup and where the damaged bytes went.
    EXPECT_TRUE(lastInTheWay.contains("has no backup")) << lastInTheWay.toStdString();
    EXPECT_TRUE(lastInTheWay.contains(file + " (moved aside)")) << lastInTheWay.toStdString();
    TolvekPrefs next(FolderItem(file), "685");
    EXPECT_TRUE(next.isEmpty());
    EXPECT_TRUE(next.savingHeldReason().isEmpty()) << "a first run";
}

TEST_F(TolvekPrefsTest, BackupIsOnlyEverACopyOfAFileThatReadWell)
{
    // A 4-byte record and an entry ending at 4.
    const QByteArray good = boolRecord("b", true) + entry("685", 4);
    writeAll(file, good);
    { TolvekPrefs prefs(FolderItem(file), "685"); }
    // A hostile array count: corrupt, and the good backup survives.
    const QByteArray hostile = counted(S("a")) + char(20) + hex("7FFFFFFF") + entry("685", 7);
    // The record claims 0x7FFFFFFF as its array count with nothing behind it; the entry ends at 7.
    writeAll(file, hostile);
    { TolvekPrefs prefs(FolderItem(file), "685"); }
    EXPECT_EQ(corruptCalls, 1);
    // The hostile bytes never reach the backup, and the good backup is put back as the file.
    EXPECT_EQ(readAll(backup), good);
    EXPECT_EQ(readAll(file), good);
}

TEST_F(TolvekPrefsTest, OtherSectionsSurviveAWriteByteForByte)
{
    const QByteArray a = strRecord("MainWDTextFont", "Times");
    const QByteArray own = intRecord("MainWDTextSize", 12);
    const QByteArray b = boolRecord("AutoCheckForUpdates", false);
    // Sections of 23, 20 and 22 bytes end at 23, 43 and 65.
    const qint32 e1 = qint32(a.size()), e2 = e1 + qint32(own.size()), e3 = e2 + qint32(b.size());
    writeAll(file, a + own + b + entry("684", e1) + entry("685", e2) + entry("686", e3));

    TolvekPrefs prefs(FolderItem(file), "685");
    EXPECT_EQ(prefs.getIntValue("MainWDTextSize"), 12);
    prefs.setValue("MainWDTextSize", 14);
    prefs.writeToFile();
    const QByteArray newOwn = intRecord("MainWDTextSize", 14);
    // The own record stays 20 bytes, so the ends shift only because it is placed last: 684 at 23,
    // 686 at 45, 685 at 65.
    EXPECT_EQ(readAll(file), a + b + newOwn + entry("684", e1) + entry("686", e1 + qint32(b.size()))
                                 + entry("685", e1 + qint32(b.size() + newOwn.size())));
}

TEST_F(TolvekPrefsTest, FullDiskKeepsTheLastGoodFileAndBackup)
{
    const QByteArray record = strRecord("MainWDTextFont", "Times");
    const QByteArray good = record + entry("685", qint32(record.size()));
    writeAll(file, good);
    { TolvekPrefs first(FolderItem(file), "685"); }
    ASSERT_EQ(readAll(backup), good);

    {
        // The limit sits far below the 31-byte file, and the scope lifts it before the next store
        // opens.
        testsupport::FileSizeLimit full(8);
        // The backup copy cannot be made, but the file read well.
        TolvekPrefs prefs(FolderItem(file), "685");
        EXPECT_EQ(prefs.getStrValue("MainWDTextFont"), "Times");
        prefs.setValue("MainWDTextFont", QStringLiteral("Palatino Linotype, a long font name"));
        // The write fails, and changed() stays true so that a later attempt can still save.
        EXPECT_THROW(prefs.writeToFile(), IOException);
        EXPECT_TRUE(prefs.changed());
        // Its destructor tries once more and fails the same way.
    }
    // The next start finds no damage and no alert; the last good values
    // survive in the backup.
    TolvekPrefs again(FolderItem(file), "685");
    EXPECT_EQ(corruptCalls, 0);
    EXPECT_EQ(readAll(backup), good);
    // Only the two named files remain, so the failed write left nothing beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"Preferences_02", "Preferences_02 2"}));
}

TEST_F(TolvekPrefsTest, FailedWriteLeavesTheOldFileByteForByte)
{
    // Another version's section too: a rewrite would move it.
    const QByteArray other = boolRecord("AutoCheckForUpdates", false);
    const QByteArray own = strRecord("MainWDTextFont", "Times");
    // The 22- and 23-byte sections end at 22 and 45, for a 61-byte file.
    const QByteArray good = other + own + entry("684", qint32(other.size())) + entry("685", qint32(other.size() + own.size()));
    const struct
    {
        const char* name;
        // Each fault hands back an owner of any type; dropping it lifts the fault.
        std::function<std::shared_ptr<void>()> fault;
    } faults[] = {
        {"full_disk", [] { return std::make_shared<testsupport::FileSizeLimit>(8); }},
        {"read_only_folder", [this] {
             // Without write permission on the folder no file can be made or renamed in it.
             QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
             // The deleter deletes the guard before giving the folder its write permission back.
             return std::shared_ptr<void>(new testsupport::PermissionsApply, [this](void* p) {
                 delete static_cast<testsupport::PermissionsApply*>(p);
                 QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
             });
         }},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.name);
        writeAll(file, good);
        // Removing the backup lets the final listing show that none was made under the fault.
        QFile::remove(backup);
        {
            // fault is declared before prefs, so it outlives the store and also covers the
            // destructor's retry.
            std::shared_ptr<void> fault = f.fault();
            TolvekPrefs prefs(FolderItem(file), "685");
            ASSERT_EQ(prefs.getStrValue("MainWDTextFont"), "Times");
            prefs.setValue("MainWDTextFont", QStringLiteral("Palatino Linotype, a long font name"));
            EXPECT_THROW(prefs.writeToFile(), IOException);
            // Its destructor tries once more, under the same fault.
        }
        // After both attempts the 61-byte file is untouched, the other version's section still
        // first.
        EXPECT_EQ(readAll(file), good);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"Preferences_02"}));
        TolvekPrefs again(FolderItem(file), "685");
        EXPECT_EQ(again.getStrValue("MainWDTextFont"), "Times");
        // A failed write is no damage, so the next open neither calls the handler nor loses
        // "Times".
        EXPECT_EQ(corruptCalls, 0);
    }
}

// A settings file that cannot be read (no permission, a link to nothing,
// a link into a folder the user cannot enter) is not a first run: the
// backup's values are used, the real reason is named, and no write touches
// the file, its mode or where a link points.
TEST_F(TolvekPrefsTest, AnUnreadableFileGivesTheBackupsValuesAndStaysAsItIs)
{
    const QByteArray mineRecord = strRecord("MainWDTextFont", "Mine");
    const QByteArray savedRecord = strRecord("MainWDTextFont", "Times");
    const QByteArray mine = mineRecord + entry("685", qint32(mineRecord.size()));
    const QByteArray saved = savedRecord + entry("685", qint32(savedRecord.size()));
    // elsewhere stays empty, so a link to its Preferences_02 points at nothing.
    ASSERT_TRUE(QDir(dir.path()).mkdir("elsewhere"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("closed"));
    const QString nowhere = dir.filePath("elsewhere/Preferences_02");
    const QString closedIn = dir.filePath("closed/Preferences_02");
    // Written while closed can still be entered; the folder is shut for every case below.
    writeAll(closedIn, mine);
    const struct
    {
        const char* name;
        bool link;    // a link to `linkTo`, else a file of this mode
        mode_t mode;
        QString linkTo;
        const char* reason;
    } cases[] = {
        {"mode_000", false, 0000, {}, "Permission denied"},
        {"mode_200", false, 0200, {}, "Permission denied"},
        {"link_to_nothing", true, 0, nowhere, "is a link to nothing"},
        {"link_into_a_closed_folder", true, 0, closedIn, "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first, so symlink can succeed and no case sees the previous case's file or link.
        QFile::remove(file);
        // The backup is rewritten each time with the known saved bytes.
        writeAll(backup, saved);
        if (!c.link) {
            writeAll(file, mine);
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.mode), 0);
        } else {
            ASSERT_EQ(::symlink(QFile::encodeName(c.linkTo).constData(), QFile::encodeName(file).constData()), 0);
        }
        // Shut in every case, but it matters only for the link that points into it.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath("closed")).constData(), 0), 0);
        {
            // Root reads any file unless its overrides are lowered.
            testsupport::PermissionsApply apply;
            // A link to nothing fails to open anyway, so only the cases that rest on permissions
            // are probed.
            if (!c.link || c.linkTo == closedIn) {
                QFile probe(file);
                // A probe that opens means permissions are not enforced here. The folder is
                // reopened for cleanup before skipping.
                if (probe.open(QIODevice::ReadOnly)) {
                    ::chmod(QFile::encodeName(dir.filePath("closed")).constData(), 0700);
                    GTEST_SKIP() << "file permissions do not hold here (root without capset)";
                }
            }
            // An unreadable file is not damage, so the store loads the backup's values rather than
            // starting empty.
            TolvekPrefs prefs(FolderItem(file), "685");
            EXPECT_EQ(prefs.getStrValue("MainWDTextFont"), "Times") << "the backup's value";
            EXPECT_FALSE(prefs.foundCorruptFile());
            EXPECT_TRUE(prefs.unreadableReason().contains(c.reason)) << prefs.unreadableReason().toStdString();
            // What the user must open is the folder, not the link.
            const QString closedNamed = "the folder " + dir.filePath("closed") + " cannot be entered";
            // The folder is named only in the case where its mode is the cause.
            EXPECT_EQ(prefs.unreadableReason().contains(closedNamed), c.linkTo == closedIn)
                << prefs.unreadableReason().toStdString();
            prefs.setValue("MainWDTextFont", QStringLiteral("Palatino"));
            try {
                prefs.writeToFile();
                ADD_FAILURE() << "the write went through";
            } catch (const IOException& e) {
                // The failed write carries the same reason and the file's path.
                EXPECT_TRUE(e.Message().contains(c.reason)) << e.Message().toStdString();
                EXPECT_TRUE(e.Message().contains(file)) << e.Message().toStdString();
                EXPECT_EQ(e.Message().contains(closedNamed), c.linkTo == closedIn) << e.Message().toStdString();
            }
            // The destructor tries once more, to no effect.
        }
        // Reopened so that closedIn can be read and the temporary folder removed.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath("closed")).constData(), 0700), 0);
        EXPECT_EQ(corruptCalls, 0);
        EXPECT_EQ(readAll(backup), saved) << "the backup stays a copy of a good read";
        EXPECT_EQ(readAll(closedIn), mine);
        if (!c.link) {
            struct stat info {};
            ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, c.mode) << "its mode was changed";
            // Modes 000 and 0200 forbid reading, so the file is made readable before its bytes are
            // compared.
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0600), 0);
            EXPECT_EQ(readAll(file), mine) << "its settings were overwritten";
        } else {
            EXPECT_TRUE(QFileInfo(file).isSymLink()) << "the link was replaced";
            EXPECT_EQ(QFileInfo(file).symLinkTarget(), c.linkTo);
            // The write did not follow the link and create its target.
            EXPECT_FALSE(QFileInfo::exists(nowhere)) << "a file was made where it points";
        }
        // QDir::System makes a link to nothing show in the list, so this also proves that no third
        // file was left.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  (QStringList{"Preferences_02", "Preferences_02 2"}));
    }
}

// A backup the user cannot read may hold the only copy of the settings and
// of other versions' sections. A damaged file beside it is moved aside, with
// the reason told; the runs that follow are no first run and save nothing, so
// once the backup can be read again its values come back whole. A setting the
// user changes meanwhile is saved, and the backup still stays as it is.
TEST_F(TolvekPrefsTest, ABackupThatCannotBeReadIsNeverReplaced)
{
    const QByteArray other = boolRecord("AutoCheckForUpdates", false);
    const QByteArray own = strRecord("MainWDTextFont", "Times");
    const QByteArray saved = other + own + entry("684", qint32(other.size())) + entry("685", qint32(other.size() + own.size()));
    // Runs the whole sequence twice, once leaving the values alone and once changing one,
    // resetting the files and the handler count each time.
    for (const bool userChanges : {false, true}) {
        SCOPED_TRACE(userChanges ? "the user changes a setting" : "nothing changed by the user");
        QFile::remove(file);
        QFile::remove(file + " (moved aside)");
        corruptCalls = 0;
        writeAll(backup, saved);
        writeAll(file, "damaged");
        // Mode 0: the backup exists but cannot be read.
        ASSERT_EQ(::chmod(QFile::encodeName(backup).constData(), 0), 0);
        {
            // Root reads any file unless its overrides are lowered.
            testsupport::PermissionsApply apply;
            // A probe that opens means permissions are not enforced, and the test is skipped.
            QFile probe(backup);
            if (probe.open(QIODevice::ReadOnly))
                GTEST_SKIP() << "file permissions do not hold here (root without capset)";
            {
                // The seven bytes "damaged" do not read, and the unreadable backup cannot take
                // their place.
                TolvekPrefs damaged(FolderItem(file), "685");
                EXPECT_TRUE(damaged.foundCorruptFile());
            }
            EXPECT_EQ(corruptCalls, 1);
            EXPECT_TRUE(lastInTheWay.contains(backup + " cannot be read: Permission denied"))
                << lastInTheWay.toStdString();
            EXPECT_TRUE(lastInTheWay.contains(file + " (moved aside)")) << lastInTheWay.toStdString();
            // The damaged bytes are moved aside, not deleted.
            EXPECT_EQ(readAll(file + " (moved aside)"), "damaged") << "the damaged file was not kept";
            // Two runs show that the hold lasts across starts, not only for the start after the
            // damage.
            for (int run = 0; run < 2; ++run) {
                TolvekPrefs prefs(FolderItem(file), "685");
                EXPECT_FALSE(prefs.foundCorruptFile()) << run;
                EXPECT_TRUE(prefs.savingHeldReason().contains(backup)) << prefs.savingHeldReason().toStdString();
                EXPECT_TRUE(prefs.savingHeldReason().contains("Permission denied"));
                prefs.setValue("MainWDTextFont", QStringLiteral("Default"));  // a first run's values
                prefs.writeToFile();
                // While saving is held, the write does not create a file from defaults.
                EXPECT_FALSE(QFile::exists(file)) << "defaults were saved as the settings, run " << run;
            }
            if (userChanges) {
                TolvekPrefs prefs(FolderItem(file), "685");
                prefs.setValue("MainWDTextFont", QStringLiteral("Chosen"));
                // After releaseSaving the changed value reaches the file, as the read of "Chosen"
                // below shows, while the backup stays as it was.
                prefs.releaseSaving();
            }
        }
        EXPECT_EQ(corruptCalls, 1);
        // The backup's mode was left at 0 throughout.
        EXPECT_EQ(modeOf(backup), mode_t(0));
        ASSERT_EQ(::chmod(QFile::encodeName(backup).constData(), 0600), 0);
        EXPECT_EQ(readAll(backup), saved);
        {
            TolvekPrefs readable(FolderItem(file), "685");
            // Without a change the backup's "Times" comes back; with one, the saved "Chosen" does.
            EXPECT_EQ(readable.getStrValue("MainWDTextFont"), userChanges ? "Chosen" : "Times");
            // A readable backup ends the hold.
            EXPECT_TRUE(readable.savingHeldReason().isEmpty());
        }
        if (!userChanges) {
            // With no file present, the readable backup was copied in whole, the 684 section too.
            EXPECT_EQ(readAll(file), saved) << "the backup put back whole";
            EXPECT_EQ(readAll(backup), saved);
        }
    }
}

TEST_F(TolvekPrefsTest, AStoreToldToKeepItsFileWritesNothingMore)
{
    const QByteArray record = strRecord("MainWDTextFont", "Times");
    const QByteArray good = record + entry("685", qint32(record.size()));
    writeAll(file, good);
    {
        TolvekPrefs prefs(FolderItem(file), "685");
        ASSERT_EQ(prefs.getStrValue("MainWDTextFont"), "Times");
        prefs.setValue("MainWDTextFont", QStringLiteral("Palatino"));
        // keepFileAsIs stops both this write and the destructor's, so "Palatino" never reaches the
        // file.
        prefs.keepFileAsIs();
        prefs.writeToFile();
    }
    EXPECT_EQ(readAll(file), good);
}

TEST_F(TolvekPrefsTest, CorruptFileWithADamagedBackupStartsAfreshInsteadOfLooping)
{
    // An empty backup and five bytes of garbage both fail to read as preferences.
    for (const QByteArray& badBackup : {QByteArray(), QByteArray(hex("0102 0304 05"))}) {
        SCOPED_TRACE(badBackup.toHex().toStdString());
        corruptCalls = 0;
        writeAll(backup, badBackup);
        writeAll(file, QByteArray());  // what a full disk used to leave
        { TolvekPrefs prefs(FolderItem(file), "685"); }
        EXPECT_EQ(corruptCalls, 1);
        // The damaged backup was not put in place: the next start is a first run.
        TolvekPrefs next(FolderItem(file), "685");
        EXPECT_EQ(corruptCalls, 1);
        EXPECT_TRUE(next.isEmpty());
        // The damaged file is not met again, so the handler is not called a second time.
        EXPECT_FALSE(next.foundCorruptFile());
    }
}

// A missing file beside a good backup is no first run: the backup is put
// back whole, other versions' sections with it. Only with neither does a run
// start afresh.
TEST_F(TolvekPrefsTest, AMissingFileBesideAGoodBackupIsPutBack)
{
    const QByteArray other = boolRecord("kept", true);
    const QByteArray own = strRecord("MainWDTextFont", "Times");
    // Sections of 7 and 23 bytes, ending at 7 and 30.
    const QByteArray good = other + own + entry("684", qint32(other.size()))
                            + entry("685", qint32(other.size() + own.size()));
    writeAll(backup, good);
    {
        TolvekPrefs prefs(FolderItem(file), "685");
        EXPECT_FALSE(prefs.isEmpty());
        EXPECT_EQ(prefs.getStrValue("MainWDTextFont"), "Times");
        EXPECT_EQ(corruptCalls, 0);
        // The backup is copied to the missing file's path during construction, before any write.
        EXPECT_EQ(readAll(file), good) << "the backup put back";
        prefs.setValue("MainWDTextSize", 14);
        prefs.writeToFile();
    }
    // The write keeps the 684 section taken from the backup.
    EXPECT_FALSE(PrefsFileFormat::readSection(readAll(file), "684").empty()) << "the other sections carried over";
    // The backup still holds what was read at open, not the new write.
    EXPECT_EQ(readAll(backup), good);
    QFile::remove(file);
    QFile::remove(backup);
    TolvekPrefs afresh(FolderItem(file), "685");
    EXPECT_TRUE(afresh.isEmpty());
    // With neither file a first run starts, with no hold on saving.
    EXPECT_TRUE(afresh.savingHeldReason().isEmpty());
}

TEST_F(TolvekPrefsTest, GettersConvertAndFallBackToTheirDefaults)
{
    TolvekPrefs prefs(FolderItem(file), "685");
    prefs.setValue("size", 16);
    prefs.setValue("rate", 180);
    prefs.setValue("font", "Baskerville");
    prefs.setValue("rateD", 0.5);
    prefs.setValue("on", true);

    // Integers convert to text and to double.
    EXPECT_EQ(prefs.getStrValue("size"), "16");
    EXPECT_EQ(prefs.getDblValue("size"), 16.0);
    EXPECT_EQ(prefs.getDblValue("rate"), 180.0);
    EXPECT_EQ(prefs.getDblValue("rateD"), 0.5);
    EXPECT_EQ(prefs.getStrValue("font"), "Baskerville");
    EXPECT_TRUE(prefs.getBoolValue("on"));
    // Text asked for as an integer gives 0.
    EXPECT_EQ(prefs.getIntValue("font"), 0);

    // Absent keys give 0, "", false, 0.0, and getVariantValue gives an empty QString.
    EXPECT_EQ(prefs.getIntValue("absent"), 0);
    EXPECT_EQ(prefs.getStrValue("absent"), "");
    EXPECT_FALSE(prefs.getBoolValue("absent"));
    EXPECT_EQ(prefs.getDblValue("absent"), 0.0);
    const PrefValue v = prefs.getVariantValue("absent");
    ASSERT_TRUE(std::holds_alternative<QString>(v));
    EXPECT_EQ(std::get<QString>(v), "");
}

TEST_F(TolvekPrefsTest, ArrayAndDateGettersShareTheStoredObject)
{
    TolvekPrefs prefs(FolderItem(file), "685");
    prefs.setValue("font", "Times");
    // Asking a string key for an integer array gives an empty array and does not replace the
    // string.
    EXPECT_TRUE(prefs.getIntArrValue("font")->arr.isEmpty());
    EXPECT_EQ(prefs.getStrValue("font"), "Times");  // left in place

    // An absent key gives a fresh array that is not stored...
    prefs.getIntArrValue("selectedDictionaries")->arr.append(3);
    EXPECT_TRUE(prefs.getIntArrValue("selectedDictionaries")->arr.isEmpty());
    // ...a stored one is the very object, and changing it does not mark the store.
    auto ids = std::make_shared<PrefsIntArray>();
    prefs.setValue("selectedDictionaries", ids);
    // Written first, so changed() is false before the array is altered.
    prefs.writeToFile();
    prefs.getIntArrValue("selectedDictionaries")->arr.append(7);
    // The store holds the same object, so changes made through the getter show in ids without
    // marking the store changed.
    EXPECT_FALSE(prefs.changed());
    EXPECT_EQ(ids->arr, QList<qint32>{7});

    auto words = std::make_shared<PrefStringArray>();
    prefs.setValue("UnfoundedWords", words);
    // The getter hands back the very shared pointer that was stored.
    EXPECT_EQ(prefs.getStringArrValue("UnfoundedWords"), words);

    // Its own path, so this store starts empty.
    TolvekPrefs empty(FolderItem(dir.filePath("other")), "685");
    const QDateTime before = QDateTime::currentDateTime();
    const PrefDate now = empty.getDateValue("LastUpdateCheck");
    // An absent date gives the current time; one second of slack covers a coarse clock.
    EXPECT_GE(*now, before.addSecs(-1));
    // The date handed back is not stored.
    EXPECT_TRUE(empty.isEmpty());
}

TEST_F(TolvekPrefsTest, SetValueReplacesAnyKindAndTheNextWriteStoresIt)
{
    {
        TolvekPrefs prefs(FolderItem(file), "685");
        prefs.setValue("VOICErate", 0.5);
        // The later call replaces the double, so the value is stored as qint32 and reads as 200.0
        // through the double getter.
        prefs.setValue("VOICErate", 200);
        prefs.writeToFile();
    }
    TolvekPrefs again(FolderItem(file), "685");
    EXPECT_TRUE(std::holds_alternative<qint32>(again.getVariantValue("VOICErate")));
    EXPECT_EQ(again.getDblValue("VOICErate"), 200.0);
}

TEST_F(TolvekPrefsTest, ChangedFlagAndDestructorWrite)
{
    {
        TolvekPrefs prefs(FolderItem(file), "685");
        prefs.setValue("a", true);
        EXPECT_TRUE(prefs.changed());
        // Removing an absent key does nothing; removeAllValues then clears "a".
        prefs.removeValue("never there");
        prefs.removeAllValues();
        prefs.setValue("b", true);
    }  // destructor writes
    TolvekPrefs again(FolderItem(file), "685");
    // A store fresh from its file has nothing to save.
    EXPECT_FALSE(again.changed());
    EXPECT_TRUE(again.getBoolValue("b"));
    EXPECT_FALSE(again.getBoolValue("a"));
    // getFolderItem hands back the path the store was opened with.
    EXPECT_EQ(again.getFolderItem(), FolderItem(file));
}

TEST_F(TolvekPrefsTest, MigratingConstructorImportsThePreviousSection)
{
    const QByteArray old = strRecord("MainWDTextFont", "Times") + intRecord("MainWDTextSize", 12);
    writeAll(file, old + entry("684", qint32(old.size())));
    // The third argument names the version whose section is imported into this version.
    TolvekPrefs prefs(FolderItem(file), "685", "684");
    EXPECT_TRUE(prefs.Imported());
    EXPECT_EQ(prefs.version(), "685");
    EXPECT_EQ(prefs.getStrValue("MainWDTextFont"), "Times");
    const qint32 e1 = qint32(old.size());
    // The import is written at once: the old 43 bytes stay for 684, and a copy becomes the 685
    // section, ending at 43 and 86.
    EXPECT_EQ(readAll(file), old + old + entry("684", e1) + entry("685", 2 * e1));

    // Nothing to import: stays empty, writes nothing.
    const QString none = dir.filePath("none");
    TolvekPrefs fresh(FolderItem(none), "685", "684");
    EXPECT_FALSE(fresh.Imported());
    EXPECT_TRUE(fresh.isEmpty());
    // With nothing imported, no file is created.
    EXPECT_FALSE(QFile::exists(none));
}

TEST_F(TolvekPrefsTest, WriteFailureThrowsAndKeepsChanged)
{
    // A plain file named notAFolder makes the child path impossible to create.
    writeAll(dir.filePath("notAFolder"), "x");
    TolvekPrefs prefs(FolderItem(dir.filePath("notAFolder/Preferences_02")), "685");
    prefs.setValue("a", true);
    EXPECT_THROW(prefs.writeToFile(), IOException);
    EXPECT_TRUE(prefs.changed());
    // The destructor tries once more, reports on stderr and does not throw.
}

TEST_F(TolvekPrefsTest, LockedFileIsUnlockedAndWritten)
{
    TolvekPrefs(FolderItem(file), "685").writeToFile();
    // Owner read only.
    QFile::setPermissions(file, QFileDevice::ReadOwner);
    TolvekPrefs prefs(FolderItem(file), "685");
    prefs.setValue("a", true);
    prefs.writeToFile();
    // The write gives the owner back write permission.
    EXPECT_TRUE(QFile::permissions(file) & QFileDevice::WriteOwner);
    // The 4-byte record and its entry ending at 4 replace the empty store's file.
    EXPECT_EQ(readAll(file), boolRecord("a", true) + entry("685", 4));
}

namespace {

// The inode of path, following links, or 0 if stat fails. A changed inode shows that the file was
// replaced by a new one.
ino_t inodeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// What may stand where the preferences file should be.
struct NotAFileCase
{
    const char* name;
    std::function<void(const QString& path)> make;
    const char* kept = nullptr; // what it held, afterwards at this path beside the file
};

void makeSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less, so the zeroed address keeps a terminating NUL after the copied path.
    ASSERT_LT(size_t(name.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // bind creates the socket at path; closing the descriptor leaves it there.
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// Lets gtest print the case's name rather than its bytes.
void PrintTo(const NotAFileCase& c, std::ostream* os)
{
    *os << c.name;
}

// Joins the fixture's folder and handler with one parameter per kind of non-file.
class PrefsNotAFile : public TolvekPrefsTest, public ::testing::WithParamInterface<NotAFileCase>
{
};

} // namespace

TEST_P(PrefsNotAFile, IsTreatedAsCorruptAtOnce)
{
    const QByteArray good = boolRecord("b", true) + entry("685", 4);
    writeAll(backup, good);
    // The non-file is made at the settings path after a good backup is written.
    GetParam().make(file);

    QElapsedTimer clock;
    clock.start();
    TolvekPrefs prefs(FolderItem(file), "685");
    // Under a second: a fifo or /dev/zero must be judged without waiting on it or reading it to
    // the end.
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(corruptCalls, 1);
    EXPECT_TRUE(prefs.foundCorruptFile());
    // With a backup to take its place, the handler gets no text to show.
    EXPECT_TRUE(lastInTheWay.isEmpty()) << lastInTheWay.toStdString();
    // The link itself is replaced by the restored file, not written through.
    EXPECT_FALSE(QFileInfo(file).isSymLink());
    // The 12-byte good backup is now the file.
    EXPECT_EQ(readAll(file), good) << "the backup took its place";
    EXPECT_EQ(readAll(backup), good);
    // For the folder with a file, its content must turn up inside the moved-aside folder.
    if (GetParam().kept)
        EXPECT_EQ(readAll(dir.filePath(QString::fromUtf8(GetParam().kept))), "notes") << "nothing it held is lost";

    // The next start reads the restored file as usual.
    corruptCalls = 0;
    TolvekPrefs next(FolderItem(file), "685");
    EXPECT_EQ(corruptCalls, 0);
    // The count was reset first, so this shows the restored file reads without the handler.
    EXPECT_TRUE(next.getBoolValue("b"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PrefsNotAFile,
    ::testing::Values(
        NotAFileCase{"Fifo", [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
        NotAFileCase{"LinkToDevZero", [](const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); }},
        NotAFileCase{"LinkToAFolder", [](const QString& path) { ASSERT_TRUE(QFile::link(QDir::tempPath(), path)); }},
        NotAFileCase{"Socket", makeSocket},
        NotAFileCase{"EmptyFolder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }},
        NotAFileCase{"FolderWithAFile",
                     [](const QString& path) {
                         ASSERT_TRUE(QDir().mkdir(path));
                         writeAll(path + "/notes.txt", "notes");
                     },
                     "Preferences_02 (moved aside)/notes.txt"},
        NotAFileCase{"OverTheSizeCap",
                     [](const QString& path) {
                         // Sparse: the size is there without the disk space.
                         QFile f(path);
                         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                         // One byte over TolvekPrefs::kMaxFileBytes, so its size alone must make
                         // it corrupt.
                         ASSERT_TRUE(f.resize(TolvekPrefs::kMaxFileBytes + 1));
                     }}),
    testsupport::CaseName());

TEST_F(TolvekPrefsTest, AFolderThatCannotBeMovedAsideIsNamedInTheAlert)
{
    writeAll(backup, boolRecord("b", true) + entry("685", 4));
    // A folder with a file at the settings path must be moved aside, which the read-only parent
    // forbids.
    ASSERT_TRUE(QDir().mkdir(file));
    writeAll(file + "/notes.txt", "notes");
    const auto writable = QFile::permissions(dir.path());
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        testsupport::PermissionsApply apply;
        TolvekPrefs prefs(FolderItem(file), "685");
        EXPECT_TRUE(prefs.foundCorruptFile());
    }
    // Restored before the checks, so the temporary folder can be cleaned up.
    QFile::setPermissions(dir.path(), writable);
    EXPECT_EQ(corruptCalls, 1);
    // The alert opens with the folder's path and why it stayed, then the system's reason.
    EXPECT_TRUE(lastInTheWay.startsWith(file + " is a folder and cannot be moved aside: "))
        << lastInTheWay.toStdString();
    // Nothing in the folder is lost.
    EXPECT_EQ(readAll(file + "/notes.txt"), "notes");
}

// Settings kept with the user's dotfiles and linked in stay there, and a file
// the user made private stays private.
TEST_F(TolvekPrefsTest, ALinkedFileIsWrittenThroughItsLinkAndEveryFileKeepsItsMode)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("dotfiles"));
    const QString target = dir.filePath("dotfiles/Preferences_02");
    {
        TolvekPrefs created(FolderItem(target), "685");
        created.setValue("a", false);
        created.writeToFile();
    }
    // A settings file the store creates gets mode 0600.
    EXPECT_EQ(modeOf(target), mode_t(0600)) << "a new settings file is its owner's alone";
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    // The relative target resolves from the folder that holds the link.
    ASSERT_EQ(::symlink("dotfiles/Preferences_02", QFile::encodeName(file).constData()), 0);
    {
        TolvekPrefs prefs(FolderItem(file), "685");
        EXPECT_FALSE(prefs.getBoolValue("a"));
        prefs.setValue("a", true);
        prefs.writeToFile();
    }
    EXPECT_TRUE(QFileInfo(file).isSymLink()) << "the link was replaced by a file";
    EXPECT_EQ(readAll(target), boolRecord("a", true) + entry("685", 4));
    // The write kept the 0640 mode set on the target.
    EXPECT_EQ(modeOf(target), mode_t(0640));
    // No second or temporary file was left in dotfiles.
    EXPECT_EQ(QDir(dir.filePath("dotfiles")).entryList(QDir::Files | QDir::Hidden), QStringList{"Preferences_02"});
}

// The backup linked elsewhere is kept as the settings file's link is: a link
// to nothing stays one, with nothing made in its place or where it points, and
// the store says why no backup was made; once its target is there again, the
// backup goes through the link.
TEST_F(TolvekPrefsTest, ALinkToNothingAtTheBackupsPathStaysALink)
{
    const QByteArray good = boolRecord("a", true) + entry("685", 4);
    writeAll(file, good);
    const QString nowhere = dir.filePath("unmounted/Preferences_02 2");
    // The backup path becomes a link whose target does not exist.
    ASSERT_TRUE(QFile::link(nowhere, backup));
    {
        TolvekPrefs prefs(FolderItem(file), "685");
        EXPECT_TRUE(prefs.getBoolValue("a"));
        // The store still reads the good file and reports why no backup was made.
        EXPECT_TRUE(prefs.backupError().contains(backup + " is a link to nothing")) << prefs.backupError().toStdString();
    }
    EXPECT_TRUE(QFileInfo(backup).isSymLink()) << "the link was replaced by a file";
    EXPECT_EQ(QFileInfo(backup).symLinkTarget(), nowhere);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("unmounted")));
    // Without QDir::System the link to nothing is not listed, so this shows that no backup file
    // was made beside the settings.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Preferences_02"});

    ASSERT_TRUE(QDir(dir.path()).mkdir("unmounted"));
    // The target now exists, holding older content.
    writeAll(nowhere, "an older backup");
    {
        TolvekPrefs prefs(FolderItem(file), "685");
        EXPECT_TRUE(prefs.backupError().isEmpty()) << prefs.backupError().toStdString();
    }
    EXPECT_TRUE(QFileInfo(backup).isSymLink());
    // Opening the good file again copies it through the link over the older backup.
    EXPECT_EQ(readAll(nowhere), good);
}

TEST_F(TolvekPrefsTest, ALargeFileIsWrittenOncePerChangeAndItsBackupOncePerContent)
{
    {
        TolvekPrefs prefs(FolderItem(file), "685");
        // 40 texts of 30000 characters, over 1,200,000 bytes in all; the destructor writes them.
        for (int i = 0; i < 40; ++i)
            prefs.setValue(QStringLiteral("Long%1").arg(i), PrefValue(QString(30000, QChar(u'a' + i % 26))));
    }
    ASSERT_GT(QFileInfo(file).size(), 1'000'000);
    const QByteArray bytes = readAll(file);

    ino_t fileInode = 0;
    ino_t backupInode = 0;
    {
        TolvekPrefs prefs(FolderItem(file), "685");
        // Opening a file that reads well copies it to the backup.
        EXPECT_EQ(readAll(backup), bytes);
        fileInode = inodeOf(file);
        backupInode = inodeOf(backup);
        // Nothing changed, so no write happens and the file keeps its inode.
        prefs.writeToFile();
        prefs.setValue("Long0", PrefValue(QString(30000, u'a')));  // the value it had
        prefs.writeToFile();
        EXPECT_EQ(inodeOf(file), fileInode) << "nothing new to write";
    }
    {
        TolvekPrefs prefs(FolderItem(file), "685");
        // The backup already matches the file, so no copy is made and its inode stays.
        EXPECT_EQ(inodeOf(backup), backupInode) << "the backup held these bytes already";
        prefs.setValue("Long0", PrefValue(QStringLiteral("short")));
        prefs.writeToFile();
        // A real change replaces the file with a new one.
        EXPECT_NE(inodeOf(file), fileInode);
    }
    EXPECT_EQ(TolvekPrefs(FolderItem(file), "685").getStrValue("Long0"), "short");
}
