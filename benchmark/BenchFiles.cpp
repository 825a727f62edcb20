/*
 * Writes the WAV files that the benchmark loads, and answers small questions about file sizes and
 * folders. WriteCanonicalWav puts the header first, then fills and writes one reused block until
 * dataBytes is used up. A failure midway returns false and leaves the partial file on disk.
 */
#include "BenchFiles.h"

#include "ScopedWin.h"
#include "WavLayout.h"

#include <windows.h>

#include <vector>

namespace {

using test::Put16;

class OutputFile {
public:
    explicit OutputFile(const std::wstring& path)
        : handle_(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }

    bool Write(const void* bytes, DWORD count)
    {
        DWORD written = 0;
        // A file that could not be opened is noticed here, and a short write counts as failure.
        return handle_.Valid() && WriteFile(handle_.Get(), bytes, count, &written, nullptr) &&
               written == count;
    }

private:
    UniqueHandle handle_;
};

}  // namespace

bool WriteCanonicalWav(const std::wstring& path, std::uint32_t dataBytes)
{
    const test::Bytes header = test::CanonicalHeader(dataBytes);
    OutputFile file(path);
    if (!file.Write(header.data(), static_cast<DWORD>(header.size())))
        return false;

    // A slow saw on both channels: never silence, never the same page twice.
    constexpr DWORD kChunk = 1 << 20;
    std::vector<std::uint8_t> chunk(kChunk);
    std::uint32_t frame = 0;
    for (std::uint32_t left = dataBytes; left > 0;) {
        const DWORD count = left < kChunk ? left : kChunk;
        // frame runs on across blocks, so the saw does not restart. With 6 data bytes, one frame
        // is filled and the last two bytes stay zero.
        for (DWORD i = 0; i + 4 <= count; i += 4, ++frame) {
            // The cast wraps at 65536: frame 9363 gives 65541, stored as 5.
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
