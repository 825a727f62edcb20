// Each player against the stand-in dsound.dll, through two loads and to its
// end: every DirectSound object it made is freed, each buffer before its
// device and everything before the COM apartment it was made in is left.
// Windows frees a device's buffers with the device and builds DirectSound on
// the apartment's audio objects, so either slip can crash there at exit.
// Under Wine the file dialog keeps the thread in an apartment to the end, so
// there only the order of buffers and device can show.

#include "StandIn.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace robust {

namespace {

class ReleaseOrderTest : public ::testing::TestWithParam<Program> {};

TEST_P(ReleaseOrderTest, EveryObjectIsFreedInOrderBeforeTheProgramEnds)
{
    ASSERT_TRUE(TheStandInFolder().ready) << "could not put the players next to the stand-in dsound.dll";
    ASSERT_TRUE(OverrideInEffect());
    const std::wstring name = driver::Wide(NameOf(GetParam()));
    const std::wstring calls = TheStandInFolder().dir + L"calls-" + name + L"-release.log";
    const std::wstring frees = TheStandInFolder().dir + L"frees-" + name + L".log";
    DeleteFileW(calls.c_str());
    DeleteFileW(frees.c_str());

    driver::Player window(GetParam(), {CopiedExecutable(GetParam()),
                                       StandInSettings(L"Atrapa domyślna|Atrapa druga", calls,
                                                       {{L"FAKE_DSOUND_FREE_LOG", frees}})});
    ASSERT_TRUE(Did(window.Start(test::WorkDir())));
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(Did(window.Load(TheStandInFolder().wav)));
        ASSERT_TRUE(Did(window.Press(Control::Play)));
    }
    ASSERT_TRUE(Did(window.Close()));

    // Per load: the primary buffer, the file's buffer, then the device.
    const std::vector<std::string> once = {"buffer freed", "buffer freed", "device freed"};
    std::vector<std::string> expected = once;
    expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_TRUE(SameCalls(ReadCallLog(frees), expected));
}

INSTANTIATE_TEST_SUITE_P(Players, ReleaseOrderTest, ::testing::Values(Program::Kestrum, Program::Wavolet),
                         ProgramName);

}  // namespace

}  // namespace robust
