/*
 * Collects DirectSound's output devices in a list and copies the chosen one into a separate
 * record. The enumeration reaches the list through the callback's context pointer. The copied guid
 * still points into the list's record, so that record must outlive its use.
 */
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
            // A heap copy keeps its address when the vector grows.
            rekord->kopiaGuid = std::make_unique<GUID>(*guid);
            rekord->guid = rekord->kopiaGuid.get();
        }
        rekord->opis = opis ? opis : L"";
        rekord->modul = modul ? modul : L"";
        lista.push_back(std::move(rekord));
    } catch (const std::bad_alloc&) {
        // FALSE ends the enumeration; records added earlier stay.
        return FALSE;
    }
    return TRUE;
}

bool WyliczUrzadzenia(UrzadzeniaAudio& lista)
{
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
    // An index of -1 fails here and selects the default device.
    if (indeks >= 0 && static_cast<size_t>(indeks) < lista.size()) {
        KopiujUrzadzenie(*lista[indeks], wybrane);
        return;
    }
    wybrane.opis.clear();
    wybrane.guid = nullptr;
    wybrane.modul.clear();
}
