#pragma once
// The stretches of the test pattern heard on a sink, like test::PatternRuns,
// except that a short silence between consecutive frames does not split a
// stretch: Wine's output now and then underruns for a few milliseconds, which
// no press of a user can cause (a pause lasts far longer and is kept apart).

#include "Recording.h"

#include <cstdint>
#include <vector>

namespace e2e {

struct Heard {
    std::vector<test::Run> runs;
    int underruns = 0;  // short silences bridged inside a stretch
};

Heard HeardRuns(const std::vector<std::int16_t>& samples);

}  // namespace e2e
