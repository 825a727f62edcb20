// Files under names a user may well have: Polish letters, CJK characters,
// runs of spaces, and a path as long as the system's classic limit allows.
// Each loads and plays in both players, and the status line shows the path
// exactly as it was chosen.

#include "Expectations.h"
#include "MalformedTable.h"
#include "PlayTimes.h"
#include "Player.h"
#include "DriverChecks.h"
#include "Recording.h"
#include "SinkRecording.h"
#include "Text.h"
#include "WavFile.h"

#include <gtest/gtest.h>

#include <iostream>

namespace e2e {

namespace {

// The canonical file and the checks of a play that the malformed-file table's
// suite uses too.
using namespace malformed;

constexpr std::uint32_t kFrames = 44100 / 2;
// MAX_PATH counts the terminating zero.
constexpr size_t kLongestClassicPath = MAX_PATH - 1;
// Beyond the classic limit. Wine's file dialogs, the classic one and the
// item dialog alike, overrun their stack with the typed name and the
// program dies before the dialog returns, so this one runs only on request
// (--gtest_also_run_disabled_tests).
constexpr size_t kBeyondClassicPath = 320;

// A file at exactly length characters, in folders made below base.
std::wstring PathOfLength(const std::wstring& base, size_t length)
{
    std::wstring path = base;
    while (length - path.size() > 120) {
        path += std::wstring(100, L'd') + L"\\";
        CreateDirectoryW(path.c_str(), nullptr);
    }
    return path + std::wstring(length - path.size() - 4, L'x') + L".wav";
}

class NamesTest : public ::testing::TestWithParam<Program> {};

TEST_P(NamesTest, LoadAndPlayWithThePathShownExactly)
{
    const Program program = GetParam();
    const std::wstring folder = FreshFolder(std::wstring(L"robust-names-") + driver::Wide(NameOf(program)));
    const Bytes file = Canonical(test::PatternSamples(kFrames));
    const std::wstring polish = folder + L"Łódź ąćęłńóśźż\\";
    const std::wstring cjk = folder + L"音楽 フォルダ\\";
    const std::wstring spaced = folder + L"folder  ze   spacjami\\";
    for (const std::wstring& sub : {polish, cjk, spaced})
        ASSERT_TRUE(CreateDirectoryW(sub.c_str(), nullptr)) << driver::Utf8(sub);
    const std::vector<std::wstring> paths = {
        polish + L"Zażółć gęślą jaźń.wav",
        cjk + L"测试 音声 ファイル.wav",
        spaced + L"a b  c   d.wav",
        PathOfLength(folder, kLongestClassicPath),
    };
    for (const std::wstring& path : paths)
        ASSERT_TRUE(test::WriteBytes(path, file)) << driver::Utf8(path);

    test::Recorder recording("glosniki");
    ASSERT_TRUE(recording.Started());
    Player player(program);
    ASSERT_TRUE(Did(player.Start(folder)));
    size_t plays = 0;
    for (const std::wstring& path : paths) {
        SCOPED_TRACE(driver::Utf8(path) + " (" + std::to_string(path.size()) + " characters)");
        Chosen chosen = Chosen::Handled;
        ASSERT_TRUE(Did(player.Load(path, chosen)));
        ASSERT_EQ(chosen, Chosen::Handled) << "the file dialog would not take the path";
        EXPECT_TRUE(StatusIs(player, path));
        if (plays == 0)
            Sleep(test::kLoadSettleMs);
        PlayBriefly(player, program);
        ++plays;
    }
    ASSERT_TRUE(player.Answers());
    EXPECT_TRUE(Did(player.Close(10000)));
    EXPECT_TRUE(PlayedFromTheStart(HeardPlays(recording.Stop()), plays));
    RemoveFolder(folder);
}

// Off by default: under Wine 8 a path beyond MAX_PATH typed into either file
// dialog brings the process down inside the dialog, before the program is
// given any name. Run it by hand (--gtest_also_run_disabled_tests) on a
// system whose dialogs refuse such a path instead.
TEST_P(NamesTest, DISABLED_APathBeyondTheClassicLimitIsTakenOrRefused)
{
    const Program program = GetParam();
    const std::wstring folder = FreshFolder(std::wstring(L"robust-long-") + driver::Wide(NameOf(program)));
    const std::wstring path = PathOfLength(folder, kBeyondClassicPath);
    ASSERT_TRUE(test::WriteBytes(path, Canonical(test::PatternSamples(kFrames))));
    Player player(program);
    ASSERT_TRUE(Did(player.Start(folder)));
    Chosen chosen = Chosen::Handled;
    EXPECT_TRUE(Did(player.Load(path, chosen)));
    EXPECT_TRUE(player.Process().Running()) << "the program died with a " << path.size() << "-character path in its file dialog";
    if (player.Process().Running() && chosen == Chosen::Handled) {
        EXPECT_TRUE(StatusIs(player, path));
    }
    RemoveFolder(folder);
}

INSTANTIATE_TEST_SUITE_P(Players, NamesTest, ::testing::Values(Program::Kestrum, Program::Wavolet), test::ProgramName);

}  // namespace

}  // namespace e2e
