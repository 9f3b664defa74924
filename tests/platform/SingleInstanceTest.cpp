// SingleInstance: a later launch reaches the running instance over the local
// socket and the running one raises its re-open; stale sockets and strangers.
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
#include <memory>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>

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
    const QString key = uniqueKey();
    auto first = std::make_unique<SingleInstance>(key);
    ASSERT_EQ(first->Claim(), SingleInstance::Lock::Taken);
    EXPECT_EQ(first->Claim(), SingleInstance::Lock::Taken) << "claiming again is keeping it";
    SingleInstance second(key);
    EXPECT_EQ(second.Claim(), SingleInstance::Lock::HeldElsewhere);
    first.reset();
    EXPECT_EQ(second.Claim(), SingleInstance::Lock::Taken);
}

TEST(SingleInstance, LaterLaunchWaitsForTheHolderToListen)
{
    // Two launches a moment apart: the first holds the lock but is not
    // listening yet when the second asks.
    const QString key = uniqueKey();
    SingleInstance first(key);
    ASSERT_EQ(first.Claim(), SingleInstance::Lock::Taken);
    int reopens = 0;
    QObject::connect(&first, &SingleInstance::ReopenRequested, [&] { ++reopens; });
    QTimer::singleShot(300, [&first] { first.Listen(); });
    EXPECT_TRUE(runBeside([key] { return SingleInstance(key).ActivateRunning(3000); }));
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

// A runtime folder that takes no lock (read-only): every launch of the user
// goes to the same private folder instead, and one copy runs. A folder there
// that others may enter is not used.
TEST(SingleInstance, ARuntimeFolderThatTakesNoLockFallsBackToAPrivateFolder)
{
    QTemporaryDir runtime;
    QTemporaryDir temp;
    ASSERT_TRUE(runtime.isValid() && temp.isValid());
    if (!testsupport::makeReadOnly(runtime.path()))
        GTEST_SKIP() << testsupport::kReadOnlyCannotHold;
    const QString key = runtime.filePath("dictionary-es902");
    const QString fallback = temp.filePath("dictionary-fallback/dictionary-es902");
    const auto launch = [&](SingleInstance& instance) {
        testsupport::PermissionsApply apply;
        return instance.Start(1000);
    };
    {
        SingleInstance running(key, fallback);
        ASSERT_EQ(launch(running), SingleInstance::Role::Run);
        int reopens = 0;
        QObject::connect(&running, &SingleInstance::ReopenRequested, [&] { ++reopens; });
        for (int later = 0; later < 3; ++later) {
            EXPECT_EQ(runBeside([&] {
                          SingleInstance instance(key, fallback);
                          return launch(instance);
                      }),
                      SingleInstance::Role::HandedOver);
        }
        EXPECT_EQ(reopens, 3);
        struct stat folder {};
        ASSERT_EQ(::stat(QFile::encodeName(temp.filePath("dictionary-fallback")).constData(), &folder), 0);
        EXPECT_EQ(folder.st_mode & 0777, 0700u);
    }
    EXPECT_FALSE(QFile::exists(fallback + ".lock")) << "the lock goes with the copy";

    // Anybody may enter it: a lock there proves nothing, so it is not used.
    const QString open = temp.filePath("open");
    ASSERT_TRUE(QDir().mkdir(open));
    ASSERT_TRUE(QFile::setPermissions(open, QFileDevice::Permissions(0x7777)));
    SingleInstance first(key, open + "/dictionary-es902");
    EXPECT_EQ(launch(first), SingleInstance::Role::Run);
    EXPECT_FALSE(QFile::exists(open + "/dictionary-es902.lock"));
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// No place takes a lock file (the runtime folder read-only, the fallback
// open to others, the settings folder writable by anybody): the settings
// folder's own lock lets one launch run, and a later one that cannot reach it
// is told why, not run beside it. The lock goes with its holder.
TEST(SingleInstance, WithNoPlaceForALockFileTheSettingsFolderItselfIsLocked)
{
    QTemporaryDir runtime;
    QTemporaryDir temp;
    ASSERT_TRUE(runtime.isValid() && temp.isValid());
    if (!testsupport::makeReadOnly(runtime.path()))
        GTEST_SKIP() << testsupport::kReadOnlyCannotHold;
    const QString open = temp.filePath("open");
    const QString settings = temp.filePath("settings");
    ASSERT_TRUE(QDir().mkdir(open) && QDir().mkdir(settings));
    ASSERT_TRUE(QFile::setPermissions(open, QFileDevice::Permissions(0x7777)));
    ASSERT_TRUE(QFile::setPermissions(settings, QFileDevice::Permissions(0x7777)));
    const QString key = runtime.filePath("dictionary-es902");
    const QString fallback = open + "/dictionary-es902";
    const QString settingsKey = SingleInstance::SettingsKey(settings, "es902");
    const auto launch = [&](SingleInstance& instance) {
        testsupport::PermissionsApply apply;
        return instance.Start(1000);
    };
    {
        SingleInstance running(key, fallback, settingsKey);
        ASSERT_EQ(launch(running), SingleInstance::Role::Run);
        SingleInstance later(key, fallback, settingsKey);
        EXPECT_EQ(runBeside([&] { return launch(later); }), SingleInstance::Role::Unreachable);
        EXPECT_TRUE(later.WhyNoLock().contains("anybody may write in " + settings)) << later.WhyNoLock().toStdString();
        EXPECT_TRUE(later.WhyNoLock().contains("others may enter " + open)) << later.WhyNoLock().toStdString();
        EXPECT_TRUE(QDir(settings).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
            << "a lock file in a folder others may write in";
    }
    SingleInstance next(key, fallback, settingsKey);
    EXPECT_EQ(launch(next), SingleInstance::Role::Run) << "the lock went with its holder";
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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
        EXPECT_TRUE(QFile::exists(key + ".lock"));
    }
    EXPECT_FALSE(QFile::exists(key + ".lock"));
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
