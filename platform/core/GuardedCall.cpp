// Catches whatever escapes a handler and puts it into words.
#include "platform/core/GuardedCall.h"

#include "platform/core/PlatformLog.h"

#include <exception>
#include <typeinfo>

std::optional<QString> CaughtException(const std::function<void()>& f)
{
    try {
        f();
        return std::nullopt;
    } catch (const std::exception& e) {
        // The framework's exceptions often carry no message: their type is it.
        const QString type = QString::fromLatin1(typeid(e).name());
        const QString what = QString::fromLocal8Bit(e.what());
        return what.isEmpty() ? type : what + QStringLiteral(" (") + type + QLatin1Char(')');
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

bool GuardedCall(const QString& where, const std::function<void()>& f)
{
    const std::optional<QString> failure = CaughtException(f);
    if (failure)
        qCWarning(lcPlatform).noquote() << where + QStringLiteral(": ") + *failure;
    return !failure;
}
