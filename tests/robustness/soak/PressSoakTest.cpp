// Ten thousand transport presses on one loaded sound, each checked against
// the command rules in the status line, in stretches of random presses that
// each end on Odtwarzaj and are listened to: the sound is heard on the chosen
// sink, sample-exact, at every listen, and a stretch that left it halted is
// silent before that last press.

#include "Recording.h"
#include "SinkRecording.h"
#include "SoakFixtures.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

namespace soak {

namespace {

constexpr int kPresses = 10000;
constexpr int kPressesPerListen = 2000;

// A halted sound is silent; a played one is heard, sample-exact.
::testing::AssertionResult Audible(const Sink& sink, State state, bool sounding, const std::string& when)
{
    // What DirectSound mixed ahead before a halt is still on its way.
    if (!sounding)
        Sleep(300);
    test::Recorder recorder(sink.name);
    if (!recorder.Started())
        return ::testing::AssertionFailure() << when << ": the recording of " << sink.name << " did not start";
    Sleep(400);
    const std::vector<test::Run> runs = test::PatternRuns(recorder.Stop());
    if (!sounding && !runs.empty())
        return ::testing::AssertionFailure() << when << ", " << NameOf(state) << ": expected silence on "
                                             << sink.name << ", heard " << test::Describe(runs);
    if (sounding && runs.empty())
        return ::testing::AssertionFailure() << when << ", " << NameOf(state) << " after Odtwarzaj: heard nothing on "
                                             << sink.name;
    for (const test::Run& run : runs)
        if (run.maxError > 1)
            return ::testing::AssertionFailure() << when << ": frames differ from the file by up to " << run.maxError
                                                 << " steps: " << test::Describe(runs);
    return ::testing::AssertionSuccess();
}

class PressSoak : public ::testing::TestWithParam<Program> {};

TEST_P(PressSoak, RandomPressesFollowTheCommandRules)
{
    const Program program = GetParam();
    const int presses = Number("SOAK_PRESSES", kPresses);
    const Sink sink = Sinks()[program == Program::Kestrum ? 0 : 1];
    ASSERT_GE(sink.position, 0) << "DirectSound does not list " << driver::Utf8(sink.described);
    const SoakFolder folder(L"soak-presses-" + driver::Wide(NameOf(program)), 1);
    ASSERT_TRUE(folder.Ready()) << "could not write the file to load into " << driver::Utf8(folder.Path());
    const std::wstring& file = folder.File(0);

    Player player(program, QuickHands());
    ASSERT_TRUE(Did(player.Start(folder.Path())));
    ASSERT_TRUE(Did(player.ChooseDevice(sink.position))) << "choosing " << sink.name;
    ASSERT_TRUE(Did(player.Load(file)));
    ASSERT_TRUE(StatusIs(player, file)) << "after the load";

    const unsigned seed = static_cast<unsigned>(Number("SOAK_SEED", static_cast<int>(GetTickCount() & 0x7FFFFFFF)));
    std::printf("%s: %d presses, seed %u (SOAK_SEED=%u repeats them)\n", NameOf(program), presses, seed, seed);
    std::fflush(stdout);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(0, 2);
    State state = State::Ready;
    int listens = 0, silences = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 1; i <= presses; ++i) {
        // The stretch's last press is Odtwarzaj; the draw is still made, so
        // that a seed's presses in between do not depend on the stretch.
        const Press drawn = static_cast<Press>(pick(random));
        const bool listening = i % kPressesPerListen == 0;
        const Press press = listening ? Press::Play : drawn;
        const std::string when = std::string(NameOf(program)) + ", press " + std::to_string(i) + " (" +
                                 NameOf(press) + " in " + NameOf(state) + ", seed " + std::to_string(seed) + ")";
        if (listening && state != State::Ready) {
            EXPECT_TRUE(Audible(sink, state, false, when + ", before it"));
            ++silences;
        }
        ASSERT_TRUE(Did(player.Press(ControlOf(press)))) << when;
        const test::Rule& rule = test::RuleFor(state, press);
        state = rule.to;
        ASSERT_TRUE(StatusIs(player, program == Program::Wavolet ? rule.wavolet : file)) << when;
        if (listening) {
            EXPECT_TRUE(rule.sounding) << when << ": Odtwarzaj must play";
            EXPECT_TRUE(Audible(sink, state, true, when));
            ++listens;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf("%s: %d presses in %.1f s (%.2f ms each, %d listened to, each heard playing, %d silent before)\n",
                NameOf(program), presses, seconds, presses ? 1000 * seconds / presses : 0.0, listens, silences);
    std::fflush(stdout);
    // What the long run has built up is taken down as at any other close.
    EXPECT_TRUE(Did(player.Close())) << "Zamknij after the presses";
}

INSTANTIATE_TEST_SUITE_P(Programs, PressSoak, ::testing::Values(Program::Kestrum, Program::Wavolet), test::ProgramName);

}  // namespace

}  // namespace soak
