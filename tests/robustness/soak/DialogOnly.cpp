// The file dialog and nothing else: one button that opens the system's
// item-based Open dialog with the calls and settings Wavolet's Wczytaj uses,
// and an edit that shows the chosen path. Every object and string the dialog
// hands over is given back at once. What this program's memory does over a
// thousand dialogs is the system's own share of what Wavolet's does.

#include <windows.h>
#include <shobjidl.h>
#include <wrl/client.h>

#include <memory>

using Microsoft::WRL::ComPtr;

namespace {

constexpr int kOpenId = 1002;
HWND path = nullptr;

void OpenDialog(HWND owner)
{
    ComPtr<IFileDialog> dialog;
    if (FAILED(CoCreateInstance(__uuidof(FileOpenDialog), nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog))))
        return;
    const COMDLG_FILTERSPEC wav{L"Wav files (*.wav)", L"*.wav"};
    dialog->SetFileTypes(1, &wav);
    dialog->SetDefaultExtension(L"wav");
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_FORCEFILESYSTEM);
    ComPtr<IShellItem> item;
    wchar_t* chosen = nullptr;
    if (FAILED(dialog->Show(owner)) || FAILED(dialog->GetResult(&item)) ||
        FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &chosen)))
        return;
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> text(chosen, CoTaskMemFree);
    SetWindowTextW(path, text.get());
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_COMMAND && LOWORD(w) == kOpenId && HIWORD(w) == BN_CLICKED) {
        OpenDialog(window);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int show)
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)))
        return 1;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"DialogOnly";
    if (!RegisterClassW(&windowClass))
        return 1;
    const HWND window = CreateWindowW(L"DialogOnly", L"DialogOnly", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                      CW_USEDEFAULT, 440, 100, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    CreateWindowW(L"BUTTON", L"Wczytaj", WS_CHILD | WS_VISIBLE, 6, 6, 75, 23, window,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kOpenId)), instance, nullptr);
    path = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_READONLY | ES_AUTOHSCROLL,
                           6, 36, 410, 21, window, nullptr, instance, nullptr);
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    CoUninitialize();
    return 0;
}
