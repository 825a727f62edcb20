// The benchmark: the players' sizes, how a load compares with a plain read
// of the same file, how the players' start-up compares with the smallest
// window program, and a load through the player's window against a process
// that does only its DirectSound work.
//
//   bench.exe [--work FOLDER] [--rounds N] [--startup-rounds N] [--window-rounds N]
//             [--kestrum EXE] [--wavolet EXE] [--floor EXE] [--load-floor EXE]
//             [--no-load] [--no-startup] [--no-window-load]

#include "BenchFiles.h"
#include "HiddenWindow.h"
#include "LoadBench.h"
#include "StartupBench.h"
#include "WindowLoadBench.h"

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
constexpr double kLoadTarget = 1.05;
constexpr double kMemoryTarget = 1.05;
// Against the floor that also lists the devices before its window shows.
constexpr double kStartupTarget = 1.05;
constexpr long long kSizeTarget = 300000;

struct Options {
    std::wstring work;
    int rounds = 7;
    int startupRounds = 10;
    int windowRounds = 5;
    std::wstring kestrum, wavolet, floor, loadFloor;
    bool load = true;
    bool startup = true;
    bool windowLoad = true;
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
    o.loadFloor = here + L"LoadFloor.exe";
    for (int i = 1; i < argc; ++i) {
        const std::wstring a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == L"--no-load")
            o.load = false;
        else if (a == L"--no-startup")
            o.startup = false;
        else if (a == L"--no-window-load")
            o.windowLoad = false;
        else if (a == L"--work" && hasValue)
            o.work = argv[++i];
        else if (a == L"--rounds" && hasValue)
            o.rounds = _wtoi(argv[++i]);
        else if (a == L"--startup-rounds" && hasValue)
            o.startupRounds = _wtoi(argv[++i]);
        else if (a == L"--window-rounds" && hasValue)
            o.windowRounds = _wtoi(argv[++i]);
        else if (a == L"--kestrum" && hasValue)
            o.kestrum = argv[++i];
        else if (a == L"--wavolet" && hasValue)
            o.wavolet = argv[++i];
        else if (a == L"--floor" && hasValue)
            o.floor = argv[++i];
        else if (a == L"--load-floor" && hasValue)
            o.loadFloor = argv[++i];
        else
            return false;
    }
    return o.rounds > 0 && o.startupRounds > 0 && o.windowRounds > 0;
}

bool RunSizes(const Options& o)
{
    std::printf("Size of the executables, bytes\n\n");
    bool pass = true;
    for (const auto& [name, exe] : {std::pair{L"Kestrum", &o.kestrum}, std::pair{L"Wavolet", &o.wavolet}}) {
        const long long bytes = FileBytes(*exe);
        std::printf("%-14ls %10lld%s\n", name, bytes, bytes < 0 ? "  NOT FOUND" : "");
        pass = pass && bytes >= 0 && bytes <= kSizeTarget;
    }
    std::printf("\nTarget: each <= %lld bytes: %s\n\n", kSizeTarget, pass ? "met" : "MISSED");
    return pass;
}

