// A form as its resource describes it: the description read from the
// program's resource, the form's own properties, its components made and
// given theirs, the tab order checked and the layout brought to the screen's
// pixels per inch. Then the form makes its window (Form.cpp).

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
    // The lookup uses the class name in upper case, the form in which resource compilers store
    // names: TForm1 is sought as TFORM1.
    String nazwa = klasa;
    std::transform(nazwa.begin(), nazwa.end(), nazwa.begin(), std::towupper);
    const HMODULE program = GetModuleHandleW(nullptr);
    const HRSRC zasob = FindResourceW(program, nazwa.c_str(), RT_RCDATA);
    const HGLOBAL dane = zasob ? LoadResource(program, zasob) : nullptr;
    const char* tekst = dane ? static_cast<const char*>(LockResource(dane)) : nullptr;
    // Null here stands for a failure at any of the three steps above. The data belongs to the
    // loaded module, so nothing is released.
    if (!tekst)
        throw Exception(L"Brak opisu formularza " + klasa);
    // The length is passed on explicitly, as the resource need not end in a zero; znaki then
    // counts no terminator either.
    const int bajty = static_cast<int>(SizeofResource(program, zasob));
    const int znaki = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, tekst, bajty, nullptr, 0);
    // Zero characters mean bad UTF-8 only when there were bytes to convert; an empty resource
    // passes on as an empty string.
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

// Each name adds its window style: [biSystemMenu, biMinimize] gives WS_SYSMENU with
// WS_MINIMIZEBOX, and an empty set gives 0.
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
    // The method table is a temporary that ends with this call, so nothing may keep a reference to
    // it afterwards.
    Wczytaj(opis, TMetodyFormularza(*this, metody));
    UtworzOknoFormularza();
}

void TForm::Wczytaj(const OpisObiektu& opis, const TMetodyFormularza& metody)
{
    Name = opis.nazwa;
    // The form's own properties come first, because its Font is handed to the controls below.
    for (const auto& w : opis.wlasciwosci)
        if (!CzytajWlasciwosc(w, metody))
            BladOpisu(w.wartosc.wiersz, L"nieznana właściwość " + w.nazwa);
    for (const auto& o : opis.obiekty) {
        TComponent& skladnik = UtworzZOpisu(o);
        auto* kontrolka = dynamic_cast<TWinControl*>(&skladnik);
        // Done before the control's own properties are read, so that what they say of the font
        // overrides the form's.
        if (kontrolka)
            kontrolka->Font = Font;
        for (const auto& w : o.wlasciwosci)
            if (!skladnik.CzytajWlasciwosc(w, metody))
                BladOpisu(w.wartosc.wiersz, L"nieznana właściwość " + w.nazwa);
        // Only window controls are listed; other components take no part in the tab order or the
        // scaling.
        if (kontrolka)
            kontrolki.push_back(kontrolka);
    }
    std::sort(kontrolki.begin(), kontrolki.end(),
              [](const TWinControl* a, const TWinControl* b) { return a->TabOrder < b->TabOrder; });
    // Once sorted, the values must be exactly 0, 1, 2 and so on: 0, 1, 3 stops at i = 2 with a
    // gap, and 0, 1, 1 stops there with a repeat.
    for (size_t i = 0; i < kontrolki.size(); ++i)
        if (kontrolki[i]->TabOrder != static_cast<int>(i))
            throw Exception(L"Kolejność tabulacji formularza " + Name + L" ma luki lub powtórzenia");

    // As a form with Scaled: what was laid out at PixelsPerInch is brought to the screen's.
    const int ekran = PikseleNaCalEkranu();
    // The value becomes the divisor of the scaling, and MulDiv answers -1 for a zero divisor.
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
    // Looked up before the new component is made and named, so a match is an earlier one.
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

// Names not handled here go to TWinControl, and a false from there makes Wczytaj refuse the
// property. A value of the wrong kind throws in its accessor instead.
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
    // Here m is the screen's pixels per inch and d the designed ones. MulDiv rounds to the
    // nearest: a width of 75 designed at 96 becomes 94 at 120, from 93.75.
    ClientWidth = MulDiv(ClientWidth, m, d);
    ClientHeight = MulDiv(ClientHeight, m, d);
    Font.Height = MulDiv(Font.Height, m, d);
}
