// A helper program against its limits, with real child processes started
// through sh: each way it can go wrong ends within the time limit plus a
// second, holds no more than the output cap, and leaves no process behind.
#include "platform/process/CapturedProcess.h"
#include "tests/support/CaseName.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>
#include <ostream>
#include <signal.h>

namespace {

using ProcessError = CapturedProcess::Error;

constexpr int kLimitMs = 1500;
constexpr qint64 kCap = 1024 * 1024;

struct HelperCase
{
    const char* name;
    QString program;
    QStringList arguments;
    ProcessError error;
    QByteArray output; // expected exactly, unless empty
    QByteArray errors; // expected exactly, unless empty
    bool leavesAChild;  // the script prints the pid of a child it started
};

void PrintTo(const HelperCase& c, std::ostream* os)
{
    *os << c.name;
}

QStringList script(const char* text)
{
    return {QStringLiteral("-c"), QString::fromUtf8(text)};
}

bool stillRuns(qint64 pid)
{
    if (::kill(pid_t(pid), 0) != 0)
        return false;
    // A zombie waiting for its reaper has ended too.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    return stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z ");
}

class CapturedProcessLimits : public ::testing::TestWithParam<HelperCase>
{
};

} // namespace

TEST_P(CapturedProcessLimits, EndWithinTheLimitAndTheCap)
{
    const HelperCase& c = GetParam();
    QElapsedTimer clock;
    clock.start();
    const CapturedProcess::Result result = CapturedProcess::run(c.program, c.arguments, kLimitMs, kCap);
    EXPECT_LE(clock.elapsed(), kLimitMs + 1000);
    EXPECT_EQ(result.error(), c.error);
    EXPECT_LE(result.output.size() + result.errors.size(), kCap);
    if (!c.output.isEmpty())
        EXPECT_EQ(result.output, c.output);
    if (!c.errors.isEmpty())
        EXPECT_EQ(result.errors, c.errors);
    if (c.error == ProcessError::Failed)
        EXPECT_EQ(result.errorText(), QString::fromUtf8(c.errors).trimmed()) << "what it said, for the user";
    if (c.leavesAChild) {
        const qint64 child = result.output.trimmed().toLongLong();
        ASSERT_GT(child, 0) << result.output.constData();
        // SIGKILL is delivered at once, but the end may take a moment.
        QElapsedTimer gone;
        gone.start();
        while (stillRuns(child) && gone.elapsed() < 1000)
            ::usleep(10000);
        EXPECT_FALSE(stillRuns(child)) << "the helper's own child outlived it";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Helpers, CapturedProcessLimits,
    ::testing::Values(
        HelperCase{"finishes", "sh", script("echo out; echo err >&2"), ProcessError::None, "out\n", "err\n", false},
        HelperCase{"hangs", "sh", script("echo started; exec sleep 30"), ProcessError::TimedOut, "started\n", {}, false},
        HelperCase{"hangs_silently_with_its_output_closed", "sh", script("exec sleep 30 >&- 2>&-"),
                   ProcessError::TimedOut, {}, {}, false},
        HelperCase{"floods", "yes", {}, ProcessError::TooMuchOutput, {}, {}, false},
        HelperCase{"floods_its_errors", "sh", script("exec yes >&2"), ProcessError::TooMuchOutput, {}, {}, false},
        HelperCase{"exits_1_with_errors", "sh", script("echo 'bad file' >&2; exit 1"), ProcessError::Failed, {},
                   "bad file\n", false},
        HelperCase{"crashes", "sh", script("kill -SEGV $$"), ProcessError::Failed, {}, {}, false},
        HelperCase{"missing_program", "/nonexistent/helper", {}, ProcessError::CannotStart, {}, {}, false},
        HelperCase{"not_on_the_path", "no-such-helper-program", {}, ProcessError::CannotStart, {}, {}, false},
        // A child that keeps the pipes open would hold a plain wait to the
        // deadline, and live on after it.
        HelperCase{"ends_leaving_a_child", "sh", script("sleep 30 & echo $!"), ProcessError::None, {}, {}, true},
        HelperCase{"hangs_with_a_child", "sh", script("sleep 30 & echo $!; wait"), ProcessError::TimedOut, {}, {}, true}),
    testsupport::CaseName());

TEST(CapturedProcessTest, OutputBeyondThePipeIsReadWhileItRuns)
{
    // Several pipe buffers' worth: a helper blocked on a full pipe would time out.
    const CapturedProcess::Result result =
        CapturedProcess::run("sh", script("head -c 3000000 /dev/zero"), 10000, 4 * 1024 * 1024);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.output, QByteArray(3000000, '\0'));
}
