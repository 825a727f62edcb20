#pragma once
// Reading and writing the little-endian fields of a WAV file. Plain bytes and
// no Windows dependency, so the native fuzz build shares it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace test {

inline void Put16(std::uint8_t* at, std::uint16_t v)
{
    at[0] = static_cast<std::uint8_t>(v & 0xFF);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}

inline void Put32(std::uint8_t* at, std::uint32_t v)
{
    Put16(at, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(at + 2, static_cast<std::uint16_t>(v >> 16));
}

inline std::uint16_t Get16(const std::uint8_t* at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

inline std::uint32_t Get32(const std::uint8_t* at)
{
    return Get16(at) | (static_cast<std::uint32_t>(Get16(at + 2)) << 16);
}

inline void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t v)
{
    Put16(&bytes[at], v);
}

inline void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v)
{
    Put32(&bytes[at], v);
}

inline std::uint32_t Get32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return Get32(&bytes[at]);
}

}  // namespace test
