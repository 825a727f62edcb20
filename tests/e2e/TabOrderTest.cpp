// Where Tab takes the keyboard focus in both players: from the device list
// through the controls in the order they are laid out, and round again.

#include "Fixtures.h"
#include "Player.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

namespace {

class TabOrderTest : public ::testing::TestWithParam<Program> {};

TEST_P(TabOrderTest, TabFromTheDeviceListGoesAlongTheControlsAndBackToIt)
{
    Player player{GetParam()};
    ASSERT_TRUE(Did(player.Start(test::WorkDir())));
    // A pick leaves the focus in the list, as after the user's own choice.
    ASSERT_TRUE(Did(player.ChooseDevice(0)));
    std::string focused = player.FocusedControl();
    ASSERT_EQ(focused, "the device list") << "after a pick in the device list";

    const std::vector<std::string> expected = {"the status line", "Wczytaj",  "Odtwarzaj",      "Pauza",
                                               "Zatrzymaj",       "Zamknij", "the device list"};
    std::vector<std::string> reached;
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(Did(player.PressKey(VK_TAB))) << "Tab number " << i + 1;
        focused = player.FocusedControl(focused);
        reached.push_back(focused);
    }
    EXPECT_EQ(reached, expected) << "the focus after each Tab from the device list";
}

INSTANTIATE_TEST_SUITE_P(Players, TabOrderTest, ::testing::Values(Program::Kestrum, Program::Wavolet), ProgramName);

}  // namespace

}  // namespace e2e
