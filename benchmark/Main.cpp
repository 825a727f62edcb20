// The benchmark: the players' sizes, how a load compares with a plain read
// of the same file, how the players' start-up compares with the smallest
// window program, and a load through the player's window against a process
// that does only its DirectSound work.
//
//   bench.exe [--work FOLDER] [--rounds N] [--startup-rounds N] [--window-rounds N]
//             [--kestrum EXE] [--wavolet EXE] [--variant LABEL KESTRUM WAVOLET]...
//             [--floor EXE] [--load-floor EXE] [--no-load] [--no-startup] [--no-window-load]
//
// Each --variant is one build of both players (other optimisation flags, say),
// measured in place of --kestrum and --wavolet: the size, start-up and window
// tables get rows for each, its label after the program's name, and their
// rounds are interleaved with the floors' and with each other's.

#include "BenchFiles.h"
#include "HiddenWindow.h"
#include "LoadBench.h"
#include "StartupBench.h"
#include "WindowLoadBench.h"

#include <windows.h>

#include <cstdio>
#include <algorithm>
#include <cmath>
#include <cstring>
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
// Each player against the floor that lists the devices and makes the windows
// that player must make (its own window row): what is left is its own start.
// Met when the player is under it, or over it by less than the two rows'
// noise: on a busy machine the medians move by more than 3 %, and a gap the
// run cannot tell from chance shows nothing of the player's.
constexpr double kStartupTarget = 1.03;
// Against the floor that only lists the devices: shown, not held, since under
// Wine the windows the players must have already take 1.17 to 1.20 times it.
constexpr double kDevicesFloorShown = 1.05;
constexpr long long kSizeTarget = 300000;

// One build of both players.
struct Variant {
    std::wstring label;  // empty when only one build is measured
    std::wstring kestrum, wavolet;
};

struct Options {
    std::wstring work;
    int rounds = 7;
    int startupRounds = 10;
    int windowRounds = 5;
    std::wstring kestrum, wavolet, floor, loadFloor;
    std::vector<Variant> variants;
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

// A count of rounds: digits only, at least 1.
bool ParseRounds(const wchar_t* text, int& rounds)
{
    if (!*text)
        return false;
    long value = 0;
    for (const wchar_t* c = text; *c; ++c) {
        if (*c < L'0' || *c > L'9' || value > 100000)
            return false;
        value = value * 10 + (*c - L'0');
    }
    rounds = static_cast<int>(value);
    return rounds > 0;
}

// Fills o from the arguments; on a wrong one, returns false with that
// argument in bad.
bool Parse(int argc, wchar_t** argv, Options& o, std::wstring& bad)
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
        else if ((a == L"--rounds" || a == L"--startup-rounds" || a == L"--window-rounds") && hasValue) {
            int& rounds = a == L"--rounds" ? o.rounds : a == L"--startup-rounds" ? o.startupRounds : o.windowRounds;
            if (!ParseRounds(argv[++i], rounds)) {
                bad = a + L" " + argv[i];
                return false;
            }
        }
        else if (a == L"--kestrum" && hasValue)
            o.kestrum = argv[++i];
        else if (a == L"--wavolet" && hasValue)
            o.wavolet = argv[++i];
        else if (a == L"--floor" && hasValue)
            o.floor = argv[++i];
        else if (a == L"--load-floor" && hasValue)
            o.loadFloor = argv[++i];
        else if (a == L"--variant" && i + 3 < argc) {
            o.variants.push_back({argv[i + 1], argv[i + 2], argv[i + 3]});
            i += 3;
        } else {
            bad = a;
            return false;
        }
    }
    if (o.variants.empty())
        o.variants.push_back({L"", o.kestrum, o.wavolet});
    return true;
}

// A spread as "%*.*f", or n/a when the rounds were too few to tell one.
void PrintSpread(int width, int decimals, double spread)
{
    if (std::isnan(spread))
        std::printf(" %*s", width, "n/a");
    else
        std::printf(" %*.*f", width, decimals, spread);
}

// A row's name: the program, then its build's label.
std::wstring RowName(const wchar_t* program, const Variant& v)
{
    return v.label.empty() ? program : std::wstring(program) + L" " + v.label;
}

// Width of the widest of the names and the heading.
int ColumnWidth(const std::vector<std::wstring>& names, const char* heading)
{
    size_t width = std::strlen(heading);
    for (const std::wstring& name : names)
        width = std::max(width, name.size());
    return static_cast<int>(width);
}

