// What both players do alike, run once against each.

#include "Fixtures.h"
#include "Player.h"
#include "Text.h"
#include "TransportRules.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <tuple>
#include <vector>

namespace e2e {

namespace {

// The status text that both programs must show for a file they refuse.
const std::wstring kRefused = L"Inicjacja nie powiodła się!";

class PlayerTest : public ::testing::TestWithParam<Program> {
protected:
    void SetUp() override { ASSERT_TRUE(Did(player_.Start(test::WorkDir()))) << NameOf(GetParam()) << " did not start"; }
    // A crash after the test's last step fails it too.
    void TearDown() override { EXPECT_TRUE(Did(player_.NotCrashed())); }

    std::wstring Status()
    {
        std::wstring text;
        // A failed read is recorded here, so a later comparison with "" cannot pass it off as an
        // empty status line.
        EXPECT_TRUE(Did(player_.ReadStatus(text)));
        return text;
    }

    // Chooses the device, loads the file and lets the device settle.
    void LoadOn(Sink sink, const std::wstring& path)
    {
        ASSERT_TRUE(Did(player_.ChooseDevice(PositionOf(sink))));
        ASSERT_TRUE(Did(player_.Load(path)));
        ASSERT_EQ(driver::Utf8(Status()), driver::Utf8(path)) << "the status line should show the loaded path";
        Sleep(kLoadSettleMs);
    }

    // `thenWaitMs` sets how long the state after the press lasts, and so the length of the sound
    // or the pause in the recording. With 0 the next step follows as soon as the program has
    // answered.
    void Press(Control control, unsigned thenWaitMs = 0)
    {
        ASSERT_TRUE(Did(player_.Press(control))) << "pressing '" << NameOf(control) << "'";
        Sleep(thenWaitMs);
    }

    // GetParam can be used in this initializer because gtest sets the parameter before it
    // constructs the fixture.
    Player player_{GetParam()};
};

// Both sinks are recorded from before the program opens a device: a
// recording that begins under a playing stream makes Wine's mixer drop frames.
class HeardPlayerTest : public PlayerTest {
protected:
    void SetUp() override
    {
        // sinks_ is constructed with the fixture, before SetUp launches the program; if the
        // recordings are not running, the program is not started at all.
        ASSERT_TRUE(sinks_.Started());
        PlayerTest::SetUp();
    }

