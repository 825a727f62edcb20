// libFuzzer target over the WAV header check. Besides surviving every input,
// the check must agree with the accepted layout field by field.

#include "LittleEndian.h"
#include "NaglowekWav.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using test::Get16;
using test::Get32;

bool Tag(const unsigned char* b, const char* tag)
{
    return std::memcmp(b, tag, 4) == 0;
}

// The layout, written out again independently of the code under test.
bool Canonical(const unsigned char* h)
{
    return Tag(h, "RIFF") && Tag(h + 8, "WAVE") && Tag(h + 12, "fmt ") && Tag(h + 36, "data") && Get16(h + 20) == 1 &&
           Get16(h + 22) == 2 && Get32(h + 24) == 44100 && Get16(h + 34) == 16;
}

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The loader refuses anything shorter before the check runs.
    if (size < kRozmiarNaglowka)
        return 0;
    // Exactly 44 bytes on the heap, so that ASan sees any read beyond them.
    auto naglowek = std::make_unique<unsigned char[]>(kRozmiarNaglowka);
    std::memcpy(naglowek.get(), data, kRozmiarNaglowka);
    const auto& tablica = *reinterpret_cast<const unsigned char(*)[kRozmiarNaglowka]>(naglowek.get());

    std::uint32_t rozmiar = 0xA5A5A5A5;
    const bool przyjety = SprawdzNaglowek(tablica, rozmiar);

    Check(przyjety == Canonical(naglowek.get()));
    if (przyjety)
        Check(rozmiar == Get32(naglowek.get() + 40));
    // The check only reads.
    Check(std::memcmp(naglowek.get(), data, kRozmiarNaglowka) == 0);
    return 0;
}
