// DBCModule: design-by-contract checks (Require, Ensure) and the exception
// logger that every Window-menu handler ends its catch with.
#pragma once

#include "platform/core/FolderItem.h"
#include "ui/ContractExceptions.h"

#include <QString>

namespace DBCModule {

// Off for the whole run unless a developer switches it on.
extern bool LogExceptionsToConsole;
// When set, console messages are appended to this file instead.
extern FolderItem LogFile;

// Raise RequireException / EnsureException when condition is false.
void Require(bool condition);
void Ensure(bool condition);

// Call from inside a catch block with the caught exception: logs it when
// switched on, then raises that very object again.
[[noreturn]] void LogException(const RuntimeException& err, const QString& location);

// One message to the console: a line on stderr (the system console), or
// appended without a line end to LogFile when that is set.
void TellConsole(const QString& message);

// The name of err's class, checked in a fixed order so subclasses come
// before their bases; "RuntimeException" for any class not listed.
QString ExceptionName(const RuntimeException& err);

// True on Mac OS X 10.0 or later.
bool SystemOSX();

} // namespace DBCModule
