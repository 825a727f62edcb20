#pragma once
// Output devices as DirectSound reports them, and the record of the device
// that the next load will use.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

struct UrzadzenieAudio {
    const GUID* guid = nullptr;  // none: the default output device
    std::wstring opis;           // description, shown to the user
    std::wstring modul;          // module or driver name, kept only
    // Set in list records only; the current-device record refers to a list
    // record's copy through guid and owns none of its own.
    std::unique_ptr<GUID> kopiaGuid;
};

// In enumeration order: a device's index here is its index in the drop-down list.
using UrzadzeniaAudio = std::vector<std::unique_ptr<UrzadzenieAudio>>;

// Enumeration callback; kontekst is the UrzadzeniaAudio to fill.
BOOL CALLBACK DodajUrzadzenie(LPGUID guid, LPCWSTR opis, LPCWSTR modul, LPVOID kontekst);

// Fills lista with every output device; false when DirectSound reports a
// failure (lista then holds what was reported before it).
bool WyliczUrzadzenia(UrzadzeniaAudio& lista);

// The copy rule of the current device: description, GUID reference, module.
void KopiujUrzadzenie(const UrzadzenieAudio& zrodlo, UrzadzenieAudio& cel);

// Makes wybrane a copy of lista[indeks]; an index outside the list (an empty
// list included) makes it the default device, with no GUID and empty texts.
void WybierzUrzadzenie(const UrzadzeniaAudio& lista, int indeks, UrzadzenieAudio& wybrane);
