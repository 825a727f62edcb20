/*
 * Fits the combo box, edit field and button to their Windows counterparts. Each reads its own
 * properties from a form description and passes the rest to TWinControl; those fields then supply
 * the style, text or height its window is made with. The list, the selection and the edited text
 * are held by the window and reached through Handle, while notification codes of the box and the
 * button come back as calls of the event handlers.
 */
#include "StdCtrls.h"

#include "MetodyOpublikowane.h"
#include "OpisFormularza.h"

namespace {

// The list opens under the box for this many items.
constexpr int kWierszeListy = 8;

}  // namespace

// Answers the new item's index, counted from 0, or the negative CB_ERR or CB_ERRSPACE on failure.
int TStrings::Add(const String& S)
{
    return static_cast<int>(
        SendMessageW(lista.Handle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(S.c_str())));
}

bool TComboBox::CzytajWlasciwosc(const Wlasciwosc& w, const TMetodyFormularza& metody)
{
    // Style is checked but not stored, since ParametryOkna asks for CBS_DROPDOWNLIST in every
    // case.
    if (w.nazwa == L"Style") {
        if (w.wartosc.Nazwa() != L"csDropDownList")
            BladOpisu(w.wartosc.wiersz, L"obsługiwany jest tylko styl csDropDownList");
    } else if (w.nazwa == L"ItemHeight") {
        ItemHeight = w.wartosc.Liczba();
    } else if (w.nazwa == L"OnSelect") {
        OnSelect = metody.Zdarzenie(w.wartosc);
    } else if (w.nazwa == L"OnCloseUp") {
        OnCloseUp = metody.Zdarzenie(w.wartosc);
    } else {
        return TWinControl::CzytajWlasciwosc(w, metody);
    }
    return true;
}

void TComboBox::Skaluj(int m, int d)
{
    TWinControl::Skaluj(m, d);
    ItemHeight = MulDiv(ItemHeight, m, d);
}

void TComboBox::Powiadomienie(WORD kod)
{
    if (kod == CBN_SELCHANGE && OnSelect)
        OnSelect(this);
    else if (kod == CBN_CLOSEUP && OnCloseUp)
        OnCloseUp(this);
}

int TComboBox::PobierzIndeks() const
{
    return static_cast<int>(SendMessageW(Handle, CB_GETCURSEL, 0, 0));
}

// An index of -1 clears the selection. CB_SETCURSEL sends no CBN_SELCHANGE, so OnSelect is not
// called for it.
void TComboBox::UstawIndeks(const int& indeks)
{
    SendMessageW(Handle, CB_SETCURSEL, indeks, 0);
}

TWinControl::TParametryOkna TComboBox::ParametryOkna() const
{
    return {L"TComboBox", L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, 0, L""};
}

// The box keeps the height its font gives it; the rest is the opened list.
int TComboBox::WysokoscOkna() const
{
    // With Height 21 and ItemHeight 13 this gives 21 + 8 * 13 + 2 = 127.
    return Height + kWierszeListy * ItemHeight + 2;
}

bool TEdit::CzytajWlasciwosc(const Wlasciwosc& w, const TMetodyFormularza& metody)
{
    if (w.nazwa == L"ReadOnly")
        ReadOnly = w.wartosc.Logiczna();
    else
        return TWinControl::CzytajWlasciwosc(w, metody);
    return true;
}

String TEdit::PobierzTekst() const
{
    // The extra character is room for the terminating zero. The resize then cuts the string to the
    // count actually copied, so an empty field gives an empty string.
    String tekst(GetWindowTextLengthW(Handle) + 1, L'\0');
    tekst.resize(GetWindowTextW(Handle, tekst.data(), static_cast<int>(tekst.size())));
    return tekst;
}

void TEdit::UstawTekst(const String& tekst)
{
    SetWindowTextW(Handle, tekst.c_str());
}

TWinControl::TParametryOkna TEdit::ParametryOkna() const
{
    return {L"TEdit", L"EDIT", static_cast<DWORD>(ES_AUTOHSCROLL | (ReadOnly ? ES_READONLY : 0)),
            WS_EX_CLIENTEDGE, L""};
}

bool TButton::CzytajWlasciwosc(const Wlasciwosc& w, const TMetodyFormularza& metody)
{
    if (w.nazwa == L"Caption")
        Caption = w.wartosc.Tekst();
    else if (w.nazwa == L"OnClick")
        OnClick = metody.Zdarzenie(w.wartosc);
    else
        return TWinControl::CzytajWlasciwosc(w, metody);
    return true;
}

void TButton::Powiadomienie(WORD kod)
{
    if (kod == BN_CLICKED && OnClick)
        OnClick(this);
}

TWinControl::TParametryOkna TButton::ParametryOkna() const
{
    return {L"TButton", L"BUTTON", BS_PUSHBUTTON, 0, Caption};
}
