#pragma once
// The benchmark's files: canonical WAV files of a given data size, and the
// programs it starts.

#include <cstdint>
#include <string>

// Writes a canonical 44-byte header and dataBytes of sample frames to path.
bool WriteCanonicalWav(const std::wstring& path, std::uint32_t dataBytes);

// Bytes of the file, or -1 when it cannot be read.
long long FileBytes(const std::wstring& path);

// The folder part of a Windows path, "." when it has none: where a started
// program runs.
std::wstring FolderOf(const std::wstring& path);
