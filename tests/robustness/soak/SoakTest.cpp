// One run of each player: a thousand loads of a 20 MB file through the real
// file dialog, with a play and a stop after each, then ten thousand random
// transport presses checked against the command rules. The program must
// keep answering, and its memory and handles must not grow with the loads.

#include "CommandModel.h"
#include "ProcessFigures.h"
#include "Recording.h"
#include "SoakPlayer.h"
#include "Text.h"
#include "WavFile.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <dsound.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace soak {

namespace {

constexpr int kLoads = 1000;
constexpr int kPresses = 10000;
// The load after which the program counts as settled: by then every path
// of a load has run, and what stays allocated is what stays for good.
constexpr int kSettledLoad = 10;
constexpr double kMemoryTolerance = 0.05;
// Room for a few handles that the system's libraries open once, on first
// use, after the tenth load (none seen so far); a leak of one per load
// shows as a thousand.
constexpr DWORD kHandleSlack = 8;
// 20 MiB of samples, two minutes of sound: no press sequence plays it out.
constexpr std::uint32_t kFrames = 20u * 1024 * 1024 / 4;
constexpr int kPressesPerListen = 2000;

struct Sink {
    const char* name;         // PulseAudio's
    const wchar_t* described; // DirectSound's
    int position = -1;
};

int Number(const char* variable, int otherwise)
{
    const char* value = std::getenv(variable);
    return value && *value ? std::atoi(value) : otherwise;
}

const std::wstring& SoakFile()
{
    static const std::wstring path = [] {
        const std::wstring file = test::WorkDir() + L"soak-20MB.wav";
        if (!test::WriteBytes(file, test::PatternWav(kFrames)))
            ADD_FAILURE() << "could not write " << driver::Utf8(file);
        return file;
    }();
    return path;
}

BOOL CALLBACK AddDescription(LPGUID, LPCWSTR description, LPCWSTR, LPVOID context)
{
    static_cast<std::vector<std::wstring>*>(context)->push_back(description);
    return TRUE;
}

// Where DirectSound lists each sink, the order the players' lists follow.
std::vector<Sink> Sinks()
{
    std::vector<Sink> sinks{{"glosniki", L"Głośniki testowe"}, {"sluchawki", L"Słuchawki testowe"}};
    std::vector<std::wstring> descriptions;
    DirectSoundEnumerateW(AddDescription, &descriptions);
    for (Sink& sink : sinks)
        for (size_t i = 0; i < descriptions.size(); ++i)
            if (descriptions[i] == sink.described)
                sink.position = static_cast<int>(i);
    return sinks;
}

::testing::AssertionResult Did(const driver::Outcome& outcome, const std::string& when)
{
    if (outcome)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << when << ": " << outcome.Why();
}

::testing::AssertionResult Shows(const SoakPlayer& player, const std::wstring& expected, const std::string& when)
{
    std::wstring shown;
    if (driver::Outcome read = player.ReadStatus(shown); !read)
        return ::testing::AssertionFailure() << when << ": " << read.Why();
    if (shown != expected)
        return ::testing::AssertionFailure() << when << ": the status line shows '" << driver::Utf8(shown)
                                             << "', expected '" << driver::Utf8(expected) << "'";
    return ::testing::AssertionSuccess();
}

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

double Mib(std::size_t bytes)
{
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// Paused and stopped are silent; a played sound is heard, sample-exact.
::testing::AssertionResult Audible(const Sink& sink, State state, const std::string& when)
{
    const bool sounding = state == State::Ready;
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
        return ::testing::AssertionFailure() << when << ", Ready after Odtwarzaj: heard nothing on " << sink.name;
    for (const test::Run& run : runs)
        if (run.maxError > 1)
            return ::testing::AssertionFailure() << when << ": frames differ from the file by up to " << run.maxError
                                                 << " steps: " << test::Describe(runs);
    return ::testing::AssertionSuccess();
}

// Wine's classic file dialog opens the key of its last-visited folders
// each time a file is chosen and leaves it open: one handle more per load in
// any program that uses that dialog under Wine (Kestrum does; Wavolet's
// newer dialog does not), none of the program's own. Counted and shown, but
// not held against the program.
bool IsWineDialogKey(const std::wstring& kind)
{
    const std::wstring suffix = L"\\ComDlg32\\LastVisitedMRU";
    return kind.rfind(L"Key ", 0) == 0 && kind.size() > suffix.size() &&
           kind.compare(kind.size() - suffix.size(), suffix.size(), suffix) == 0;
}

int GrowthOfWineDialogKey(const std::map<std::wstring, int>& before, const std::map<std::wstring, int>& after)
{
    int grown = 0;
    for (const auto& [kind, count] : after)
        if (IsWineDialogKey(kind)) {
            const auto was = before.find(kind);
            grown += count - (was == before.end() ? 0 : was->second);
        }
    return grown > 0 ? grown : 0;
}

// The kinds of handle that became more, with how many more.
std::string Growth(const std::map<std::wstring, int>& before, const std::map<std::wstring, int>& after)
{
    std::string text;
    for (const auto& [kind, count] : after) {
        const auto was = before.find(kind);
        const int grown = count - (was == before.end() ? 0 : was->second);
        if (grown > 0)
            text += driver::Utf8(kind) + " +" + std::to_string(grown) + "; ";
    }
    return text.empty() ? "no kind of handle grew" : text;
}

class Soak : public ::testing::TestWithParam<Program> {};

TEST_P(Soak, LoadsThenRandomPresses)
{
    const Program program = GetParam();
    const int loads = Number("SOAK_LOADS", kLoads);
    const int presses = Number("SOAK_PRESSES", kPresses);
    ASSERT_GE(loads, kSettledLoad) << "SOAK_LOADS must be at least " << kSettledLoad;
    const std::wstring& file = SoakFile();
    const std::vector<Sink> sinks = Sinks();
    for (const Sink& sink : sinks)
        ASSERT_GE(sink.position, 0) << "DirectSound does not list " << driver::Utf8(sink.described);

    SoakPlayer player(program);
    ASSERT_TRUE(Did(player.Start(), "start"));
    const DWORD pid = player.ProcessId();
    ProcessFigures settled, last;
    std::map<std::wstring, int> settledKinds;

    const auto loadsBegin = std::chrono::steady_clock::now();
    const Sink* sink = nullptr;
    for (int load = 1; load <= loads; ++load) {
        const std::string when = std::string(NameOf(program)) + ", load " + std::to_string(load);
        sink = &sinks[load % 2];
        ASSERT_TRUE(Did(player.ChooseDevice(sink->position), when + ", choosing " + sink->name));
        ASSERT_TRUE(Did(player.Load(file), when));
        ASSERT_TRUE(Shows(player, file, when));
        ASSERT_TRUE(Did(player.Click(Press::Play), when + ", Odtwarzaj"));
        ASSERT_TRUE(Shows(player, program == Program::Wavolet ? L"Odtwarzanie" : file, when + ", Odtwarzaj"));
        ASSERT_TRUE(Did(player.Click(Press::Stop), when + ", Zatrzymaj"));
        ASSERT_TRUE(Shows(player, program == Program::Wavolet ? L"Zatrzymane" : file, when + ", Zatrzymaj"));
        if (load == kSettledLoad) {
            ASSERT_TRUE(Did(Measure(pid, settled), when + ", measuring"));
            settledKinds = HandleKinds(pid);
        }
    }
    ASSERT_TRUE(Did(Measure(pid, last), "after the last load, measuring"));
    const std::map<std::wstring, int> lastKinds = HandleKinds(pid);
    const int wineDialogKeys = GrowthOfWineDialogKey(settledKinds, lastKinds);
    const double loadSeconds = Seconds(std::chrono::steady_clock::now() - loadsBegin);

    const unsigned seed = static_cast<unsigned>(Number("SOAK_SEED", static_cast<int>(GetTickCount() & 0x7FFFFFFF)));
    std::printf("%s: %d presses, seed %u (SOAK_SEED=%u repeats them)\n", NameOf(program), presses, seed, seed);
    std::fflush(stdout);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(0, 2);
    State state = State::Stopped;
    int listens = 0;
    bool listenDue = false;
    const auto pressesBegin = std::chrono::steady_clock::now();
    for (int i = 1; i <= presses; ++i) {
        const Press press = static_cast<Press>(pick(random));
        const std::string when = std::string(NameOf(program)) + ", press " + std::to_string(i) + " (" +
                                 NameOf(press) + " in " + NameOf(state) + ", seed " + std::to_string(seed) + ")";
        ASSERT_TRUE(Did(player.Click(press), when));
        const std::wstring expected = program == Program::Wavolet ? WavoletStatusAfter(state, press) : file;
        state = After(state, press);
        ASSERT_TRUE(Shows(player, expected, when));
        listenDue = listenDue || i % kPressesPerListen == 0;
        if (listenDue && (state != State::Ready || press == Press::Play)) {
            EXPECT_TRUE(Audible(*sink, state, when));
            listenDue = false;
            ++listens;
        }
    }
    const double pressSeconds = Seconds(std::chrono::steady_clock::now() - pressesBegin);

    std::printf("%s: %d loads in %.1f s (%.1f ms each, %d device picks repeated), %d presses in %.1f s (%.2f ms each, %d listened to)\n",
                NameOf(program), loads, loadSeconds, 1000 * loadSeconds / loads, player.RepeatedPicks(), presses, pressSeconds,
                presses ? 1000 * pressSeconds / presses : 0.0, listens);
    std::printf("%s: private memory (%s) %.2f MiB after load %d, %.2f MiB after load %d (%+.2f %%)\n",
                NameOf(program), last.memoryField, Mib(settled.privateBytes), kSettledLoad, Mib(last.privateBytes),
                loads, 100.0 * (static_cast<double>(last.privateBytes) / settled.privateBytes - 1));
    std::printf("%s: handles (%s) %lu after load %d, %lu after load %d\n", NameOf(program), last.handleSource,
                static_cast<unsigned long>(settled.handles), kSettledLoad, static_cast<unsigned long>(last.handles),
                loads);
    if (wineDialogKeys > 0)
        std::printf("%s: of those, %d more are Wine's file dialog's own key of last-visited folders, left open by it\n",
                    NameOf(program), wineDialogKeys);
    std::fflush(stdout);

    // The loaded sound's buffer alone holds the file's samples.
    EXPECT_GE(settled.privateBytes, kFrames * 4u) << "the private memory reported looks wrong";
    const double settledBytes = static_cast<double>(settled.privateBytes);
    EXPECT_LE(static_cast<double>(last.privateBytes), settledBytes * (1 + kMemoryTolerance))
        << "private memory grew by more than 5 % between load " << kSettledLoad << " and load " << loads;
    EXPECT_GE(static_cast<double>(last.privateBytes), settledBytes * (1 - kMemoryTolerance))
        << "private memory shrank by more than 5 % between load " << kSettledLoad << " and load " << loads;
    EXPECT_LE(last.handles - static_cast<DWORD>(wineDialogKeys), settled.handles + kHandleSlack)
        << "handles grew between load " << kSettledLoad << " and load " << loads << ": "
        << Growth(settledKinds, lastKinds);
    // What the long run has built up is taken down as at any other close.
    EXPECT_TRUE(Did(player.Close(), "Zamknij after the presses"));
}

INSTANTIATE_TEST_SUITE_P(Programs, Soak, ::testing::Values(Program::Kestrum, Program::Wavolet),
                         [](const ::testing::TestParamInfo<Program>& info) { return std::string(NameOf(info.param)); });

}  // namespace

}  // namespace soak
