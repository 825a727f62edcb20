#include "Okno.h"

#include "ComboBox.h"
#include "FileDialog.h"
#include "Input.h"
#include "Text.h"
#include "Windows.h"

namespace demo {

namespace {

constexpr DWORD kStartMs = 20000;
constexpr DWORD kDialogMs = 10000;

const wchar_t* const kNapisy[] = {L"Wczytaj", L"Odtwarzaj", L"Pauza", L"Zatrzymaj", L"Zamknij"};
const int kIdWavoleta[] = {1002, 1003, 1004, 1005, IDCANCEL};

}  // namespace

driver::Outcome Okno::Uruchom(const std::wstring& exe, const std::wstring& folder)
{
    if (driver::Outcome uruchomiony = proces_.Start(exe, folder); !uruchomiony)
        return uruchomiony;
    const wchar_t* klasa = program_ == Program::Kestrum ? L"TForm1" : L"#32770";
    okno_ = driver::WaitForTopLevel(proces_.Id(), klasa, L"Wavolet", nullptr, kStartMs);
    if (!okno_)
        return driver::Outcome::Failed("no window '" + driver::Utf8(klasa) + "' captioned 'Wavolet' appeared within " +
                                       std::to_string(kStartMs / 1000) + " s");
    if (!driver::Sync(okno_))
        return driver::Outcome::Failed("the window does not answer");
    return ZnajdzKontrolki();
}

driver::Outcome Okno::ZnajdzKontrolki()
{
    for (int i = 0; i < 5; ++i)
        przyciski_[i] = program_ == Program::Kestrum ? driver::FindDescendant(okno_, L"TButton", kNapisy[i])
                                                     : driver::FindDescendantById(okno_, kIdWavoleta[i]);
    lista_ = program_ == Program::Kestrum ? driver::FindDescendant(okno_, L"TComboBox")
                                          : driver::FindDescendantById(okno_, 1000);
    stan_ = program_ == Program::Kestrum ? driver::FindDescendant(okno_, L"TEdit")
                                         : driver::FindDescendantById(okno_, 1001);
    if (!lista_ || !stan_)
        return driver::Outcome::Failed("the window has no device list or no status line");
    for (int i = 0; i < 5; ++i)
        if (!przyciski_[i])
            return driver::Outcome::Failed("the window has no button '" + driver::Utf8(kNapisy[i]) + "'");
    return driver::Outcome::Ok();
}

driver::Outcome Okno::Stan(std::wstring& tekst) const
{
    return driver::ReadText(stan_, tekst) ? driver::Outcome::Ok()
                                          : driver::Outcome::Failed("the status line does not answer");
}

driver::Outcome Okno::Urzadzenia(std::vector<std::wstring>& opisy) const
{
    return driver::ReadItems(lista_, opisy);
}

driver::Outcome Okno::WybierzUrzadzenie(int indeks)
{
    if (driver::Outcome wybrane = driver::PickItem(lista_, indeks); !wybrane)
        return wybrane;
    return driver::Sync(okno_) ? driver::Outcome::Ok() : driver::Outcome::Failed("no answer after the pick");
}

driver::Outcome Okno::Nacisnij(Przycisk przycisk)
{
    if (driver::Outcome klik = driver::ClickButton(przyciski_[static_cast<int>(przycisk)]); !klik)
        return klik;
    if (IsWindow(okno_) && !driver::Sync(okno_))
        return driver::Outcome::Failed("no answer after '" + driver::Utf8(kNapisy[static_cast<int>(przycisk)]) + "'");
    return driver::Outcome::Ok();
}

driver::Outcome Okno::Zamknij(DWORD ms)
{
    if (driver::Outcome klik = driver::ClickButton(przyciski_[static_cast<int>(Przycisk::Zamknij)]); !klik)
        return klik;
    return proces_.WaitForExit(ms) ? driver::Outcome::Ok()
                                   : driver::Outcome::Failed("the program did not end after 'Zamknij'");
}

driver::Outcome Okno::Wczytaj(const std::wstring& sciezka)
{
    if (driver::Outcome klik = driver::ClickButton(przyciski_[static_cast<int>(Przycisk::Wczytaj)]); !klik)
        return klik;
    driver::FileDialog dialog;
    if (driver::Outcome otwarty = driver::WaitForFileDialog(proces_.Id(), okno_, kDialogMs, dialog); !otwarty)
        return otwarty;
    if (driver::Outcome wpisana = driver::EnterFileName(dialog, sciezka); !wpisana) {
        driver::Cancel(dialog);
        return wpisana;
    }
    if (driver::Outcome ok = driver::Confirm(dialog); !ok)
        return ok;
    // The file is loaded in the click handler, once the dialog has gone.
    return driver::Sync(okno_, 15000) ? driver::Outcome::Ok()
                                      : driver::Outcome::Failed("no answer after the file was chosen");
}

}  // namespace demo
