/*
 * Reads the process's commit charge and tracks its peak: a sampling thread and, once that has
 * ended, the caller of Stop raise one shared maximum.
 */
#include "PrivateMemory.h"

#include <windows.h>
#include <psapi.h>

std::uint64_t PrivateBytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return counters.PagefileUsage;
}

PeakSampler::PeakSampler() : baseline_(PrivateBytes()), peak_(baseline_), thread_([this] { Run(); }) {}

PeakSampler::~PeakSampler()
{
    Stop();
}

std::uint64_t PeakSampler::Stop()
{
    // Joining first leaves one writer of peak_, so compare-then-store loses no update; a repeated
    // Stop skips this.
    if (thread_.joinable()) {
        running_ = false;
        thread_.join();
    }
    const std::uint64_t last = PrivateBytes();
    if (last > peak_)
        peak_ = last;
    return peak_ - baseline_;
}

void PeakSampler::Run()
{
    while (running_) {
        const std::uint64_t now = PrivateBytes();
        if (now > peak_)
            peak_ = now;
        Sleep(1);
    }
}
