// Each player against the stand-in dsound.dll, which fails the k-th
// DirectSound call of one fixed session, for every k: the player must show
// the message the failure calls for, keep to the command rules and the
// sound's state table, and answer throughout.

#include "FaultModel.h"
#include "StandIn.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <tuple>
#include <vector>

namespace robust {

namespace {

const wchar_t kDevices[] = L"Atrapa domyślna|Atrapa druga|Atrapa trzecia";
const std::vector<std::string> kDeviceNames = {"Atrapa domyślna", "Atrapa druga", "Atrapa trzecia"};

// Every call site of the players once: enumeration, a load, play, pause and
// resume, pause then stop, pause on a stopped sound, play and stop, and a
// load that replaces a loaded sound.
const Step kSession[] = {Step::Start, Step::Load,  Step::Play, Step::Pause, Step::Pause, Step::Pause,
                         Step::Stop,  Step::Pause, Step::Play, Step::Stop,  Step::Load,  Step::Play};
// Then, with the fault behind it, a load that must work.
const Step kAfterwards[] = {Step::Load, Step::Play};

// The calls of the session in which nothing fails, in order: both players
// make the same.
std::vector<std::string> SessionCalls()
{
    FaultModel model(Program::Kestrum, 0, L"", kStandInDataBytes);
    for (Step step : kSession)
        model.Apply(step);
    return model.Calls();
}

class FaultTest : public ::testing::TestWithParam<std::tuple<Program, int>> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TheStandInFolder().ready) << "could not put the players next to the stand-in dsound.dll";
        ASSERT_TRUE(OverrideInEffect());
        DeleteFileW(log_.c_str());
    }
    // A failed call must not crash the player, not even after the last step.
    void TearDown() override { EXPECT_TRUE(Did(window_.NotCrashed())); }

    // Runs one step on the player and on the model, then compares.
    void Run(Step step, size_t index)
    {
        SCOPED_TRACE(std::string("step ") + std::to_string(index + 1) + " (" + NameOf(step) + ")");
        switch (step) {
        case Step::Start:
            ASSERT_TRUE(Did(window_.Start(test::WorkDir())));
            break;
        case Step::Load:
            ASSERT_TRUE(Did(window_.Load(TheStandInFolder().wav)));
            break;
        case Step::Play:
            ASSERT_TRUE(Did(window_.Press(Control::Play)));
            break;
        case Step::Pause:
            ASSERT_TRUE(Did(window_.Press(Control::Pause)));
            break;
        case Step::Stop:
            ASSERT_TRUE(Did(window_.Press(Control::Stop)));
            break;
        }
        model_.Apply(step);
        ASSERT_TRUE(window_.Answers()) << "the window stopped answering";
        std::wstring status;
        ASSERT_TRUE(Did(window_.ReadStatus(status)));
        EXPECT_EQ(driver::Utf8(status), driver::Utf8(model_.Status()));
        ASSERT_TRUE(SameCalls(ReadCallLog(log_), model_.Calls()));
        if (step == Step::Start)
            ExpectDevices();
    }

    // The stand-in's devices in the list prove that it, not Wine's
    // DirectSound, was loaded; a failed enumeration reported none.
    void ExpectDevices()
    {
        std::vector<std::wstring> items;
        ASSERT_TRUE(Did(window_.ReadDevices(items)));
        EXPECT_EQ(Utf8(items), model_.Enumerated() ? kDeviceNames : std::vector<std::string>{});
    }

    const Program program_ = std::get<0>(GetParam());
    const int failAt_ = std::get<1>(GetParam());
    const std::wstring log_ =
        TheStandInFolder().dir + L"calls-" + driver::Wide(NameOf(program_)) + L"-" + std::to_wstring(failAt_) + L".log";
    driver::Player window_{program_, {CopiedExecutable(program_),
                                      StandInSettings(kDevices, log_, {{L"FAKE_DSOUND_FAIL_AT", std::to_wstring(failAt_)}})}};
    FaultModel model_{program_, failAt_, TheStandInFolder().wav, kStandInDataBytes};
};

TEST_P(FaultTest, TheFailedCallIsAnsweredAsTheRulesSayAndTheNextLoadWorks)
{
    size_t index = 0;
    for (Step step : kSession)
        ASSERT_NO_FATAL_FAILURE(Run(step, index++));
    ASSERT_GE(static_cast<int>(ReadCallLog(log_).size()), failAt_) << "the session made fewer calls than expected";
    for (Step step : kAfterwards)
        ASSERT_NO_FATAL_FAILURE(Run(step, index++));
    EXPECT_TRUE(model_.Sounding()) << "the load after the fault should play";
    EXPECT_TRUE(Did(window_.Close()));
}

// A case is named after the call that fails, "Kestrum_CreateSoundBuffer",
// and a call the session makes again by its turn: "Kestrum_Play_3".
std::string CaseName(const ::testing::TestParamInfo<std::tuple<Program, int>>& info)
{
    static const std::vector<std::string> calls = SessionCalls();
    const int failAt = std::get<1>(info.param);
    const auto callName = [&](int k) { return calls[k - 1].substr(0, calls[k - 1].find('(')); };
    const std::string name = callName(failAt);
    int turn = 0;
    for (int k = 1; k <= failAt; ++k)
        turn += callName(k) == name ? 1 : 0;
    return std::string(NameOf(std::get<0>(info.param))) + "_" + name + (turn > 1 ? "_" + std::to_string(turn) : "");
}

INSTANTIATE_TEST_SUITE_P(EveryCall, FaultTest,
                         ::testing::Combine(::testing::Values(Program::Kestrum, Program::Wavolet),
                                            ::testing::Range(1, static_cast<int>(SessionCalls().size()) + 1)),
                         CaseName);

}  // namespace

}  // namespace robust
