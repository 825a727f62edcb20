#pragma once
// The owner of the windows the framework creates; the other handles it
// takes are owned as everywhere else (ScopedWin.h).

#include "ScopedWin.h"

#include <windows.h>

#include <memory>
#include <type_traits>

// The window's last messages no longer reach the object that is letting it go.
struct ZniszczOkno {
    void operator()(HWND okno) const
    {
        SetWindowLongPtrW(okno, GWLP_USERDATA, 0);
        DestroyWindow(okno);
    }
};
using UchwytOkna = std::unique_ptr<std::remove_pointer_t<HWND>, ZniszczOkno>;
