#include "Targets.h"

#include <cmath>

bool SizeMet(long long bytes)
{
    return bytes >= 0 && bytes <= kSizeTarget;
}

LoadVerdict JudgeLoad(const LoadFigures& f)
{
    return {f.loaded && f.ratio <= kLoadTarget, f.loaded && f.loadMemory <= kMemoryTarget};
}

StartupVerdict JudgeStartup(const StartupFigures& player, const StartupFigures& ownWindow)
{
    StartupVerdict v;
    v.ratio = player.medianMs / ownWindow.medianMs;
    v.overMs = player.medianMs - kStartupTarget * ownWindow.medianMs;
    v.noiseMs = std::hypot(player.noiseMs, kStartupTarget * ownWindow.noiseMs);
    // A NaN noise compares false: over the target with the noise not known is missed.
    v.met = player.measured && ownWindow.measured && (v.overMs <= 0 || v.overMs < v.noiseMs);
    return v;
}

void Verdicts::Add(std::string target, bool met)
{
    ++count_;
    if (!met)
        missed_.push_back(std::move(target));
}

void Verdicts::LeftOut(std::string table)
{
    leftOut_.push_back(std::move(table));
}

bool Verdicts::AllMet() const
{
    return missed_.empty();
}

namespace {

std::string Listed(const std::vector<std::string>& items)
{
    std::string text;
    for (size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return text;
}

}  // namespace

std::string Verdicts::Line() const
{
    const std::string targets = std::to_string(count_) + (count_ == 1 ? " target" : " targets");
    std::string line = missed_.empty() ? "All " + targets + " met"
                                       : std::to_string(missed_.size()) + " of " + targets + " MISSED: " +
                                             Listed(missed_);
    if (!leftOut_.empty())
        line += "; not measured: " + Listed(leftOut_);
    return line + ".";
}
