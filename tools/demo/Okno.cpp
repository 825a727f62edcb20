/*
 * Starts a player program, finds its main window and controls, and works them through the driver
 * helpers. Uruchom has to succeed first, since it fills okno_ and kontrolki_, which the other
 * methods use. A failed step ends the method at once and its Outcome goes back to the caller.
 * Loading, picking a device and pressing a button end with driver::Sync on the window, so a window
 * that stops answering is reported there.
 */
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

// The enumerator's value is the index into buttons (Pauza is 2), so reordering Przycisk would
// click another button.
HWND Przycisku(const driver::Controls& kontrolki, Przycisk przycisk)
{
    return kontrolki.buttons[static_cast<int>(przycisk)];
}

}  // namespace

driver::Outcome Okno::Uruchom(const std::wstring& exe, const std::wstring& folder)
{
    if (driver::Outcome uruchomiony = proces_.Start(exe, folder); !uruchomiony)
        return uruchomiony;
    const wchar_t* klasa = driver::WindowClassOf(program_);
    okno_ = driver::WaitForTopLevel(proces_.Id(), klasa, L"Wavolet", nullptr, kStartMs);
    if (!okno_)
        return driver::Outcome::Failed("no window '" + driver::Utf8(klasa) + "' captioned 'Wavolet' appeared within " +
                                       std::to_string(kStartMs / 1000) + " s");
    if (!driver::Sync(okno_))
        return driver::Outcome::Failed("the window does not answer");
    return driver::FindControls(program_, okno_, kontrolki_);
}

driver::Outcome Okno::Stan(std::wstring& tekst) const
{
    return driver::ReadText(kontrolki_.status, tekst) ? driver::Outcome::Ok()
                                          : driver::Outcome::Failed("the status line does not answer");
}

driver::Outcome Okno::Urzadzenia(std::vector<std::wstring>& opisy) const
{
    return driver::ReadItems(kontrolki_.deviceList, opisy);
}

driver::Outcome Okno::WybierzUrzadzenie(int indeks)
{
    if (driver::Outcome wybrane = driver::PickItem(kontrolki_.deviceList, indeks); !wybrane)
        return wybrane;
    return driver::Sync(okno_) ? driver::Outcome::Ok() : driver::Outcome::Failed("no answer after the pick");
}

driver::Outcome Okno::Nacisnij(Przycisk przycisk)
{
    if (driver::Outcome klik = driver::ClickButton(Przycisku(kontrolki_, przycisk)); !klik)
        return klik;
    // The click may have closed the window; one that is gone counts as success and is not asked
    // for an answer.
    if (IsWindow(okno_) && !driver::Sync(okno_))
        return driver::Outcome::Failed(std::string("no answer after '") + driver::NameOf(static_cast<driver::Control>(przycisk)) + "'");
    return driver::Outcome::Ok();
}

driver::Outcome Okno::Zamknij(DWORD ms)
{
    // No Sync here: success is the process ending within ms, not the window answering.
    if (driver::Outcome klik = driver::ClickButton(Przycisku(kontrolki_, Przycisk::Zamknij)); !klik)
        return klik;
    return proces_.WaitForExit(ms) ? driver::Outcome::Ok()
                                   : driver::Outcome::Failed("the program did not end after 'Zamknij'");
}

driver::Outcome Okno::Wczytaj(const std::wstring& sciezka)
{
    if (driver::Outcome klik = driver::ClickButton(Przycisku(kontrolki_, Przycisk::Wczytaj)); !klik)
        return klik;
    driver::FileDialog dialog;
    if (driver::Outcome otwarty = driver::WaitForFileDialog(proces_.Id(), okno_, kDialogMs, dialog); !otwarty)
        return otwarty;
    // A failed entry cancels the dialog before returning, and the caller gets the entry's error,
    // not the result of Cancel.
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
