// Unattended answers: the environment's delay and the stderr line.
#include "platform/internal/core/Unattended.h"

#include <cstdio>

namespace Unattended {

// Gives none both when the variable is unset and when its text is not an integer, since Qt then
// leaves set false; zero counts as a delay.
std::optional<int> delayMs(const char* variable)
{
    bool set = false;
    const int delay = qEnvironmentVariableIntValue(variable, &set);
    if (!set || delay < 0)
        return std::nullopt;
    return delay;
}

void report(const char* what, QString text)
{
    // Folding both breaks keeps each report on exactly one stderr line.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // Flushing at once keeps the line ahead of whatever the run does next.
    std::fprintf(stderr, "%s: %s\n", what, qUtf8Printable(text));
    std::fflush(stderr);
}

} // namespace Unattended
