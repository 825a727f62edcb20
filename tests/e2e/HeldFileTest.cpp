// A file that another program still holds open: shared for reads and
// writes, as a recorder still running or an editor keeps it, it loads and
// plays; locked with nothing shared, it gets the refusal. Either way the
// file stays as it was, to the byte and to its time.

#include "FileOnDisk.h"
#include "Fixtures.h"
#include "HeldFile.h"
#include "Player.h"
#include "Text.h"
#include "WavFile.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <tuple>

namespace e2e {

namespace {

struct HoldingCase {
    const char* name;
    driver::Sharing sharing;
    bool loads;
};

// Printed by its name in the messages of a failed check.
void PrintTo(const HoldingCase& c, std::ostream* out)
{
    *out << c.name;
}

const HoldingCase kHoldingCases[] = {
    {"SharingReadsAndWrites", driver::Sharing::ReadsAndWrites, true},
    {"SharingNothing", driver::Sharing::Nothing, false},
};

class HeldFileTest : public PlayerOnBothSinks<HoldingCase> {};

TEST_P(HeldFileTest, LoadsWhileAnotherProcessHoldsItOpenForWriting)
{
    const HoldingCase& holding = TheEntry();
    // A file of its own, so that no other test meets the holder.
    const std::wstring path = test::WorkDir() + L"e2e-trzymany-" + driver::Wide(NameOf(std::get<0>(GetParam()))) +
                              L"-" + driver::Wide(holding.name) + L".wav";
    ASSERT_TRUE(test::WriteBytes(path, test::PatternWav(kPatternFrames)));
    driver::HeldFile held;
    ASSERT_TRUE(Did(held.Hold(path, holding.sharing)));
    const test::OnDisk before = test::LookAt(path);

    ASSERT_TRUE(sinks_.Started());
    ASSERT_TRUE(Did(player_.Start(test::WorkDir())));
    ASSERT_TRUE(Did(player_.ChooseDevice(PositionOf(Sink::Glosniki))));
    ASSERT_TRUE(Did(player_.Load(path)));
    std::wstring status;
    ASSERT_TRUE(Did(player_.ReadStatus(status)));
    EXPECT_EQ(driver::Utf8(status), holding.loads ? driver::Utf8(path) : "Inicjacja nie powiodła się!");
    EXPECT_EQ(test::Changes(before, test::LookAt(path)), "") << "the load changed the file";
    Sleep(kLoadSettleMs);
    ASSERT_TRUE(Did(player_.Press(Control::Play)));
    Sleep(kPlayMs);
    ASSERT_TRUE(Did(player_.Press(Control::Stop)));
    sinks_.Stop();
    if (holding.loads)
        EXPECT_TRUE(RunsAre(sinks_.On(Sink::Glosniki), {Begins::AtZero}));
    else
        EXPECT_TRUE(Silent(sinks_.On(Sink::Glosniki)));
    EXPECT_TRUE(Silent(sinks_.On(Sink::Sluchawki)));
}

INSTANTIATE_TEST_SUITE_P(Players, HeldFileTest,
                         ::testing::Combine(::testing::Values(Program::Kestrum, Program::Wavolet),
                                            ::testing::ValuesIn(kHoldingCases)),
                         ProgramAndCaseName<HoldingCase>);

}  // namespace

}  // namespace e2e
