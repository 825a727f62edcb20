#include "WavFile.h"

#include <windows.h>

#include <cstring>

namespace test {

std::vector<std::uint8_t> CanonicalHeader(std::uint32_t dataBytes)
{
    std::vector<std::uint8_t> h(44);
    std::memcpy(&h[0], "RIFF", 4);
    Put32(h, 4, 36 + dataBytes);
    std::memcpy(&h[8], "WAVE", 4);
    std::memcpy(&h[12], "fmt ", 4);
    Put32(h, 16, 16);
    Put16(h, 20, 1);
    Put16(h, 22, 2);
    Put32(h, 24, 44100);
    Put32(h, 28, 176400);
    Put16(h, 32, 4);
    Put16(h, 34, 16);
    std::memcpy(&h[36], "data", 4);
    Put32(h, 40, dataBytes);
    return h;
}

std::vector<std::uint8_t> PatternWav(std::uint32_t frames)
{
    std::vector<std::uint8_t> file = CanonicalHeader(frames * 4);
    const std::vector<std::uint8_t> samples = PatternSamples(frames);
    file.insert(file.end(), samples.begin(), samples.end());
    return file;
}

bool WriteBytes(const std::wstring& path, const std::vector<std::uint8_t>& bytes)
{
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const BOOL ok = bytes.empty() || WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(f);
    return ok && written == bytes.size();
}

bool ReadBytes(const std::wstring& path, std::vector<std::uint8_t>& bytes)
{
    HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size{};
    bool ok = GetFileSizeEx(f, &size) != 0;
    bytes.assign(ok ? static_cast<size_t>(size.QuadPart) : 0, 0);
    DWORD read = 0;
    if (ok && !bytes.empty())
        ok = ReadFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) && read == bytes.size();
    CloseHandle(f);
    return ok;
}

}  // namespace test
