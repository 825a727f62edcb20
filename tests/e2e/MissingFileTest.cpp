// A typed name of a file that does not exist: Wavolet's file dialog keeps its
// own defaults and prompts, so no load is tried; Kestrum's lets the name
// through, and the load ends on the refusal. Either way no file appears: a
// load never makes one, whatever name it is given.

#include "FileDialog.h"
#include "Fixtures.h"
#include "Folder.h"
#include "Input.h"
#include "Player.h"
#include "Recording.h"
#include "Text.h"
#include "Wait.h"
#include "Windows.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

namespace {

struct MissingCase {
    const char* name;
    Program program;
    bool dialogPrompts;  // or closes and hands the name to the program
    const wchar_t* status;
};

void PrintTo(const MissingCase& c, std::ostream* out)
{
    *out << c.name;
}

const MissingCase kMissingCases[] = {
    {"Wavolet", Program::Wavolet, true, L""},
    {"Kestrum", Program::Kestrum, false, L"Inicjacja nie powiodła się!"},
};

class MissingFileTest : public PlayerCaseTest<MissingCase> {};

TEST_P(MissingFileTest, ATypedNameOfNoFileLoadsNothingAndLeavesNoFile)
{
    const MissingCase& c = GetParam();
    // An empty folder of its own: whatever a load made in it would show.
    const std::wstring folder = test::WorkDir() + L"e2e-brak-pliku-" + driver::Wide(NameOf(c.program)) + L"\\";
    test::RemoveFolder(folder);
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    const std::wstring missing = folder + L"nie-ma-takiego.wav";

    ASSERT_TRUE(Did(player_.Start(test::WorkDir())));
    driver::FileDialog dialog;
    ASSERT_TRUE(Did(player_.OpenFileDialog(dialog)));
    ASSERT_TRUE(Did(driver::EnterFileName(dialog, missing)));
    ASSERT_TRUE(Did(driver::ClickButton(driver::DialogButton(dialog, IDOK))));

    HWND prompt = nullptr;
    driver::WaitUntil([&] { return !IsWindow(dialog.window) || (prompt = driver::PromptOf(dialog)) != nullptr; },
                      5000);
    if (c.dialogPrompts) {
        EXPECT_TRUE(prompt) << "no prompt of the file dialog came up for a file that does not exist";
        EXPECT_TRUE(IsWindow(dialog.window) && IsWindowVisible(dialog.window)) << "the file dialog should stay open";
        EXPECT_TRUE(test::StatusIs(player_, c.status)) << "no load should have been tried";
        // Its OK leads back to the file dialog, which the user may then cancel.
        if (prompt) {
            ASSERT_TRUE(Did(driver::DismissPrompt(prompt)));
        }
        ASSERT_TRUE(Did(driver::Cancel(dialog)));
    } else {
        EXPECT_FALSE(prompt) << "the file dialog prompted instead of handing the name over";
        ASSERT_FALSE(IsWindow(dialog.window)) << "the file dialog did not close";
        // The load runs in the click's handler; the status line answers once it is done.
        driver::WaitUntil(
            [&] {
                std::wstring shown;
                return player_.ReadStatus(shown) && shown == c.status;
            },
            5000);
    }
    EXPECT_TRUE(test::StatusIs(player_, c.status));
    EXPECT_TRUE(player_.Answers());
    EXPECT_EQ(test::NamesIn(folder), std::vector<std::wstring>{}) << "the load made a file";
    test::RemoveFolder(folder);
}

INSTANTIATE_TEST_SUITE_P(Players, MissingFileTest, ::testing::ValuesIn(kMissingCases), CaseName<MissingCase>);

}  // namespace

}  // namespace e2e
