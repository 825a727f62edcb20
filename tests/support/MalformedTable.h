#pragma once
// The crafted files the checks run through: the loader against the
// DirectSound double and against the platform's, both players end to end,
// and the fuzzer's seeds.
// Plain bytes and no Windows dependency, so the native fuzz build shares it.

#include "WavLayout.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace malformed {

using test::Bytes;

// What the loader makes of a row; the players show the file or refuse it.
enum class Expect {
    Plays,                 // loaded: the buffer holds the data chunk's n bytes
    Refused,               // refused before any DirectSound call
    RefusedByDirectSound,  // the header passes, DirectSound makes no buffer of n bytes
};

// How a row reaches the disk. Only Bytes rows are files of their own; the
// others put the canonical file (or nothing) in an unusual state.
enum class Kind {
    Bytes,
    Directory,  // a folder under the file's name
    Missing,    // the path the user chose no longer exists
    Locked,     // another process holds the file open without sharing
};

struct Row {
    const char* name;
    Expect expect;
    const char* rule;  // why the loader decides as it does
    // The file for these sample bytes (a whole number of frames).
    Bytes (*make)(const Bytes& samples);
    Kind kind = Kind::Bytes;
};

// Printed by its name in the messages of a failed check.
inline void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

using test::Chunk;
using test::Get32;
using test::Join;
using test::Put16;
using test::Put32;
using test::PutTag;
using test::RiffAndFormat;

inline Bytes Canonical(const Bytes& samples)
{
    return Join(test::CanonicalHeader(static_cast<std::uint32_t>(samples.size())), samples);
}

inline Bytes With16(const Bytes& samples, std::size_t at, std::uint32_t v)
{
    Bytes f = Canonical(samples);
    Put16(f, at, v);
    return f;
}

inline Bytes With32(const Bytes& samples, std::size_t at, std::uint32_t v)
{
    Bytes f = Canonical(samples);
    Put32(f, at, v);
    return f;
}

inline Bytes WithTag(const Bytes& samples, std::size_t at, const char (&tag)[5])
{
    Bytes f = Canonical(samples);
    PutTag(f, at, tag);
    return f;
}

inline Bytes Cut(const Bytes& samples, std::size_t length)
{
    Bytes f = Canonical(samples);
    f.resize(length);
    return f;
}

// The data chunk claims n bytes; the file holds the samples as they are.
inline Bytes DataSize(const Bytes& samples, std::uint32_t n)
{
    return With32(samples, 40, n);
}

// A chunk between the format chunk and the data chunk.
inline Bytes ChunkBeforeData(const Bytes& samples, const Bytes& chunk)
{
    const auto n = static_cast<std::uint32_t>(samples.size());
    const Bytes f = RiffAndFormat(16, static_cast<std::uint32_t>(36 + chunk.size() + n));
    return Join(Join(f, chunk), Chunk("data", samples));
}

inline Bytes LongFormat(const Bytes& samples, std::uint32_t fmtBytes)
{
    const auto n = static_cast<std::uint32_t>(samples.size());
    return Join(RiffAndFormat(fmtBytes, 20 + fmtBytes + n), Chunk("data", samples));
}

inline Bytes DataBeforeFormat(const Bytes& samples)
{
    const Bytes f = RiffAndFormat(16, 36 + static_cast<std::uint32_t>(samples.size()));
    Bytes head(f.begin(), f.begin() + 12);
    const Bytes fmt(f.begin() + 12, f.end());
    return Join(Join(head, Chunk("data", samples)), fmt);
}

