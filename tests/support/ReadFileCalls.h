#pragma once
// While one lives, every ReadFile that this program's own code makes is
// recorded: the number of bytes it asked for.

#include "ImportHook.h"

#include <windows.h>

#include <vector>

class ReadFileCalls {
public:
    ReadFileCalls();

    // False when the import could not be found or rewritten.
    bool Watching() const { return hook_.Hooked(); }
    const std::vector<DWORD>& Asked() const;

private:
    ImportHook hook_;
};
