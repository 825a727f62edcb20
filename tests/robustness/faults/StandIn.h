#pragma once
// The players copied next to the stand-in dsound.dll, which the DLL
// override in the test's environment makes them load instead of Wine's, and
// what the stand-in logs of their calls.

#include "DriverChecks.h"
#include "Outcome.h"
#include "Player.h"
#include "Recording.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace robust {

using driver::BuiltExecutable;
using driver::Control;
using driver::Environment;
using driver::NameOf;
using driver::Program;

constexpr std::uint32_t kStandInFrames = 4410;
constexpr std::uint32_t kStandInDataBytes = kStandInFrames * 4;

struct StandInFolder {
    std::wstring dir;
    std::wstring wav;  // a canonical file of kStandInFrames frames
    bool ready = false;
};
// Made once: the folder, the file and the copies.
const StandInFolder& TheStandInFolder();
std::wstring CopiedExecutable(Program program);

// The stand-in's settings for one run; the log goes into the folder.
Environment StandInSettings(const std::wstring& devices, const std::wstring& log,
                            const Environment& more = {});
// Fails unless the players will load the stand-in.
::testing::AssertionResult OverrideInEffect();

std::vector<std::string> ReadCallLog(const std::wstring& path);
::testing::AssertionResult SameCalls(const std::vector<std::string>& logged, const std::vector<std::string>& expected);
using test::Did;
std::vector<std::string> Utf8(const std::vector<std::wstring>& texts);
// The player's name for a test parameterised by the player.
using test::ProgramName;

}  // namespace robust
