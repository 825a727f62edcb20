// The form as a window: its class and window with the controls' windows in
// tab order, the messages it answers, and its teardown.

#include "Forms.h"

TForm::~TForm()
{
    // A control that is destroyed while focused still tells its parent, so
    // the form stops answering for its window and forgets its controls
    // before they go; then the controls' windows go before the form's.
    if (okno)
        SetWindowLongPtrW(okno.get(), GWLP_USERDATA, 0);
    kontrolki.clear();
    fokus = nullptr;
    ZniszczSkladniki();
}

TWinControl::TParametryOkna TForm::ParametryOkna() const
{
    const DWORD ramka = Sizeable ? WS_THICKFRAME : 0;
    return {klasa.c_str(), nullptr, WS_CAPTION | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | BorderIcons | ramka,
            0, Caption};
}

void TForm::UtworzOknoFormularza()
{
    const HINSTANCE program = GetModuleHandleW(nullptr);
    WNDCLASSEXW opisKlasy{};
    opisKlasy.cbSize = sizeof opisKlasy;
    if (!GetClassInfoExW(program, klasa.c_str(), &opisKlasy)) {
        opisKlasy.lpfnWndProc = ProceduraOkna;
        opisKlasy.hInstance = program;
        opisKlasy.hIcon = LoadIconW(program, L"MAINICON");
        opisKlasy.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        opisKlasy.hbrBackground = GetSysColorBrush(Color);
        opisKlasy.lpszClassName = klasa.c_str();
        if (!RegisterClassExW(&opisKlasy))
            throw Exception(L"Nie można zarejestrować klasy okna " + klasa);
    }

    const TParametryOkna p = ParametryOkna();
    RECT obrys{0, 0, ClientWidth, ClientHeight};
    AdjustWindowRectEx(&obrys, p.styl, FALSE, p.stylRozszerzony);
    // The form holds its window from WM_NCCREATE on (ProceduraOkna), so that
    // Handle is right in every message of the creation.
    const HWND utworzone = CreateWindowExW(p.stylRozszerzony, p.klasa, p.tekst.c_str(), p.styl, Left, Top,
                                           obrys.right - obrys.left, obrys.bottom - obrys.top, Application->Handle,
                                           nullptr, program, this);
    if (!utworzone) {
        // The system has already destroyed a window it handed over and then
        // failed to create.
        okno.release();
        throw Exception(L"Nie można utworzyć okna formularza " + Name);
    }

    czcionka.reset(UtworzCzcionke(Font));
    SendMessageW(okno.get(), WM_SETFONT, reinterpret_cast<WPARAM>(czcionka.get()), FALSE);
    for (size_t i = 0; i < kontrolki.size(); ++i)
        kontrolki[i]->UtworzOkno(okno.get(), static_cast<int>(i + 1), czcionka.get());
    if (!kontrolki.empty())
        fokus = kontrolki.front()->Handle;
}

void TForm::Show()
{
    ShowWindow(Handle, SW_SHOW);
}

void TForm::Close()
{
    ShowWindow(Handle, SW_HIDE);
    if (Application->MainForm == this)
        Application->Terminate();
}

TWinControl* TForm::Kontrolka(HWND okno) const
{
    for (auto* k : kontrolki)
        if (k->Handle == okno)
            return k;
    return nullptr;
}

LRESULT CALLBACK TForm::ProceduraOkna(HWND okno, UINT komunikat, WPARAM w, LPARAM l)
{
    if (komunikat == WM_NCCREATE) {
        const auto* tworzenie = reinterpret_cast<const CREATESTRUCTW*>(l);
        auto* tworzona = static_cast<TForm*>(tworzenie->lpCreateParams);
        SetWindowLongPtrW(okno, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(tworzona));
        tworzona->okno.reset(okno);
    }
    auto* forma = reinterpret_cast<TForm*>(GetWindowLongPtrW(okno, GWLP_USERDATA));
    if (!forma)
        return DefWindowProcW(okno, komunikat, w, l);
    // No exception may travel back through the system's stack frames.
    try {
        return forma->Obsluz(okno, komunikat, w, l);
    } catch (Exception& e) {
        Application->ShowException(&e);
    } catch (...) {
        Exception e(L"");
        Application->ShowException(&e);
    }
    return 0;
}

LRESULT TForm::Obsluz(HWND okno, UINT komunikat, WPARAM w, LPARAM l)
{
    switch (komunikat) {
    case WM_COMMAND:
        if (auto* k = Kontrolka(reinterpret_cast<HWND>(l))) {
            k->Powiadomienie(HIWORD(w));
            return 0;
        }
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
        const auto* k = Kontrolka(reinterpret_cast<HWND>(l));
        if (k && k->Color >= 0) {
            SetTextColor(reinterpret_cast<HDC>(w), GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(reinterpret_cast<HDC>(w), GetSysColor(k->Color));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(k->Color));
        }
        break;
    }
    case WM_ACTIVATE:
        // The control that had the focus is remembered; on activation the
        // system gives the focus to the form, and WM_SETFOCUS passes it on.
        if (LOWORD(w) == WA_INACTIVE) {
            const HWND f = GetFocus();
            if (f && IsChild(okno, f))
                fokus = f;
        }
        break;
    case WM_SETFOCUS:
        // The focus given to the form itself (on its activation, or from the
        // application's window, which the task switcher activates) goes on
        // to its control.
        if (fokus && IsChild(okno, fokus)) {
            SetFocus(fokus);
            return 0;
        }
        break;
    case WM_SYSCOMMAND:
        if ((w & 0xFFF0) == SC_MINIMIZE && Application->MainForm == this) {
            Application->Minimize();
            return 0;
        }
        break;
    case WM_CLOSE:
        Close();
        return 0;
    }
    return DefWindowProcW(okno, komunikat, w, l);
}
