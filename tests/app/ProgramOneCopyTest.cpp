// One running copy per settings file, whatever the runtime and temporary
// folders allow: with neither able to hold the lock, launches made at once
// meet at a lock beside the settings file, and the later ones hand over.
#include "tests/app/ProgramFixture.h"
#include "tests/support/PermissionsApply.h"
#include "tests/support/ReadOnlyFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

using ProgramOneCopy = ProgramFixture;

constexpr int kLaunches = 5;

using testsupport::setImmutable;

// Five launches at once, with a runtime folder that takes no lock and a
// temporary folder whose fallback cannot be used: one copy runs, the others
// hand it their request and end, and its settings are saved at its quit.
TEST_F(ProgramOneCopy, NoUsableRuntimeOrTemporaryFolderStillRunsOneCopy)
{
    const QString runtime = root.filePath("runtime");
    const QString temporary = root.filePath("tmp");
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions open = readOnly | QFileDevice::WriteOwner;
    const struct
    {
        const char* name;
        std::function<bool()> prepare;  // false: cannot be made to hold here
        std::function<void()> mend;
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
         [&] {
             const QString taken = temporary + QStringLiteral("/dictionary-%1").arg(::getuid());
             return ::geteuid() == 0 && QDir().mkdir(taken)
                    && ::chown(QFile::encodeName(taken).constData(), 65534, 65534) == 0
                    && QFile::setPermissions(taken, open) && setImmutable(runtime, true);
         },
         [&] { setImmutable(runtime, false); }},
    };
    normalRun(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(temporary).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(runtime) && QDir().mkpath(temporary));
        if (!c.prepare()) {
            c.mend();
            std::fprintf(stderr, "%s: skipped, cannot be made to hold here\n", c.name);
            continue;
        }
        QFile::remove(backupFile());
        QProcessEnvironment env = folders.environment();
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("TMPDIR", temporary);
        env.insert("DICT_ALERT_ANSWER_MS", "200");
        QProcess launches[kLaunches];
        for (QProcess& launch : launches)
            start(launch, {.readErrors = true, .env = env, .inChild = testsupport::dropPermissionOverridesForExec});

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

} // namespace
