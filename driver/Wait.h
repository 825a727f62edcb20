#pragma once
// Bounded polling: every wait of the driver ends, whether the program answers or not.

#include <windows.h>

namespace driver {

template <class Condition>
bool WaitUntil(Condition done, DWORD timeoutMs, DWORD pollMs = 10)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (done())
            return true;
        if (GetTickCount() - start >= timeoutMs)
            return false;
        Sleep(pollMs);
    }
}

}  // namespace driver
