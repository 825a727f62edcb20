#include "Controls.h"

#include "MetodyOpublikowane.h"
#include "OpisFormularza.h"
#include "SysUtils.h"

namespace {

// Only clBtnFace, the one colour the forms here name; any other is refused,
// as an unknown name is.
int KolorSystemowy(const Wartosc& w)
{
    if (w.Nazwa() == L"clBtnFace")
        return COLOR_BTNFACE;
    BladOpisu(w.wiersz, L"nieznany kolor " + w.Nazwa());
}

// An empty set means not bold, and only the single element fsBold means bold. [fsBold, fsItalic]
// has two elements and is refused rather than half applied.
bool Pogrubiona(const Wartosc& w)
{
    const auto& style = w.Zbior();
    if (style.empty())
        return false;
    if (style.size() == 1 && style[0] == L"fsBold")
        return true;
    BladOpisu(w.wiersz, L"obsługiwany jest tylko styl fsBold");
}

// The controls are superclasses of the system's, under names of their own,
// so that other programs can tell them apart.
void ZarejestrujNadklase(const wchar_t* klasa, const wchar_t* klasaSystemowa)
{
    const HINSTANCE program = GetModuleHandleW(nullptr);
    WNDCLASSEXW opis{};
    opis.cbSize = sizeof opis;
    // A class is registered once per program, so the second control of the same kind stops here.
    if (GetClassInfoExW(program, klasa, &opis))
        return;
    if (!GetClassInfoExW(nullptr, klasaSystemowa, &opis))
        throw Exception(String(L"Brak klasy okna ") + klasaSystemowa);
    // The description copied from the system's class keeps its window procedure. Only the owner
    // and the name change, and the global flag is dropped so that the class stays the program's
    // own.
    opis.hInstance = program;
    opis.lpszClassName = klasa;
    opis.style &= ~CS_GLOBALCLASS;
    if (!RegisterClassExW(&opis))
        throw Exception(String(L"Nie można zarejestrować klasy okna ") + klasa);
}

}  // namespace

HFONT UtworzCzcionke(const TFont& font)
{
    return CreateFontW(font.Height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, font.Name.c_str());
}

bool TWinControl::CzytajWlasciwosc(const Wlasciwosc& w, const TMetodyFormularza&)
{
    // The last line read wins: ParentFont = True after a Font property makes the control follow
    // its parent again.
    const String& n = w.nazwa;
    if (n == L"Left")
        Left = w.wartosc.Liczba();
    else if (n == L"Top")
        Top = w.wartosc.Liczba();
    else if (n == L"Width")
        Width = w.wartosc.Liczba();
    else if (n == L"Height")
        Height = w.wartosc.Liczba();
    else if (n == L"TabOrder")
        TabOrder = w.wartosc.Liczba();
    else if (n == L"Color")
        Color = KolorSystemowy(w.wartosc);
    else if (n == L"ParentFont")
        ParentFont = w.wartosc.Logiczna();
    else if (n == L"Font.Height")
        Font.Height = w.wartosc.Liczba();
    else if (n == L"Font.Name")
        Font.Name = w.wartosc.Tekst();
    else if (n == L"Font.Style")
        Font.Bold = Pogrubiona(w.wartosc);
    else
        return false;
    // A font of its own no longer follows the parent's.
    if (n.rfind(L"Font.", 0) == 0)
        ParentFont = false;
    return true;
}

void TWinControl::Skaluj(int m, int d)
{
    Left = MulDiv(Left, m, d);
    Top = MulDiv(Top, m, d);
    Width = MulDiv(Width, m, d);
    Height = MulDiv(Height, m, d);
    // MulDiv rounds to the nearest and keeps the sign, so a height of -11 taken from 96 to 120
    // pixels per inch becomes -14.
    Font.Height = MulDiv(Font.Height, m, d);
}

void TWinControl::UtworzOkno(HWND rodzic, int id, HFONT czcionkaRodzica)
{
    const TParametryOkna p = ParametryOkna();
    ZarejestrujNadklase(p.klasa, p.klasaSystemowa);
    okno.reset(CreateWindowExW(p.stylRozszerzony, p.klasa, p.tekst.c_str(),
                               p.styl | WS_CHILD | WS_VISIBLE | WS_TABSTOP, Left, Top, Width,
                               WysokoscOkna(), rodzic, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr));
    if (!okno)
        throw Exception(L"Nie można utworzyć okna " + Name);
    // The window does not own the font it is given, so czcionka holds the control's own one. The
    // parent's font is only borrowed and must outlive its use here.
    HFONT wlasna = czcionkaRodzica;
    if (!ParentFont) {
        czcionka.reset(UtworzCzcionke(Font));
        wlasna = czcionka.get();
    }
    SendMessageW(okno.get(), WM_SETFONT, reinterpret_cast<WPARAM>(wlasna), FALSE);
}

void TWinControl::Powiadomienie(WORD)
{
}
