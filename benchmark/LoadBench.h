#pragma once
// One file, read plainly and loaded by the player's core, in alternation.

#include <windows.h>

#include <cstdint>
#include <string>

struct LoadFigures {
    bool loaded = false;        // every load succeeded
    double readMBps = 0;        // median, plain read of the whole file
    double loadMBps = 0;        // median, Dzwiek::Inicjuj on the file
    double ratio = 0;           // median of each round's load time / read time
    double readMemory = 0;      // median peak rise of private memory during the read, in units of n
    double loadMemory = 0;      // the same during the load
};

// Runs one unmeasured round to warm the file cache and the sound system,
// then `rounds` rounds of a read and a load, alternating which goes first.
// `window` is given to SetCooperativeLevel.
LoadFigures MeasureLoad(const std::wstring& path, std::uint32_t dataBytes, int rounds, HWND window);
