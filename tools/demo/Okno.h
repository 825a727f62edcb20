#pragma once
// The window of one of the two players, found and driven the way its user
// would: both offer the same controls under different window classes.

#include "Outcome.h"
#include "Players.h"
#include "Process.h"

#include <windows.h>

#include <string>
#include <vector>

namespace demo {

using driver::Program;
// In the order of driver::Control.
enum class Przycisk { Wczytaj, Odtwarzaj, Pauza, Zatrzymaj, Zamknij };

class Okno {
public:
    explicit Okno(Program program) : program_(program) {}

    driver::Outcome Uruchom(const std::wstring& exe, const std::wstring& folder);
    HWND Uchwyt() const { return okno_; }

    driver::Outcome Stan(std::wstring& tekst) const;
    driver::Outcome Urzadzenia(std::vector<std::wstring>& opisy) const;
    driver::Outcome WybierzUrzadzenie(int indeks);
    driver::Outcome Nacisnij(Przycisk przycisk);
    // "Zamknij": the window may be gone before any question reaches it.
    driver::Outcome Zamknij(DWORD ms);
    // "Wczytaj", the path typed into the system's file dialog, OK.
    driver::Outcome Wczytaj(const std::wstring& sciezka);

private:
    Program program_;
    driver::Process proces_;
    HWND okno_ = nullptr;
    driver::Controls kontrolki_;
};

}  // namespace demo
