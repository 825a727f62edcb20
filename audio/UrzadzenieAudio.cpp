#include "UrzadzenieAudio.h"

#include <dsound.h>

#include <new>

BOOL CALLBACK DodajUrzadzenie(LPGUID guid, LPCWSTR opis, LPCWSTR modul, LPVOID kontekst)
{
    auto& lista = *static_cast<UrzadzeniaAudio*>(kontekst);
    // No exception may travel back through DirectSound's stack frames.
    try {
        auto rekord = std::make_unique<UrzadzenieAudio>();
        if (guid) {
            rekord->kopiaGuid = std::make_unique<GUID>(*guid);
            rekord->guid = rekord->kopiaGuid.get();
        }
        rekord->opis = opis ? opis : L"";
        rekord->modul = modul ? modul : L"";
        lista.push_back(std::move(rekord));
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    return TRUE;
}

namespace {

// The listing WyliczUrzadzeniaZawczasu started, until a WyliczUrzadzenia
// takes it; the thread is waited for and its handle closed once.
class Zawczasu {
public:
    ~Zawczasu() { Zaczekaj(); }

    void Zacznij()
    {
        if (!watek)
            watek = CreateThread(nullptr, 0, Wylicz, this, 0, nullptr);
    }

    // False when no listing was started.
    bool Odbierz(UrzadzeniaAudio& cel, bool& udane)
    {
        if (!Zaczekaj())
            return false;
        for (auto& rekord : lista)
            cel.push_back(std::move(rekord));
        lista.clear();
        udane = wynik;
        return true;
    }

private:
    static DWORD WINAPI Wylicz(void* kontekst)
    {
        auto* z = static_cast<Zawczasu*>(kontekst);
        z->wynik = SUCCEEDED(DirectSoundEnumerateW(DodajUrzadzenie, &z->lista));
        return 0;
    }

    bool Zaczekaj()
    {
        if (!watek)
            return false;
        WaitForSingleObject(watek, INFINITE);
        CloseHandle(watek);
        watek = nullptr;
        return true;
    }

    HANDLE watek = nullptr;
    UrzadzeniaAudio lista;
    bool wynik = false;
};

Zawczasu& Oczekujace()
{
    static Zawczasu zawczasu;
    return zawczasu;
}

}  // namespace

void WyliczUrzadzeniaZawczasu()
{
    Oczekujace().Zacznij();
}

bool WyliczUrzadzenia(UrzadzeniaAudio& lista)
{
    bool udane = false;
    if (Oczekujace().Odbierz(lista, udane))
        return udane;
    return SUCCEEDED(DirectSoundEnumerateW(DodajUrzadzenie, &lista));
}

void KopiujUrzadzenie(const UrzadzenieAudio& zrodlo, UrzadzenieAudio& cel)
{
    cel.opis = zrodlo.opis;
    cel.guid = zrodlo.guid;
    cel.modul = zrodlo.modul;
}

void WybierzUrzadzenie(const UrzadzeniaAudio& lista, int indeks, UrzadzenieAudio& wybrane)
{
    if (indeks >= 0 && static_cast<size_t>(indeks) < lista.size()) {
        KopiujUrzadzenie(*lista[indeks], wybrane);
        return;
    }
    wybrane.opis.clear();
    wybrane.guid = nullptr;
    wybrane.modul.clear();
}