bool RunSizes(const Options& o)
{
    // With several builds, each is also set against the first one's.
    const bool compared = o.variants.size() > 1;
    std::vector<std::wstring> names;
    for (const Variant& v : o.variants)
        names.insert(names.end(), {RowName(L"Kestrum", v), RowName(L"Wavolet", v)});
    const int width = ColumnWidth(names, "program");
    std::printf("Size of the executables, bytes\n\n");
    std::printf("%-*s %10s", width, "program", "bytes");
    if (compared)
        std::printf(" %10ls", (L"/ " + o.variants[0].label).c_str());
    std::printf("\n");
    bool pass = true;
    const long long first[] = {FileBytes(o.variants[0].kestrum), FileBytes(o.variants[0].wavolet)};
    size_t row = 0;
    for (const Variant& v : o.variants) {
        int program = 0;
        for (const std::wstring* exe : {&v.kestrum, &v.wavolet}) {
            const long long bytes = FileBytes(*exe);
            std::printf("%-*ls %10lld", width, names[row++].c_str(), bytes);
            if (compared && bytes >= 0 && first[program] > 0)
                std::printf(" %10.3f", static_cast<double>(bytes) / static_cast<double>(first[program]));
            std::printf("%s\n", bytes < 0 ? "  NOT FOUND" : "");
            pass = pass && bytes >= 0 && bytes <= kSizeTarget;
            ++program;
        }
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
    // The floors come first, then both players of each build; every round
    // starts each of them once, in this order.
    enum Row { kFloor, kDevices, kKestrumWindow, kWavoletWindow };
    std::vector<StartedProgram> programs{
        {L"MinimalWindow", o.floor, L"", L"MinimalWindow", L"MinimalWindow", false},
        {L"floor+devices", o.floor, L"--devices", L"MinimalWindow", L"MinimalWindow", false},
        {L"  +owner+controls", o.floor, L"--devices --owner --controls", L"MinimalWindow", L"MinimalWindow",
         false},
        {L"  +comctl32+controls", o.floor, L"--devices --common-controls --controls", L"MinimalWindow",
         L"MinimalWindow", false},
    };
    for (const Variant& v : o.variants) {
        programs.push_back({RowName(L"Kestrum", v), v.kestrum, L"", L"TForm1", L"", true, kKestrumWindow});
        programs.push_back({RowName(L"Wavolet", v), v.wavolet, L"", L"#32770", L"Wavolet", true, kWavoletWindow});
    }
    std::vector<std::wstring> names;
    for (const StartedProgram& p : programs)
        names.push_back(p.name);
    const int width = ColumnWidth(names, "program");
    std::printf("Start-up: median of %d, ms from CreateProcess to the main window being visible\n\n",
                o.startupRounds);
    const std::vector<StartupFigures> figures = MeasureStartup(programs, o.startupRounds);
    const StartupFigures& floor = figures[kFloor];
    const StartupFigures& devicesFloor = figures[kDevices];
    std::printf("%-*s %8s %6s %8s %16s %14s\n", width, "program", "ms", "+/-", "/ floor", "/ floor+devices",
                "/ its window");
    bool pass = floor.measured && devicesFloor.measured;
    bool underDevicesFloor = true;
    std::string verdicts;
    for (size_t i = 0; i < programs.size(); ++i) {
        const double ratio = figures[i].medianMs / devicesFloor.medianMs;
        std::printf("%-*ls %8.1f", width, programs[i].name.c_str(), figures[i].medianMs);
        PrintSpread(6, 1, figures[i].noiseMs);
        std::printf(" %8.3f %16.3f", figures[i].medianMs / floor.medianMs, ratio);
        if (programs[i].ownWindowRow >= 0) {
            const StartupFigures& own = figures[programs[i].ownWindowRow];
            const double ownRatio = figures[i].medianMs / own.medianMs;
            std::printf(" %14.3f", ownRatio);
            if (programs[i].heldToTarget) {
                // Over the target by this many ms, against the rows' noise.
                const double overMs = figures[i].medianMs - kStartupTarget * own.medianMs;
                const double noiseMs = std::hypot(figures[i].noiseMs, kStartupTarget * own.noiseMs);
                const bool met = figures[i].measured && own.measured && (overMs <= 0 || overMs < noiseMs);
                pass = pass && met;
                char line[160];
                if (overMs <= 0)
                    std::snprintf(line, sizeof line, "  %ls %.3f: under it\n", programs[i].name.c_str(), ownRatio);
                else if (std::isnan(noiseMs))
                    std::snprintf(line, sizeof line, "  %ls %.3f: %.1f ms over it, noise not known\n",
                                  programs[i].name.c_str(), ownRatio, overMs);
                else
                    std::snprintf(line, sizeof line, "  %ls %.3f: %.1f ms over it, %s the run's noise (+/- %.1f ms)\n",
                                  programs[i].name.c_str(), ownRatio, overMs, met ? "within" : "beyond", noiseMs);
                verdicts += line;
            }
        }
        std::printf("%s\n", figures[i].measured ? "" : "  NO WINDOW");
        if (programs[i].heldToTarget)
            underDevicesFloor = underDevicesFloor && ratio <= kDevicesFloorShown;
    }
    std::printf("\n+owner+controls: floor+devices with what Kestrum's window needs (the VCL's application\n"
                "window and the seven controls); +comctl32+controls: with what Wavolet's needs (the common\n"
                "controls and the seven controls). +/-: how far the median can be off by chance (twice its\n"
                "standard error, from the interquartile range of the starts; n/a from fewer than 4).\n");
    std::printf("\nTarget: Kestrum and Wavolet / its window <= %.2f, or over it by less than the run's noise: %s\n%s",
                kStartupTarget, pass ? "met" : "MISSED", verdicts.c_str());
    std::printf("Information, not a target: Kestrum and Wavolet / floor+devices <= %.2f: %s (under Wine the\n"
                "windows they must make already take more than that; see the README's Performance)\n\n",
                kDevicesFloorShown, underDevicesFloor ? "under it" : "over it");
    return pass;
}

// Not held to a target: it shows what the window adds to a load.
void RunWindowLoad(const Options& o)
{
    CreateDirectoryW(o.work.c_str(), nullptr);
    std::printf("Load through the window: median of %d, a fresh process each; player = ms from the release\n"
                "of the file dialog's OK until the player answers with the file shown, floor = ms of the\n"
                "DirectSound work alone (device, secondary buffer, one read into it); ratio = median of\n"
                "each round's player / floor, +/- how far it can be off by chance\n\n",
                o.windowRounds);
    // Every player of every build in each round, so that the builds are
    // compared on the same stretch of the machine's load.
    std::vector<LoadedPlayer> players;
    std::vector<std::wstring> names;
    for (const Variant& v : o.variants) {
        players.push_back({driver::Program::Kestrum, v.kestrum});
        players.push_back({driver::Program::Wavolet, v.wavolet});
        names.insert(names.end(), {RowName(L"Kestrum", v), RowName(L"Wavolet", v)});
    }
    const int width = ColumnWidth(names, "program");
    std::printf("%12s %-*s %10s %10s %8s %6s\n", "n (bytes)", width, "program", "player ms", "floor ms", "ratio",
                "+/-");
    for (std::uint32_t n : {16 * kMiB, kLargest}) {
        const std::wstring path = o.work + L"\\bench-" + std::to_wstring(n) + L".wav";
        if (!WriteCanonicalWav(path, n)) {
            std::printf("%12u  could not write the file\n", n);
            return;
        }
        const std::vector<WindowLoadFigures> figures = MeasureWindowLoad(players, o.loadFloor, path, o.windowRounds);
        for (size_t i = 0; i < players.size(); ++i) {
            const WindowLoadFigures& f = figures[i];
            std::printf("%12u %-*ls %10.1f %10.1f %8.3f", n, width, names[i].c_str(), f.playerMs, f.floorMs,
                        f.ratio);
            PrintSpread(6, 3, f.ratioNoise);
            std::printf("%s\n", f.measured ? "" : "  FAILED");
        }
        std::fflush(stdout);
        DeleteFileW(path.c_str());
    }
    std::printf("\n");
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    Options o;
    std::wstring bad;
    if (!Parse(argc, argv, o, bad)) {
        std::printf("bench: wrong argument '%ls'\n", bad.c_str());
        std::printf("usage: bench [--work FOLDER] [--rounds N] [--startup-rounds N] [--window-rounds N] "
                    "[--kestrum EXE] [--wavolet EXE] [--variant LABEL KESTRUM WAVOLET]... [--floor EXE] "
                    "[--load-floor EXE] [--no-load] [--no-startup] [--no-window-load]\n");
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
