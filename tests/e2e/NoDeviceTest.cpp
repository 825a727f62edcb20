// A start with no sound server: the players say that no device was found,
// Wczytaj still opens the file dialog, and a load is answered with the
// refusal while no device can be opened. The test command runs these with
// Wine's sound drivers pointed at a server that does not exist.

#include "Fixtures.h"
#include "Player.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

namespace {

class NoDeviceTest : public ::testing::TestWithParam<Program> {};

TEST_P(NoDeviceTest, SaysSoAndAnswersALoadWithTheRefusal)
{
    // The players inherit this process's sound set-up.
    if (!DirectSoundDescriptions().empty())
        GTEST_SKIP() << "DirectSound finds a device here even without the sound server";
    Player player{GetParam()};
    ASSERT_TRUE(Did(player.Start(test::WorkDir())));
    std::wstring status;
    ASSERT_TRUE(Did(player.ReadStatus(status)));
    EXPECT_EQ(driver::Utf8(status), "Nie znaleziono urządzeń audio");
    std::vector<std::wstring> items;
    int selected = 0;
    ASSERT_TRUE(Did(player.ReadDevices(items, selected)));
    EXPECT_TRUE(items.empty()) << items.size() << " entries in the device list";

    ASSERT_TRUE(Did(player.Load(TestFiles().pattern)));
    ASSERT_TRUE(Did(player.ReadStatus(status)));
    EXPECT_EQ(driver::Utf8(status), "Inicjacja nie powiodła się!");
    for (Control control : {Control::Play, Control::Pause, Control::Stop})
        ASSERT_TRUE(Did(player.Press(control))) << NameOf(control);
    ASSERT_TRUE(Did(player.ReadStatus(status)));
    EXPECT_EQ(driver::Utf8(status), "Inicjacja nie powiodła się!") << "the transport has no sound to drive";
    ASSERT_TRUE(Did(player.Press(Control::Close)));
    EXPECT_TRUE(Did(player.Exits(10000)));
}

INSTANTIATE_TEST_SUITE_P(Players, NoDeviceTest, ::testing::Values(Program::Kestrum, Program::Wavolet), ProgramName);

}  // namespace

}  // namespace e2e
