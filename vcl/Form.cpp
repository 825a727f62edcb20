#include "Forms.h"

#include "Dialogs.h"
#include "OpisFormularza.h"
#include "ScopedWin.h"
#include "StdCtrls.h"

#include <algorithm>
#include <cwctype>

namespace {

// The form's description as the program carries it: UTF-8 text in an
// RCDATA resource named after the form's class.
String ZasobFormularza(const String& klasa)
{
    String nazwa = klasa;
    std::transform(nazwa.begin(), nazwa.end(), nazwa.begin(), std::towupper);
    const HMODULE program = GetModuleHandleW(nullptr);
    const HRSRC zasob = FindResourceW(program, nazwa.c_str(), RT_RCDATA);
    const HGLOBAL dane = zasob ? LoadResource(program, zasob) : nullptr;
    const char* tekst = dane ? static_cast<const char*>(LockResource(dane)) : nullptr;
    if (!tekst)
        throw Exception(L"Brak opisu formularza " + klasa);
    const int bajty = static_cast<int>(SizeofResource(program, zasob));
    const int znaki = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, tekst, bajty, nullptr, 0);
    if (bajty > 0 && znaki == 0)
        throw Exception(L"Opis formularza " + klasa + L" nie jest w UTF-8");
    String wynik(znaki, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, tekst, bajty, wynik.data(), znaki);
    return wynik;
}

int PikseleNaCalEkranu()
{
    const WindowDc ekran;
    return GetDeviceCaps(ekran.Get(), LOGPIXELSY);
}

DWORD IkonyRamki(const Wartosc& w)
{
    DWORD styl = 0;
    for (const auto& ikona : w.Zbior()) {
        if (ikona == L"biSystemMenu")
            styl |= WS_SYSMENU;
        else if (ikona == L"biMinimize")
            styl |= WS_MINIMIZEBOX;
        else if (ikona == L"biMaximize")
            styl |= WS_MAXIMIZEBOX;
        else
            BladOpisu(w.wiersz, L"nieznana ikona ramki " + ikona);
    }
    return styl;
}

}  // namespace

TForm::TForm(TComponent* Owner, const String& klasa, std::initializer_list<TMetodaOpublikowana> metody)
    : TWinControl(Owner), klasa(klasa)
{
    Color = COLOR_BTNFACE;
    const OpisObiektu opis = CzytajOpisFormularza(ZasobFormularza(klasa));
    if (opis.klasa != klasa)
        throw Exception(L"Opis formularza jest dla klasy " + opis.klasa + L", nie " + klasa);
    Wczytaj(opis, TMetodyFormularza(*this, metody));
    UtworzOknoFormularza();
}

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

void TForm::Wczytaj(const OpisObiektu& opis, const TMetodyFormularza& metody)
{
    Name = opis.nazwa;
    for (const auto& w : opis.wlasciwosci)
        if (!CzytajWlasciwosc(w, metody))
            BladOpisu(w.wartosc.wiersz, L"nieznana właściwość " + w.nazwa);
    for (const auto& o : opis.obiekty) {
        TComponent& skladnik = UtworzZOpisu(o);
        auto* kontrolka = dynamic_cast<TWinControl*>(&skladnik);
        if (kontrolka)
            kontrolka->Font = Font;
        for (const auto& w : o.wlasciwosci)
            if (!skladnik.CzytajWlasciwosc(w, metody))
                BladOpisu(w.wartosc.wiersz, L"nieznana właściwość " + w.nazwa);
        if (kontrolka)
            kontrolki.push_back(kontrolka);
    }
    std::sort(kontrolki.begin(), kontrolki.end(),
              [](const TWinControl* a, const TWinControl* b) { return a->TabOrder < b->TabOrder; });
    for (size_t i = 0; i < kontrolki.size(); ++i)
        if (kontrolki[i]->TabOrder != static_cast<int>(i))
            throw Exception(L"Kolejność tabulacji formularza " + Name + L" ma luki lub powtórzenia");

    // As a form with Scaled: what was laid out at PixelsPerInch is brought to the screen's.
    const int ekran = PikseleNaCalEkranu();
    if (PixelsPerInch <= 0)
        throw Exception(L"Formularz " + Name + L" nie podaje PixelsPerInch");
    if (ekran != PixelsPerInch) {
        Skaluj(ekran, PixelsPerInch);
        for (auto* k : kontrolki)
            k->Skaluj(ekran, PixelsPerInch);
    }
}

TComponent& TForm::UtworzZOpisu(const OpisObiektu& opis)
{
    if (!opis.obiekty.empty())
        throw Exception(L"Składnik " + opis.nazwa + L" nie może zawierać innych");
    if (FindComponent(opis.nazwa))
        throw Exception(L"Składnik " + opis.nazwa + L" powtarza się");
    TComponent* skladnik = nullptr;
    if (opis.klasa == L"TComboBox")
        skladnik = &TComponent::UtworzSkladnik<TComboBox>();
    else if (opis.klasa == L"TEdit")
        skladnik = &TComponent::UtworzSkladnik<TEdit>();
    else if (opis.klasa == L"TButton")
        skladnik = &TComponent::UtworzSkladnik<TButton>();
    else if (opis.klasa == L"TOpenDialog")
        skladnik = &TComponent::UtworzSkladnik<TOpenDialog>();
    else
        throw Exception(L"Nieznana klasa składnika " + opis.klasa);
    skladnik->Name = opis.nazwa;
    return *skladnik;
}

bool TForm::CzytajWlasciwosc(const Wlasciwosc& w, const TMetodyFormularza& metody)
{
    const String& n = w.nazwa;
    if (n == L"Caption") {
        Caption = w.wartosc.Tekst();
    } else if (n == L"ClientWidth") {
        ClientWidth = w.wartosc.Liczba();
    } else if (n == L"ClientHeight") {
        ClientHeight = w.wartosc.Liczba();
    } else if (n == L"PixelsPerInch") {
        PixelsPerInch = w.wartosc.Liczba();
    } else if (n == L"BorderIcons") {
        BorderIcons = IkonyRamki(w.wartosc);
    } else if (n == L"BorderStyle") {
        if (w.wartosc.Nazwa() == L"bsSingle")
            Sizeable = false;
        else if (w.wartosc.Nazwa() == L"bsSizeable")
            Sizeable = true;
        else
            BladOpisu(w.wartosc.wiersz, L"nieznany styl ramki " + w.wartosc.Nazwa());
    } else {
        return TWinControl::CzytajWlasciwosc(w, metody);
    }
    return true;
}

// The form's place on the screen stays as designed; its inside is scaled.
void TForm::Skaluj(int m, int d)
{
    ClientWidth = MulDiv(ClientWidth, m, d);
    ClientHeight = MulDiv(ClientHeight, m, d);
    Font.Height = MulDiv(Font.Height, m, d);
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
    okno.reset(CreateWindowExW(p.stylRozszerzony, p.klasa, p.tekst.c_str(), p.styl, Left, Top,
                               obrys.right - obrys.left, obrys.bottom - obrys.top, Application->Handle,
                               nullptr, program, this));
    if (!okno)
        throw Exception(L"Nie można utworzyć okna formularza " + Name);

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
        SetWindowLongPtrW(okno, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(tworzenie->lpCreateParams));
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
        if (LOWORD(w) == WA_INACTIVE) {
            const HWND f = GetFocus();
            if (f && IsChild(okno, f))
                fokus = f;
        } else if (fokus) {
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
