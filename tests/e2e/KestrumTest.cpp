// What only Kestrum does: its close box. Its file dialog is FileDialogTest's table.

#include "Fixtures.h"
#include "Player.h"
#include "Text.h"

#include <gtest/gtest.h>

namespace e2e {

namespace {

class KestrumTest : public ::testing::Test {
protected:
    // A failed start is fatal here, so the test body is skipped, while TearDown still runs.
    void SetUp() override { ASSERT_TRUE(Did(player_.Start(test::WorkDir()))); }
    void TearDown() override { EXPECT_TRUE(Did(player_.NotCrashed())); }
    Player player_{Program::Kestrum};
};

TEST_F(KestrumTest, TheCloseBoxEndsTheProgram)
{
    ASSERT_TRUE(Did(player_.Load(TestFiles().pattern)));
    // The pattern lasts two seconds, so the click that follows is meant to land while sound is
    // still playing.
    ASSERT_TRUE(Did(player_.Press(Control::Play)));
    ASSERT_TRUE(Did(player_.ClickCloseBox()));
    EXPECT_TRUE(Did(player_.Exits(10000))) << "after a click on the close box";
}

}  // namespace

}  // namespace e2e
