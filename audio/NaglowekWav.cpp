#include "NaglowekWav.h"

#include <cstring>

namespace {

bool Znacznik(const unsigned char* bajty, const char (&tekst)[5])
{
    return std::memcmp(bajty, tekst, 4) == 0;
}

std::uint16_t Slowo(const unsigned char* b)
{
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t DwaSlowa(const unsigned char* b)
{
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

}  // namespace

bool SprawdzNaglowek(const unsigned char (&n)[kRozmiarNaglowka], std::uint32_t& rozmiarDanych)
{
    // Offsets 4 (RIFF size), 16 (format chunk size), 28 (bytes per second)
    // and 32 (block align) are deliberately not checked.
    const bool zgodny = Znacznik(n + 0, "RIFF") && Znacznik(n + 8, "WAVE") && Znacznik(n + 12, "fmt ") &&
                        Znacznik(n + 36, "data") && Slowo(n + 20) == 1 && Slowo(n + 22) == 2 &&
                        DwaSlowa(n + 24) == 44100 && Slowo(n + 34) == 16;
    if (zgodny)
        rozmiarDanych = DwaSlowa(n + 40);
    return zgodny;
}