    BothSinks sinks_;
};

TEST_P(PlayerTest, ListsTheDevicesAsDirectSoundEnumeratesThemWithTheFirstSelected)
{
    const std::vector<std::wstring> enumerated = DirectSoundDescriptions();
    // The entries are indexed below, so a shorter list has to end the test here.
    ASSERT_EQ(enumerated.size(), 4u) << "the test command's sound set-up differs";
    EXPECT_EQ(driver::Utf8(enumerated[0]), "Primary Sound Driver");
    // Wine's own entry for its pulse driver, by the name each Wine gives it.
    const std::string pulse = driver::Utf8(enumerated[1]);
    EXPECT_TRUE(pulse == "PulseAudio" || pulse == "PulseAudio Output")
        << "the second device is \"" << pulse << "\": Wine 8 calls it \"PulseAudio\", Wine 10 \"PulseAudio Output\"";
    // Entries 0 and 1 are the primary and the pulse driver, which leaves 2 and 3 for the two
    // sinks.
    ASSERT_GE(PositionOf(Sink::Glosniki), 2);
    ASSERT_GE(PositionOf(Sink::Sluchawki), 2);

    std::vector<std::wstring> items;
    // Starts at a value that the check for 0 rejects, in case the read does not set it.
    int selected = -1;
    ASSERT_TRUE(Did(player_.ReadDevices(items, selected)));
    std::vector<std::string> shown, expected;
    for (const std::wstring& item : items)
        shown.push_back(driver::Utf8(item));
    for (const std::wstring& description : enumerated)
        expected.push_back(driver::Utf8(description));
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(driver::Utf8(Status()), "") << "nothing should be in the status line at start";
}

TEST_P(HeardPlayerTest, TransportBeforeAnyLoadChangesNothing)
{
    for (Control control : {Control::Play, Control::Pause, Control::Stop, Control::Play}) {
        Press(control, 100);
        EXPECT_EQ(driver::Utf8(Status()), "") << "after '" << NameOf(control) << "'";
    }
    // The recordings are ended before On is asked for what they hold; the other tests keep the
    // same order.
    sinks_.Stop();
    EXPECT_TRUE(Silent(sinks_.On(Sink::Glosniki)));
    EXPECT_TRUE(Silent(sinks_.On(Sink::Sluchawki)));
    EXPECT_TRUE(player_.Process().Running());
}

TEST_P(HeardPlayerTest, CancelledLoadBeforeAnyLoadChangesNothing)
{
    ASSERT_TRUE(Did(player_.CancelLoad()));
    EXPECT_EQ(driver::Utf8(Status()), "");
    // Lasts as long as a normal play, so a sound that the cancelled dialog had loaded after all
    // would show in the recordings.
    Press(Control::Play, kPlayMs);
    sinks_.Stop();
    EXPECT_TRUE(Silent(sinks_.On(Sink::Glosniki)));
    EXPECT_TRUE(Silent(sinks_.On(Sink::Sluchawki)));
}

// Whatever is neither Play nor Pause becomes Stop, so only the three transport controls may be
// passed.
test::Press PressOf(Control control)
{
    return control == Control::Play    ? test::Press::Play
           : control == Control::Pause ? test::Press::Pause
                                       : test::Press::Stop;
}

// The text each transport press leaves in the status line: Kestrum never
// changes it, Wavolet names what the command chose.
TEST_P(PlayerTest, StatusLineAtEachTransportStep)
{
    ASSERT_NO_FATAL_FAILURE(LoadOn(Sink::Glosniki, TestFiles().pattern));
    const Control steps[] = {
        Control::Play, Control::Pause, Control::Pause, Control::Pause, Control::Play, Control::Play, Control::Stop,
        Control::Stop, Control::Pause, Control::Play,  Control::Pause, Control::Stop, Control::Play,
    };
    test::State state = test::State::Ready;
    std::string sequence;
    for (Control control : steps) {
        sequence += std::string(" ") + NameOf(control);
        Press(control);
        const test::Rule& rule = test::RuleFor(state, PressOf(control));
        state = rule.to;
        const std::wstring expected = GetParam() == Program::Kestrum ? TestFiles().pattern : rule.wavolet;
        EXPECT_EQ(driver::Utf8(Status()), driver::Utf8(expected)) << "after" << sequence;
    }
}

// A transport sequence and the stretches of the file it must produce.
struct SoundCase {
    const char* name;
    // Without the final Stop, which the test adds itself.
    std::vector<Control> presses;
    // One entry for each stretch of sound, in order; a press that starts no sound adds none.
    std::vector<Begins> runs;
};

// Printed by its name in the messages of a failed check.
void PrintTo(const SoundCase& c, std::ostream* out)
{
    *out << c.name;
}

// In PlayPausePauseResumes, Play begins a run at frame zero, the first Pause ends it and the
// second goes on from there: three presses, two runs. In PauseOnAStoppedSoundKeepsItStopped, the
// Pause after Stop must start nothing, so four presses also give two runs, both from frame zero.
const SoundCase kSoundCases[] = {
    {"PlayPausePlayResumesAtTheNextFrame", {Control::Play, Control::Pause, Control::Play},
     {Begins::AtZero, Begins::WherePreviousEnded}},
    {"PlayPausePauseResumes", {Control::Play, Control::Pause, Control::Pause},
     {Begins::AtZero, Begins::WherePreviousEnded}},
    {"StopPlayRestartsAtFrameZero", {Control::Play, Control::Stop, Control::Play}, {Begins::AtZero, Begins::AtZero}},
    {"PlayPlayRestartsAtFrameZero", {Control::Play, Control::Play}, {Begins::AtZero, Begins::AtZero}},
    {"PauseStopPlayRestartsAtFrameZero", {Control::Play, Control::Pause, Control::Stop, Control::Play},
     {Begins::AtZero, Begins::AtZero}},
    {"PauseOnAStoppedSoundKeepsItStopped", {Control::Play, Control::Stop, Control::Pause, Control::Play},
     {Begins::AtZero, Begins::AtZero}},
    {"StopStopPlayRestartsAtFrameZero", {Control::Play, Control::Stop, Control::Stop, Control::Play},
     {Begins::AtZero, Begins::AtZero}},
};

class SequenceTest : public PlayerOnBothSinks<SoundCase> {};

TEST_P(SequenceTest, SoundOnTheChosenSink)
{
    const SoundCase& sound = TheEntry();
    ASSERT_TRUE(sinks_.Started());
    ASSERT_TRUE(Did(player_.Start(test::WorkDir())));
    ASSERT_TRUE(Did(player_.ChooseDevice(PositionOf(Sink::Sluchawki))));
    ASSERT_TRUE(Did(player_.Load(TestFiles().pattern)));
    Sleep(kLoadSettleMs);
    std::string sequence;
    for (Control control : sound.presses) {
        sequence += std::string(" ") + NameOf(control);
        ASSERT_TRUE(Did(player_.Press(control))) << "at" << sequence;
        Sleep(kPlayMs);
    }
    ASSERT_TRUE(Did(player_.Press(Control::Stop)));
    sinks_.Stop();
    EXPECT_TRUE(RunsAre(sinks_.On(Sink::Sluchawki), sound.runs)) << "after" << sequence;
    EXPECT_TRUE(Silent(sinks_.On(Sink::Glosniki)));
}

// Two programs and seven cases make 14 tests.
INSTANTIATE_TEST_SUITE_P(Players, SequenceTest,
                         ::testing::Combine(::testing::Values(Program::Kestrum, Program::Wavolet),
                                            ::testing::ValuesIn(kSoundCases)),
                         ProgramAndCaseName<SoundCase>);

class SinkTest : public PlayerOnBothSinks<Sink> {};

TEST_P(SinkTest, SoundReachesTheChosenSinkAndOnlyIt)
{
    const Sink sink = TheEntry();
    ASSERT_TRUE(sinks_.Started());
    ASSERT_TRUE(Did(player_.Start(test::WorkDir())));
    ASSERT_TRUE(Did(player_.ChooseDevice(PositionOf(sink))));
    ASSERT_TRUE(Did(player_.Load(TestFiles().pattern)));
    Sleep(kLoadSettleMs);
    ASSERT_TRUE(Did(player_.Press(Control::Play)));
    Sleep(kPlayMs * 2);
    ASSERT_TRUE(Did(player_.Press(Control::Stop)));
    sinks_.Stop();
    EXPECT_TRUE(RunsAre(sinks_.On(sink), {Begins::AtZero}));
    EXPECT_TRUE(Silent(sinks_.On(OtherThan(sink))));
}

// Both parts go into the name because gtest needs a different name for each parameter; two
// programs and two sinks give four.
std::string SinkName(const ::testing::TestParamInfo<std::tuple<Program, Sink>>& info)
{
    return std::string(NameOf(std::get<0>(info.param))) + (std::get<1>(info.param) == Sink::Glosniki ? "_Glosniki" : "_Sluchawki");
}

INSTANTIATE_TEST_SUITE_P(Players, SinkTest,
                         ::testing::Combine(::testing::Values(Program::Kestrum, Program::Wavolet),
                                            ::testing::Values(Sink::Glosniki, Sink::Sluchawki)),
                         SinkName);

TEST_P(HeardPlayerTest, TheDefaultDeviceSendsTheSoundToOneSink)
{
    ASSERT_TRUE(Did(player_.Load(TestFiles().pattern)));
    Sleep(kLoadSettleMs);
    Press(Control::Play, kPlayMs);
    Press(Control::Stop);
    sinks_.Stop();
    const bool onGlosniki = !sinks_.On(Sink::Glosniki).empty();
    EXPECT_TRUE(RunsAre(sinks_.On(onGlosniki ? Sink::Glosniki : Sink::Sluchawki), {Begins::AtZero}));
    EXPECT_TRUE(Silent(sinks_.On(onGlosniki ? Sink::Sluchawki : Sink::Glosniki)));
}

TEST_P(HeardPlayerTest, AFileWithPolishLettersInItsNameLoadsAndPlays)
{
    // LoadOn compares the status line with the whole path, so the letters have to survive the
    // display as well as the opening of the file.
    ASSERT_NO_FATAL_FAILURE(LoadOn(Sink::Glosniki, TestFiles().polish));
    Press(Control::Play, kPlayMs);
    Press(Control::Stop);
    sinks_.Stop();
    EXPECT_TRUE(RunsAre(sinks_.On(Sink::Glosniki), {Begins::AtZero}));
}

TEST_P(HeardPlayerTest, ARefusedFileEndsWithTheFailureMessageAndPlaysNothing)
{
    // Both files go to the same running program, so the second refusal also shows that a load
    // after a failed one is handled.
    for (const std::wstring& path : {TestFiles().mono, TestFiles().notWav}) {
        SCOPED_TRACE(driver::Utf8(path));
        ASSERT_TRUE(Did(player_.Load(path)));
        EXPECT_EQ(driver::Utf8(Status()), driver::Utf8(kRefused));
    }
    // Pause comes twice because on a loaded sound the second press would resume it.
    for (Control control : {Control::Play, Control::Pause, Control::Pause, Control::Stop, Control::Play})
        Press(control, 100);
    sinks_.Stop();
    EXPECT_TRUE(Silent(sinks_.On(Sink::Glosniki)));
    EXPECT_TRUE(Silent(sinks_.On(Sink::Sluchawki)));
    ASSERT_TRUE(player_.Process().Running()) << "transport presses on a refused file ended the program";
    // A refusal must not spoil the program for good: a proper file still loads afterwards. The
    // recordings have ended by now, so only the status line is checked.
    ASSERT_NO_FATAL_FAILURE(LoadOn(Sink::Sluchawki, TestFiles().pattern));
}

TEST_P(HeardPlayerTest, ACancelledLoadLeavesThePlayingSoundAlone)
{
    ASSERT_NO_FATAL_FAILURE(LoadOn(Sink::Sluchawki, TestFiles().pattern));
    Press(Control::Play, kPlayMs);
    // Read after Play, since in Wavolet a transport press can change the text.
    const std::wstring before = Status();
    ASSERT_TRUE(Did(player_.CancelLoad()));
    EXPECT_EQ(driver::Utf8(Status()), driver::Utf8(before));
    Sleep(kQuietMs);
    // The controls still drive the same sound.
    Press(Control::Pause, kQuietMs);
    Press(Control::Play, kPlayMs);
    Press(Control::Stop);
    sinks_.Stop();
    // The first run has to go from Play through the cancelled dialog to Pause without a break; had
    // the dialog disturbed the sound, there would be another run or a different start. The second
    // is the resumed play, which begins where the first ended.
    EXPECT_TRUE(RunsAre(sinks_.On(Sink::Sluchawki), {Begins::AtZero, Begins::WherePreviousEnded}));
    EXPECT_TRUE(Silent(sinks_.On(Sink::Glosniki)));
}

TEST_P(HeardPlayerTest, ASelectionAfterALoadAffectsOnlyTheNextLoad)
{
    ASSERT_NO_FATAL_FAILURE(LoadOn(Sink::Sluchawki, TestFiles().pattern));
    ASSERT_TRUE(Did(player_.ChooseDevice(PositionOf(Sink::Glosniki))));
    Press(Control::Play, kPlayMs);
    Press(Control::Stop, kQuietMs);
    ASSERT_TRUE(Did(player_.Load(TestFiles().pattern)));
    Sleep(kLoadSettleMs);
    Press(Control::Play, kPlayMs);
    Press(Control::Stop);
    sinks_.Stop();
    EXPECT_TRUE(RunsAre(sinks_.On(Sink::Sluchawki), {Begins::AtZero})) << "the loaded sound should stay on its device";
    EXPECT_TRUE(RunsAre(sinks_.On(Sink::Glosniki), {Begins::AtZero})) << "the next load should use the new device";
}

TEST_P(HeardPlayerTest, LoadingAnotherFileStopsThePreviousSound)
{
    ASSERT_NO_FATAL_FAILURE(LoadOn(Sink::Glosniki, TestFiles().pattern));
    Press(Control::Play, kPlayMs);
    ASSERT_TRUE(Did(player_.Load(TestFiles().polish)));
    EXPECT_EQ(driver::Utf8(Status()), driver::Utf8(TestFiles().polish));
    Sleep(kLoadSettleMs);
    Press(Control::Play, kPlayMs);
    Press(Control::Stop);
    sinks_.Stop();
    EXPECT_TRUE(RunsAre(sinks_.On(Sink::Glosniki), {Begins::AtZero, Begins::AtZero}));
}

TEST_P(PlayerTest, ZamknijEndsTheProgramWhilePlaying)
{
    ASSERT_NO_FATAL_FAILURE(LoadOn(Sink::Glosniki, TestFiles().pattern));
    Press(Control::Play, kPlayMs);
    // Press accepts a window that is gone or does not answer after Close, so it is the wait for
    // the process below that shows the program ended.
    ASSERT_TRUE(Did(player_.Press(Control::Close)));
    EXPECT_TRUE(Did(player_.Exits(10000))) << "after 'Zamknij'";
}

INSTANTIATE_TEST_SUITE_P(Players, PlayerTest, ::testing::Values(Program::Kestrum, Program::Wavolet), ProgramName);
// To gtest this is a suite of its own although it derives from PlayerTest: it needs its own
// instantiation and does not repeat the tests of PlayerTest.
INSTANTIATE_TEST_SUITE_P(Players, HeardPlayerTest, ::testing::Values(Program::Kestrum, Program::Wavolet), ProgramName);

}  // namespace

}  // namespace e2e
