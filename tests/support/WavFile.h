#pragma once
// Small WAV fixtures written by the tests themselves.

#include "TestPattern.h"
#include "WavLayout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace test {

// A whole canonical file holding the test pattern.
std::vector<std::uint8_t> PatternWav(std::uint32_t frames);

bool WriteBytes(const std::wstring& path, const std::vector<std::uint8_t>& bytes);
bool ReadBytes(const std::wstring& path, std::vector<std::uint8_t>& bytes);

}  // namespace test
