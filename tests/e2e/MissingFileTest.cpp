// Wavolet's file dialog keeps its own defaults: a typed name of a file that
// does not exist gets the dialog's own prompt, and no load is tried.

#include "FileDialog.h"
#include "Fixtures.h"
#include "Input.h"
#include "Player.h"
#include "Recording.h"
#include "Text.h"
#include "Wait.h"
#include "Windows.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace e2e {

namespace {

TEST(MissingFileTest, WavoletsDialogPromptsForANameThatDoesNotExist)
{
    Player player{Program::Wavolet};
    ASSERT_TRUE(Did(player.Start(test::WorkDir())));
    driver::FileDialog dialog;
    ASSERT_TRUE(Did(player.OpenFileDialog(dialog)));
    const std::wstring missing = test::WorkDir() + L"e2e-nie-ma-takiego.wav";
    DeleteFileW(missing.c_str());
    ASSERT_TRUE(Did(driver::EnterFileName(dialog, missing)));
    ASSERT_TRUE(Did(driver::ClickButton(driver::DialogButton(dialog, IDOK))));

    HWND prompt = nullptr;
    const bool prompted = driver::WaitUntil([&] { return (prompt = driver::PromptOf(dialog)) != nullptr; }, 5000);
    EXPECT_TRUE(prompted) << "no prompt of the file dialog came up for a file that does not exist";
    EXPECT_TRUE(IsWindow(dialog.window) && IsWindowVisible(dialog.window)) << "the file dialog should stay open";
    std::wstring status;
    ASSERT_TRUE(Did(player.ReadStatus(status)));
    EXPECT_EQ(driver::Utf8(status), "") << "no load should have been tried";
    if (!prompted)
        return;

    // Its OK leads back to the file dialog, which the user may then cancel.
    ASSERT_TRUE(Did(driver::DismissPrompt(prompt)));
    ASSERT_TRUE(Did(driver::Cancel(dialog)));
    ASSERT_TRUE(Did(player.ReadStatus(status)));
    EXPECT_EQ(driver::Utf8(status), "");
    EXPECT_TRUE(player.Process().Running());
}

}  // namespace

}  // namespace e2e
