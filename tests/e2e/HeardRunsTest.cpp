// The bridging of the times Wine's output ran dry in what a sink heard, on
// samples made here.

#include "Fixtures.h"
#include "Recording.h"
#include "WavFile.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace e2e {

namespace {

// Silent frames, then frames first..last of the pattern.
struct Heard {
    std::size_t silence;
    std::uint32_t first, last;
};

std::vector<std::int16_t> Samples(const std::vector<Heard>& heard)
{
    std::vector<std::int16_t> samples;
    for (const Heard& h : heard) {
        samples.insert(samples.end(), h.silence * 2, 0);
        for (std::uint32_t f = h.first; f <= h.last; ++f) {
            samples.push_back(test::PatternLeft(f));
            samples.push_back(test::PatternRight(f));
        }
    }
    samples.insert(samples.end(), 500 * 2, 0);
    return samples;
}

struct BridgeCase {
    const char* name;
    std::vector<Heard> heard;
    std::size_t bridge;
    const char* runs;
};

void PrintTo(const BridgeCase& c, std::ostream* out)
{
    *out << c.name;
}

const std::size_t kBelowPause = test::BridgeBelowPause(kQuietMs);

const BridgeCase kBridgeCases[] = {
    {"AShortSilenceBetweenConsecutiveFramesIsBridged", {{500, 0, 9999}, {300, 10000, 19999}}, kBelowPause,
     "[0..19999 err 0] "},
    {"WithoutABridgeTheSameSilenceSplits", {{500, 0, 9999}, {300, 10000, 19999}}, 0,
     "[0..9999 err 0] [10000..19999 err 0] "},
    // A pause held for kQuietMs may be heard a little shorter, as the
    // output's latency differs at its two ends; half of it is still a pause.
    {"APauseKeepsTheStretchesApart", {{0, 0, 9999}, {kBelowPause, 10000, 19999}}, kBelowPause,
     "[0..9999 err 0] [10000..19999 err 0] "},
    // Seen on a busy machine: the last 40 ms of a play heard after a silence
    // longer than any pause; a resumed play lasts far longer than that.
    {"APlaysLastFramesHeardLateAreBridged", {{0, 0, 15875}, {44100, 15876, 17639}}, kBelowPause,
     "[0..17639 err 0] "},
    // Seen on a busy machine: 392 ms without a sample, then the rest of the
    // play. Where every play starts at frame 0, that is bridged however long.
    {"WhereEveryPlayStartsAtZeroALongSilenceIsBridgedToo", {{0, 465, 14993}, {17290, 14994, 15875}, {9000, 0, 9999}},
     test::kBridgeAll, "[465..15875 err 0] [0..9999 err 0] "},
};

class BridgeTest : public ::testing::TestWithParam<BridgeCase> {};

TEST_P(BridgeTest, StretchesAsHeard)
{
    const BridgeCase& c = GetParam();
    EXPECT_EQ(test::Describe(test::HeardRuns(Samples(c.heard), c.bridge)), c.runs);
}

INSTANTIATE_TEST_SUITE_P(Silences, BridgeTest, ::testing::ValuesIn(kBridgeCases), CaseName<BridgeCase>);

TEST(HeardRunsTest, AJumpOrAChangedSampleIsNeverBridged)
{
    std::vector<std::int16_t> samples = Samples({{0, 0, 9999}, {10, 10144, 19999}, {0, 0, 99}});
    samples[7] += 5;
    EXPECT_EQ(test::Describe(test::HeardRuns(samples, test::kBridgeAll)), test::Describe(test::PatternRuns(samples)));
}

}  // namespace

}  // namespace e2e
