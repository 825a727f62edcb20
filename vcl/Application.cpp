#include "Forms.h"

namespace {

TApplication aplikacja;

constexpr wchar_t kKlasaAplikacji[] = L"TApplication";

// The executable's name without folder and extension, every letter after
// the first in lower case.
String TytulZNazwyProgramu()
{
    String sciezka(MAX_PATH, L'\0');
    for (;;) {
        const DWORD dlugosc = GetModuleFileNameW(nullptr, sciezka.data(), static_cast<DWORD>(sciezka.size()));
        if (dlugosc < sciezka.size()) {
            sciezka.resize(dlugosc);
            break;
        }
        sciezka.resize(sciezka.size() * 2);
    }
    String tytul = sciezka.substr(sciezka.find_last_of(L"\\/") + 1);
    tytul = tytul.substr(0, tytul.find(L'.'));
    if (tytul.size() > 1)
        CharLowerBuffW(tytul.data() + 1, static_cast<DWORD>(tytul.size() - 1));
    return tytul;
}

}  // namespace

TApplication* const Application = &aplikacja;

TApplication::~TApplication()
{
    // The forms' windows are owned by the application's and go first.
    ZniszczSkladniki();
}

void TApplication::Initialize()
{
    Title = TytulZNazwyProgramu();
    const HINSTANCE program = GetModuleHandleW(nullptr);
    WNDCLASSEXW opisKlasy{};
    opisKlasy.cbSize = sizeof opisKlasy;
    opisKlasy.lpfnWndProc = ProceduraOkna;
    opisKlasy.hInstance = program;
    opisKlasy.hIcon = LoadIconW(program, L"MAINICON");
    opisKlasy.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    opisKlasy.lpszClassName = kKlasaAplikacji;
    if (!RegisterClassExW(&opisKlasy))
        throw Exception(L"Nie można zarejestrować klasy okna aplikacji");
    // Of no size: it is only the taskbar button and the owner of the forms.
    okno.reset(CreateWindowExW(0, kKlasaAplikacji, Title.c_str(),
                               WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                               GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0,
                               0, nullptr, nullptr, program, nullptr));
    if (!okno)
        throw Exception(L"Nie można utworzyć okna aplikacji");
}

void TApplication::Run()
{
    if (!MainForm)
        return;
    // The application's window is only the taskbar button: shown without
    // being activated, so that the form is activated once, when it shows.
    ShowWindow(Handle, SW_SHOWNA);
    MainForm->Show();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Tab, the arrow keys and Enter move between the form's controls.
        const HWND forma = MainForm->Handle;
        if ((msg.hwnd == forma || IsChild(forma, msg.hwnd)) && IsDialogMessageW(forma, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void TApplication::Terminate()
{
    PostQuitMessage(0);
}

// The form goes with the application's window, which keeps the taskbar
// button; not every system hides owned windows on its own.
void TApplication::Minimize()
{
    zminimalizowana = true;
    ShowWindow(Handle, SW_MINIMIZE);
    if (MainForm)
        ShowWindow(MainForm->Handle, SW_HIDE);
}

void TApplication::Restore()
{
    zminimalizowana = false;
    ShowWindow(Handle, SW_RESTORE);
    if (MainForm)
        MainForm->Show();
}

void TApplication::ShowException(Exception* E)
{
    String tekst = E->Message;
    if (!tekst.empty() && tekst.back() > L'.')
        tekst += L'.';
    MessageBoxW(GetActiveWindow(), tekst.c_str(), Title.c_str(), MB_OK | MB_ICONSTOP);
}

LRESULT CALLBACK TApplication::ProceduraOkna(HWND okno, UINT komunikat, WPARAM w, LPARAM l)
{
    const TForm* forma = Application->MainForm;
    switch (komunikat) {
    case WM_CLOSE:
        if (forma) {
            SendMessageW(forma->Handle, WM_CLOSE, 0, 0);
            return 0;
        }
        break;
    case WM_SYSCOMMAND:
        // From the taskbar button: a click on it minimises the active
        // program, the form with it. The restore that a second click asks
        // for is the system's; WM_SIZE brings the form back.
        if ((w & 0xFFF0) == SC_MINIMIZE) {
            Application->Minimize();
            return 0;
        }
        break;
    case WM_SIZE:
        // However the window is restored (its taskbar button, the task
        // switcher's ShowWindow), the form comes back with it.
        if (w == SIZE_RESTORED && Application->zminimalizowana)
            Application->Restore();
        break;
    case WM_SETFOCUS:
        // Activating the taskbar button activates the form.
        if (forma && IsWindowVisible(forma->Handle)) {
            SetFocus(forma->Handle);
            return 0;
        }
        break;
    }
    return DefWindowProcW(okno, komunikat, w, l);
}
