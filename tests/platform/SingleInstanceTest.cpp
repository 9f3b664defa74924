// SingleInstance: a later launch reaches the running instance over the local
// socket and the running one raises its re-open; stale sockets and strangers.
#include "platform/desktop/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QUuid>
#include <future>
#include <gtest/gtest.h>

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
