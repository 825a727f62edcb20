// The main of every suite that starts a program of its own: a crash must end
// the program, not leave Wine's crash dialog waiting.

#include "Process.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    driver::TurnOffCrashDialog();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
