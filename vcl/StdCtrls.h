/*
 * Declares controls whose settings are filled from a form description and whose live state stays
 * in their windows. ItemIndex and Text each work through a getter and a setter, and Items adds
 * through the box's window, so these need the window to exist. ItemHeight, ReadOnly and Caption
 * are plain fields read for the window's creation; assigning one later does not by itself alter
 * the window.
 */
#pragma once
// The standard controls a form is built of.

#include "Controls.h"

class TComboBox;

// The items of a combo box's list, in the order they were added.
class TStrings {
public:
    explicit TStrings(const TComboBox& lista) : lista(lista) {}
    // This keeps a box from being copied too, so Items cannot end up pointing into another box.
    TStrings(const TStrings&) = delete;

    int Add(const String& S);

private:
    const TComboBox& lista;
};

// A drop-down list to choose from, without typing and not sorted.
class TComboBox : public TWinControl {
public:
    using TWinControl::TWinControl;

    bool CzytajWlasciwosc(const Wlasciwosc& w, const TMetodyFormularza& metody) override;
    void Skaluj(int m, int d) override;
    void Powiadomienie(WORD kod) override;

    int PobierzIndeks() const;
    void UstawIndeks(const int& indeks);

private:
    // Only binds a reference to the box, which is still under construction here.
    TStrings lista{*this};

public:
    TStrings* const Items = &lista;
    TWlasciwosc<TComboBox, int, &TComboBox::PobierzIndeks, &TComboBox::UstawIndeks> ItemIndex{*this};
    int ItemHeight = 0;
    TNotifyEvent OnSelect;
    TNotifyEvent OnCloseUp;

protected:
    TParametryOkna ParametryOkna() const override;
    int WysokoscOkna() const override;
};

class TEdit : public TWinControl {
public:
    using TWinControl::TWinControl;

    bool CzytajWlasciwosc(const Wlasciwosc& w, const TMetodyFormularza& metody) override;

    String PobierzTekst() const;
    void UstawTekst(const String& tekst);

    TWlasciwosc<TEdit, String, &TEdit::PobierzTekst, &TEdit::UstawTekst> Text{*this};
    bool ReadOnly = false;

protected:
    TParametryOkna ParametryOkna() const override;
};

class TButton : public TWinControl {
public:
    using TWinControl::TWinControl;

    bool CzytajWlasciwosc(const Wlasciwosc& w, const TMetodyFormularza& metody) override;
    void Powiadomienie(WORD kod) override;

    String Caption;
    TNotifyEvent OnClick;

protected:
    TParametryOkna ParametryOkna() const override;
};
