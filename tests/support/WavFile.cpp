/*
 * Makes WAV fixtures in memory and moves whole files between the disk and byte vectors, reporting
 * failure as false.
 */
#include "WavFile.h"

#include "ScopedWin.h"

#include <windows.h>

namespace test {

std::vector<std::uint8_t> PatternWav(std::uint32_t frames)
{
    // Four bytes a frame: 10 frames give a header announcing 40 data bytes and a RIFF size of 76.
    return Join(CanonicalHeader(frames * 4), PatternSamples(frames));
}

bool WriteBytes(const std::wstring& path, const std::vector<std::uint8_t>& bytes)
{
    const UniqueHandle f(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f.Valid())
        return false;
    DWORD written = 0;
    // An empty vector skips WriteFile and leaves written at 0, so an empty file counts as a
    // success.
    const BOOL ok =
        bytes.empty() || WriteFile(f.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    return ok && written == bytes.size();
}

bool ReadBytes(const std::wstring& path, std::vector<std::uint8_t>& bytes)
{
    const UniqueHandle f(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f.Valid())
        return false;
    LARGE_INTEGER size{};
    bool ok = GetFileSizeEx(f.Get(), &size) != 0;
    bytes.assign(ok ? static_cast<size_t>(size.QuadPart) : 0, 0);
    DWORD read = 0;
    // An empty file succeeds without a read; a short read fails, though bytes keeps its full
    // length.
    if (ok && !bytes.empty())
        ok = ReadFile(f.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) && read == bytes.size();
    return ok;
}

}  // namespace test
