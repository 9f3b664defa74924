// Unattended runs (tests, scripts): a modal alert or window that nobody is
// there to answer is written on stderr and answered after a delay set in
// the environment, so no run can wait for a click.
#pragma once

#include <QString>
#include <optional>

namespace Unattended {

// The delay in milliseconds the variable sets; none when unset or negative.
std::optional<int> delayMs(const char* variable);
// One line "<what>: <text>" on stderr, line breaks folded to spaces.
void report(const char* what, QString text);

} // namespace Unattended
