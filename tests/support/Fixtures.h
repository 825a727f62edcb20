#pragma once
// What every end-to-end test needs: the files to load, the devices as
// DirectSound reports them, and recordings of both sinks.

#include "DeviceList.h"
#include "DriverChecks.h"
#include "Outcome.h"
#include "Player.h"
#include "PlayTimes.h"
#include "Players.h"
#include "Recording.h"
#include "SinkRecording.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace e2e {

// The driver's player; each test starts it in the scratch folder.
using driver::Control;
using driver::NameOf;
using driver::Player;
using driver::Program;

// The test command's two sinks.
enum class Sink { Glosniki, Sluchawki };
Sink OtherThan(Sink sink);
const char* NameOf(Sink sink);
void PrintTo(Sink sink, std::ostream* out);
// Where DirectSound lists the sink; Wine keeps the order of the prefix's
// first enumeration, so it is looked up rather than assumed.
int PositionOf(Sink sink);
// Longer than any test plays, so that nothing ends on its own.
constexpr std::uint32_t kPatternFrames = 44100 * 2;
using test::kLeastFrames;
using test::kLoadSettleMs;
using test::kPlayMs;
// How long a test holds a pause before it plays on.
constexpr unsigned kQuietMs = 300;

struct Files {
    std::wstring pattern;   // canonical, the frame pattern
    std::wstring polish;    // the same under a name with Polish letters
    std::wstring mono;      // canonical header but one channel: refused
    std::wstring notWav;    // text, not a RIFF file: refused
};
// Written once into the scratch folder.
const Files& TestFiles();

using test::DirectSoundDescriptions;

// Both sinks recorded over the same stretch of time.
class BothSinks {
public:
    BothSinks() : recording_({"glosniki", "sluchawki"}) {}
    bool Started() const { return recording_.Started(); }
    // Ends both recordings once both sinks have fallen quiet: the tail that
    // DirectSound mixed ahead has been heard.
    void Stop();
    const std::vector<test::Run>& On(Sink sink) const { return sink == Sink::Glosniki ? glosnikiRuns_ : sluchawkiRuns_; }

private:
    test::SinkRecording recording_;
    std::vector<test::Run> glosnikiRuns_;
    std::vector<test::Run> sluchawkiRuns_;
};

// A test of one player and one entry of a table (a case, a sink), with both
// sinks recorded while the player plays.
template <class Entry>
class PlayerOnBothSinks : public ::testing::TestWithParam<std::tuple<driver::Program, Entry>> {
protected:
    const Entry& TheEntry() const { return std::get<1>(this->GetParam()); }
    // A crash after the test's last step fails it too.
    void TearDown() override { EXPECT_TRUE(test::Did(player_.NotCrashed())); }

    BothSinks sinks_;
    Player player_{std::get<0>(this->GetParam())};
};

// A test of one player and one case of a table whose cases name their
// player (`program`).
template <class Case>
class PlayerCaseTest : public ::testing::TestWithParam<Case> {
protected:
    // A crash after the test's last step fails it too.
    void TearDown() override { EXPECT_TRUE(test::Did(player_.NotCrashed())); }

    Player player_{this->GetParam().program};
};

// Names a test run once for each player after the player.
using test::ProgramName;

// Names a test run once for each case of a table after the case (`name`).
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// "Kestrum_<the case's name>" for a table of cases run against both players.
template <class Case>
std::string ProgramAndCaseName(const ::testing::TestParamInfo<std::tuple<driver::Program, Case>>& info)
{
    return std::string(driver::NameOf(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
}

using test::Did;
::testing::AssertionResult Silent(const std::vector<test::Run>& runs);
// Every recorded frame equals its frame of the file within one step.
::testing::AssertionResult Exact(const std::vector<test::Run>& runs);

// How each recorded run is expected to begin.
enum class Begins { AtZero, WherePreviousEnded };
::testing::AssertionResult RunsAre(const std::vector<test::Run>& runs, const std::vector<Begins>& expected);

}  // namespace e2e