inline const std::vector<Row>& Rows()
{
    using S = const Bytes&;
    static const std::vector<Row> rows = {
        {"canonical", Expect::Plays, "the one accepted layout", [](S s) { return Canonical(s); }},
        // Each header field wrong in turn.
        {"riff_tag_rifx", Expect::Refused, "\"RIFF\" at 0",
         [](S s) { return WithTag(s, 0, "RIFX"); }},
        {"riff_size_zero", Expect::Plays, "the RIFF size is not examined", [](S s) { return With32(s, 4, 0); }},
        {"riff_size_max", Expect::Plays, "the RIFF size is not examined",
         [](S s) { return With32(s, 4, 0xFFFFFFFF); }},
        {"wave_tag_avi", Expect::Refused, "\"WAVE\" at 8", [](S s) { return WithTag(s, 8, "AVI "); }},
        {"fmt_tag_upper_case", Expect::Refused, "\"fmt \" at 12, compared byte for byte",
         [](S s) { return WithTag(s, 12, "FMT "); }},
        {"fmt_tag_no_blank", Expect::Refused, "\"fmt \" at 12, blank included",
         [](S s) { return WithTag(s, 12, "fmt\0"); }},
        {"fmt_size_field_18", Expect::Plays, "the format chunk size is not examined",
         [](S s) { return With32(s, 16, 18); }},
        {"fmt_size_field_zero", Expect::Plays, "the format chunk size is not examined",
         [](S s) { return With32(s, 16, 0); }},
        {"format_float", Expect::Refused, "format tag 1", [](S s) { return With16(s, 20, 3); }},
        {"format_extensible", Expect::Refused, "format tag 1", [](S s) { return With16(s, 20, 0xFFFE); }},
        {"format_zero", Expect::Refused, "format tag 1", [](S s) { return With16(s, 20, 0); }},
        {"channels_one", Expect::Refused, "2 channels", [](S s) { return With16(s, 22, 1); }},
        {"channels_zero", Expect::Refused, "2 channels", [](S s) { return With16(s, 22, 0); }},
        {"channels_six", Expect::Refused, "2 channels", [](S s) { return With16(s, 22, 6); }},
        {"rate_48000", Expect::Refused, "44100 samples per second", [](S s) { return With32(s, 24, 48000); }},
        {"rate_22050", Expect::Refused, "44100 samples per second", [](S s) { return With32(s, 24, 22050); }},
        {"rate_high_word", Expect::Refused, "44100 samples per second, all four bytes",
         [](S s) { return With32(s, 24, 0x10000 + 44100); }},
        {"byte_rate_zero", Expect::Plays, "bytes per second are not examined", [](S s) { return With32(s, 28, 0); }},
        {"block_align_seven", Expect::Plays, "block align is not examined", [](S s) { return With16(s, 32, 7); }},
        {"bits_8", Expect::Refused, "16 bits per sample", [](S s) { return With16(s, 34, 8); }},
        {"bits_24", Expect::Refused, "16 bits per sample", [](S s) { return With16(s, 34, 24); }},
        {"data_tag_upper_case", Expect::Refused, "\"data\" at 36", [](S s) { return WithTag(s, 36, "DATA"); }},
        // Chunk orders the loader refuses.
        {"list_chunk_before_data", Expect::Refused, "data directly after a 16-byte format chunk",
         [](S s) { return ChunkBeforeData(s, Chunk("LIST", {'I', 'N', 'F', 'O'})); }},
        {"fact_chunk_before_data", Expect::Refused, "data directly after a 16-byte format chunk",
         [](S s) { return ChunkBeforeData(s, Chunk("fact", {0x10, 0, 0, 0})); }},
        {"data_before_fmt", Expect::Refused, "\"fmt \" at 12", [](S s) { return DataBeforeFormat(s); }},
        {"fmt_chunk_18_bytes", Expect::Refused, "a 16-byte format chunk", [](S s) { return LongFormat(s, 18); }},
        {"fmt_chunk_40_bytes", Expect::Refused, "a 16-byte format chunk", [](S s) { return LongFormat(s, 40); }},
        // Cut at each boundary.
        {"empty", Expect::Refused, "a whole 44-byte header", [](S s) { return Cut(s, 0); }},
        {"one_byte", Expect::Refused, "a whole 44-byte header", [](S s) { return Cut(s, 1); }},
        {"43_bytes", Expect::Refused, "a whole 44-byte header", [](S s) { return Cut(s, 43); }},
        {"header_only", Expect::Refused, "all n sample bytes present", [](S s) { return Cut(s, 44); }},
        {"ends_inside_data", Expect::Refused, "all n sample bytes present",
         [](S s) { return Cut(s, 44 + s.size() / 2); }},
        {"ends_one_byte_short", Expect::Refused, "all n sample bytes present",
         [](S s) { return Cut(s, 44 + s.size() - 1); }},
        // Data sizes.
        {"data_size_zero", Expect::RefusedByDirectSound, "DirectSound makes no buffer of 0 bytes",
         [](S s) { return DataSize(s, 0); }},
        {"data_size_two", Expect::RefusedByDirectSound, "DirectSound makes no buffer under 4 bytes",
         [](S s) { return DataSize(s, 2); }},
        {"data_size_odd", Expect::Plays, "any n DirectSound takes; the bytes after n are ignored",
         [](S s) { return DataSize(s, static_cast<std::uint32_t>(s.size() - 3)); }},
        {"data_size_not_whole_frames", Expect::Plays, "any n DirectSound takes; the bytes after n are ignored",
         [](S s) { return DataSize(s, static_cast<std::uint32_t>(s.size() - 2)); }},
        {"data_size_beyond_file", Expect::Refused, "all n sample bytes present",
         [](S s) { return DataSize(s, static_cast<std::uint32_t>(s.size() + 4)); }},
        {"data_size_max", Expect::Refused, "all n sample bytes present",
         [](S s) { return DataSize(s, 0xFFFFFFFF); }},
        // What follows the data.
        {"list_chunk_after_data", Expect::Plays, "bytes after the data are ignored",
         [](S s) { return Join(Canonical(s), Chunk("LIST", {'I', 'N', 'F', 'O'})); }},
        {"garbage_after_data", Expect::Plays, "bytes after the data are ignored",
         [](S s) { return Join(Canonical(s), {0xFF, 0x00, 0x7F, 0x80, 0x01}); }},
        // The path itself.
        {"directory", Expect::Refused, "the file opens for reading", [](S s) { return Canonical(s); },
         Kind::Directory},
        {"missing", Expect::Refused, "the file opens for reading", [](S s) { return Canonical(s); }, Kind::Missing},
        {"locked", Expect::Refused, "the file opens for reading, shared", [](S s) { return Canonical(s); },
         Kind::Locked},
    };
    return rows;
}

}  // namespace malformed
