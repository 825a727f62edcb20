#pragma once
// The chunks of a RIFF/WAVE file, built from plain bytes: the canonical
// header every suite writes, and the pieces the malformed files are made of.
// No Windows dependency, so the native fuzz build and the benchmark share it.

#include "LittleEndian.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace test {

using Bytes = std::vector<std::uint8_t>;

inline void PutTag(Bytes& b, std::size_t at, const char (&tag)[5])
{
    std::memcpy(&b[at], tag, 4);
}

inline Bytes Join(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes Chunk(const char (&tag)[5], const Bytes& body)
{
    Bytes c(8);
    PutTag(c, 0, tag);
    Put32(c, 4, static_cast<std::uint32_t>(body.size()));
    return Join(c, body);
}

// RIFF, WAVE, then a format chunk of fmtBytes (PCM stereo 44100 Hz 16-bit,
// zero-padded beyond 16).
inline Bytes RiffAndFormat(std::uint32_t fmtBytes, std::uint32_t riffBytes)
{
    Bytes fmt(fmtBytes, 0);
    Put16(fmt, 0, 1);
    Put16(fmt, 2, 2);
    Put32(fmt, 4, 44100);
    Put32(fmt, 8, 176400);
    Put16(fmt, 12, 4);
    Put16(fmt, 14, 16);
    Bytes head(12);
    PutTag(head, 0, "RIFF");
    Put32(head, 4, riffBytes);
    PutTag(head, 8, "WAVE");
    return Join(head, Chunk("fmt ", fmt));
}

// The canonical 44-byte header of a file holding dataBytes sample bytes.
inline Bytes CanonicalHeader(std::uint32_t dataBytes)
{
    Bytes h = Join(RiffAndFormat(16, 36 + dataBytes), Bytes(8));
    PutTag(h, 36, "data");
    Put32(h, 40, dataBytes);
    return h;
}

}  // namespace test
