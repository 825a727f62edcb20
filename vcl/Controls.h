#pragma once
// Windowed controls: place and size, tab order, font and colour as the form
// resource sets them, and the window each one is made of.

#include "Classes.h"
#include "UchwytyWin.h"

#include <windows.h>

struct TFont {
    String Name;
    int Height = 0;
    bool Bold = false;
};

class TWinControl : public TComponent {
public:
    using TComponent::TComponent;

    bool CzytajWlasciwosc(const Wlasciwosc& w, const TMetodyFormularza& metody) override;

    // Brings what the resource gave at its pixels per inch (d) to the screen's (m).
    virtual void Skaluj(int m, int d);
    // Makes the control's window inside rodzic, with the font it should show.
    void UtworzOkno(HWND rodzic, int id, HFONT czcionkaRodzica);
    // A WM_COMMAND notification that the control sent its parent.
    virtual void Powiadomienie(WORD kod);

    HWND PobierzUchwyt() const { return okno.get(); }
    TWlasciwoscOdczytu<TWinControl, HWND, &TWinControl::PobierzUchwyt> Handle{*this};

    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int TabOrder = -1;
    TFont Font;
    bool ParentFont = true;
    int Color = -1;  // a system colour index; none keeps the control's own

protected:
    struct TParametryOkna {
        const wchar_t* klasa;
        const wchar_t* klasaSystemowa;  // the control klasa is a superclass of
        DWORD styl;
        DWORD stylRozszerzony;
        String tekst;
    };
    virtual TParametryOkna ParametryOkna() const = 0;
    // The window may take more than Height, as a drop-down list does.
    virtual int WysokoscOkna() const { return Height; }

    UchwytOkna okno;

private:
    UniqueFont czcionka;
};

HFONT UtworzCzcionke(const TFont& font);
