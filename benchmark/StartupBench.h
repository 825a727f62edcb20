#pragma once
// Time from starting a program to its main window being visible.

#include "Statistics.h"

#include <string>
#include <vector>

struct StartedProgram {
    std::wstring name;
    std::wstring exe;
    std::wstring arguments;
    std::wstring windowClass;
    std::wstring caption;  // empty: any caption
    bool heldToTarget;     // false for a row that only explains the others
    int ownWindowRow = -1;  // the row with what this program's window needs, if any
};

// One unmeasured start of each program, then `rounds` rounds that start
// each program once, in the order given, each round beginning one program
// further on than the one before. Every started program is closed
// again (WM_CLOSE, then terminated if it does not end).
std::vector<StartupFigures> MeasureStartup(const std::vector<StartedProgram>& programs, int rounds);
