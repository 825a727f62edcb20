#pragma once
// What the suites that drive the players share with gtest: a player's name
// for a test run once for each player, and a step of the driver as a check
// that says why it failed.

#include "Outcome.h"
#include "Players.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace driver {

// A player is printed by its name in the messages of a failed check.
inline void PrintTo(Program program, std::ostream* out)
{
    *out << NameOf(program);
}

}  // namespace driver

namespace test {

inline std::string ProgramName(const ::testing::TestParamInfo<driver::Program>& info)
{
    return driver::NameOf(info.param);
}

inline ::testing::AssertionResult Did(const driver::Outcome& outcome)
{
    if (outcome)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << outcome.Why();
}

}  // namespace test
