// The whole malformed-file table through each player, one process for all
// rows: a refused file ends on "Inicjacja nie powiodła się!", a file that
// plays shows its path and is heard, and after every refused file a good one
// loads and plays, so the program is shown to stay usable.

#include "Expectations.h"
#include "MalformedTable.h"
#include "PlayTimes.h"
#include "Player.h"
#include "DriverChecks.h"
#include "Recording.h"
#include "SinkRecording.h"
#include "RowOnDisk.h"
#include "Text.h"
#include "WavFile.h"

#include <gtest/gtest.h>

namespace malformed {

namespace {

constexpr std::uint32_t kFrames = 44100 / 2;

class TableEndToEndTest : public ::testing::TestWithParam<Program> {};

TEST_P(TableEndToEndTest, EveryRowIsRefusedOrPlayedAndTheProgramStaysUsable)
{
    const Program program = GetParam();
    const std::wstring folder = FreshFolder(std::wstring(L"robust-malformed-") + driver::Wide(NameOf(program)));
    const Bytes samples = test::PatternSamples(kFrames);
    const std::wstring good = folder + L"good.wav";
    ASSERT_TRUE(test::WriteBytes(good, Canonical(samples)));

    test::Recorder recording("glosniki");
    ASSERT_TRUE(recording.Started());
    Player player(program);
    ASSERT_TRUE(Did(player.Start(folder)));

    size_t plays = 0;
    int refused = 0, played = 0, keptByDialog = 0;
    for (const Row& row : Rows()) {
        SCOPED_TRACE(std::string(row.name) + " (" + row.rule + ")");
        RowOnDisk file(row, folder, samples);
        ASSERT_TRUE(file.Ready()) << "could not put the row on disk";
        std::wstring before;
        ASSERT_TRUE(Did(player.ReadStatus(before)));

        Chosen chosen = Chosen::Handled;
        ASSERT_TRUE(Did(player.Load(file.Path(), chosen))) << "while loading the row";
        if (chosen == Chosen::DialogStays) {
            // The dialog never hands the program this path.
            ++keptByDialog;
            EXPECT_NE(row.expect, Expect::Plays) << "the file dialog would not take a file that plays";
            EXPECT_TRUE(StatusIs(player, before)) << "the dialog was cancelled, nothing may change";
            std::cout << NameOf(program) << ": " << row.name << ": the file dialog keeps the path (opens it)\n";
        } else if (row.expect != Expect::Plays) {
            ++refused;
            EXPECT_TRUE(StatusIs(player, kRefused));
        } else {
            ++played;
            EXPECT_TRUE(StatusIs(player, file.Path()));
            if (plays == 0)
                Sleep(test::kLoadSettleMs);
            PlayBriefly(player, program);
            ++plays;
        }
        ASSERT_TRUE(player.Answers()) << "the program no longer answers";
        if (row.expect != Expect::Plays) {
            ASSERT_TRUE(Did(player.Load(good, chosen))) << "loading a good file after the row";
            ASSERT_EQ(chosen, Chosen::Handled);
            EXPECT_TRUE(StatusIs(player, good)) << "a good file after the row";
            PlayBriefly(player, program);
            ++plays;
        }
    }
    EXPECT_TRUE(Did(player.Close(10000)));
    const std::vector<test::Run> runs = HeardPlays(recording.Stop());
    EXPECT_TRUE(PlayedFromTheStart(runs, plays));
    std::cout << NameOf(program) << ": " << Rows().size() << " rows, " << played << " played, " << refused
              << " refused by the program, " << keptByDialog << " kept back by the file dialog; " << plays
              << " plays heard as " << runs.size() << " stretch(es)\n";
    RemoveFolder(folder);
}

INSTANTIATE_TEST_SUITE_P(Players, TableEndToEndTest, ::testing::Values(Program::Kestrum, Program::Wavolet),
                         test::ProgramName);

}  // namespace

}  // namespace malformed
