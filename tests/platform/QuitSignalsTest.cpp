// The system's ways of telling the program to end: SIGTERM, SIGINT and SIGHUP
// each become one request on the event loop, and signals after it make none.
#include "platform/desktop/QuitSignals.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(QuitSignals, EachEndingSignalMakesOneRequestAndLaterOnesNone)
{
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        QuitSignals ending;
        QSignalSpy requests(&ending, &QuitSignals::Requested);
        std::raise(signalNumber);
        ASSERT_TRUE(requests.wait(5000));
        EXPECT_EQ(requests.takeFirst().at(0).toInt(), signalNumber);
        // The quit is under way: another signal asks for nothing more.
        std::raise(SIGTERM);
        QTest::qWait(100);
        EXPECT_EQ(requests.count(), 0);
    }
}

} // namespace
