// What ./bench makes of its rounds, on rounds given here: the median each
// table prints, the +/- beside it and the ratios, as benchmark/README.md
// describes them.

#include "Statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Shown(const std::vector<double>& rounds)
{
    std::string text;
    for (double r : rounds)
        text += (text.empty() ? "" : ", ") + std::to_string(r);
    return "rounds {" + text + "}";
}

// README: 1.253 x IQR / 1.349 / sqrt(rounds), doubled.
double Noise(double iqr, double rounds)
{
    return 2 * 1.253 * iqr / 1.349 / std::sqrt(rounds);
}

TEST(BenchStatistics, MedianIsTheMiddleOfTheSortedRounds)
{
    struct Case {
        std::vector<double> rounds;
        double median;
    };
    const Case cases[] = {
        {{}, 0},
        {{7}, 7},
        {{5, 1, 3}, 3},              // the middle round as measured is 1
        {{9, 2, 8, 1, 4}, 4},
        {{4, 1, 3, 2}, 2.5},         // even: the mean of the two middle ones
        {{10, 1000, 11}, 11},        // one round held up moves it little
        {{180, 170, 175, 2000, 172, 171}, 173.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Median(c.rounds), c.median) << Shown(c.rounds);
}

TEST(BenchStatistics, NoiseIsTwiceTheMediansStandardErrorFromTheInterquartileRange)
{
    struct Case {
        std::vector<double> rounds;
        double iqr;  // where the quartiles fall on a round
    };
    const Case cases[] = {
        {{3, 5, 1, 4, 2}, 2},                 // quartiles 2 and 4
        {{1, 2, 3, 4, 500}, 2},               // the slowest round held up: the same
        {{9, 1, 8, 2, 7, 3, 6, 4, 5}, 4},     // quartiles 3 and 7
        {{150, 150, 150, 150, 150}, 0},       // rounds alike: no noise
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MedianNoise(c.rounds), Noise(c.iqr, static_cast<double>(c.rounds.size())), 1e-12)
            << Shown(c.rounds);
    // Between ranks: of 1, 2, 3, 4 the quartiles are 1.75 and 3.25.
    EXPECT_NEAR(MedianNoise({4, 3, 2, 1}), Noise(1.5, 4), 1e-12);
}

TEST(BenchStatistics, NoiseCoversTheTrueMedianAboutNineteenTimesInTwenty)
{
    // Rounds drawn from a normal spread around a known middle, 0: the +/-
    // promised as about a 95 % interval holds the true middle that often,
    // which a wrong constant (no doubling, no 1.253, the IQR not scaled) or
    // a wrong quartile would move well away. Many rounds, where the
    // interval's normal approximation holds; the draws are seeded.
    constexpr int kSets = 2000, kRounds = 51;
    std::mt19937 random(2027);
    std::normal_distribution<double> spread(0, 1);
    int covered = 0;
    for (int set = 0; set < kSets; ++set) {
        std::vector<double> rounds(kRounds);
        for (double& r : rounds)
            r = spread(random);
        covered += std::abs(Median(rounds)) <= MedianNoise(rounds);
    }
    const double share = static_cast<double>(covered) / kSets;
    EXPECT_GT(share, 0.92) << "the +/- is too narrow for a 95 % interval";
    EXPECT_LT(share, 0.975) << "the +/- is too wide for a 95 % interval";
}

TEST(BenchStatistics, NoiseOfFewerThanFourRoundsIsNotKnown)
{
    for (const std::vector<double>& rounds : {std::vector<double>{}, {1}, {1, 2}, {1, 2, 3}})
        EXPECT_TRUE(std::isnan(MedianNoise(rounds))) << Shown(rounds) << " should give n/a";
    EXPECT_FALSE(std::isnan(MedianNoise({1, 2, 3, 4})));
}

TEST(BenchStatistics, RatiosAreTakenRoundByRound)
{
    // Each round's player / floor: 1.2, 3, 1; their median 1.2, where the
    // medians' ratio would be 20 / 10 = 2.
    const std::vector<double> player{12, 30, 20}, floor{10, 10, 20};
    const std::vector<double> ratios = RoundRatios(player, floor);
    ASSERT_EQ(ratios.size(), 3u);
    EXPECT_DOUBLE_EQ(ratios[0], 1.2);
    EXPECT_DOUBLE_EQ(ratios[1], 3.0);
    EXPECT_DOUBLE_EQ(ratios[2], 1.0);

    const WindowLoadFigures f = SummariseWindowLoad(player, floor, true);
    EXPECT_TRUE(f.measured);
    EXPECT_DOUBLE_EQ(f.playerMs, 20);
    EXPECT_DOUBLE_EQ(f.floorMs, 10);
    EXPECT_DOUBLE_EQ(f.ratio, 1.2);
    EXPECT_TRUE(std::isnan(f.ratioNoise)) << "three rounds give no +/-";
    EXPECT_FALSE(SummariseWindowLoad(player, floor, false).measured) << "a failed round is not measured";
    EXPECT_FALSE(SummariseWindowLoad({}, {}, true).measured) << "no round is not measured";
}

TEST(BenchStatistics, LoadFiguresFromItsRounds)
{
    // 16 MiB of data: speeds in MiB/s over it, b/a each round's load / read,
    // memory in units of the data.
    constexpr std::uint32_t n = 16u << 20;
    const std::vector<LoadRound> rounds{
        {0.016, 0.032, n, n + n / 2, true},   // 1000 and 500 MiB/s, b/a 2
        {0.032, 0.016, n, n, true},           // 500 and 1000, b/a 0.5
        {0.020, 0.021, 2ull * n, n, true},    // 800 and 761.9, b/a 1.05
    };
    const LoadFigures f = SummariseLoad(rounds, n);
    EXPECT_TRUE(f.loaded);
    EXPECT_NEAR(f.readMBps, 800, 1e-9);
    EXPECT_NEAR(f.loadMBps, 16 / 0.021, 1e-9);
    EXPECT_NEAR(f.ratio, 1.05, 1e-12) << "the median of each round's b/a, not the medians' ratio";
    EXPECT_DOUBLE_EQ(f.readMemory, 1);
    EXPECT_DOUBLE_EQ(f.loadMemory, 1);

    std::vector<LoadRound> oneFailed = rounds;
    oneFailed[1].loaded = false;
    EXPECT_FALSE(SummariseLoad(oneFailed, n).loaded) << "one failed load fails the row";
}

TEST(BenchStatistics, StartupFiguresFromItsRounds)
{
    const StartupFigures f = SummariseStartup({160, 150, 400, 155, 152}, true);
    EXPECT_TRUE(f.measured);
    EXPECT_DOUBLE_EQ(f.medianMs, 155);
    EXPECT_NEAR(f.noiseMs, Noise(160 - 152, 5), 1e-12);
    EXPECT_FALSE(SummariseStartup({160, 150}, false).measured) << "a start that showed no window";
}

}  // namespace
