#pragma once
// Holds the thread in one COM apartment from before the main dialog until
// after it: InitInstance makes it first and deletes it last. The item-based
// file dialog joins that apartment rather than starting COM on the thread
// and ending it again each time it opens, and the sound's DirectSound
// objects, made while it lives, are given up before COM ends on the thread.

#include "ScopedWin.h"

class CShellManager {
public:
    CShellManager() = default;
    CShellManager(const CShellManager&) = delete;
    CShellManager& operator=(const CShellManager&) = delete;

private:
    ComApartment m_apartment;
};
