// One guard for every event, menu and timer dispatch and for the look-up's
// worker: a C++ exception must not cross Qt's event loop or a thread's end.
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <functional>
#include <optional>

// Runs f; the message of the exception it threw, or nothing when it returned.
std::optional<QString> CaughtException(const std::function<void()>& f);

// The readable name of an exception's class ("EnsureException", not the
// compiler's mangled form).
QString ExceptionTypeName(const std::exception& e);

// Runs f; an exception is logged as one warning naming `where`, under the
// caller's own category so a log reader sees which folder failed.
// Returns false when f threw.
bool GuardedCall(const QLoggingCategory& category, const QString& where, const std::function<void()>& f);
