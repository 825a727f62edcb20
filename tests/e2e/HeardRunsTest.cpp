// The bridging of short underruns in what a sink heard, on samples made here.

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
    int bridged = 0;
    EXPECT_EQ(test::Describe(test::PatternRuns(samples, kUnderrunFrames, &bridged)), "[0..19999 err 0] ");
    EXPECT_EQ(bridged, 1);
    EXPECT_EQ(test::PatternRuns(samples).size(), 2u) << "without bridging the silence splits the stretch";
}

TEST(HeardRunsTest, APauseLongerThanAnUnderrunKeepsTheStretchesApart)
{
    std::vector<std::int16_t> samples;
    AddFrames(samples, 0, 9999);
    AddSilence(samples, 44100 / 5);
    AddFrames(samples, 10000, 19999);
    int bridged = 0;
    EXPECT_EQ(test::Describe(test::PatternRuns(samples, kUnderrunFrames, &bridged)), "[0..9999 err 0] [10000..19999 err 0] ");
    EXPECT_EQ(bridged, 0);
}

TEST(HeardRunsTest, AJumpOrAChangedSampleIsNeverBridged)
{
    std::vector<std::int16_t> samples;
    AddFrames(samples, 0, 9999);
    AddSilence(samples, 10);
    AddFrames(samples, 10144, 19999);
    AddFrames(samples, 0, 99);
    samples[7] += 5;
    int bridged = 0;
    EXPECT_EQ(test::Describe(test::PatternRuns(samples, kUnderrunFrames, &bridged)),
              test::Describe(test::PatternRuns(samples)));
    EXPECT_EQ(bridged, 0);
}

}  // namespace

}  // namespace e2e
