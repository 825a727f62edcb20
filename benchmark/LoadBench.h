#pragma once
// One file, read plainly and loaded by the player's core, in alternation.

#include "Statistics.h"

#include <windows.h>

#include <cstdint>
#include <string>

// Runs one unmeasured round to warm the file cache and the sound system,
// then `rounds` rounds of a read and a load, alternating which goes first.
// `window` is given to SetCooperativeLevel.
LoadFigures MeasureLoad(const std::wstring& path, std::uint32_t dataBytes, int rounds, HWND window);
