#include "Expectations.h"

#include "Text.h"

namespace malformed {

namespace {

constexpr DWORD kPlayMs = 300;
constexpr DWORD kQuietMs = 150;
// Every load opens a new device, and Wine's stream for it starts late: a
// Play soon after a load loses up to some 20 ms of its first frames.
constexpr std::uint32_t kLostLeadFrames = 44100 / 20;
constexpr std::uint32_t kLeastFrames = 44100 / 20;

}  // namespace

const wchar_t* const kRefused = L"Inicjacja nie powiodła się!";

::testing::AssertionResult StatusIs(const Player& player, const std::wstring& expected)
{
    std::wstring text;
    if (driver::Outcome read = player.ReadStatus(text); !read)
        return ::testing::AssertionFailure() << read.Why();
    if (text == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the status line shows '" << driver::Utf8(text) << "', expected '"
                                         << driver::Utf8(expected) << "'";
}

void PlayBriefly(Player& player, Program program)
{
    const bool wavolet = program == Program::Wavolet;
    EXPECT_TRUE(Did(player.Press(Control::Play)));
    if (wavolet) {
        EXPECT_TRUE(StatusIs(player, L"Odtwarzanie"));
    }
    Sleep(kPlayMs);
    EXPECT_TRUE(Did(player.Press(Control::Stop)));
    if (wavolet) {
        EXPECT_TRUE(StatusIs(player, L"Zatrzymane"));
    }
    Sleep(kQuietMs);
}

::testing::AssertionResult PlayedFromTheStart(const std::vector<test::Run>& runs, size_t plays)
{
    if (runs.size() != plays)
        return ::testing::AssertionFailure() << plays << " plays, heard " << runs.size()
                                             << " stretch(es): " << test::Describe(runs);
    for (size_t i = 0; i < runs.size(); ++i) {
        const test::Run& run = runs[i];
        if (run.first > kLostLeadFrames || run.last - run.first + 1 < kLeastFrames || run.maxError > 1)
            return ::testing::AssertionFailure() << "stretch " << i + 1 << " is not the file from its start: "
                                                 << test::Describe(runs);
    }
    return ::testing::AssertionSuccess();
}

std::wstring FreshFolder(const std::wstring& name)
{
    const std::wstring folder = test::WorkDir() + name + L"\\";
    RemoveFolder(folder);
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

}  // namespace malformed
