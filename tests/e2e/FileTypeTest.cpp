// The file dialog of both players offers WAV files and nothing else: its
// file-type box holds the one entry and shows it.

#include "FileDialog.h"
#include "Fixtures.h"
#include "Player.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace e2e {

namespace {

class FileTypeTest : public ::testing::TestWithParam<Program> {};

TEST_P(FileTypeTest, TheFileTypeBoxOffersWavFilesOnly)
{
    Player player{GetParam()};
    ASSERT_TRUE(Did(player.Start(test::WorkDir())));
    driver::FileDialog dialog;
    ASSERT_TRUE(Did(player.OpenFileDialog(dialog)));
    driver::FileTypes types;
    const driver::Outcome read = driver::ReadFileTypes(dialog, types);
    EXPECT_TRUE(Did(driver::Cancel(dialog)));
    ASSERT_TRUE(Did(read));

    std::vector<std::string> entries;
    for (const std::wstring& entry : types.entries)
        entries.push_back(driver::Utf8(entry));
    EXPECT_TRUE(types.visible) << "the file-type box is hidden";
    EXPECT_EQ(entries, std::vector<std::string>{"Wav files (*.wav)"});
    EXPECT_EQ(types.shown, 0) << "the box should show its one entry";
}

INSTANTIATE_TEST_SUITE_P(Players, FileTypeTest, ::testing::Values(Program::Kestrum, Program::Wavolet), ProgramName);

}  // namespace

}  // namespace e2e
