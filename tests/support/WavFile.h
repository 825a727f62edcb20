#pragma once
// Small WAV fixtures written by the tests themselves.

#include <cstdint>
#include <string>
#include <vector>

namespace test {

// The canonical 44-byte header of a PCM stereo 44100 Hz 16-bit file.
std::vector<std::uint8_t> CanonicalHeader(std::uint32_t dataBytes);

void Put16(std::vector<std::uint8_t>& bytes, size_t offset, std::uint16_t value);
void Put32(std::vector<std::uint8_t>& bytes, size_t offset, std::uint32_t value);

// A frame pattern that names each frame: any recorded frame tells which
// frame of the file it is, within ±1 step per sample, and is never silent.
std::int16_t PatternLeft(std::uint32_t frame);
std::int16_t PatternRight(std::uint32_t frame);
// Sample bytes of frames [0, frames) of the pattern.
std::vector<std::uint8_t> PatternSamples(std::uint32_t frames);
// A whole canonical file holding the pattern.
std::vector<std::uint8_t> PatternWav(std::uint32_t frames);

bool WriteBytes(const std::wstring& path, const std::vector<std::uint8_t>& bytes);
bool ReadBytes(const std::wstring& path, std::vector<std::uint8_t>& bytes);

}  // namespace test
