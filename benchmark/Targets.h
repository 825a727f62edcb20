#pragma once
// The targets the benchmark holds, its verdict on each, and the line that
// ends its run: whether every target was met and which were not.

#include "Statistics.h"

#include <string>
#include <vector>

// Each executable as the zip ships it.
constexpr long long kSizeTarget = 300000;
// At the largest file: the load against a plain read of it, and the peak
// memory of the load against the file's data.
constexpr double kLoadTarget = 1.05;
constexpr double kMemoryTarget = 1.05;
// Each player against the floor that lists the devices and makes the windows
// that player must make (its own window row): what is left is its own start.
// Met when the player is under it, or over it by less than the two rows'
// noise: on a busy machine the medians move by more than 3 %, and a gap the
// run cannot tell from chance shows nothing of the player's.
constexpr double kStartupTarget = 1.03;

// bytes < 0: the file was not found.
bool SizeMet(long long bytes);

struct LoadVerdict {
    bool time;    // loaded, and the load / read ratio within its target
    bool memory;  // loaded, and its memory within its target
};
LoadVerdict JudgeLoad(const LoadFigures& f);

struct StartupVerdict {
    double ratio;    // the player's median / its own window row's
    double overMs;   // how far over kStartupTarget times that row (<= 0: under it)
    double noiseMs;  // the two rows' noise together (NaN: not known)
    bool met;
};
StartupVerdict JudgeStartup(const StartupFigures& player, const StartupFigures& ownWindow);

// Every target of a run, in the order measured.
class Verdicts {
public:
    void Add(std::string target, bool met);
    // A table the run was told to leave out, with the targets it holds.
    void LeftOut(std::string table);
    bool AllMet() const;
    // "All 6 targets met." or "2 of 6 targets MISSED: a and b.", then the
    // tables left out, if any.
    std::string Line() const;

private:
    int count_ = 0;
    std::vector<std::string> missed_;
    std::vector<std::string> leftOut_;
};
