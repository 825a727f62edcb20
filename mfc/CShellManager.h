#pragma once
// While it lives, the shell's objects (the item-based file dialog among
// them) can be used on this thread.

#include "ScopedWin.h"

class CShellManager {
public:
    CShellManager() = default;
    CShellManager(const CShellManager&) = delete;
    CShellManager& operator=(const CShellManager&) = delete;

private:
    ComApartment m_apartment;
};
