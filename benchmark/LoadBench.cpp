#include "LoadBench.h"

#include "Dzwiek.h"
#include "Measure.h"
#include "PrivateMemory.h"
#include "ScopedWin.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The block comes from malloc, so it must go back through free, not delete.
struct FreeBlock {
    void operator()(void* p) const { std::free(p); }
};

class InputFile {
public:
    // The loader's own way of opening a WAV file.
    explicit InputFile(const std::wstring& path)
        : handle_(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr))
    {
    }

    bool ReadAll(unsigned char* to, DWORD count)
    {
        // ReadFile may deliver less than asked, so the loop goes on from where it stopped. Zero
        // bytes means the file ended early.
        while (count > 0) {
            DWORD read = 0;
            if (!ReadFile(handle_.Get(), to, count, &read, nullptr) || read == 0)
                return false;
            to += read;
            count -= read;
        }
        return true;
    }

private:
    UniqueHandle handle_;
};

// The floor: the whole file into one fresh block, with the loader's API.
bool PlainRead(const std::wstring& path, DWORD fileBytes)
{
    // malloc does not clear the block, so the timing holds no explicit zeroing pass.
    std::unique_ptr<unsigned char, FreeBlock> block(static_cast<unsigned char*>(std::malloc(fileBytes)));
    InputFile file(path);
    return block && file.ReadAll(block.get(), fileBytes);
}

void TimeRead(const std::wstring& path, std::uint32_t dataBytes, LoadRound& r)
{
    PeakSampler memory;
    const Stopwatch clock;
    PlainRead(path, dataBytes + 44);
    r.readSeconds = clock.Seconds();
    r.readRise = memory.Stop();
}

// The sound is given up after the clock stops: only the load is timed.
void TimeLoad(const std::wstring& path, HWND window, LoadRound& r)
{
    const UrzadzenieAudio defaultDevice;
    Dzwiek sound;
    PeakSampler memory;
    const Stopwatch clock;
    r.loaded = sound.Inicjuj(window, path, defaultDevice);
    r.loadSeconds = clock.Seconds();
    r.loadRise = memory.Stop();
}

// Every other round loads first, so that neither side always follows the other.
LoadRound RunRound(const std::wstring& path, std::uint32_t dataBytes, HWND window, bool loadFirst)
{
    LoadRound r;
    if (loadFirst)
        TimeLoad(path, window, r);
    TimeRead(path, dataBytes, r);
    if (!loadFirst)
        TimeLoad(path, window, r);
    return r;
}

}  // namespace

LoadFigures MeasureLoad(const std::wstring& path, std::uint32_t dataBytes, int rounds, HWND window)
{
    RunRound(path, dataBytes, window, false);

    std::vector<LoadRound> measured;
    for (int i = 0; i < rounds; ++i)
        measured.push_back(RunRound(path, dataBytes, window, i % 2 == 1));
    return SummariseLoad(measured, dataBytes);
}
