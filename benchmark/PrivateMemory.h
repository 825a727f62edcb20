#pragma once
// The process's private memory, and its highest value while something runs.

#include <atomic>
#include <cstdint>
#include <thread>

// The process's commit charge, in bytes: PagefileUsage, which Windows keeps
// equal to PrivateUsage. Wine leaves PrivateUsage at 0 and reports resident
// anonymous memory in PagefileUsage, so only pages written count there.
std::uint64_t PrivateBytes();

// Samples PrivateBytes on a thread of its own, about once a millisecond,
// from construction to Stop. Wine's PeakPagefileUsage is only the current
// value, so the peak has to be caught this way; sampling without a pause
// would halve the speed of the reads it watches.
class PeakSampler {
public:
    PeakSampler();
    ~PeakSampler();
    PeakSampler(const PeakSampler&) = delete;
    PeakSampler& operator=(const PeakSampler&) = delete;

    // How far the highest value seen (the one at Stop included) rose above
    // the value at construction.
    std::uint64_t Stop();

private:
    void Run();

    const std::uint64_t baseline_;
    std::atomic<bool> running_{true};
    std::atomic<std::uint64_t> peak_;
    std::thread thread_;
};
