#pragma once
// A load as the user sees it: in a fresh player, through its own file
// dialog, from the release of the dialog's OK button until the player
// answers again with the file in its status line; beside the floor, a fresh
// process that does only the DirectSound work of the load.

#include "Players.h"
#include "Statistics.h"

#include <string>
#include <vector>

struct LoadedPlayer {
    driver::Program program;
    std::wstring exe;
};

// One unmeasured round of the floor and of each player, then `rounds`
// rounds, each of which loads through every player once, in the order given
// but beginning one player further on than the round before, each with a
// floor of its own, half of them starting with the floor (in turn from round
// to round). The figures are in the players' order.
std::vector<WindowLoadFigures> MeasureWindowLoad(const std::vector<LoadedPlayer>& players,
                                                 const std::wstring& floorExe, const std::wstring& wavPath,
                                                 int rounds);
