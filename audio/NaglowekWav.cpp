#include "NaglowekWav.h"

#include <cstring>

namespace {

// Where each field lies in the header.
enum Pole : std::size_t {
    ZnacznikRiff = 0,       // "RIFF"
    RozmiarRiff = 4,        // not examined
    ZnacznikWave = 8,       // "WAVE"
    ZnacznikFmt = 12,       // "fmt "
    RozmiarFmt = 16,        // not examined: the data chunk's place fixes it at 16
    TypFormatu = 20,        // 1, PCM
    LiczbaKanalow = 22,     // 2
    Probkowanie = 24,       // 44100 samples per second
    BajtyNaSekunde = 28,    // not examined
    WyrownanieBloku = 32,   // not examined
    BityNaProbke = 34,      // 16
    ZnacznikDanych = 36,    // "data"
    RozmiarDanych = 40,     // the sample bytes that follow
};

bool Znacznik(const unsigned char* naglowek, Pole pole, const char (&tekst)[5])
{
    return std::memcmp(naglowek + pole, tekst, 4) == 0;
}

std::uint16_t Slowo(const unsigned char* naglowek, Pole pole)
{
    const unsigned char* b = naglowek + pole;
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t DwaSlowa(const unsigned char* naglowek, Pole pole)
{
    const unsigned char* b = naglowek + pole;
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

}  // namespace

bool SprawdzNaglowek(const unsigned char (&n)[kRozmiarNaglowka], std::uint32_t& rozmiarDanych)
{
    const bool zgodny = Znacznik(n, ZnacznikRiff, "RIFF") && Znacznik(n, ZnacznikWave, "WAVE") &&
                        Znacznik(n, ZnacznikFmt, "fmt ") && Znacznik(n, ZnacznikDanych, "data") &&
                        Slowo(n, TypFormatu) == 1 && Slowo(n, LiczbaKanalow) == 2 &&
                        DwaSlowa(n, Probkowanie) == 44100 && Slowo(n, BityNaProbke) == 16;
    if (zgodny)
        rozmiarDanych = DwaSlowa(n, RozmiarDanych);
    return zgodny;
}
