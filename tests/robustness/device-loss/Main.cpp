// The tests start the players themselves; a crash must end a player, not
// leave Wine's crash dialog waiting.

#include "Process.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    driver::TurnOffCrashDialog();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
