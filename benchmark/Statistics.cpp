#include "Statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

double Median(std::vector<double> rounds)
{
    if (rounds.empty())
        return 0;
    std::sort(rounds.begin(), rounds.end());
    const size_t middle = rounds.size() / 2;
    return rounds.size() % 2 ? rounds[middle] : (rounds[middle - 1] + rounds[middle]) / 2;
}

double MedianNoise(std::vector<double> rounds)
{
    if (rounds.size() < 4)
        return std::numeric_limits<double>::quiet_NaN();
    std::sort(rounds.begin(), rounds.end());
    // Between the two nearest ranks, as a spreadsheet's QUARTILE does.
    const auto quartile = [&](double q) {
        const double at = q * static_cast<double>(rounds.size() - 1);
        const size_t below = static_cast<size_t>(at);
        const double part = at - static_cast<double>(below);
        return below + 1 < rounds.size() ? rounds[below] * (1 - part) + rounds[below + 1] * part : rounds[below];
    };
    const double spread = (quartile(0.75) - quartile(0.25)) / 1.349;
    // 1.253: a median's standard error against a mean's, for normal rounds.
    return 2 * 1.253 * spread / std::sqrt(static_cast<double>(rounds.size()));
}

std::vector<double> RoundRatios(const std::vector<double>& over, const std::vector<double>& under)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < over.size() && i < under.size(); ++i)
        ratios.push_back(over[i] / under[i]);
    return ratios;
}

LoadFigures SummariseLoad(const std::vector<LoadRound>& rounds, std::uint32_t dataBytes)
{
    std::vector<double> read, load, readSeconds, loadSeconds, readMemory, loadMemory;
    LoadFigures f;
    f.loaded = !rounds.empty();
    const double megabytes = dataBytes / 1048576.0;
    for (const LoadRound& r : rounds) {
        f.loaded = f.loaded && r.loaded;
        read.push_back(megabytes / r.readSeconds);
        load.push_back(megabytes / r.loadSeconds);
        readSeconds.push_back(r.readSeconds);
        loadSeconds.push_back(r.loadSeconds);
        readMemory.push_back(static_cast<double>(r.readRise) / dataBytes);
        loadMemory.push_back(static_cast<double>(r.loadRise) / dataBytes);
    }
    f.readMBps = Median(read);
    f.loadMBps = Median(load);
    f.ratio = Median(RoundRatios(loadSeconds, readSeconds));
    f.readMemory = Median(readMemory);
    f.loadMemory = Median(loadMemory);
    return f;
}

StartupFigures SummariseStartup(const std::vector<double>& ms, bool measured)
{
    return {measured && !ms.empty(), Median(ms), MedianNoise(ms)};
}

WindowLoadFigures SummariseWindowLoad(const std::vector<double>& playerMs, const std::vector<double>& floorMs,
                                      bool measured)
{
    const std::vector<double> ratios = RoundRatios(playerMs, floorMs);
    return {measured && !ratios.empty(), Median(playerMs), Median(floorMs), Median(ratios), MedianNoise(ratios)};
}
