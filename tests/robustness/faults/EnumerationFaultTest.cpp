// An enumeration that fails part-way: the player says so and carries on
// with the devices reported before the failure, each of them usable.

#include "DirectSoundCalls.h"
#include "StandIn.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace robust {

namespace {

class EnumerationFaultTest : public ::testing::TestWithParam<Program> {};

TEST_P(EnumerationFaultTest, TheDevicesReportedBeforeTheFailureStayAndTheSecondOfThemPlays)
{
    ASSERT_TRUE(TheStandInFolder().ready) << "could not put the players next to the stand-in dsound.dll";
    ASSERT_TRUE(OverrideInEffect());
    const std::wstring log = TheStandInFolder().dir + L"calls-" + driver::Wide(NameOf(GetParam())) + L"-partial.log";
    // A log left by an earlier run would upset the call count below.
    DeleteFileW(log.c_str());

    driver::Player window(GetParam(), {CopiedExecutable(GetParam()),
                                       StandInSettings(L"Atrapa domyślna|Atrapa druga|Atrapa trzecia", log,
                                                       {{L"FAKE_DSOUND_ENUM_FAILS_AFTER", L"2"}})});
    ASSERT_TRUE(Did(window.Start(test::WorkDir())));
    std::wstring status;
    ASSERT_TRUE(Did(window.ReadStatus(status)));
    // The failure message is expected even though the list is not empty.
    EXPECT_EQ(driver::Utf8(status), "Nie znaleziono urządzeń audio");
    std::vector<std::wstring> items;
    ASSERT_TRUE(Did(window.ReadDevices(items)));
    ASSERT_EQ(Utf8(items), (std::vector<std::string>{"Atrapa domyślna", "Atrapa druga"}));

    // Index 1 is the second device. It is chosen before the load because the load is what creates
    // the device.
    ASSERT_TRUE(Did(window.ChooseDevice(1)));
    ASSERT_TRUE(Did(window.Load(TheStandInFolder().wav)));
    ASSERT_TRUE(Did(window.Press(Control::Play)));
    ASSERT_TRUE(window.Answers());
    ASSERT_TRUE(Did(window.ReadStatus(status)));
    // Wavolet replaces the status with its transport text on Play; Kestrum keeps showing the path
    // of the loaded file.
    EXPECT_EQ(driver::Utf8(status),
              GetParam() == Program::Wavolet ? "Odtwarzanie" : driver::Utf8(TheStandInFolder().wav));

    const std::vector<std::string> calls = ReadCallLog(log);
    // 1 + 8 + 3 = 12: index 0 is the enumeration, 1 to 8 the load and 9 to 11 the play. It must be
    // an ASSERT, as the lines below index into the list.
    ASSERT_EQ(calls.size(), 12u) << "enumeration, a load of eight calls and a play of three";
    EXPECT_EQ(calls[0], "DirectSoundEnumerateW()");
    // The stand-in gives its second device this GUID.
    EXPECT_EQ(calls[1], "DirectSoundCreate8({FA4E0001-0000-0000-0000-000000000000})");
    EXPECT_EQ(calls[11], test::kPlayFromStartCalls.back());
    EXPECT_TRUE(Did(window.Close()));
}

INSTANTIATE_TEST_SUITE_P(Players, EnumerationFaultTest, ::testing::Values(Program::Kestrum, Program::Wavolet),
                         ProgramName);

}  // namespace

}  // namespace robust
