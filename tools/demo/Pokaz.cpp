// One short session with a player, as its user would have it: a device
// chosen, the sample loaded through the file dialog, played, paused, resumed
// and stopped. Prints what the status line showed at each step and leaves
// two screenshots of the window.
//
//   demo kestrum|wavolet PLAYER.exe SAMPLE.wav OUTPUT_FOLDER
//
// DEMO_HOLD_AFTER=STEP in the environment holds the session after the first
// step whose text begins with STEP, for at most a minute, so that a test of
// the run command can interrupt it at a moment it is certainly in.

#include "Zrzut.h"

#include "Player.h"
#include "Text.h"
#include "Windows.h"

#include <string>
#include <vector>

namespace {

// Not the default device, so that the recording shows the choice was kept.
constexpr wchar_t kUrzadzenie[] = L"Słuchawki testowe";

// UTF-8 for a pipe or a file, wide text for a console.
void Wypisz(const std::wstring& tekst)
{
    HANDLE wyjscie = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD tryb = 0, zapisane = 0;
    if (GetConsoleMode(wyjscie, &tryb)) {
        WriteConsoleW(wyjscie, tekst.c_str(), static_cast<DWORD>(tekst.size()), &zapisane, nullptr);
        return;
    }
    const std::string utf8 = driver::Utf8(tekst);
    WriteFile(wyjscie, utf8.data(), static_cast<DWORD>(utf8.size()), &zapisane, nullptr);
}

class Pokaz {
public:
    Pokaz(driver::Program program, std::wstring exe, std::wstring nazwa, std::wstring folder)
        : okno_(program, {std::move(exe), {}}), nazwa_(std::move(nazwa)), folder_(std::move(folder))
    {
    }

    driver::Outcome Przeprowadz(const std::wstring& probka);

private:
    // Prints the step and what the status line shows after it.
    driver::Outcome Krok(const std::wstring& krok);
    void Przytrzymaj(const std::wstring& krok);
    driver::Outcome Zrzut(const wchar_t* nazwa);
    driver::Outcome Nacisnij(driver::Control przycisk, const wchar_t* napis, DWORD potemMs);

    driver::Player okno_;
    std::wstring nazwa_;
    std::wstring folder_;
    bool przytrzymany_ = false;
};

driver::Outcome Pokaz::Krok(const std::wstring& krok)
{
    std::wstring stan;
    if (driver::Outcome odczytany = okno_.ReadStatus(stan); !odczytany)
        return odczytany;
    Wypisz(L"  " + krok + L" -> status line: \"" + stan + L"\"\n");
    Przytrzymaj(krok);
    return driver::Outcome::Ok();
}

void Pokaz::Przytrzymaj(const std::wstring& krok)
{
    wchar_t krokDoPrzytrzymania[128] = {};
    const DWORD dlugosc = GetEnvironmentVariableW(L"DEMO_HOLD_AFTER", krokDoPrzytrzymania, 128);
    if (przytrzymany_ || dlugosc == 0 || dlugosc >= 128 || krok.rfind(krokDoPrzytrzymania, 0) != 0)
        return;
    przytrzymany_ = true;
    Wypisz(L"  holding after " + krok + L"\n");
    Sleep(60000);
}

driver::Outcome Pokaz::Zrzut(const wchar_t* nazwa)
{
    // The window repaints itself after the file dialog has gone.
    RedrawWindow(okno_.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    driver::Sync(okno_.Window());
    Sleep(200);
    const std::wstring plik = nazwa_ + L"-" + nazwa + L".png";
    if (driver::Outcome zapisany = demo::ZapiszZrzut(okno_.Window(), folder_ + L"\\" + plik); !zapisany)
        return zapisany;
    Wypisz(L"  screenshot " + plik + L"\n");
    return driver::Outcome::Ok();
}

driver::Outcome Pokaz::Nacisnij(driver::Control przycisk, const wchar_t* napis, DWORD potemMs)
{
    if (driver::Outcome nacisniety = okno_.Press(przycisk); !nacisniety)
        return nacisniety;
    driver::Outcome krok = Krok(napis);
    Sleep(potemMs);
    return krok;
}

driver::Outcome Pokaz::Przeprowadz(const std::wstring& probka)
{
    const std::wstring folderProbki = probka.substr(0, probka.find_last_of(L"\\/"));
    if (driver::Outcome uruchomiony = okno_.Start(folderProbki); !uruchomiony)
        return uruchomiony;
    if (driver::Outcome krok = Krok(L"started"); !krok)
        return krok;

    std::vector<std::wstring> urzadzenia;
    if (driver::Outcome odczytane = okno_.ReadDevices(urzadzenia); !odczytane)
        return odczytane;
    int wybrane = -1;
    std::wstring lista;
    for (size_t i = 0; i < urzadzenia.size(); ++i) {
        lista += (i ? L", \"" : L"\"") + urzadzenia[i] + L"\"";
        if (urzadzenia[i] == kUrzadzenie)
            wybrane = static_cast<int>(i);
    }
    Wypisz(L"  devices: " + lista + L"\n");
    if (wybrane < 0)
        return driver::Outcome::Failed("the device list has no '" + driver::Utf8(kUrzadzenie) + "'");
    if (driver::Outcome wybor = okno_.ChooseDevice(wybrane); !wybor)
        return wybor;
    if (driver::Outcome krok = Krok(std::wstring(L"chose \"") + kUrzadzenie + L"\""); !krok)
        return krok;

    if (driver::Outcome wczytany = okno_.Load(probka); !wczytany)
        return wczytany;
    if (driver::Outcome krok = Krok(L"Wczytaj, file dialog: " + probka + L", OK"); !krok)
        return krok;
    // A first play straight after the device is made may lose its start.
    Sleep(1000);
    if (driver::Outcome zrzut = Zrzut(L"loaded"); !zrzut)
        return zrzut;

    using driver::Control;
    if (driver::Outcome krok = Nacisnij(Control::Play, L"Odtwarzaj", 1200); !krok)
        return krok;
    if (driver::Outcome zrzut = Zrzut(L"playing"); !zrzut)
        return zrzut;
    if (driver::Outcome krok = Nacisnij(Control::Pause, L"Pauza", 800); !krok)
        return krok;
    if (driver::Outcome krok = Nacisnij(Control::Play, L"Odtwarzaj (resume)", 1200); !krok)
        return krok;
    if (driver::Outcome krok = Nacisnij(Control::Stop, L"Zatrzymaj", 500); !krok)
        return krok;
    if (driver::Outcome zamkniety = okno_.Close(10000); !zamkniety)
        return zamkniety;
    Wypisz(L"  Zamknij -> the program has ended\n");
    return driver::Outcome::Ok();
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring program = argc == 5 ? argv[1] : L"";
    if (program != L"kestrum" && program != L"wavolet") {
        Wypisz(L"usage: demo kestrum|wavolet PLAYER.exe SAMPLE.wav OUTPUT_FOLDER\n");
        return 2;
    }
    driver::TurnOffCrashDialog();
    Pokaz pokaz(program == L"kestrum" ? driver::Program::Kestrum : driver::Program::Wavolet, argv[2], program, argv[4]);
    if (driver::Outcome zrobione = pokaz.Przeprowadz(argv[3]); !zrobione) {
        Wypisz(L"demo: " + driver::Wide(zrobione.Why()) + L"\n");
        return 1;
    }
    return 0;
}
