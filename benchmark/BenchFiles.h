#pragma once
// The benchmark's input: canonical WAV files of a given data size.

#include <cstdint>
#include <string>

// Writes a canonical 44-byte header and dataBytes of sample frames to path.
bool WriteCanonicalWav(const std::wstring& path, std::uint32_t dataBytes);
