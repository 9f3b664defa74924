// What the real program prints on a terminal: --help and --version answer
// and end without a display or a look-up, an unknown option is refused, and a
// start without a sound device logs that once, not ALSA's every step.
#include "tests/app/ProgramFixture.h"
#include "tests/support/CaseName.h"

#include <QProcess>

namespace {

struct Printed
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Printed runToEnd(const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(DICT_PROGRAM_PATH), arguments);
    Printed printed;
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return printed;
    }
    printed.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    printed.out = program.readAllStandardOutput();
    printed.err = program.readAllStandardError();
    return printed;
}

struct TextCase
{
    const char* name;
    QStringList arguments;
    QByteArray printed;
};

class ProgramPrintsText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ProgramPrintsText, AndEndsWithStatusZeroWithoutADisplay)
{
    const TextCase& c = GetParam();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    const Printed p = runToEnd(c.arguments, env);
    EXPECT_EQ(p.status, 0) << p.err.constData();
    EXPECT_TRUE(p.out.contains(c.printed)) << p.out.constData();
}

INSTANTIATE_TEST_SUITE_P(Options, ProgramPrintsText,
                         ::testing::Values(TextCase{"help", {"--help"}, "[WORD...]"},
                                           TextCase{"short_help", {"-h"}, "--version"},
                                           TextCase{"help_after_a_word", {"house", "--help"}, "Usage: "},
                                           TextCase{"version", {"--version"}, "dictionary 902\n"}),
                         testsupport::CaseName());

TEST(ProgramOptions, AnUnknownOptionIsRefusedNotLookedUp)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    const Printed p = runToEnd({"--colour"}, env);
    EXPECT_EQ(p.status, 1);
    EXPECT_TRUE(p.err.contains("Unknown option 'colour'. Try 'dictionary --help'.\n")) << p.err.constData();
}

using ProgramTerminal = ProgramFixture;

// ALSA_CONFIG_PATH naming no file makes ALSA fail and explain itself on any
// machine; PulseAudio, tried first, finds no server.
TEST_F(ProgramTerminal, AStartWithoutASoundDeviceLogsItOnce)
{
    QProcessEnvironment env = folders.environment();
    env.insert("ALSA_CONFIG_PATH", root.filePath("no-alsa.conf"));
    env.insert("PULSE_SERVER", "unix:" + root.filePath("no-pulse"));
    QProcess child;
    start(child, {.readErrors = true, .env = env});
    ASSERT_TRUE(waitUntilStarted(child, true));
    terminate(child);
    const QByteArray written = errorOutput(child);
    EXPECT_FALSE(written.contains("ALSA lib")) << written.constData();
    EXPECT_LE(written.count("sound output"), 1) << written.constData();
}

} // namespace
