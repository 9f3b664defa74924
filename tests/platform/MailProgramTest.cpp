// The mail hand-over against a real child process: arguments and standard
// input arrive unchanged, every failure is reported, never taken for sent,
// and the event loop runs while the program works.
#include "platform/process/MailProgram.h"
#include "tests/support/MailStandIn.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>

namespace {

using MailProgram::Error;
using testsupport::MailStandIn;

// Runs one hand-over to its report's error; nullopt when none came within 15 s.
std::optional<Error> handOver(const QString& program, const QString& subject, const QString& address,
                              const QByteArray& input, int timeoutMs)
{
    // One HandOver per call; it lives on this stack frame, so it is destroyed when the call
    // returns, after the wait below.
    MailProgram::HandOver mail;
    std::optional<Error> outcome;
    int reports = 0;
    // Counts every Finished as well as keeping the last error, so a second report for the same
    // hand-over shows up as reports > 1.
    QObject::connect(&mail, &MailProgram::HandOver::Finished, [&](const MailProgram::Result& r) {
        outcome = r.error();
        ++reports;
    });
    mail.start(program, subject, address, input, timeoutMs);
    // Finished must come later from the event loop; if start emitted it directly, outcome would
    // already hold a value here.
    EXPECT_FALSE(outcome) << "reported from inside start";
    // Spins the event loop for up to 15000 ms; on timeout outcome stays nullopt, and the caller's
    // EXPECT_EQ then fails against it.
    QTest::qWaitFor([&] { return outcome.has_value(); }, 15000);
    // Keeps the loop running a little longer so a duplicate Finished queued behind the first can
    // arrive before reports is checked.
    QTest::qWait(50);
    EXPECT_LE(reports, 1);
    return outcome;
}

TEST(MailProgramTest, ArgumentsAndInputReachTheProgramUnchanged)
{
    MailStandIn mail;
    const QString subject = QStringLiteral("Entry Modify for ES - Dict $HOME `id` \"q\" 'a' \\ ñ");
    const QString address = QStringLiteral("ab@example.org");
    // Command substitution, a lone CR, CRLF and UTF-8 text; mail.input() must equal these bytes
    // exactly, so any newline translation or re-encoding fails.
    const QByteArray input = QStringLiteral("l\u00EDnea $(rm -rf x) \\n \"x\"\r~! tilde\r\n").toUtf8();
    EXPECT_EQ(handOver(mail.program(), subject, address, input, 10000), Error::None);
    // The expected argument list is exactly "-s", the subject and the address, each UTF-8 encoded.
    EXPECT_EQ(mail.arguments(), (QList<QByteArray>{"-s", subject.toUtf8(), address.toUtf8()}));
    EXPECT_EQ(mail.input(), input);
}

// A quit that comes before the event loop saw the program start still gives
// it its text, so it can finish within the grace.
TEST(MailProgramTest, AQuitRightAfterTheStartStillHandsTheTextOver)
{
    MailStandIn mail;
    MailProgram::HandOver handOver;
    handOver.start(mail.program(), "s", "a@b", "text\n", 30000);
    // No event-loop turn runs between start and finishNow, so finishNow itself must get the text
    // to the program and wait up to 10000 ms for it to end.
    EXPECT_TRUE(handOver.finishNow(10000).ok());
    EXPECT_EQ(mail.input(), "text\n");
}

TEST(MailProgramTest, FailuresAreReported)
{
    MailStandIn failing(MailStandIn::Behaviour::Fails);
    EXPECT_EQ(handOver(failing.program(), "s", "a@b", "x\n", 10000), Error::Failed);
    // ran() shows the program really started, so Failed reflects its own failure and not a start
    // problem.
    EXPECT_TRUE(failing.ran());

    MailStandIn hanging(MailStandIn::Behaviour::Hangs);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(handOver(hanging.program(), "s", "a@b", "x\n", 500), Error::TimedOut);
    EXPECT_LT(clock.elapsed(), 5000);

    // A path that does not exist and an empty program name both come back as CannotStart.
    EXPECT_EQ(handOver("/nonexistent/mail", "s", "a@b", "x\n", 10000), Error::CannotStart);
    EXPECT_EQ(handOver("", "s", "a@b", "x\n", 10000), Error::CannotStart);
}

// The deadline's kill, a quit's and the destructor's reach what the mail
// program started itself.
TEST(MailProgramTest, EveryKillEndsTheProgramsOwnChildrenToo)
{
    // Polls /proc/<pid>/stat for up to 2000 ms; a file that cannot be opened, or the ") Z " state
    // after the command name (a zombie), counts as ended.
    const auto gone = [](qint64 pid) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 2000) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z "))
                return true;
            QTest::qWait(10);
        }
        return false;
    };
    for (const char* way : {"deadline", "quit", "destructor"}) {
        SCOPED_TRACE(way);
        MailStandIn hanging(MailStandIn::Behaviour::HangsWithAChild);
        auto mail = std::make_unique<MailProgram::HandOver>();
        std::optional<Error> outcome;
        QObject::connect(mail.get(), &MailProgram::HandOver::Finished,
                         [&](const MailProgram::Result& r) { outcome = r.error(); });
        // Only the deadline case gets a short 1000 ms limit; the others use 30000 ms so that only
        // the quit or the destructor can end the program within the test.
        mail->start(hanging.program(), "s", "a@b", "x\n", std::string_view(way) == "deadline" ? 1000 : 30000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return hanging.childPid() > 0; }, 10000));
        const std::string_view how(way);
        if (how == "deadline") {
            ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
            EXPECT_EQ(*outcome, Error::TimedOut);
        } else if (how == "quit") {
            QElapsedTimer clock;
            clock.start();
            // finishNow(300) on a hanging program yields TimedOut; returning in under 2000 ms with
            // isRunning false shows it killed rather than waited.
            EXPECT_EQ(mail->finishNow(300).error(), Error::TimedOut);
            EXPECT_LT(clock.elapsed(), 2000);
            EXPECT_FALSE(mail->isRunning());
        } else {
            // Destroys the hand-over while its program still runs.
            mail.reset();
        }
        EXPECT_TRUE(gone(hanging.childPid())) << "its child outlived it";
        // Gives a late queued Finished the chance to arrive before checking that a quit or a drop
        // reported nothing.
        QTest::qWait(50);
        if (how != "deadline")
            EXPECT_FALSE(outcome) << "no report after a quit or a drop";
    }
}

TEST(MailProgramTest, TheEventLoopRunsMeanwhileAndDroppingItEndsTheProgramAtOnce)
{
    MailStandIn hanging(MailStandIn::Behaviour::Hangs);
    auto mail = std::make_unique<MailProgram::HandOver>();
    bool reported = false;
    QObject::connect(mail.get(), &MailProgram::HandOver::Finished, [&] { reported = true; });
    mail->start(hanging.program(), "s", "a@b", "x\n", 30000);
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hanging.ran(); }, 10000));
    // At 10 ms a tick, 200 ms allows about 20 ticks; at least 5 leaves slack yet fails if start or
    // the running program blocked the loop.
    QTest::qWait(200);
    EXPECT_GE(ticks, 5) << "the loop went on while the program ran";
    EXPECT_TRUE(mail->isRunning());

    QElapsedTimer clock;
    clock.start();
    // Destruction with the program hung and 30000 ms still left must return within 2000 ms, so the
    // destructor kills instead of waiting out the deadline.
    mail.reset();
    EXPECT_LT(clock.elapsed(), 2000);
    QTest::qWait(50);
    EXPECT_FALSE(reported);
}

} // namespace
