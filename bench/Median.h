// The median of a benchmark's repeated wall-clock times.
#pragma once

#include <algorithm>
#include <vector>

inline double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}
