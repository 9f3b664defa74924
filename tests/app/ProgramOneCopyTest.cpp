// One running copy per settings file, whatever the runtime and temporary
// folders and the umask allow: launches made at once meet at the lock beside
// the settings file, and the later ones hand over to the running copy
// wherever it could listen.
#include "platform/desktop/PrivateGroup.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/PermissionsApply.h"
#include "tests/support/ReadOnlyFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ProgramOneCopy = ProgramFixture;

constexpr int kLaunches = 5;

using testsupport::setImmutable;

// Five launches at once, with a runtime folder that takes no socket and a
// temporary folder whose fallback cannot be used: one copy runs, listening
// beside the settings file, the others hand it their request and end, and
// its settings are saved at its quit.
TEST_F(ProgramOneCopy, NoUsableRuntimeOrTemporaryFolderStillRunsOneCopy)
{
    const QString runtime = root.filePath("runtime");
    const QString temporary = root.filePath("tmp");
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions open = readOnly | QFileDevice::WriteOwner;
    const QFileDevice::Permissions settingsOpen = QFile::permissions(prefsFolder());
    const auto foreignFallback = [&] {
        const QString taken = temporary + QStringLiteral("/dictionary-%1").arg(::getuid());
        return ::geteuid() == 0 && QDir().mkdir(taken)
               && ::chown(QFile::encodeName(taken).constData(), 65534, 65534) == 0 && QFile::setPermissions(taken, open);
    };
    const auto settingsFolderMode = [&](mode_t mode, gid_t group) {
        const QByteArray folder = QFile::encodeName(prefsFolder());
        return ::chown(folder.constData(), ::getuid(), group) == 0 && ::chmod(folder.constData(), mode) == 0;
    };
    const struct
    {
        const char* name;
        std::function<bool()> prepare;  // false: cannot be made to hold here
        std::function<void()> mend;
        bool umask002 = false;          // the launches run with umask 002
    } cases[] = {
        // The desktop's runtime folder read-only, and no folder of the
        // user's can be made in the temporary folder.
        {"temporary_folder_read_only",
         [&] {
             QFile::setPermissions(runtime, readOnly);
             QFile::setPermissions(temporary, readOnly);
             testsupport::PermissionsApply apply;
             QFile probe(temporary + "/probe");
             return !probe.open(QIODevice::WriteOnly);
         },
         [&] {
             QFile::setPermissions(runtime, open);
             QFile::setPermissions(temporary, open);
         }},
        // A runtime folder as the desktop makes it (0700) that takes no
        // file, and another user's folder where the fallback goes.
        {"fallback_folder_of_another_user",
         [&] { return foreignFallback() && testsupport::setImmutable(runtime, true); },
         [&] { testsupport::setImmutable(runtime, false); }},
        // The same with umask 002: the settings folder is writable by the
        // user's private group, which is the user's alone. (A read-only
        // folder of another mode Qt would not take as the runtime folder.)
        {"umask_002_private_group",
         [&] {
             return PrivateGroup::isUsersOwn(::getgid()) && foreignFallback()
                    && settingsFolderMode(0775, ::getgid()) && testsupport::setImmutable(runtime, true);
         },
         [&] {
             testsupport::setImmutable(runtime, false);
             QFile::setPermissions(prefsFolder(), settingsOpen);
         },
         true},
        // A group of others may write in the settings folder too: the
        // lock file there is still the user's alone.
        {"settings_folder_open_to_a_group",
         [&] {
             return !PrivateGroup::isUsersOwn(65534) && foreignFallback() && settingsFolderMode(0775, 65534)
                    && testsupport::setImmutable(runtime, true);
         },
         [&] {
             testsupport::setImmutable(runtime, false);
             settingsFolderMode(0755, ::getgid());
             QFile::setPermissions(prefsFolder(), settingsOpen);
         },
         true},
    };
    normalRun(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(temporary).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(runtime) && QDir().mkpath(temporary));
        if (!c.prepare()) {
            c.mend();
            std::fprintf(stderr, "%s: skipped, cannot be made to hold here (needs root)\n", c.name);
            continue;
        }
        QFile::remove(backupFile());
        QProcessEnvironment env = folders.environment();
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("TMPDIR", temporary);
        env.insert("DICT_ALERT_ANSWER_MS", "200");
        const std::function<void()> inChild = c.umask002 ? std::function<void()>([] {
            testsupport::dropPermissionOverridesForExec();
            ::umask(002);
        })
                                                         : std::function<void()>(testsupport::dropPermissionOverridesForExec);
        QProcess launches[kLaunches];
        for (QProcess& launch : launches)
            start(launch, {.readErrors = true, .env = env, .inChild = inChild});

        const auto running = [&] {
            int count = 0;
            for (QProcess& launch : launches)
                count += launch.state() != QProcess::NotRunning;
            return count;
        };
        QElapsedTimer clock;
        clock.start();
        while (running() > 1 && clock.elapsed() < 30000) {
            // A process learns of its own end only while waited on.
            for (QProcess& launch : launches)
                launch.waitForFinished(10);
        }
        EXPECT_EQ(running(), 1);
        QProcess* runner = nullptr;
        for (QProcess& launch : launches) {
            if (launch.state() != QProcess::NotRunning) {
                if (!runner)
                    runner = &launch;
                else
                    terminate(launch);
                continue;
            }
            EXPECT_EQ(launch.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(launch.exitCode(), 0) << errorOutput(launch).constData();
        }
        ASSERT_NE(runner, nullptr);
        EXPECT_TRUE(waitUntilStarted(*runner, false)) << errorOutput(*runner).constData();
        EXPECT_EQ(entries(prefsFolder()).filter(".lock").size(), 1) << entries(prefsFolder()).join(", ").toStdString();
        terminate(*runner);
        EXPECT_FALSE(errorOutput(*runner).contains("alert:")) << errorOutput(*runner).constData();

        c.mend();
        expectGoodSettings();  // the lock gone with the copy
    }
}

