#pragma once
// Bounded polling: every wait of the driver ends, whether the program answers or not.

#include <windows.h>

namespace driver {

// How often a wait looks again unless its caller asks for another pace: a
// soak of thousands of steps looks every millisecond.
constexpr DWORD kPollMs = 10;

template <class Condition>
bool WaitUntil(Condition done, DWORD timeoutMs, DWORD pollMs = kPollMs)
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
