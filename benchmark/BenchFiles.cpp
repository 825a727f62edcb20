#include "BenchFiles.h"

#include "UniqueHandle.h"

#include <windows.h>

#include <cstring>
#include <vector>

namespace {

void Put16(unsigned char* at, std::uint16_t v)
{
    at[0] = static_cast<unsigned char>(v & 0xFF);
    at[1] = static_cast<unsigned char>(v >> 8);
}

void Put32(unsigned char* at, std::uint32_t v)
{
    Put16(at, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(at + 2, static_cast<std::uint16_t>(v >> 16));
}

class OutputFile {
public:
    explicit OutputFile(const std::wstring& path)
        : handle_(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }

    bool Write(const void* bytes, DWORD count)
    {
        DWORD written = 0;
        return handle_.Valid() && WriteFile(handle_.Get(), bytes, count, &written, nullptr) &&
               written == count;
    }

private:
    UniqueHandle handle_;
};

}  // namespace

bool WriteCanonicalWav(const std::wstring& path, std::uint32_t dataBytes)
{
    unsigned char header[44];
    std::memcpy(header + 0, "RIFF", 4);
    Put32(header + 4, 36 + dataBytes);
    std::memcpy(header + 8, "WAVE", 4);
    std::memcpy(header + 12, "fmt ", 4);
    Put32(header + 16, 16);
    Put16(header + 20, 1);
    Put16(header + 22, 2);
    Put32(header + 24, 44100);
    Put32(header + 28, 176400);
    Put16(header + 32, 4);
    Put16(header + 34, 16);
    std::memcpy(header + 36, "data", 4);
    Put32(header + 40, dataBytes);

    OutputFile file(path);
    if (!file.Write(header, sizeof header))
        return false;

    // A slow saw on both channels: never silence, never the same page twice.
    constexpr DWORD kChunk = 1 << 20;
    std::vector<unsigned char> chunk(kChunk);
    std::uint32_t frame = 0;
    for (std::uint32_t left = dataBytes; left > 0;) {
        const DWORD count = left < kChunk ? left : kChunk;
        for (DWORD i = 0; i + 4 <= count; i += 4, ++frame) {
            Put16(&chunk[i], static_cast<std::uint16_t>(frame * 7));
            Put16(&chunk[i + 2], static_cast<std::uint16_t>(frame / 3));
        }
        if (!file.Write(chunk.data(), count))
            return false;
        left -= count;
    }
    return true;
}

long long FileBytes(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return -1;
    return static_cast<long long>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
}

std::wstring FolderOf(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash);
}
