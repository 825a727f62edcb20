#pragma once
// Owners of the Windows handles the framework creates.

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

struct UsunObiektGdi {
    void operator()(HGDIOBJ obiekt) const { DeleteObject(obiekt); }
};
using UchwytCzcionki = std::unique_ptr<std::remove_pointer_t<HFONT>, UsunObiektGdi>;
