// The device list closed in each way a user closes it: the entry it then
// shows is the device the next load plays on.

#include "ComboBox.h"
#include "FileDialog.h"
#include "Fixtures.h"
#include "Input.h"
#include "Player.h"
#include "Text.h"
#include "Windows.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <tuple>

namespace e2e {

namespace {

// How the highlight is moved from "Głośniki testowe" to "Słuchawki testowe"
// and how the list is then closed.
enum class Way {
    ClickOnTheEntry,       // the list dropped and the entry clicked
    Enter,                 // dropped, arrow keys, Enter
    Esc,                   // dropped, arrow keys, Esc
    ClickBeside,           // dropped, arrow keys, a click on the window beside the list
    ClickOnWczytaj,        // dropped, arrow keys, a click on Wczytaj
    ArrowsWithTheListShut, // arrow keys on the focused, closed list
};

struct ClosingCase {
    const char* name;
    Way way;
};

// Printed by its name in the messages of a failed check.
void PrintTo(const ClosingCase& c, std::ostream* out)
{
    *out << c.name;
}

const ClosingCase kClosingCases[] = {
    {"ClickOnTheEntry", Way::ClickOnTheEntry}, {"Enter", Way::Enter},
    {"Esc", Way::Esc},                         {"ClickBeside", Way::ClickBeside},
    {"ClickOnWczytaj", Way::ClickOnWczytaj},   {"ArrowsWithTheListShut", Way::ArrowsWithTheListShut},
};

class DeviceChoiceTest : public PlayerOnBothSinks<ClosingCase> {
protected:
    // The arrow key presses that move the highlight from one sink to the
    // other, and the list showing it once the program has taken them.
    driver::Outcome MoveHighlight(Sink from, Sink to)
    {
        const int steps = PositionOf(to) - PositionOf(from);
        for (int i = 0; i < std::abs(steps); ++i)
            if (driver::Outcome pressed = driver::PressKey(steps > 0 ? VK_DOWN : VK_UP); !pressed)
                return pressed;
        return driver::WaitUntilShown(player_.DeviceList(), PositionOf(to));
    }

    // The click on Wczytaj closes the list; whether it also reaches the
    // button and opens the file dialog is the system's to decide (Wine's
    // list keeps it), and a second click does if not. A later press on
    // Odtwarzaj that shows proves the click handled: a dialog it opened
    // would be up by then, and would have kept that press from the window.
    driver::Outcome LoadAfterClickOnWczytaj(const std::wstring& path)
    {
        HWND wczytaj = player_.Button(Control::Load);
        if (driver::Outcome click = driver::ClickAt(driver::CentreOf(wczytaj), player_.Window()); !click)
            return click;
        if (driver::Outcome closed = driver::WaitUntilClosed(player_.DeviceList(), "a click on Wczytaj"); !closed)
            return closed;
        const driver::Outcome handled = driver::InputHandled(player_.Button(Control::Play));
        driver::FileDialog dialog;
        if (!driver::FindFileDialog(player_.Process().Id(), player_.Window(), dialog))
            return handled ? player_.Load(path) : handled;
        if (driver::Outcome typed = driver::EnterFileName(dialog, path); !typed)
            return typed;
        if (driver::Outcome confirmed = driver::Confirm(dialog); !confirmed)
            return confirmed;
        return driver::Sync(player_.Window(), 15000) ? driver::Outcome::Ok()
                                                      : driver::Outcome::Failed("no answer after the file was chosen");
    }
};

TEST_P(DeviceChoiceTest, TheEntryShownIsTheDeviceHeard)
{
    const Way way = TheEntry().way;
    ASSERT_TRUE(sinks_.Started());
    ASSERT_TRUE(Did(player_.Start(test::WorkDir())));
    // From a sink rather than the default device, so that a wrong device is heard.
    ASSERT_TRUE(Did(player_.ChooseDevice(PositionOf(Sink::Glosniki))));
    HWND list = nullptr;
    switch (way) {
    case Way::ClickOnTheEntry:
        ASSERT_TRUE(Did(player_.ChooseDevice(PositionOf(Sink::Sluchawki))));
        break;
    case Way::ArrowsWithTheListShut:
        // The pick left the keyboard focus on the list.
        ASSERT_TRUE(Did(MoveHighlight(Sink::Glosniki, Sink::Sluchawki)));
        break;
    default:
        ASSERT_TRUE(Did(driver::DropDown(player_.DeviceList(), list)));
        ASSERT_TRUE(Did(MoveHighlight(Sink::Glosniki, Sink::Sluchawki)));
        if (way == Way::Enter || way == Way::Esc) {
            ASSERT_TRUE(Did(driver::PressKey(way == Way::Enter ? VK_RETURN : VK_ESCAPE)));
            ASSERT_TRUE(Did(driver::WaitUntilClosed(player_.DeviceList(), way == Way::Enter ? "Enter" : "Esc")));
        } else if (way == Way::ClickBeside) {
            ASSERT_TRUE(Did(driver::ClickBeside(player_.Window(), player_.DeviceList())));
        }
        break;
    }

    std::vector<std::wstring> items;
    int shown = -1;
    if (way == Way::ClickOnWczytaj) {
        ASSERT_TRUE(Did(LoadAfterClickOnWczytaj(TestFiles().pattern)));
        ASSERT_TRUE(Did(player_.ReadDevices(items, shown)));
    } else {
        ASSERT_TRUE(Did(player_.ReadDevices(items, shown)));
        ASSERT_TRUE(Did(player_.Load(TestFiles().pattern)));
    }
    ASSERT_TRUE(shown == PositionOf(Sink::Glosniki) || shown == PositionOf(Sink::Sluchawki))
        << "the list shows entry " << shown << " after the gesture";
    const Sink shownSink = shown == PositionOf(Sink::Glosniki) ? Sink::Glosniki : Sink::Sluchawki;
    // The other ways may keep or put back the old entry: the system decides,
    // and the sound must follow what it shows.
    if (way == Way::ClickOnTheEntry || way == Way::Enter || way == Way::ArrowsWithTheListShut) {
        EXPECT_EQ(shownSink, Sink::Sluchawki) << "the list should show the entry chosen";
    }
    Sleep(kLoadSettleMs);
    ASSERT_TRUE(Did(player_.Press(Control::Play)));
    Sleep(kPlayMs);
    ASSERT_TRUE(Did(player_.Press(Control::Stop)));
    sinks_.Stop();
    EXPECT_TRUE(RunsAre(sinks_.On(shownSink), {Begins::AtZero})) << "the list shows '" << NameOf(shownSink) << "'";
    EXPECT_TRUE(Silent(sinks_.On(OtherThan(shownSink)))) << "the list shows '" << NameOf(shownSink) << "'";
}

INSTANTIATE_TEST_SUITE_P(Players, DeviceChoiceTest,
                         ::testing::Combine(::testing::Values(Program::Kestrum, Program::Wavolet),
                                            ::testing::ValuesIn(kClosingCases)),
                         ProgramAndCaseName<ClosingCase>);

}  // namespace

}  // namespace e2e