bool RunLoad(const Options& o)
{
    CreateDirectoryW(o.work.c_str(), nullptr);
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
        const LoadFigures f = MeasureLoad(path, n, o.rounds, test::HiddenWindow());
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
    // Each player is also set beside the floor that does what its window
    // cannot do without (see MinimalWindow.cpp), to show what is its own.
    enum Row { kFloor, kKestrum, kWavolet, kDevices, kKestrumWindow, kWavoletWindow };
    const std::vector<StartedProgram> programs{
        {L"MinimalWindow", o.floor, L"", L"MinimalWindow", L"MinimalWindow", false},
        {L"Kestrum", o.kestrum, L"", L"TForm1", L"", true, kKestrumWindow},
        {L"Wavolet", o.wavolet, L"", L"#32770", L"Wavolet", true, kWavoletWindow},
        {L"floor+devices", o.floor, L"--devices", L"MinimalWindow", L"MinimalWindow", false},
        {L"  +owner+controls", o.floor, L"--devices --owner --controls", L"MinimalWindow", L"MinimalWindow",
         false},
        {L"  +comctl32+controls", o.floor, L"--devices --common-controls --controls", L"MinimalWindow",
         L"MinimalWindow", false},
    };
    std::printf("Start-up: median of %d, ms from CreateProcess to the main window being visible\n\n",
                o.startupRounds);
    const std::vector<StartupFigures> figures = MeasureStartup(programs, o.startupRounds);
    const StartupFigures& floor = figures[kFloor];
    const StartupFigures& devicesFloor = figures[kDevices];
    std::printf("%-22s %8s %8s %16s %14s\n", "program", "ms", "/ floor", "/ floor+devices", "/ its window");
    bool pass = floor.measured && devicesFloor.measured;
    for (size_t i = 0; i < programs.size(); ++i) {
        const double ratio = figures[i].medianMs / devicesFloor.medianMs;
        std::printf("%-22ls %8.1f %8.3f %16.3f", programs[i].name.c_str(), figures[i].medianMs,
                    figures[i].medianMs / floor.medianMs, ratio);
        if (programs[i].ownWindowRow >= 0)
            std::printf(" %14.3f", figures[i].medianMs / figures[programs[i].ownWindowRow].medianMs);
        std::printf("%s\n", figures[i].measured ? "" : "  NO WINDOW");
        if (programs[i].heldToTarget)
            pass = pass && figures[i].measured && ratio <= kStartupTarget;
    }
    std::printf("\n+owner+controls: floor+devices with what Kestrum's window needs (the VCL's application\n"
                "window and the seven controls); +comctl32+controls: with what Wavolet's needs (the common\n"
                "controls and the seven controls).\n");
    std::printf("\nTarget: Kestrum and Wavolet / floor+devices <= %.2f: %s\n\n", kStartupTarget,
                pass ? "met" : "MISSED");
    return pass;
}

// Not held to a target: it shows what the window adds to a load.
void RunWindowLoad(const Options& o)
{
    CreateDirectoryW(o.work.c_str(), nullptr);
    std::printf("Load through the window: median of %d, a fresh process each; player = ms from the release\n"
                "of the file dialog's OK until the player answers with the file shown, floor = ms of the\n"
                "DirectSound work alone (device, secondary buffer, one read into it)\n\n",
                o.windowRounds);
    std::printf("%12s %-10s %10s %10s %8s\n", "n (bytes)", "program", "player ms", "floor ms", "ratio");
    for (std::uint32_t n : {16 * kMiB, kLargest}) {
        const std::wstring path = o.work + L"\\bench-" + std::to_wstring(n) + L".wav";
        if (!WriteCanonicalWav(path, n)) {
            std::printf("%12u  could not write the file\n", n);
            return;
        }
        for (const auto& [program, exe] : {std::pair{driver::Program::Kestrum, &o.kestrum},
                                           std::pair{driver::Program::Wavolet, &o.wavolet}}) {
            const WindowLoadFigures f = MeasureWindowLoad(program, *exe, o.loadFloor, path, o.windowRounds);
            std::printf("%12u %-10s %10.1f %10.1f %8.3f%s\n", n, driver::NameOf(program), f.playerMs, f.floorMs,
                        f.ratio, f.measured ? "" : "  FAILED");
            std::fflush(stdout);
        }
        DeleteFileW(path.c_str());
    }
    std::printf("\n");
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    Options o;
    if (!Parse(argc, argv, o)) {
        std::printf("usage: bench [--work FOLDER] [--rounds N] [--startup-rounds N] [--window-rounds N] "
                    "[--kestrum EXE] [--wavolet EXE] [--floor EXE] [--load-floor EXE] [--no-load] [--no-startup] "
                    "[--no-window-load]\n");
        return 2;
    }
    bool pass = RunSizes(o);
    if (o.load)
        pass = RunLoad(o) && pass;
    if (o.startup)
        pass = RunStartup(o) && pass;
    if (o.windowLoad)
        RunWindowLoad(o);
    return pass ? 0 : 1;
}
