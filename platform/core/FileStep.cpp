// FileStep on a process-wide counter; steps may come from any thread.
#include "platform/core/FileStep.h"

#include <QFile>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace FileStep {

namespace {

// -1: no fault test; 0: count and tell only; n: kill at step n.
long killAtFromEnvironment()
{
    const char* value = std::getenv("DICT_FAULT_KILL_AT");
    if (!value || !*value)
        return -1;
    char* end = nullptr;
    const long n = std::strtol(value, &end, 10);
    return (*end == '\0' && n >= 0) ? n : -1;
}

std::atomic<long> stepsTaken{0};

} // namespace

void announce(const char* action, const QString& path)
{
    static const long killAt = killAtFromEnvironment();
    if (killAt < 0)
        return;
    const long step = ++stepsTaken;
    std::fprintf(stderr, "file step %ld: %s %s\n", step, action, QFile::encodeName(path).constData());
    std::fflush(stderr);
    if (step == killAt)
        std::raise(SIGKILL);
}

} // namespace FileStep
