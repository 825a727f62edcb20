// What only Wavolet does: Enter, and a registry key it names but never
// writes. Esc in both players is EscTest's table, the file dialogs
// FileDialogTest's.

#include "Fixtures.h"
#include "Player.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace e2e {

namespace {

const wchar_t kRegistryKey[] = L"Software\\Local AppWizard-Generated Applications";

class WavoletTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Did(player_.Start(test::WorkDir()))); }
    void TearDown() override { EXPECT_TRUE(Did(player_.NotCrashed())); }
    Player player_{Program::Wavolet};
};

TEST_F(WavoletTest, EnterEndsTheDialogWithTheFocusOnZamknij)
{
    ASSERT_TRUE(Did(player_.PressKey(VK_RETURN)));
    EXPECT_TRUE(Did(player_.Exits(10000))) << "after Enter";
}

TEST_F(WavoletTest, EnterEndsTheDialogWithTheFocusOnTheStatusLine)
{
    ASSERT_TRUE(Did(player_.FocusStatus()));
    ASSERT_TRUE(Did(player_.PressKey(VK_RETURN)));
    EXPECT_TRUE(Did(player_.Exits(10000))) << "after Enter";
}

TEST(WavoletRegistryTest, NothingIsWrittenUnderItsRegistryKey)
{
    RegDeleteTreeW(HKEY_CURRENT_USER, kRegistryKey);
    {
        Player player{Program::Wavolet};
        ASSERT_TRUE(Did(player.Start(test::WorkDir())));
        ASSERT_TRUE(Did(player.ChooseDevice(PositionOf(Sink::Glosniki))));
        ASSERT_TRUE(Did(player.Load(TestFiles().pattern)));
        for (Control control : {Control::Play, Control::Pause, Control::Stop})
            ASSERT_TRUE(Did(player.Press(control)));
        ASSERT_TRUE(Did(player.Press(Control::Close)));
        ASSERT_TRUE(Did(player.Exits(10000)));
    }
    HKEY key = nullptr;
    const LONG opened = RegOpenKeyExW(HKEY_CURRENT_USER, kRegistryKey, 0, KEY_READ, &key);
    if (opened == ERROR_SUCCESS) {
        DWORD subkeys = 0, values = 0;
        RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr, nullptr,
                         nullptr, nullptr);
        RegCloseKey(key);
        ADD_FAILURE() << "HKCU\\" << driver::Utf8(kRegistryKey) << " was created, with " << subkeys
                      << " subkey(s) and " << values << " value(s)";
    }
}

}  // namespace

}  // namespace e2e
