// What every fuzz target shares: a Qt application object made once (the
// readers use Qt strings and files; no window is shown), and a check that
// aborts like a sanitizer finding so the fuzzer and the replay both stop.
#pragma once

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                              \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)

namespace fuzzsupport {

inline void makeApplication(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QCoreApplication app(*argc, *argv);
}

} // namespace fuzzsupport