// A launch from the desktop (XDG_RUNTIME_DIR set) and one from ssh, su or
// cron (none: Qt makes a runtime folder in the temporary folder, here another
// one), in either order: the later hands its request over and ends.
TEST_F(ProgramOneCopy, LaunchesWithAndWithoutARuntimeFolderRunOneCopy)
{
    normalRun(true);
    const QString temporary = root.filePath("tmp");
    ASSERT_TRUE(QDir().mkpath(temporary));
    const QProcessEnvironment desktop = folders.environment();
    QProcessEnvironment remote = desktop;
    remote.remove("XDG_RUNTIME_DIR");
    remote.insert("TMPDIR", temporary);
    const struct
    {
        const char* name;
        QProcessEnvironment first, later;
    } cases[] = {{"desktop_first", desktop, remote}, {"remote_first", remote, desktop}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(backupFile());
        QProcess first;
        QProcess later;
        start(first, {.env = c.first});
        ASSERT_TRUE(waitUntilStarted(first, false));
        start(later, {.readErrors = true, .env = c.later});
        const bool ended = later.waitForFinished(10000);
        EXPECT_TRUE(ended) << "two copies run";
        if (ended)
            EXPECT_EQ(later.exitCode(), 0) << errorOutput(later).constData();
        else
            terminate(later);
        EXPECT_EQ(first.state(), QProcess::Running);
        terminate(first);
        expectGoodSettings();
    }
}

// The rule for a group-writable settings folder: only a group that can hold
// nobody but the user counts as the user's own.
TEST(PrivateGroup, OnlyTheUsersOwnGroupWithNoOneElseIn)
{
    const PrivateGroup::Facts own{"ana", 1000, "ana", {}, false};
    const struct
    {
        const char* name;
        unsigned gid;
        PrivateGroup::Facts facts;
        bool isPrivate;
    } cases[] = {
        {"own_group", 1000, own, true},
        {"own_group_listing_the_user", 1000, {"ana", 1000, "ana", {"ana"}, false}, true},
        {"not_the_primary_group", 1001, {"ana", 1000, "ana", {}, false}, false},
        {"shared_name", 1000, {"ana", 1000, "users", {}, false}, false},
        {"another_member", 1000, {"ana", 1000, "ana", {"ana", "bob"}, false}, false},
        {"another_accounts_primary", 1000, {"ana", 1000, "ana", {}, true}, false},
        {"no_group_entry", 1000, {"ana", 1000, "", {}, false}, false},
        {"no_user_entry", 1000, {"", 1000, "", {}, false}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrivateGroup::isPrivate(c.gid, c.facts), c.isPrivate) << c.name;
}

} // namespace
