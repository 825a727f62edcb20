#pragma once
// What the benchmark makes of its rounds: the medians its tables print, how
// far each can be off by chance, and the ratios of two sides measured side by
// side. Only arithmetic: the clocks and the programs that give the rounds
// are elsewhere.

#include <cstdint>
#include <vector>

// The middle of the rounds once they are sorted; of an even count, the mean
// of the two middle ones; 0 of none.
double Median(std::vector<double> rounds);

// How far a median of these rounds can be off by chance: twice its standard
// error (about a 95 % interval), from the spread of the rounds, which is the
// interquartile range / 1.349, and not their standard deviation, so that one
// start held up by the machine's other work does not count for much. Two
// medians that differ by less than the root of the sum of their squares
// are equal as far as the run can tell. From fewer than four rounds there
// are no quartiles to take: not known (NaN), which the tables print as n/a.
double MedianNoise(std::vector<double> rounds);

// Each round's over / under. The two sides of a round ran one after the
// other, on the same moment's load of the machine: the median of their
// ratios is steadier than the ratio of two medians taken from different
// rounds.
std::vector<double> RoundRatios(const std::vector<double>& over, const std::vector<double>& under);

// One round of the load: a plain read of the file and a load of it.
struct LoadRound {
    double readSeconds = 0;
    double loadSeconds = 0;
    std::uint64_t readRise = 0;  // peak rise of private memory, bytes
    std::uint64_t loadRise = 0;
    bool loaded = false;
};

struct LoadFigures {
    bool loaded = false;        // every load succeeded
    double readMBps = 0;        // median, plain read of the whole file
    double loadMBps = 0;        // median, Dzwiek::Inicjuj on the file
    double ratio = 0;           // median of each round's load time / read time
    double readMemory = 0;      // median peak rise of private memory during the read, in units of n
    double loadMemory = 0;      // the same during the load
};

// The rounds of one file of dataBytes of samples; speeds are MiB/s over them.
LoadFigures SummariseLoad(const std::vector<LoadRound>& rounds, std::uint32_t dataBytes);

struct StartupFigures {
    bool measured = false;  // every start showed its window in time
    double medianMs = 0;
    double noiseMs = 0;  // how far the median can be off by chance (MedianNoise; NaN: not known)
};

StartupFigures SummariseStartup(const std::vector<double>& ms, bool measured);

struct WindowLoadFigures {
    bool measured = false;  // every round of both sides succeeded
    double playerMs = 0;    // median
    double floorMs = 0;     // median
    double ratio = 0;       // median of each round's player time / floor time
    double ratioNoise = 0;  // how far that median can be off by chance (MedianNoise; NaN: not known)
};

// The rounds of one player beside the floor, the two sides of a round at the
// same index.
WindowLoadFigures SummariseWindowLoad(const std::vector<double>& playerMs, const std::vector<double>& floorMs,
                                      bool measured);
