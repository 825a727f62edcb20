/*
 * Compares loading a WAV file through Dzwiek with simply reading it into memory. Each round times
 * both on the same file and records how far private memory rose; MeasureLoad gathers the rounds
 * and reduces them to medians. TimeRead and TimeLoad each fill their own fields of one shared
 * Round, so either may run first.
 */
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

struct Round {
    double readSeconds;
    double loadSeconds;
    std::uint64_t readRise;
    std::uint64_t loadRise;
    bool loaded;
};

void TimeRead(const std::wstring& path, std::uint32_t dataBytes, Round& r)
{
    PeakSampler memory;
    const Stopwatch clock;
    // The 44 bytes are the header, which dataBytes leaves out. The block is also freed within the
    // timed stretch.
    PlainRead(path, dataBytes + 44);
    r.readSeconds = clock.Seconds();
    r.readRise = memory.Stop();
}

// The sound is given up after the clock stops: only the load is timed.
void TimeLoad(const std::wstring& path, HWND window, Round& r)
{
    // Its guid is null, which DirectSound takes as the default output device.
    const UrzadzenieAudio defaultDevice;
    Dzwiek sound;
    PeakSampler memory;
    const Stopwatch clock;
    r.loaded = sound.Inicjuj(window, path, defaultDevice);
    r.loadSeconds = clock.Seconds();
    r.loadRise = memory.Stop();
}

// Every other round loads first, so that neither side always follows the other.
Round RunRound(const std::wstring& path, std::uint32_t dataBytes, HWND window, bool loadFirst)
{
    Round r{};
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

    std::vector<double> read, load, ratio, readMemory, loadMemory;
    bool loaded = true;
    const double megabytes = dataBytes / 1048576.0;
    for (int i = 0; i < rounds; ++i) {
        // Odd rounds load first: of 7 rounds, 1, 3 and 5 do.
        const Round r = RunRound(path, dataBytes, window, i % 2 == 1);
        loaded = loaded && r.loaded;
        read.push_back(megabytes / r.readSeconds);
        load.push_back(megabytes / r.loadSeconds);
        // Dividing within a round compares two times taken close together, so a slow spell of the
        // machine affects both. The median of these ratios need not equal the quotient of the two
        // median times.
        ratio.push_back(r.loadSeconds / r.readSeconds);
        // A value of 1.0 means memory rose by as much as the samples take, one full copy.
        readMemory.push_back(static_cast<double>(r.readRise) / dataBytes);
        loadMemory.push_back(static_cast<double>(r.loadRise) / dataBytes);
    }

    LoadFigures f;
    f.loaded = loaded;
    f.readMBps = Median(read);
    f.loadMBps = Median(load);
    f.ratio = Median(ratio);
    f.readMemory = Median(readMemory);
    f.loadMemory = Median(loadMemory);
    return f;
}
