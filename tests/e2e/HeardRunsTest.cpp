// The bridging of the times Wine's output ran dry in what a sink heard, on
// samples made here.

#include "Fixtures.h"
#include "Recording.h"
#include "WavFile.h"

#include <gtest/gtest.h>

namespace e2e {

namespace {

void AddFrames(std::vector<std::int16_t>& samples, std::uint32_t first, std::uint32_t last)
{
    for (std::uint32_t f = first; f <= last; ++f) {
        samples.push_back(test::PatternLeft(f));
        samples.push_back(test::PatternRight(f));
    }
}

void AddSilence(std::vector<std::int16_t>& samples, std::size_t frames)
{
    samples.insert(samples.end(), frames * 2, 0);
}

TEST(HeardRunsTest, AShortSilenceBetweenConsecutiveFramesIsBridged)
{
    std::vector<std::int16_t> samples;
    AddSilence(samples, 500);
    AddFrames(samples, 0, 9999);
    AddSilence(samples, 300);
    AddFrames(samples, 10000, 19999);
    AddSilence(samples, 500);
    EXPECT_EQ(test::Describe(test::HeardRuns(samples, test::BridgeBelowPause(kQuietMs))), "[0..19999 err 0] ");
    EXPECT_EQ(test::PatternRuns(samples).size(), 2u) << "without bridging the silence splits the stretch";
}

// A pause held for kQuietMs may be heard a little shorter, as the output's
// latency differs at its two ends; half of it is still a pause.
TEST(HeardRunsTest, APauseKeepsTheStretchesApart)
{
    std::vector<std::int16_t> samples;
    AddFrames(samples, 0, 9999);
    AddSilence(samples, 44100 * kQuietMs / 2000);
    AddFrames(samples, 10000, 19999);
    EXPECT_EQ(test::Describe(test::HeardRuns(samples, test::BridgeBelowPause(kQuietMs))),
              "[0..9999 err 0] [10000..19999 err 0] ");
}

// Seen on a busy machine: the last 40 ms of a play heard after a silence
// longer than any pause; a resumed play lasts far longer than that.
TEST(HeardRunsTest, APlaysLastFramesHeardLateAreBridged)
{
    std::vector<std::int16_t> samples;
    AddFrames(samples, 0, 15875);
    AddSilence(samples, 44100);
    AddFrames(samples, 15876, 17639);
    AddSilence(samples, 500);
    EXPECT_EQ(test::Describe(test::HeardRuns(samples, test::BridgeBelowPause(kQuietMs))), "[0..17639 err 0] ");
}

// Seen on a busy machine: 392 ms without a sample, then the rest of the
// play. Where every play starts at frame 0, that is bridged however long.
TEST(HeardRunsTest, WhereEveryPlayStartsAtZeroALongSilenceIsBridgedToo)
{
    std::vector<std::int16_t> samples;
    AddFrames(samples, 465, 14993);
    AddSilence(samples, 17290);
    AddFrames(samples, 14994, 15875);
    AddSilence(samples, 9000);
    AddFrames(samples, 0, 9999);
    EXPECT_EQ(test::Describe(test::HeardRuns(samples, test::kBridgeAll)), "[465..15875 err 0] [0..9999 err 0] ");
}

TEST(HeardRunsTest, AJumpOrAChangedSampleIsNeverBridged)
{
    std::vector<std::int16_t> samples;
    AddFrames(samples, 0, 9999);
    AddSilence(samples, 10);
    AddFrames(samples, 10144, 19999);
    AddFrames(samples, 0, 99);
    samples[7] += 5;
    EXPECT_EQ(test::Describe(test::HeardRuns(samples, test::kBridgeAll)), test::Describe(test::PatternRuns(samples)));
}

}  // namespace

}  // namespace e2e
