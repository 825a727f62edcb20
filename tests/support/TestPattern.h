#pragma once
// A frame pattern that names each frame: any recorded frame tells which
// frame of the file it is, within ±1 step per sample, and is never silent.
// The left sample counts frames within a period, the right one periods.

#include <cstdint>
#include <vector>

namespace test {

std::int16_t PatternLeft(std::uint32_t frame);
std::int16_t PatternRight(std::uint32_t frame);
// The frame a recorded pair of samples is, each rounded to the nearest step.
std::uint32_t PatternFrame(int left, int right);

// Sample bytes of frames [0, frames) of the pattern.
std::vector<std::uint8_t> PatternSamples(std::uint32_t frames);

}  // namespace test
