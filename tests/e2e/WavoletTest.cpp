// What only Wavolet does: Enter. Esc in both players is EscTest's table,
// the file dialogs FileDialogTest's; that it writes nothing, the registry
// key its framework names included, NoTraceTest's.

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

TEST_F(WavoletTest, EnterEndsTheDialogWithTheFocusOnZamknij)
{
    // No focus is set first, so Enter goes to whichever control holds it after the start.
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
