// What only Wavolet does: its newer file dialog and Enter. Esc in both
// players is EscTest's table; that it writes nothing, the registry key its
// framework names included, NoTraceTest's.

#include "FileDialog.h"
#include "Fixtures.h"
#include "Player.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace e2e {

namespace {

class WavoletTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Did(player_.Start(test::WorkDir()))); }
    void TearDown() override { EXPECT_TRUE(Did(player_.NotCrashed())); }
    Player player_{Program::Wavolet};
};

TEST_F(WavoletTest, TheFileDialogIsTheNewerOne)
{
    driver::FileDialog dialog;
    ASSERT_TRUE(Did(player_.OpenFileDialog(dialog)));
    EXPECT_EQ(dialog.style, driver::FileDialogStyle::Item) << "Wine offers IFileOpenDialog, yet the classic one came";
    EXPECT_TRUE(Did(driver::Cancel(dialog)));
}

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

}  // namespace

}  // namespace e2e
