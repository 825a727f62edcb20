#pragma once
// Wall-clock timing, the median the tables report and how far it can be off.

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

class Stopwatch {
public:
    Stopwatch() { QueryPerformanceCounter(&start_); }
    double Seconds() const
    {
        LARGE_INTEGER now, frequency;
        QueryPerformanceCounter(&now);
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(now.QuadPart - start_.QuadPart) / static_cast<double>(frequency.QuadPart);
    }

private:
    LARGE_INTEGER start_;
};

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// How far a median of these values can be off by chance: twice its standard
// error (about a 95 % interval), from the spread of the values, which is the
// interquartile range / 1.349, and not their standard deviation, so that one
// start held up by the machine's other work does not count for much. Two
// medians that differ by less than the root of the sum of their squares
// are equal as far as the run can tell. From fewer than four values there
// are no quartiles to take: not known (NaN), which the tables print as n/a.
inline double MedianNoise(std::vector<double> values)
{
    if (values.size() < 4)
        return std::numeric_limits<double>::quiet_NaN();
    std::sort(values.begin(), values.end());
    const auto quartile = [&](double q) {
        const double at = q * static_cast<double>(values.size() - 1);
        const size_t below = static_cast<size_t>(at);
        const double part = at - static_cast<double>(below);
        return below + 1 < values.size() ? values[below] * (1 - part) + values[below + 1] * part : values[below];
    };
    const double spread = (quartile(0.75) - quartile(0.25)) / 1.349;
    return 2 * 1.253 * spread / std::sqrt(static_cast<double>(values.size()));
}
