/*
 * Writes a frame's number into its two samples as digits in base kPeriod, and reads it back by
 * rounding. Frame 5000 is 1 * 3000 + 2000, so left is 2000 + 8 * 2000 = 18000 and right is 2008.
 */
#include "TestPattern.h"

#include "LittleEndian.h"

namespace test {

namespace {

// The largest sample, 2000 + 8 * 2999 = 25992, fits in 16 bits; frame numbers repeat after 3000 *
// 3000 frames.
constexpr std::uint32_t kPeriod = 3000;
constexpr int kBase = 2000;
constexpr int kStep = 8;

std::int16_t Encode(std::uint32_t count)
{
    return static_cast<std::int16_t>(kBase + kStep * static_cast<int>(count % kPeriod));
}

int Decode(int sample)
{
    // Half a step is added so that the division rounds: 2011 decodes to 1, 2012 to 2.
    return (sample - kBase + kStep / 2) / kStep;
}

}  // namespace

std::int16_t PatternLeft(std::uint32_t frame)
{
    return Encode(frame);
}

std::int16_t PatternRight(std::uint32_t frame)
{
    return Encode(frame / kPeriod);
}

std::uint32_t PatternFrame(int left, int right)
{
    return static_cast<std::uint32_t>(Decode(right)) * kPeriod + static_cast<std::uint32_t>(Decode(left));
}

std::vector<std::uint8_t> PatternSamples(std::uint32_t frames)
{
    std::vector<std::uint8_t> s(static_cast<size_t>(frames) * 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        Put16(s, 4 * i, static_cast<std::uint16_t>(PatternLeft(i)));
        Put16(s, 4 * i + 2, static_cast<std::uint16_t>(PatternRight(i)));
    }
    return s;
}

}  // namespace test
