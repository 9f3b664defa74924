// The mail hand-over against a real child process: arguments and standard
// input arrive unchanged, and every failure is reported, never taken for sent.
#include "platform/process/MailProgram.h"
#include "tests/support/MailStandIn.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

using testsupport::MailStandIn;

TEST(MailProgramTest, ArgumentsAndInputReachTheProgramUnchanged)
{
    MailStandIn mail;
    const QString subject = QStringLiteral("Entry Modify for ES - Dict $HOME `id` \"q\" 'a' \\ ñ");
    const QString address = QStringLiteral("ab@example.org");
    const QByteArray input = QStringLiteral("l\u00EDnea $(rm -rf x) \\n \"x\"\r~! tilde\r\n").toUtf8();
    EXPECT_EQ(MailProgram::send(mail.program(), subject, address, input, 10000), MailProgram::Outcome::Sent);
    EXPECT_EQ(mail.arguments(), (QList<QByteArray>{"-s", subject.toUtf8(), address.toUtf8()}));
    EXPECT_EQ(mail.input(), input);
}

TEST(MailProgramTest, FailuresAreReported)
{
    MailStandIn failing(MailStandIn::Behaviour::Fails);
    EXPECT_EQ(MailProgram::send(failing.program(), "s", "a@b", "x\n", 10000), MailProgram::Outcome::Failed);
    EXPECT_TRUE(failing.ran());

    MailStandIn hanging(MailStandIn::Behaviour::Hangs);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(MailProgram::send(hanging.program(), "s", "a@b", "x\n", 500), MailProgram::Outcome::TimedOut);
    EXPECT_LT(clock.elapsed(), 5000);

    EXPECT_EQ(MailProgram::send("/nonexistent/mail", "s", "a@b", "x\n", 10000), MailProgram::Outcome::CannotStart);
    EXPECT_EQ(MailProgram::send("", "s", "a@b", "x\n", 10000), MailProgram::Outcome::CannotStart);
}

} // namespace
