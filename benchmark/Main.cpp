// The benchmark: how a load compares with a plain read of the same file, and
// how the players' start-up compares with the smallest window program.
//
//   bench.exe [--work FOLDER] [--rounds N] [--startup-rounds N]
//             [--kestrum EXE] [--wavolet EXE] [--floor EXE] [--no-load] [--no-startup]

#include "BenchFiles.h"
#include "LoadBench.h"
#include "StartupBench.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// DirectSound's largest buffer is 0x0FFFFFFF bytes; the largest file is one
// frame short of 256 MiB.
constexpr std::uint32_t kMiB = 1 << 20;
constexpr std::uint32_t kLargest = 256 * kMiB - 4;
constexpr double kLoadTarget = 1.15;
constexpr double kMemoryTarget = 1.1;
constexpr double kStartupTarget = 1.2;

struct Options {
    std::wstring work;
    int rounds = 7;
    int startupRounds = 10;
    std::wstring kestrum, wavolet, floor;
    bool load = true;
    bool startup = true;
};

std::wstring ExeFolder()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

bool Parse(int argc, wchar_t** argv, Options& o)
{
    const std::wstring here = ExeFolder();
    o.work = here + L"work";
    o.kestrum = here + L"..\\kestrum\\Kestrum.exe";
    o.wavolet = here + L"..\\wavolet\\Wavolet.exe";
    o.floor = here + L"MinimalWindow.exe";
    for (int i = 1; i < argc; ++i) {
        const std::wstring a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == L"--no-load")
            o.load = false;
        else if (a == L"--no-startup")
            o.startup = false;
        else if (a == L"--work" && hasValue)
            o.work = argv[++i];
        else if (a == L"--rounds" && hasValue)
            o.rounds = _wtoi(argv[++i]);
        else if (a == L"--startup-rounds" && hasValue)
            o.startupRounds = _wtoi(argv[++i]);
        else if (a == L"--kestrum" && hasValue)
            o.kestrum = argv[++i];
        else if (a == L"--wavolet" && hasValue)
            o.wavolet = argv[++i];
        else if (a == L"--floor" && hasValue)
            o.floor = argv[++i];
        else
            return false;
    }
    return o.rounds > 0 && o.startupRounds > 0;
}

// What SetCooperativeLevel is given; a console has no window of its own.
class HiddenWindow {
public:
    HiddenWindow() : window_(CreateWindowW(L"STATIC", L"bench", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)) {}
    ~HiddenWindow()
    {
        if (window_)
            DestroyWindow(window_);
    }
    HiddenWindow(const HiddenWindow&) = delete;
    HiddenWindow& operator=(const HiddenWindow&) = delete;
    HWND Get() const { return window_; }

private:
    HWND window_;
};

bool RunLoad(const Options& o)
{
    CreateDirectoryW(o.work.c_str(), nullptr);
    const HiddenWindow window;
    std::printf("Load: median of %d rounds; a = plain read of the file, b = Dzwiek::Inicjuj on it;\n"
                "MiB/s over the n sample bytes; mem = peak rise of private memory / n\n\n",
                o.rounds);
    std::printf("%12s %12s %12s %8s %8s %8s\n", "n (bytes)", "a MiB/s", "b MiB/s", "b/a", "a mem", "b mem");
    bool pass = true;
    for (std::uint32_t n : {1 * kMiB, 16 * kMiB, 64 * kMiB, kLargest}) {
        const std::wstring path = o.work + L"\\bench-" + std::to_wstring(n) + L".wav";
        if (!WriteCanonicalWav(path, n)) {
            std::printf("%12u  could not write the file\n", n);
            return false;
        }
        const LoadFigures f = MeasureLoad(path, n, o.rounds, window.Get());
        DeleteFileW(path.c_str());
        std::printf("%12u %12.0f %12.0f %8.3f %8.3f %8.3f%s\n", n, f.readMBps, f.loadMBps, f.ratio, f.readMemory,
                    f.loadMemory, f.loaded ? "" : "  LOAD FAILED");
        std::fflush(stdout);
        if (n == kLargest)
            pass = f.loaded && f.ratio <= kLoadTarget && f.loadMemory <= kMemoryTarget;
    }
    std::printf("\nTargets at %u bytes: b/a <= %.2f, b mem <= %.2f: %s\n\n", kLargest, kLoadTarget, kMemoryTarget,
                pass ? "met" : "MISSED");
    return pass;
}

bool RunStartup(const Options& o)
{
    const std::vector<StartedProgram> programs{
        {L"MinimalWindow", o.floor, L"", L"MinimalWindow", L"", false},
        {L"Kestrum", o.kestrum, L"", L"TForm1", L"", true},
        {L"Wavolet", o.wavolet, L"", L"#32770", L"Wavolet", true},
        {L"floor+devices", o.floor, L"--devices", L"MinimalWindow", L"", false},
    };
    std::printf("Start-up: median of %d, ms from CreateProcess to the main window being visible\n\n",
                o.startupRounds);
    const std::vector<StartupFigures> figures = MeasureStartup(programs, o.startupRounds);
    std::printf("%-14s %10s %10s\n", "program", "ms", "/ floor");
    bool pass = figures[0].measured;
    for (size_t i = 0; i < programs.size(); ++i) {
        const double ratio = figures[i].medianMs / figures[0].medianMs;
        std::printf("%-14ls %10.1f %10.3f%s\n", programs[i].name.c_str(), figures[i].medianMs, ratio,
                    figures[i].measured ? "" : "  NO WINDOW");
        if (programs[i].heldToTarget)
            pass = pass && figures[i].measured && ratio <= kStartupTarget;
    }
    std::printf("\nTarget: Kestrum and Wavolet / floor <= %.2f: %s\n", kStartupTarget, pass ? "met" : "MISSED");
    return pass;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    Options o;
    if (!Parse(argc, argv, o)) {
        std::printf("usage: bench [--work FOLDER] [--rounds N] [--startup-rounds N] [--kestrum EXE] "
                    "[--wavolet EXE] [--floor EXE] [--no-load] [--no-startup]\n");
        return 2;
    }
    bool pass = true;
    if (o.load)
        pass = RunLoad(o) && pass;
    if (o.startup)
        pass = RunStartup(o) && pass;
    return pass ? 0 : 1;
}
