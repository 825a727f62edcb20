#pragma once
// A load as the user sees it: in a fresh player, through its own file
// dialog, from the release of the dialog's OK button until the player
// answers again with the file in its status line; beside the floor, a fresh
// process that does only the DirectSound work of the load.

#include "Players.h"

#include <string>

struct WindowLoadFigures {
    bool measured = false;  // every round of both sides succeeded
    double playerMs = 0;    // median
    double floorMs = 0;     // median
    double ratio = 0;       // median of each round's player time / floor time
};

// One unmeasured round of each side, then `rounds` rounds, every other one
// starting with the floor.
WindowLoadFigures MeasureWindowLoad(driver::Program program, const std::wstring& playerExe,
                                    const std::wstring& floorExe, const std::wstring& wavPath, int rounds);
