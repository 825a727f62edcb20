#pragma once
// What the suites that drive the players share with gtest: a player's name
// for a test run once for each player, a step of the driver as a check
// that says why it failed, and what the status line shows.

#include "Outcome.h"
#include "Player.h"
#include "Players.h"
#include "Text.h"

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

// The player's status line shows this text.
inline ::testing::AssertionResult StatusIs(const driver::Player& player, const std::wstring& expected)
{
    std::wstring shown;
    if (driver::Outcome read = player.ReadStatus(shown); !read)
        return ::testing::AssertionFailure() << read.Why();
    if (shown == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the status line shows '" << driver::Utf8(shown) << "', expected '"
                                         << driver::Utf8(expected) << "'";
}

}  // namespace test
