#pragma once
// Small WAV fixtures written by the tests themselves.

#include "LittleEndian.h"
#include "TestPattern.h"

#include <cstdint>
#include <string>
#include <vector>

namespace test {

// The canonical 44-byte header of a PCM stereo 44100 Hz 16-bit file.
std::vector<std::uint8_t> CanonicalHeader(std::uint32_t dataBytes);

// A whole canonical file holding the test pattern.
std::vector<std::uint8_t> PatternWav(std::uint32_t frames);

bool WriteBytes(const std::wstring& path, const std::vector<std::uint8_t>& bytes);
bool ReadBytes(const std::wstring& path, std::vector<std::uint8_t>& bytes);

}  // namespace test
