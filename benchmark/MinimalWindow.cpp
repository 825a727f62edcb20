// The floor of start-up: one top-level window and a message loop, nothing
// else. Its options add, one at a time, what the players' windows cannot do
// without, so that the benchmark can tell what a player adds to it:
//   --devices          first lists the sound devices, as both players do
//   --owner            an owner window of no size, shown without activation
//                      first (the VCL's application window: the taskbar
//                      button with the program's name)
//   --common-controls  loads the common controls, as MFC programs do first
//   --controls         the players' seven controls: a drop-down list, a
//                      read-only edit and five push buttons

#include "BindOnFirstUse.h"

#include <windows.h>
#include <commctrl.h>
#include <dsound.h>

#include <cwchar>

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

BOOL CALLBACK CountDevice(LPGUID, LPCWSTR, LPCWSTR, LPVOID context)
{
    ++*static_cast<int*>(context);
    return TRUE;
}

// Bound when asked for, so that the other rows do not load the library.
void LoadCommonControls()
{
    const auto init = BindOnFirstUse<decltype(InitCommonControlsEx)>(L"comctl32.dll", "InitCommonControlsEx");
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    if (init)
        init(&classes);
}

void AddControls(HWND window, HINSTANCE instance)
{
    const HFONT font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0,
                                   L"MS Sans Serif");
    const auto add = [&](DWORD extended, const wchar_t* windowClass, const wchar_t* text, DWORD style, int x,
                         int y, int width, int height) {
        const HWND control = CreateWindowExW(extended, windowClass, text, WS_CHILD | WS_VISIBLE | style, x, y,
                                             width, height, window, nullptr, instance, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    };
    add(0, L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 6, 6, 327, 125);
    add(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL, 6, 32, 327, 19);
    for (int i = 0; i < 5; ++i)
        add(0, L"BUTTON", L"Wczytaj", WS_TABSTOP, 6 + 64 * i, 58, 60, 20);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int show)
{
    if (std::wcsstr(commandLine, L"--common-controls"))
        LoadCommonControls();
    int devices = 0;
    if (std::wcsstr(commandLine, L"--devices"))
        DirectSoundEnumerateW(CountDevice, &devices);

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"MinimalWindow";
    if (!RegisterClassW(&windowClass))
        return 1;
    HWND owner = nullptr;
    if (std::wcsstr(commandLine, L"--owner")) {
        owner = CreateWindowW(L"MinimalWindow", L"Owner", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                              0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
        if (!owner)
            return 1;
    }
    HWND window = CreateWindowW(L"MinimalWindow", L"MinimalWindow", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 440, 140, owner, nullptr, instance, nullptr);
    if (!window)
        return 1;
    if (std::wcsstr(commandLine, L"--controls"))
        AddControls(window, instance);
    if (owner)
        ShowWindow(owner, SW_SHOWNA);
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
