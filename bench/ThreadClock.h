// The calling thread's processor time, for what the window's thread spends
// (time it waits does not count).
#pragma once

#include <ctime>

inline double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}
