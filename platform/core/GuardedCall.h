// One guard for every event, menu and timer dispatch: a C++ exception must not
// cross Qt's event loop, so it is reported on stderr and the loop goes on.
#pragma once

#include <QString>
#include <functional>

// Runs f; an exception is reported as one line on stderr naming `where`.
// Returns false when f threw.
bool GuardedCall(const QString& where, const std::function<void()>& f);
