#pragma once
// One loaded sound: its own device object, the primary buffer in the
// playback format, the buffer holding the whole file, and whether the user
// paused or stopped it.

#include "UrzadzenieAudio.h"

#include <windows.h>
#include <dsound.h>
#include <wrl/client.h>

#include <string>

class Dzwiek {
public:
    Dzwiek() = default;
    // Halts the sound and gives up its DirectSound objects, so that a
    // replaced sound never plays on beyond the user's control.
    ~Dzwiek();
    Dzwiek(const Dzwiek&) = delete;
    Dzwiek& operator=(const Dzwiek&) = delete;

    // Opens the device, then loads plik; on success the sound is Ready.
    bool Inicjuj(HWND okno, const std::wstring& plik, const UrzadzenieAudio& urzadzenie);
    // What the sound held before is halted and given up first, whatever the
    // new device does.
    bool UtworzUrzadzenie(HWND okno, const UrzadzenieAudio& urzadzenie);

    bool Odtwarzaj();  // rewind, full volume, play once
    bool Wznow();      // play on from where the buffer halted
    bool Pauzuj();
    bool Zatrzymaj();

    // Until Inicjuj has succeeded every operation above is refused: a load
    // that failed after the buffer was made leaves it unfilled or half filled.
    bool Zaladowany() const { return zaladowany_; }

    bool pauza = false;
    bool zatrzymany = false;
    Microsoft::WRL::ComPtr<IDirectSound8> obiektDS;
    Microsoft::WRL::ComPtr<IDirectSoundBuffer> buforGlowny;
    Microsoft::WRL::ComPtr<IDirectSoundBuffer8> bufor;

private:
    // Halts the buffer and releases the buffers, then the device.
    void Zwolnij();

    bool zaladowany_ = false;
};
