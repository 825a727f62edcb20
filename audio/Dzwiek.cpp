/*
 * Carries one sound from opening the device to playback and release. Inicjuj must succeed first,
 * because it sets the flag that the four transport methods test. Those methods change pauza and
 * zatrzymany only after the DirectSound calls they make have succeeded, so a refused call leaves
 * both as they were.
 */
#include "Dzwiek.h"

#include "FormatOdtwarzania.h"
#include "WczytajPlik.h"

Dzwiek::~Dzwiek()
{
    Zwolnij();
}

void Dzwiek::Zwolnij()
{
    // Inicjuj also comes through here, so a failed reload leaves the sound refused instead of
    // ready without a buffer.
    zaladowany_ = false;
    if (bufor)
        bufor->Stop();
    // A device frees its buffers with it: they go first.
    bufor.Reset();
    buforGlowny.Reset();
    obiektDS.Reset();
}

bool Dzwiek::Inicjuj(HWND okno, const std::wstring& plik, const UrzadzenieAudio& urzadzenie)
{
    if (!UtworzUrzadzenie(okno, urzadzenie))
        return false;
    if (!WczytajPlik(plik, obiektDS.Get(), bufor))
        return false;
    pauza = false;
    zatrzymany = false;
    zaladowany_ = true;
    return true;
}

bool Dzwiek::UtworzUrzadzenie(HWND okno, const UrzadzenieAudio& urzadzenie)
{
    Zwolnij();
    if (FAILED(DirectSoundCreate8(urzadzenie.guid, obiektDS.GetAddressOf(), nullptr)))
        return false;
    // Setting the primary buffer's format below needs at least the priority level.
    if (FAILED(obiektDS->SetCooperativeLevel(okno, DSSCL_PRIORITY)))
        return false;

    DSBUFFERDESC opis{};
    opis.dwSize = sizeof(DSBUFFERDESC);
    opis.dwFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRLVOLUME;
    // A primary buffer is described with size zero and no format; SetFormat supplies the format
    // afterwards.
    opis.dwBufferBytes = 0;
    opis.dwReserved = 0;
    opis.lpwfxFormat = nullptr;
    opis.guid3DAlgorithm = GUID_NULL;
    if (FAILED(obiektDS->CreateSoundBuffer(&opis, buforGlowny.GetAddressOf(), nullptr)))
        return false;

    const WAVEFORMATEX format = FormatOdtwarzania();
    return SUCCEEDED(buforGlowny->SetFormat(&format));
}

bool Dzwiek::Odtwarzaj()
{
    if (!Zaladowany() || FAILED(bufor->SetCurrentPosition(0)) || FAILED(bufor->SetVolume(DSBVOLUME_MAX)) ||
        FAILED(bufor->Play(0, 0, 0)))
        return false;
    zatrzymany = false;
    return true;
}

bool Dzwiek::Wznow()
{
    if (!Zaladowany() || FAILED(bufor->Play(0, 0, 0)))
        return false;
    pauza = false;
    return true;
}

bool Dzwiek::Pauzuj()
{
    if (!Zaladowany() || FAILED(bufor->Stop()))
        return false;
    // A stopped sound does not become paused, so the next play command rewinds it.
    if (!zatrzymany)
        pauza = true;
    return true;
}

bool Dzwiek::Zatrzymaj()
{
    if (!Zaladowany())
        return false;
    // A paused buffer is already halted.
    if (!pauza && FAILED(bufor->Stop()))
        return false;
    zatrzymany = true;
    pauza = false;
    return true;
}
