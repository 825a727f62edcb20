#include "WczytajPlik.h"

#include "FormatOdtwarzania.h"
#include "NaglowekWav.h"

using Microsoft::WRL::ComPtr;

namespace {

// Owns an open file; Zamknij reports whether closing succeeded.
class Plik {
public:
    explicit Plik(const std::wstring& sciezka)
        // Shared as the C library shares: a recorder or editor that still
        // has the file open for writing does not keep it from loading.
        : uchwyt_(CreateFileW(sciezka.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr))
    {
    }
    ~Plik() { Zamknij(); }
    Plik(const Plik&) = delete;
    Plik& operator=(const Plik&) = delete;

    bool Otwarty() const { return uchwyt_ != INVALID_HANDLE_VALUE; }

    // True only when exactly rozmiar bytes were read. A large file is read
    // in pieces: one read of hundreds of megabytes can fail on a network
    // share, where the redirector takes far less at once.
    bool Czytaj(void* cel, DWORD rozmiar)
    {
        constexpr DWORD kNaRaz = 4u << 20;
        auto* dokad = static_cast<unsigned char*>(cel);
        while (rozmiar > 0) {
            DWORD przeczytane = 0;
            if (!ReadFile(uchwyt_, dokad, rozmiar < kNaRaz ? rozmiar : kNaRaz, &przeczytane, nullptr) ||
                przeczytane == 0)
                return false;
            dokad += przeczytane;
            rozmiar -= przeczytane;
        }
        return true;
    }

    // True when the file is at least bajtow long.
    bool MaPrzynajmniej(LONGLONG bajtow) const
    {
        LARGE_INTEGER rozmiar;
        return GetFileSizeEx(uchwyt_, &rozmiar) && rozmiar.QuadPart >= bajtow;
    }

    bool Przewin(LONGLONG pozycja)
    {
        LARGE_INTEGER p;
        p.QuadPart = pozycja;
        return SetFilePointerEx(uchwyt_, p, nullptr, FILE_BEGIN) != 0;
    }

    bool Zamknij()
    {
        if (!Otwarty())
            return true;
        const bool ok = CloseHandle(uchwyt_) != 0;
        uchwyt_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE uchwyt_;
};

}  // namespace

bool WczytajPlik(const std::wstring& plik, IDirectSound8* obiektDS, ComPtr<IDirectSoundBuffer8>& bufor)
{
    Plik wav(plik);
    if (!wav.Otwarty())
        return false;

    unsigned char naglowek[kRozmiarNaglowka];
    if (!wav.Czytaj(naglowek, sizeof naglowek))
        return false;

    std::uint32_t n = 0;
    if (!SprawdzNaglowek(naglowek, n))
        return false;
    // A file holding less than its header claims gets no buffer at all.
    if (!wav.MaPrzynajmniej(static_cast<LONGLONG>(kRozmiarNaglowka) + n))
        return false;

    WAVEFORMATEX format = FormatOdtwarzania();
    DSBUFFERDESC opis{};
    opis.dwSize = sizeof(DSBUFFERDESC);
    opis.dwFlags = DSBCAPS_GLOBALFOCUS | DSBCAPS_CTRLVOLUME;
    opis.dwBufferBytes = n;
    opis.dwReserved = 0;
    opis.lpwfxFormat = &format;
    opis.guid3DAlgorithm = GUID_NULL;

    ComPtr<IDirectSoundBuffer> zwykly;
    if (FAILED(obiektDS->CreateSoundBuffer(&opis, zwykly.GetAddressOf(), nullptr)))
        return false;
    ComPtr<IDirectSoundBuffer8> bufor8;
    if (FAILED(zwykly->QueryInterface(IID_IDirectSoundBuffer8, reinterpret_cast<void**>(bufor8.GetAddressOf()))))
        return false;
    bufor = bufor8;
    zwykly.Reset();

    if (!wav.Przewin(kRozmiarNaglowka))
        return false;

    void* obszar = nullptr;
    DWORD dlugosc = 0;
    void* drugiObszar = nullptr;
    DWORD drugaDlugosc = 0;
    if (FAILED(bufor->Lock(0, n, &obszar, &dlugosc, &drugiObszar, &drugaDlugosc, 0)))
        return false;
    // The lock covers the whole buffer from its start, so DirectSound hands it
    // out as one region of n bytes; less, or a second region, would leave
    // samples out, and that is a failed load, not a shorter sound.
    const bool wCalosci = dlugosc >= n && drugiObszar == nullptr && drugaDlugosc == 0;
    // The samples go straight into the buffer, so the file is never held twice.
    const bool przeczytane = wCalosci && wav.Czytaj(obszar, n);
    // Unlocked as locked, whatever the read did: a failed load leaves nothing
    // locked.
    bufor->Unlock(obszar, dlugosc, drugiObszar, drugaDlugosc);
    if (!przeczytane)
        return false;
    return wav.Zamknij();
}
