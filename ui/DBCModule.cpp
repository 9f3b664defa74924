// Contract checks and exception logging.
#include "ui/DBCModule.h"

#include "platform/desktop/Desktop.h"

#include <QFile>
#include <cstdio>
#include <exception>

namespace DBCModule {

// Checked by LogException before it raises the exception again; the raise happens whether or not
// this is set.
bool LogExceptionsToConsole = false;
FolderItem LogFile;

namespace {

// A failure while telling the console is logged through LogException, which
// would tell the console again; this keeps that from recursing.
thread_local bool tellingConsole = false;

// True when err's dynamic type is T or derives from T, so a base class tested early in
// ExceptionName would also match its subclasses.
template <class T>
bool is(const RuntimeException& err)
{
    return dynamic_cast<const T*>(&err) != nullptr;
}

} // namespace

void Require(bool condition)
{
    if (!condition)
        throw RequireException();
}

void Ensure(bool condition)
{
    if (!condition)
        throw EnsureException();
}

void LogException(const RuntimeException& err, const QString& location)
{
    if (LogExceptionsToConsole) {
        TellConsole(QStringLiteral("Exception type: ") + ExceptionName(err));
        TellConsole(QStringLiteral("Location: ") + location);
    }
    // Re-throwing the exception in flight keeps the very object; outside a
    // handler only a copy of the same class can be raised.
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const RuntimeException& inFlight) {
            // Identity is compared by address: only when err is the very object in flight does the
            // bare throw keep it; every other case falls through to err.raise(), which throws a
            // copy of err's own class through its virtual raise.
            if (&inFlight == &err)
                throw;
        } catch (...) {
        }
    }
    err.raise();
    std::terminate();  // not reached: raise() always throws
}

void TellConsole(const QString& message)
{
    // A nested call while a message is being written returns at once, so that nested message is
    // dropped rather than recursing.
    if (tellingConsole)
        return;
    tellingConsole = true;
    // The guard clears the flag on every exit, including the exception LogException raises from
    // the catch below, so later messages are not dropped.
    struct Reset {
        ~Reset() { tellingConsole = false; }
    } reset;
    try {
        if (LogFile.isNull()) {
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
            std::fflush(stderr);
        } else {
            QFile file(LogFile.AbsolutePath());
            // The message is written without a line end; when the file cannot be opened it goes to
            // a desktop alert instead.
            if (file.open(QIODevice::Append))
                file.write(message.toUtf8());
            else
                Desktop::alert(message, QString(), 3, QString());
        }
    } catch (const RuntimeException& err) {
        LogException(err, QStringLiteral("DBCModule.TellConsole"));
    }
}

QString ExceptionName(const RuntimeException& err)
{
    if (is<IllegalCastException>(err))
        return QStringLiteral("IllegalCastException");
    if (is<NilObjectException>(err))
        return QStringLiteral("NilObjectException");
    if (is<OutOfBoundsException>(err))
        return QStringLiteral("OutOfBoundsException");
    if (is<StackOverflowException>(err))
        return QStringLiteral("StackOverflowException");
    if (is<TypeMismatchException>(err))
        return QStringLiteral("TypeMismatchException");
    if (is<KeyNotFoundException>(err))
        return QStringLiteral("KeyNotFoundException");
    if (is<RegExSearchPatternException>(err))
        return QStringLiteral("RegExSearchPatternException");
    if (is<RegExException>(err))
        return QStringLiteral("RegExException");
    if (is<RequireException>(err))
        return QStringLiteral("RequireException");
    if (is<EnsureException>(err))
        return QStringLiteral("EnsureException");
    // The only kind whose reported name differs from its class name.
    if (is<CheckException>(err))
        return QStringLiteral("Assertion Exception");
    return QStringLiteral("RuntimeException");
}

// Decided when compiling, from Qt's Q_OS_MACOS; no system version is read at run time.
bool SystemOSX()
{
#ifdef Q_OS_MACOS
    return true;
#else
    return false;
#endif
}

} // namespace DBCModule
