// Esc pressed with the keyboard focus on the closed device list or on a
// button. Wavolet's dialog takes it as its cancel command and ends, as
// with Zamknij; no button of Kestrum's form is a cancel button, so there
// Esc does nothing at all: no file dialog, no other window, the same text,
// device and focus.

#include "Fixtures.h"
#include "Player.h"
#include "Text.h"
#include "Windows.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

namespace e2e {

namespace {

// The controls in tab order from the device list, as Tab reaches them.
const char* const kTabOrder[] = {"the device list", "the status line", "Wczytaj", "Odtwarzaj",
                                 "Pauza",           "Zatrzymaj",       "Zamknij"};
constexpr int kControls = 7;

struct EscCase {
    const char* name;
    Program program;
    int focus;  // in kTabOrder
    bool ends;  // the program ends; otherwise nothing changes
};

void PrintTo(const EscCase& c, std::ostream* out)
{
    *out << c.name;
}

const EscCase kEscCases[] = {
    {"Kestrum_TheDeviceList", Program::Kestrum, 0, false}, {"Kestrum_Wczytaj", Program::Kestrum, 2, false},
    {"Kestrum_Zamknij", Program::Kestrum, 6, false},       {"Wavolet_TheDeviceList", Program::Wavolet, 0, true},
    {"Wavolet_Wczytaj", Program::Wavolet, 2, true},        {"Wavolet_Zamknij", Program::Wavolet, 6, true},
};

// The process's visible top-level windows, as a message names them.
std::vector<std::string> WindowsOf(const Player& player)
{
    std::vector<std::string> names;
    for (HWND window : driver::TopLevelWindows(player.Process().Id(), nullptr))
        names.push_back(driver::Utf8(driver::ClassOf(window)) + " '" + driver::Utf8(driver::CaptionOf(window)) + "'");
    return names;
}

class EscTest : public PlayerCaseTest<EscCase> {};

TEST_P(EscTest, EndsWavoletAndDoesNothingInKestrum)
{
    const EscCase& c = GetParam();
    ASSERT_TRUE(Did(player_.Start(test::WorkDir())));
    // A pick leaves the focus in the closed list, and a device other than the first chosen.
    ASSERT_TRUE(Did(player_.ChooseDevice(PositionOf(Sink::Sluchawki))));
    std::string focused = player_.FocusedControl();
    ASSERT_EQ(focused, kTabOrder[0]) << "after a pick in the device list";
    for (int i = 0; i < c.focus; ++i) {
        ASSERT_TRUE(Did(player_.PressKey(VK_TAB)));
        focused = player_.FocusedControl(focused);
    }
    ASSERT_EQ(focused, kTabOrder[c.focus]) << "after " << c.focus << " Tab(s) from the device list";

    std::wstring status;
    std::vector<std::wstring> items;
    int selected = -1;
    ASSERT_TRUE(Did(player_.ReadStatus(status)));
    ASSERT_TRUE(Did(player_.ReadDevices(items, selected)));
    const std::vector<std::string> windows = WindowsOf(player_);

    ASSERT_TRUE(Did(player_.PressKey(VK_ESCAPE)));
    if (c.ends) {
        EXPECT_TRUE(Did(player_.Exits(10000))) << "after Esc";
        return;
    }
    // A Tab after it is taken after the Esc: the focus that it moves on
    // from the same control shows the Esc handled and the focus left alone.
    ASSERT_TRUE(Did(player_.PressKey(VK_TAB)));
    EXPECT_EQ(player_.FocusedControl(focused), kTabOrder[(c.focus + 1) % kControls])
        << "after Esc and then Tab on " << focused;
    EXPECT_EQ(WindowsOf(player_), windows) << "the program's windows after Esc";
    EXPECT_TRUE(IsWindowEnabled(player_.Window())) << "the form takes no input after Esc, as under a modal dialog";
    EXPECT_TRUE(test::StatusIs(player_, status)) << "after Esc";
    int selectedAfter = -1;
    ASSERT_TRUE(Did(player_.ReadDevices(items, selectedAfter)));
    EXPECT_EQ(selectedAfter, selected) << "the device list's entry after Esc";
    EXPECT_TRUE(player_.Answers()) << "the program should run on after Esc";
}

INSTANTIATE_TEST_SUITE_P(Players, EscTest, ::testing::ValuesIn(kEscCases), CaseName<EscCase>);

}  // namespace

}  // namespace e2e
