// SingleInstance: a later launch reaches the running instance over the local
// socket and the running one raises its re-open; the lock in the settings
// folder decides who runs, whatever the runtime and temporary folders; stale
// sockets, slow copies, strangers and other users' locks.
#include "platform/desktop/SingleInstance.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PermissionsApply.h"
#include "tests/support/ReadOnlyFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QUuid>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <future>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString uniqueKey()
{
    return QStringLiteral("dict-test-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
}

// The later launch blocks on the socket, so it runs on its own thread while
// this one keeps the running instance's event loop turning.
template <class F>
auto runBeside(F f)
{
    auto result = std::async(std::launch::async, f);
    while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return result.get();
}

TEST(SingleInstance, LaterLaunchReopensTheRunningOne)
{
    const QString key = uniqueKey();
    SingleInstance running(key);
    ASSERT_TRUE(running.Listen());
    int reopens = 0;
    QObject::connect(&running, &SingleInstance::ReopenRequested, [&] { ++reopens; });

    EXPECT_TRUE(runBeside([key] { return SingleInstance(key).ActivateRunning(); }));
    EXPECT_EQ(reopens, 1);
    EXPECT_TRUE(runBeside([key] { return SingleInstance(key).ActivateRunning(); }));
    EXPECT_EQ(reopens, 2);
}

TEST(SingleInstance, FirstLaunchFindsNobodyAndTakesOverAStaleSocket)
{
    const QString key = uniqueKey();
    EXPECT_FALSE(SingleInstance(key).ActivateRunning(200));

    // What a crashed instance leaves behind: the socket's file with nobody on it.
    QLocalServer probe;
    ASSERT_TRUE(probe.listen(key));
    const QString path = probe.fullServerName();
    probe.close();
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    EXPECT_FALSE(SingleInstance(key).ActivateRunning(200));
    SingleInstance first(key);
    EXPECT_TRUE(first.Listen());
    EXPECT_TRUE(runBeside([key] { return SingleInstance(key).ActivateRunning(); }));
}

TEST(SingleInstance, OnlyOneLaunchHoldsTheLockUntilItEnds)
{
    QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    const QString key = uniqueKey();
    const QString settingsKey = SingleInstance::SettingsKey(settings.path(), "es902");
    auto first = std::make_unique<SingleInstance>(key, QString(), settingsKey);
    ASSERT_EQ(first->Claim(), SingleInstance::Lock::Taken);
    EXPECT_EQ(first->Claim(), SingleInstance::Lock::Taken) << "claiming again is keeping it";
    struct stat lock {};
    ASSERT_EQ(::lstat(QFile::encodeName(settingsKey + ".lock").constData(), &lock), 0);
    EXPECT_EQ(lock.st_mode & 07777, 0600u);
    EXPECT_EQ(lock.st_uid, ::getuid());
    SingleInstance second(key, QString(), settingsKey);
    EXPECT_EQ(second.Claim(), SingleInstance::Lock::HeldElsewhere);
    first.reset();
    EXPECT_FALSE(QFile::exists(settingsKey + ".lock")) << "the lock goes with its holder";
    EXPECT_EQ(second.Claim(), SingleInstance::Lock::Taken);
}

TEST(SingleInstance, LaterLaunchWaitsForTheHolderToListen)
{
    // Two launches a moment apart: the first holds the lock but is not
    // listening yet when the second asks.
    QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    const QString key = uniqueKey();
    const QString settingsKey = SingleInstance::SettingsKey(settings.path(), "es902");
    SingleInstance first(key, QString(), settingsKey);
    ASSERT_EQ(first.Claim(), SingleInstance::Lock::Taken);
    int reopens = 0;
    QObject::connect(&first, &SingleInstance::ReopenRequested, [&] { ++reopens; });
    QTimer::singleShot(300, [&first] { first.Listen(); });
    EXPECT_TRUE(runBeside([&] { return SingleInstance(key, QString(), settingsKey).ActivateRunning(3000); }));
    EXPECT_EQ(reopens, 1);
}

TEST(SingleInstance, WithoutALockFileTheSocketAloneDecides)
{
    // A full disk: the lock file cannot be written.
    const QString key = uniqueKey();
    SingleInstance running(key);
    ASSERT_TRUE(running.Listen());
    int reopens = 0;
    QObject::connect(&running, &SingleInstance::ReopenRequested, [&] { ++reopens; });
    {
        testsupport::FileSizeLimit full(0);
        SingleInstance later(key);
        EXPECT_EQ(later.Claim(), SingleInstance::Lock::Unavailable);
        EXPECT_EQ(runBeside([&later] { return later.Start(1000); }), SingleInstance::Role::HandedOver);
        EXPECT_EQ(reopens, 1);
    }
    {
        testsupport::FileSizeLimit full(0);
        SingleInstance alone(uniqueKey());
        EXPECT_EQ(alone.Start(1000), SingleInstance::Role::Run);
    }
}

// A runtime folder that takes no socket (read-only): the running copy
// listens in a private folder of the temporary folder instead, and later
// launches find it there through the lock. A folder there that others may
// enter is not used.
TEST(SingleInstance, ARuntimeFolderThatTakesNoSocketFallsBackToAPrivateFolder)
{
    QTemporaryDir runtime;
    QTemporaryDir temp;
    ASSERT_TRUE(runtime.isValid() && temp.isValid());
    if (!testsupport::makeReadOnly(runtime.path()))
        GTEST_SKIP() << testsupport::kReadOnlyCannotHold;
    const QString key = runtime.filePath("dictionary-es902");
    const QString fallback = temp.filePath("dictionary-fallback/dictionary-es902");
    const QString settingsKey = SingleInstance::SettingsKey(temp.filePath("settings"), "es902");
    const auto launch = [&](SingleInstance& instance) {
        testsupport::PermissionsApply apply;
        return instance.Start(1000);
    };
    {
        SingleInstance running(key, fallback, settingsKey);
        ASSERT_EQ(launch(running), SingleInstance::Role::Run);
        int reopens = 0;
        QObject::connect(&running, &SingleInstance::ReopenRequested, [&] { ++reopens; });
        for (int later = 0; later < 3; ++later) {
            EXPECT_EQ(runBeside([&] {
                          SingleInstance instance(key, fallback, settingsKey);
                          return launch(instance);
                      }),
                      SingleInstance::Role::HandedOver);
        }
        EXPECT_EQ(reopens, 3);
        struct stat folder {};
        ASSERT_EQ(::stat(QFile::encodeName(temp.filePath("dictionary-fallback")).constData(), &folder), 0);
        EXPECT_EQ(folder.st_mode & 0777, 0700u);
        EXPECT_TRUE(QFile::exists(fallback));
    }
    EXPECT_FALSE(QFile::exists(fallback)) << "the socket goes with the copy";

    // Anybody may enter it: a socket there could be anybody's, so it is not used.
    const QString open = temp.filePath("open");
    ASSERT_TRUE(QDir().mkdir(open));
    ASSERT_TRUE(QFile::setPermissions(open, QFileDevice::Permissions(0x7777)));
    SingleInstance first(key, open + "/dictionary-es902", settingsKey);
    EXPECT_EQ(launch(first), SingleInstance::Role::Run);
    EXPECT_FALSE(QFile::exists(open + "/dictionary-es902"));
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Launches from a desktop session, from ssh or cron (no XDG_RUNTIME_DIR: Qt
// makes a runtime folder in the temporary folder) and with other temporary
// folders: each listens somewhere else, but the lock beside the settings is
// the same, so one copy runs and the others reach it.
TEST(SingleInstance, LaunchesWithOtherRuntimeAndTemporaryFoldersRunOnce)
{
    QTemporaryDir folders;
    ASSERT_TRUE(folders.isValid());
    const QString settingsKey = SingleInstance::SettingsKey(folders.filePath("settings"), "es902");
    // Each launch's runtime and temporary folder.
    const auto place = [&](const QString& name) {
        const QString folder = folders.filePath(name);
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return folder + "/dictionary-es902";
    };
    const struct
    {
        const char* name;
        QString first, firstFallback, later, laterFallback;
    } cases[] = {
        {"with_and_without_runtime_folder", place("run-user"), place("tmp-a"), place("tmp-a/runtime-root"), place("tmp-a")},
        {"other_temporary_folders", place("tmp-b/runtime-root"), place("tmp-b"), place("tmp-c/runtime-root"), place("tmp-c")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SingleInstance running(c.first, c.firstFallback, settingsKey);
        ASSERT_EQ(running.Start(1000), SingleInstance::Role::Run);
        int reopens = 0;
        QObject::connect(&running, &SingleInstance::ReopenRequested, [&] { ++reopens; });
        EXPECT_EQ(runBeside([&] { return SingleInstance(c.later, c.laterFallback, settingsKey).Start(1000); }),
                  SingleInstance::Role::HandedOver);
        EXPECT_EQ(reopens, 1);
        EXPECT_FALSE(QFile::exists(c.later)) << "the later launch did not listen";
    }
}

// A lock another user holds is not a running copy of ours. Without root no
// other user can be played, so each case is what another user could do: hold
// the settings folder itself locked (anybody who may open it can), hold the
// lock file open from before it was the user's alone (a file left readable
// by others, as an older version made it), or put a link or, as root plays
// it, a file of another owner at its place. The launch runs, on a lock file
// of its own, and the stranger's file is left alone. (The runtime folder is
// read-only, so nothing but the settings folder can decide.)
TEST(SingleInstance, AnotherUsersLockDoesNotKeepTheUserOut)
{
    QTemporaryDir folders;
    QTemporaryDir runtime;
    ASSERT_TRUE(folders.isValid() && runtime.isValid());
    if (!testsupport::makeReadOnly(runtime.path()))
        GTEST_SKIP() << testsupport::kReadOnlyCannotHold;
    const QString key = runtime.filePath("dictionary-es902");
    const QString settings = folders.filePath("settings");
    const QString elsewhere = folders.filePath("elsewhere");
    const QString lockPath = SingleInstance::SettingsKey(settings, "es902") + ".lock";
    const auto holdLocked = [](const QString& path, int flags) {
        const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0664);
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    };
    const struct
    {
        const char* name;
        std::function<int()> hold;  // the stranger's held descriptor; -2: cannot be played here
    } cases[] = {
        // Open to all, as a folder whose lock anybody may take.
        {"settings_folder_locked",
         [&] {
             QFile::setPermissions(settings, QFileDevice::Permissions(0x7777));
             return holdLocked(settings, O_RDONLY | O_DIRECTORY);
         }},
        {"lock_file_readable_by_others",
         [&] {
             const int fd = holdLocked(lockPath, O_RDONLY | O_CREAT);
             ::fchmod(fd, 0664);
             return fd;
         }},
        {"link_to_a_locked_file",
         [&] {
             QFile::remove(elsewhere);
             const int fd = holdLocked(elsewhere, O_RDWR | O_CREAT);
             ::fchmod(fd, 0600);
             return QFile::link(elsewhere, lockPath) ? fd : -1;
         }},
        {"lock_file_of_another_owner",
         [&] {
             if (::geteuid() != 0)
                 return -2;
             const int fd = holdLocked(lockPath, O_RDWR | O_CREAT);
             ::fchmod(fd, 0600);
             return ::fchown(fd, 65534, 65534) == 0 ? fd : -1;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(settings).removeRecursively() && QDir().mkpath(settings));
        const int stranger = c.hold();
        if (stranger == -2) {
            std::fprintf(stderr, "%s: skipped, needs root\n", c.name);
            continue;
        }
        ASSERT_GE(stranger, 0);
        {
            SingleInstance launch(key, QString(), SingleInstance::SettingsKey(settings, "es902"));
            EXPECT_EQ([&] {
                testsupport::PermissionsApply apply;
                return launch.Start(300);
            }(),
                      SingleInstance::Role::Run)
                << launch.WhyNoLock().toStdString();
            struct stat lock {};
            ASSERT_EQ(::lstat(QFile::encodeName(lockPath).constData(), &lock), 0);
            EXPECT_TRUE(S_ISREG(lock.st_mode));
            EXPECT_EQ(lock.st_mode & 07777, 0600u);
            EXPECT_EQ(lock.st_uid, ::getuid());
            struct stat held {};
            ASSERT_EQ(::fstat(stranger, &held), 0);
            EXPECT_NE(held.st_ino, lock.st_ino) << "the stranger's file is not the lock";
            SingleInstance later(key, QString(), SingleInstance::SettingsKey(settings, "es902"));
            EXPECT_EQ(later.Claim(), SingleInstance::Lock::HeldElsewhere) << "and it holds";
        }
        ::close(stranger);
        EXPECT_EQ(QDir(settings).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList())
            << "nothing left behind";
    }
    EXPECT_TRUE(QFile::exists(elsewhere)) << "a link's target is not touched";
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A copy that holds no lock and is slow to take requests keeps its socket: a
// later launch without a lock ends instead of listening in its place.
TEST(SingleInstance, ASlowCopyKeepsItsSocket)
{
    const QString key = uniqueKey();
    QLocalServer slow;  // listens, never answers
    ASSERT_TRUE(slow.listen(key));
    const QString path = slow.fullServerName();
    EXPECT_FALSE(SingleInstance(key).Listen());
    EXPECT_TRUE(QFile::exists(path));
    SingleInstance later(key);
    EXPECT_EQ(later.Start(300), SingleInstance::Role::NoAnswer);
    EXPECT_TRUE(QFile::exists(path));
    QLocalSocket client;
    client.connectToServer(key);
    EXPECT_TRUE(client.waitForConnected(1000)) << "still reached";
}

TEST(SingleInstance, DefaultKeyIsASocketInTheUsersRuntimeFolder)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    const QString key = SingleInstance::DefaultKey(QStringLiteral("es902"));
    {
        SingleInstance running(key);
        EXPECT_EQ(running.Start(1000), SingleInstance::Role::Run);
        EXPECT_TRUE(QFileInfo(key).dir() == QDir(runtime.path())) << key.toStdString();
        EXPECT_TRUE(QFile::exists(key));
    }
    EXPECT_FALSE(QFile::exists(key));
    if (old.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", old);
}

TEST(SingleInstance, AStrangerOnTheSocketReopensNothing)
{
    const QString key = uniqueKey();
    SingleInstance running(key);
    ASSERT_TRUE(running.Listen());
    int reopens = 0;
    QObject::connect(&running, &SingleInstance::ReopenRequested, [&] { ++reopens; });

    for (const QByteArray& junk : {QByteArray("open please\n"), QByteArray(4096, 'x')}) {
        const QByteArray reply = runBeside([key, junk] {
            QLocalSocket socket;
            socket.connectToServer(key);
            if (!socket.waitForConnected(1000))
                return QByteArray("no connection");
            socket.write(junk);
            socket.waitForBytesWritten(1000);
            socket.waitForReadyRead(300);
            return socket.readAll();
        });
        EXPECT_TRUE(reply.isEmpty()) << reply.constData();
    }
    EXPECT_EQ(reopens, 0);
}

TEST(SingleInstance, RunsWithTheirOwnSettingsFoldersDoNotMeet)
{
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/profile-a");
    const QString a = SingleInstance::DefaultKey(QStringLiteral("es902"));
    qputenv("XDG_CONFIG_HOME", "/tmp/profile-b");
    const QString b = SingleInstance::DefaultKey(QStringLiteral("es902"));
    const QString bAgain = SingleInstance::DefaultKey(QStringLiteral("es902"));
    qputenv("XDG_CONFIG_HOME", old);
    EXPECT_NE(a, b);
    EXPECT_EQ(b, bAgain);
}

} // namespace
