#pragma once
// The window a test hands to SetCooperativeLevel: DirectSound needs one, the
// test shows none. Made once, on first use, on the calling thread.

#include <windows.h>

namespace test {

inline HWND HiddenWindow()
{
    static const HWND window = CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    return window;
}

}  // namespace test
