#pragma once
// Owners of the Windows resources the programs, the driver and the tests
// take: each gives its resource back once, when the owner goes. Window
// destruction is not here: the VCL-like layer's own owner also detaches the
// window from its object first.

#include <windows.h>
#include <objbase.h>

#include <memory>
#include <type_traits>

// A kernel handle. Both of the system's "no handle" values, null and
// INVALID_HANDLE_VALUE, count as empty.
class UniqueHandle {
public:
    explicit UniqueHandle(HANDLE handle = nullptr) : handle_(handle) {}
    ~UniqueHandle() { Close(); }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        if (this != &other) {
            Close();
            handle_ = other.handle_;
            other.handle_ = nullptr;
        }
        return *this;
    }

    bool Valid() const { return handle_ && handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }

private:
    void Close()
    {
        if (Valid())
            CloseHandle(handle_);
        handle_ = nullptr;
    }

    HANDLE handle_;
};

// A search begun by FindFirstFileW; INVALID_HANDLE_VALUE when none began.
class UniqueFind {
public:
    explicit UniqueFind(HANDLE search) : search_(search) {}
    ~UniqueFind()
    {
        if (Valid())
            FindClose(search_);
    }
    UniqueFind(const UniqueFind&) = delete;
    UniqueFind& operator=(const UniqueFind&) = delete;

    bool Valid() const { return search_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return search_; }

private:
    HANDLE search_;
};

// A GDI object made by the owner: a font, a bitmap, a brush.
struct DeleteGdiObject {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
template <class Handle>
using UniqueGdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, DeleteGdiObject>;
using UniqueFont = UniqueGdiObject<HFONT>;
using UniqueBitmap = UniqueGdiObject<HBITMAP>;

// A device context made by CreateCompatibleDC or CreateDC.
struct DeleteDc {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
using UniqueMemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, DeleteDc>;

// The device context of a window (null: of the screen), lent by GetDC and
// given back to the same window.
class WindowDc {
public:
    explicit WindowDc(HWND window = nullptr) : window_(window), dc_(GetDC(window)) {}
    ~WindowDc()
    {
        if (dc_)
            ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// This thread's membership of a single-threaded COM apartment, held for as
// long as the object lives. Joining twice is fine: each join is left once.
class ComApartment {
public:
    ComApartment()
        : joined_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)))
    {
    }
    ~ComApartment()
    {
        if (joined_)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool joined_;
};

// Memory that COM handed over, such as a path from IShellItem::GetDisplayName.
struct FreeCoTaskMem {
    void operator()(void* memory) const { CoTaskMemFree(memory); }
};
template <class T>
using UniqueCoTaskMem = std::unique_ptr<T, FreeCoTaskMem>;

// A module loaded by LoadLibraryExW.
struct FreeModule {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using UniqueModule = std::unique_ptr<std::remove_pointer_t<HMODULE>, FreeModule>;
