// Catches whatever escapes a handler and puts it into words.
#include "platform/core/GuardedCall.h"

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <memory>
#include <typeinfo>

QString ExceptionTypeName(const std::exception& e)
{
    // typeid on a reference reaches the dynamic type, so an exception caught as std::exception
    // still reports its own derived class.
    const char* mangled = typeid(e).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, which the unique_ptr releases with std::free. When
    // demangling fails (nonzero status or null), the mangled name is shown as it stands.
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                        std::free);
    return QString::fromLatin1(status == 0 && plain ? plain.get() : mangled);
}

std::optional<QString> CaughtException(const std::function<void()>& f)
{
    try {
        f();
        return std::nullopt;
    } catch (const std::exception& e) {
        // The framework's exceptions often carry no message: their type is it.
        const QString type = ExceptionTypeName(e);
        const QString what = QString::fromLocal8Bit(e.what());
        // A message "bad index" from an OutOfBoundsException gives "bad index
        // (OutOfBoundsException)". An empty message gives the type name alone.
        return what.isEmpty() ? type : what + QStringLiteral(" (") + type + QLatin1Char(')');
    } catch (...) {
        // A thrown value that is not a std::exception has no message or class to read, so only
        // this fixed text is returned.
        return QStringLiteral("unknown exception");
    }
}

bool GuardedCall(const QLoggingCategory& category, const QString& where, const std::function<void()>& f)
{
    const std::optional<QString> failure = CaughtException(f);
    if (failure)
        qCWarning(category).noquote() << where + QStringLiteral(": ") + *failure;
    // A warning is written only when f threw.
    return !failure;
}
