// What every fuzz target shares: a check that aborts like a sanitizer
// finding, so the fuzzer and the replay both stop (FuzzInitialize.cpp makes
// the Qt application object every target needs).
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                              \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)

