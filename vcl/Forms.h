#pragma once
// Forms built from their resource, and the application that runs them.

#include "Controls.h"
#include "MetodyOpublikowane.h"
#include "SysUtils.h"

#include <initializer_list>
#include <vector>

struct OpisObiektu;

class TForm : public TWinControl {
public:
    // Builds the form and its components from the resource named after the
    // form's class, binding the events it names to the published handlers.
    TForm(TComponent* Owner, const String& klasa, std::initializer_list<TMetodaOpublikowana> metody);
    ~TForm() override;

    bool CzytajWlasciwosc(const Wlasciwosc& w, const TMetodyFormularza& metody) override;
    void Skaluj(int m, int d) override;

    void Show();
    // Closing the main form ends the application.
    void Close();

    String Caption;
    int ClientWidth = 0;
    int ClientHeight = 0;
    int PixelsPerInch = 0;
    bool Sizeable = true;  // BorderStyle bsSizeable, or bsSingle
    DWORD BorderIcons = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

protected:
    // A component of the form, as the unit declares it; the resource must have made it.
    template <class T>
    T* Komponent(const String& nazwa) const
    {
        if (auto* k = dynamic_cast<T*>(FindComponent(nazwa)))
            return k;
        throw Exception(L"Formularz nie ma składnika " + nazwa);
    }

    TParametryOkna ParametryOkna() const override;

private:
    void Wczytaj(const OpisObiektu& opis, const TMetodyFormularza& metody);
    TComponent& UtworzZOpisu(const OpisObiektu& opis);
    void UtworzOknoFormularza();
    TWinControl* Kontrolka(HWND okno) const;

    static LRESULT CALLBACK ProceduraOkna(HWND okno, UINT komunikat, WPARAM w, LPARAM l);
    LRESULT Obsluz(HWND okno, UINT komunikat, WPARAM w, LPARAM l);

    const String klasa;
    std::vector<TWinControl*> kontrolki;  // in tab order
    UniqueFont czcionka;
    HWND fokus = nullptr;  // given back when the form is activated again
};

class TApplication : public TComponent {
public:
    TApplication() : TComponent(nullptr) {}
    ~TApplication() override;

    // Takes the title from the executable's name and makes the window that
    // stands for the application on the taskbar.
    void Initialize();

    // The first form created is the main form.
    template <class T>
    void CreateForm(T** Reference)
    {
        T& forma = TComponent::UtworzSkladnik<T>();
        *Reference = &forma;
        if (!MainForm)
            MainForm = &forma;
    }

    // Shows the main form and runs the message loop until Terminate.
    void Run();
    void Terminate();
    void Minimize();
    void Restore();
    void ShowException(Exception* E);

    HWND PobierzUchwyt() const { return okno.get(); }
    TWlasciwoscOdczytu<TApplication, HWND, &TApplication::PobierzUchwyt> Handle{*this};

    TForm* MainForm = nullptr;
    String Title;

private:
    static LRESULT CALLBACK ProceduraOkna(HWND okno, UINT komunikat, WPARAM w, LPARAM l);

    UchwytOkna okno;
    bool zminimalizowana = false;  // the form hidden by Minimize
};

extern TApplication* const Application;
