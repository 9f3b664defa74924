// Reports an escaped exception as one stderr line and swallows it.
#include "platform/core/GuardedCall.h"

#include <cstdio>
#include <exception>
#include <typeinfo>

bool GuardedCall(const QString& where, const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s (%s)\n", qUtf8Printable(where), typeid(e).name(), e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: unknown exception\n", qUtf8Printable(where));
    }
    return false;
}
