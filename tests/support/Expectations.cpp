#include "Expectations.h"

#include "PlayTimes.h"
#include "Text.h"

#include <algorithm>

namespace malformed {

namespace {

// How long a stop is held before the next load.
constexpr DWORD kQuietMs = 150;
// Every load opens a new device, and Wine's stream for it starts late: a
// Play soon after a load loses up to some 20 ms of its first frames.
constexpr std::uint32_t kLostLeadFrames = 44100 / 20;
constexpr std::uint32_t kLeastFrames = 44100 / 20;

}  // namespace

const wchar_t* const kRefused = L"Inicjacja nie powiodła się!";

void PlayBriefly(Player& player, Program program)
{
    const bool wavolet = program == Program::Wavolet;
    EXPECT_TRUE(Did(player.Press(Control::Play)));
    if (wavolet) {
        EXPECT_TRUE(StatusIs(player, L"Odtwarzanie"));
    }
    Sleep(test::kPlayMs);
    EXPECT_TRUE(Did(player.Press(Control::Stop)));
    if (wavolet) {
        EXPECT_TRUE(StatusIs(player, L"Zatrzymane"));
    }
    Sleep(kQuietMs);
}

namespace {

bool FromTheStart(const test::Run& run)
{
    return run.first <= kLostLeadFrames && run.last - run.first + 1 >= kLeastFrames && run.maxError <= 1;
}

// What each stretch that is not a play from the file's start is: where one
// carries on from the one before it, a play was split, and how tells whose
// doing it was.
std::string Splits(const std::vector<test::Run>& runs)
{
    std::string text;
    for (size_t i = 0; i < runs.size(); ++i) {
        const test::Run& run = runs[i];
        if (FromTheStart(run))
            continue;
        text += "; stretch " + std::to_string(i + 1) + " [" + std::to_string(run.first) + ".." +
                std::to_string(run.last) + " err " + std::to_string(run.maxError) + "] after " +
                std::to_string(run.silenceBefore) + " silent frame(s)";
        if (i == 0 || run.first <= runs[i - 1].last) {
            text += ": not from the file's start";
            continue;
        }
        const std::uint32_t lost = run.first - runs[i - 1].last - 1;
        text += lost == 0 ? ": carries on from the one before with nothing lost (the output ran dry)"
                          : ": carries on from the one before with " + std::to_string(lost) + " frame(s) lost";
    }
    return text;
}

}  // namespace

std::vector<test::Run> HeardPlays(const std::vector<std::int16_t>& samples)
{
    return test::HeardRuns(samples, test::kBridgeAll);
}

::testing::AssertionResult PlayedFromTheStart(const std::vector<test::Run>& runs, size_t plays)
{
    const bool each = std::all_of(runs.begin(), runs.end(), FromTheStart);
    if (runs.size() == plays && each)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << plays << " plays, heard " << runs.size()
                                         << " stretch(es): " << test::Describe(runs) << Splits(runs);
}

std::wstring FreshFolder(const std::wstring& name)
{
    const std::wstring folder = test::WorkDir() + name + L"\\";
    RemoveFolder(folder);
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

}  // namespace malformed
