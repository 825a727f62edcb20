// The targets ./bench holds, as benchmark/README.md sets them, judged on
// figures given here, and the line that ends its run.

#include "Targets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kNotKnown = std::numeric_limits<double>::quiet_NaN();

TEST(BenchTargets, EachExecutableAtMost300000Bytes)
{
    EXPECT_TRUE(SizeMet(241152));
    EXPECT_TRUE(SizeMet(300000));
    EXPECT_FALSE(SizeMet(300001));
    EXPECT_FALSE(SizeMet(-1)) << "an executable not found";
}

TEST(BenchTargets, LoadAtMost105TimesAReadAnd105TimesTheDataInMemory)
{
    struct Case {
        const char* name;
        LoadFigures figures;
        bool time, memory;
    };
    const Case cases[] = {
        {"well under both", {true, 600, 900, 0.73, 1.0, 1.01}, true, true},
        {"at both", {true, 600, 571, 1.05, 1.0, 1.05}, true, true},
        {"slower", {true, 600, 500, 1.06, 1.0, 1.01}, false, true},
        {"more memory", {true, 600, 900, 0.73, 1.0, 1.06}, true, false},
        {"a load failed", {false, 600, 900, 0.73, 1.0, 1.01}, false, false},
    };
    for (const Case& c : cases) {
        const LoadVerdict v = JudgeLoad(c.figures);
        EXPECT_EQ(v.time, c.time) << c.name << ": the load's time";
        EXPECT_EQ(v.memory, c.memory) << c.name << ": the load's memory";
    }
}

TEST(BenchTargets, StartupAtMost103TimesItsOwnWindowOrOverItByLessThanTheNoise)
{
    struct Case {
        const char* name;
        StartupFigures player, own;
        bool met;
        double overMs;
    };
    const Case cases[] = {
        {"under", {true, 101, 2}, {true, 100, 2}, true, -2},
        {"at it", {true, 103, 2}, {true, 100, 2}, true, 0},
        // Noise: the root of 2 squared and (1.03 x 2) squared, 2.87 ms.
        {"over by less than the noise", {true, 105, 2}, {true, 100, 2}, true, 2},
        {"over by more than the noise", {true, 106, 2}, {true, 100, 2}, false, 3},
        {"under, noise not known", {true, 101, kNotKnown}, {true, 100, kNotKnown}, true, -2},
        {"over, noise not known", {true, 104, kNotKnown}, {true, 100, 2}, false, 1},
        {"the player showed no window", {false, 90, 2}, {true, 100, 2}, false, -13},
        {"its own row showed no window", {true, 90, 2}, {false, 100, 2}, false, -13},
    };
    for (const Case& c : cases) {
        const StartupVerdict v = JudgeStartup(c.player, c.own);
        EXPECT_EQ(v.met, c.met) << c.name;
        EXPECT_NEAR(v.overMs, c.overMs, 1e-9) << c.name;
        EXPECT_DOUBLE_EQ(v.ratio, c.player.medianMs / c.own.medianMs) << c.name;
    }
    EXPECT_NEAR(JudgeStartup({true, 105, 2}, {true, 100, 2}).noiseMs, std::hypot(2.0, 2.06), 1e-12);
}

TEST(BenchTargets, LastLineSaysWhetherEveryTargetWasMetAndNamesTheMissedOnes)
{
    const auto line = [](bool kestrum, bool memory, bool loadLeftOut) {
        Verdicts v;
        v.Add("size of Kestrum", true);
        v.Add("size of Wavolet", true);
        if (loadLeftOut) {
            v.LeftOut("the load");
        } else {
            v.Add("load time at 256 MiB", true);
            v.Add("load memory at 256 MiB", memory);
        }
        v.Add("start-up of Kestrum", kestrum);
        v.Add("start-up of Wavolet", true);
        EXPECT_EQ(v.AllMet(), kestrum && (memory || loadLeftOut));
        return v.Line();
    };
    EXPECT_EQ(line(true, true, false), "All 6 targets met.");
    EXPECT_EQ(line(false, true, false), "1 of 6 targets MISSED: start-up of Kestrum.");
    EXPECT_EQ(line(false, false, false), "2 of 6 targets MISSED: load memory at 256 MiB and start-up of Kestrum.");
    EXPECT_EQ(line(true, false, true), "All 4 targets met; not measured: the load.");
    EXPECT_EQ(line(false, true, true), "1 of 4 targets MISSED: start-up of Kestrum; not measured: the load.");
}

}  // namespace
