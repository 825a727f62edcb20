#include "HeardRuns.h"

#include "WavFile.h"

#include <algorithm>
#include <cstdlib>

namespace e2e {

namespace {

// Shorter than any pause the tests make, longer than Wine's underruns.
constexpr std::size_t kUnderrunFrames = 44100 / 20;
constexpr int kSilence = 100;

// The pattern counts the frame in steps of 8 from 2000, modulo 3000, in the
// left channel, and the thousands of frames in the right one.
std::uint32_t FrameNamedBy(int left, int right)
{
    const int low = (left - 2000 + 4) / 8;
    const int high = (right - 2000 + 4) / 8;
    return static_cast<std::uint32_t>(high) * 3000 + static_cast<std::uint32_t>(low);
}

}  // namespace

Heard HeardRuns(const std::vector<std::int16_t>& s)
{
    Heard heard;
    std::size_t silentFrames = 0;
    for (std::size_t k = 0; k + 1 < s.size(); k += 2) {
        const int left = s[k], right = s[k + 1];
        if (std::abs(left) < kSilence && std::abs(right) < kSilence) {
            ++silentFrames;
            continue;
        }
        const std::uint32_t frame = FrameNamedBy(left, right);
        const int error = std::max(std::abs(left - test::PatternLeft(frame)), std::abs(right - test::PatternRight(frame)));
        const bool follows = !heard.runs.empty() && frame == heard.runs.back().last + 1;
        if (follows && silentFrames < kUnderrunFrames) {
            if (silentFrames > 0)
                ++heard.underruns;
            heard.runs.back().last = frame;
            heard.runs.back().maxError = std::max(heard.runs.back().maxError, error);
        } else {
            heard.runs.push_back({frame, frame, error});
        }
        silentFrames = 0;
    }
    return heard;
}

}  // namespace e2e
