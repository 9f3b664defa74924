// FileStep: every call that changes a file or folder announces itself here
// first. A fault test sets DICT_FAULT_KILL_AT=n to have the program end with
// SIGKILL instead of taking its n-th step, which shows that a kill at any
// moment of a run loses nothing; with the variable set, each step is also
// told on stderr ("file step 3: rename <path>") so the test can count them.
// Without the variable a step costs one flag test.
#pragma once

#include <QString>

namespace FileStep {

void announce(const char* action, const QString& path);

} // namespace FileStep
