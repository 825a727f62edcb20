// What only Kestrum does: its own file dialog and its close box.

#include "FileDialog.h"
#include "Fixtures.h"
#include "Player.h"
#include "Text.h"
#include "Windows.h"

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

TEST_F(KestrumTest, TheFileDialogIsTheClassicOneWithItsTitle)
{
    driver::FileDialog dialog;
    ASSERT_TRUE(Did(player_.OpenFileDialog(dialog)));
    EXPECT_EQ(dialog.style, driver::FileDialogStyle::Classic);
    EXPECT_EQ(driver::Utf8(driver::CaptionOf(dialog.window)), "Wybierz plik WAV");
    // The checks above do not stop the test, so the dialog is cancelled even when its style or
    // title is wrong.
    EXPECT_TRUE(Did(driver::Cancel(dialog)));
}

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
