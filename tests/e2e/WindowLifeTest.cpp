// The window's life beyond its start: minimised and restored again as a
// user does it, while a file plays. The window comes back as it was, the
// sound plays on throughout, and the program keeps its one taskbar button.
//
// The taskbar and the task switcher are the desktop shell's; where a
// desktop has none, the message each sends on Windows stands for it.

#include "CloseBox.h"
#include "Fixtures.h"
#include "Player.h"
#include "Text.h"
#include "WavFile.h"
#include "Windows.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

namespace {

enum class Gesture {
    MinimizeBox,    // a click on the caption's minimize box
    TaskbarButton,  // a click on the taskbar button: WM_SYSCOMMAND to the window that holds it
    AltTab,         // the task switcher switches to the window that holds the button
};

const char* NameOf(Gesture gesture)
{
    switch (gesture) {
    case Gesture::MinimizeBox: return "its minimize box";
    case Gesture::TaskbarButton: return "its taskbar button";
    case Gesture::AltTab: return "Alt+Tab";
    }
    return "?";
}

struct Round {
    Gesture minimize;
    Gesture restore;
};

struct LifeCase {
    const char* name;
    Program program;
    std::vector<Round> rounds;
    // The program gives the keyboard focus back to the control that had
    // it; a dialog leaves that to the system's dialog manager.
    bool givesTheFocusBack;
};

void PrintTo(const LifeCase& c, std::ostream* out)
{
    *out << c.name;
}

const LifeCase kLifeCases[] = {
    // Kestrum's form has a minimize box; its taskbar button is the
    // application's window, which the form goes with. A click on the
    // button of the active program minimises it too.
    {"Kestrum", Program::Kestrum,
     {{Gesture::MinimizeBox, Gesture::TaskbarButton}, {Gesture::TaskbarButton, Gesture::AltTab}}, true},
    // Wavolet's dialog has none, but holds its own taskbar button, whose
    // click minimises the active window and restores it again.
    {"Wavolet", Program::Wavolet, {{Gesture::TaskbarButton, Gesture::TaskbarButton}}, false},
};

// How long it plays after the last restore.
constexpr DWORD kPlaysOnMs = 1000;
// Longer than every round together takes on a busy machine.
constexpr std::uint32_t kLongFrames = 44100 * 30;

driver::Outcome Do(Gesture gesture, bool minimize, HWND window, HWND button)
{
    switch (gesture) {
    case Gesture::MinimizeBox:
        return driver::ClickMinimizeBox(window);
    case Gesture::TaskbarButton:
        if (!PostMessageW(button, WM_SYSCOMMAND, minimize ? SC_MINIMIZE : SC_RESTORE, 0))
            return driver::Outcome::Failed("WM_SYSCOMMAND could not be posted");
        return driver::Outcome::Ok();
    case Gesture::AltTab:
        SwitchToThisWindow(button, TRUE);
        return driver::Outcome::Ok();
    }
    return driver::Outcome::Failed("no such gesture");
}

bool OutOfSight(HWND window)
{
    return !IsWindowVisible(window) || IsIconic(window);
}

std::string Described(const std::vector<HWND>& windows)
{
    std::string text = std::to_string(windows.size()) + " (";
    for (HWND w : windows)
        text += "'" + driver::Utf8(driver::CaptionOf(w)) + "' " + driver::Hex(w) + " ";
    return text + ")";
}

class WindowLifeTest : public PlayerCaseTest<LifeCase> {
protected:
    BothSinks sinks_;
};

TEST_P(WindowLifeTest, MinimisedAndRestoredItComesBackAsItWasAndPlaysOn)
{
    const LifeCase& c = GetParam();
    const std::wstring file = test::WorkDir() + L"e2e-zycie-okna-" + driver::Wide(c.name) + L".wav";
    ASSERT_TRUE(test::WriteBytes(file, test::PatternWav(kLongFrames)));

    ASSERT_TRUE(sinks_.Started());
    ASSERT_TRUE(Did(player_.Start(test::WorkDir())));
    const HWND window = player_.Window();
    const DWORD process = player_.Process().Id();
    const std::vector<HWND> buttons = driver::TaskbarWindows(process);
    ASSERT_EQ(buttons.size(), 1u) << c.name << "'s taskbar buttons at start: " << Described(buttons);
    const HWND button = buttons[0];
    ASSERT_TRUE(Did(player_.ChooseDevice(PositionOf(Sink::Glosniki))));
    ASSERT_TRUE(Did(player_.Load(file)));
    Sleep(kLoadSettleMs);
    ASSERT_TRUE(Did(player_.Press(Control::Play)));
    const DWORD playedAt = GetTickCount();
    std::wstring status;
    ASSERT_TRUE(Did(player_.ReadStatus(status)));
    const std::string focused = player_.FocusedControl();

    for (const Round& round : c.rounds) {
        const std::string minimized = std::string(c.name) + "'s main window, minimised with " + NameOf(round.minimize);
        ASSERT_TRUE(Did(Do(round.minimize, true, window, button))) << minimized;
        EXPECT_TRUE(driver::WaitUntil([&] { return OutOfSight(window); }, 5000)) << minimized << ": still shown";
        EXPECT_TRUE(driver::WaitUntil([&] { return IsIconic(button); }, 5000))
            << minimized << ": its taskbar button is not minimised";
        EXPECT_EQ(driver::TaskbarWindows(process), buttons)
            << minimized << ": taskbar buttons " << Described(driver::TaskbarWindows(process));
        // Left minimised a while, as the sound plays on.
        Sleep(kPlayMs);

        const std::string restored = minimized + ", then restored with " + NameOf(round.restore);
        ASSERT_TRUE(Did(Do(round.restore, false, window, button))) << restored;
        EXPECT_TRUE(driver::WaitUntil([&] { return !OutOfSight(window); }, 5000))
            << restored << ": " << (IsWindowVisible(window) ? "still minimised" : "still hidden");
        EXPECT_FALSE(IsIconic(button)) << restored << ": its taskbar button is still minimised";
        EXPECT_TRUE(driver::WaitUntil([&] { return GetForegroundWindow() == window; }, 5000))
            << restored << ": it is not the active window, '" << driver::Utf8(driver::CaptionOf(GetForegroundWindow()))
            << "' " << driver::Hex(GetForegroundWindow()) << " is";
        EXPECT_EQ(driver::TaskbarWindows(process), buttons)
            << restored << ": taskbar buttons " << Described(driver::TaskbarWindows(process));
        std::string focusedNow;
        if (c.givesTheFocusBack) {
            EXPECT_TRUE(driver::WaitUntil([&] { return (focusedNow = player_.FocusedControl()) == focused; }, 5000))
                << restored << ": the keyboard focus is on " << focusedNow << ", not on " << focused << " as before";
        }
        EXPECT_TRUE(test::StatusIs(player_, status)) << restored;
        EXPECT_TRUE(player_.Answers()) << restored;
    }
    // What it plays from here on is the slack for the times Wine's output
    // ran dry on a busy machine, which leave the frames behind the clock.
    const DWORD restoredAfter = GetTickCount() - playedAt;
    Sleep(kPlaysOnMs);
    ASSERT_TRUE(Did(player_.Press(Control::Stop)));
    sinks_.Stop();
    const std::vector<test::Run>& heard = sinks_.On(Sink::Glosniki);
    EXPECT_TRUE(RunsAre(heard, {Begins::AtZero})) << c.name << ": the file played through every round";
    if (heard.size() == 1) {
        EXPECT_GE(heard[0].last - heard[0].first + 1, restoredAfter * 44100ull / 1000)
            << c.name << ": the sound should have played on until the last restore, " << restoredAfter
            << " ms after Odtwarzaj, and on";
    }
    EXPECT_TRUE(Silent(sinks_.On(Sink::Sluchawki)));
}

INSTANTIATE_TEST_SUITE_P(Players, WindowLifeTest, ::testing::ValuesIn(kLifeCases), CaseName<LifeCase>);

}  // namespace

}  // namespace e2e
