#pragma once
// While one lives, every ReadFile that this program's own code makes is
// recorded: the number of bytes it asked for.

#include "ImportHook.h"

#include <windows.h>

class ReadFileCalls : public RecordedCalls<DWORD> {
public:
    ReadFileCalls();
};
