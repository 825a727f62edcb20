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
#include "Targets.h"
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
// Against the floor that only lists the devices: shown for comparison, not
// held, since under Wine the windows the players must have already take more.
constexpr double kDevicesFloorShown = 1.05;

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

// A row's name in a verdict; the names are the programs' and the builds'
// labels, in ASCII.
std::string Narrow(const std::wstring& name)
{
    std::string text;
    for (wchar_t c : name)
        text += c > 0 && c < 128 ? static_cast<char>(c) : '?';
    return text;
}

// Width of the widest of the names and the heading.
int ColumnWidth(const std::vector<std::wstring>& names, const char* heading)
{
    size_t width = std::strlen(heading);
    for (const std::wstring& name : names)
        width = std::max(width, name.size());
    return static_cast<int>(width);
}

void RunSizes(const Options& o, Verdicts& verdicts)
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
    bool met = true;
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
            met = met && SizeMet(bytes);
            verdicts.Add("size of " + Narrow(names[row - 1]), SizeMet(bytes));
            ++program;
        }
    }
    std::printf("\nTarget: each <= %lld bytes: %s\n\n", kSizeTarget, met ? "met" : "MISSED");
}

void RunLoad(const Options& o, Verdicts& verdicts)
{
    CreateDirectoryW(o.work.c_str(), nullptr);
    std::printf("Load: median of %d rounds; a = plain read of the file, b = Dzwiek::Inicjuj on it;\n"
                "MiB/s over the n sample bytes; mem = peak rise of private memory / n\n\n",
                o.rounds);
    std::printf("%12s %12s %12s %8s %8s %8s\n", "n (bytes)", "a MiB/s", "b MiB/s", "b/a", "a mem", "b mem");
    LoadVerdict largest{false, false};
    for (std::uint32_t n : {1 * kMiB, 16 * kMiB, 64 * kMiB, kLargest}) {
        const std::wstring path = o.work + L"\\bench-" + std::to_wstring(n) + L".wav";
        if (!WriteCanonicalWav(path, n)) {
            std::printf("%12u  could not write the file\n", n);
            break;
        }
        const LoadFigures f = MeasureLoad(path, n, o.rounds, test::HiddenWindow());
        DeleteFileW(path.c_str());
        std::printf("%12u %12.0f %12.0f %8.3f %8.3f %8.3f%s\n", n, f.readMBps, f.loadMBps, f.ratio, f.readMemory,
                    f.loadMemory, f.loaded ? "" : "  LOAD FAILED");
        std::fflush(stdout);
        if (n == kLargest)
            largest = JudgeLoad(f);
    }
    std::printf("\nTargets at %u bytes, the largest file: b/a <= %.2f: %s; b mem <= %.2f: %s\n", kLargest,
                kLoadTarget, largest.time ? "met" : "MISSED", kMemoryTarget, largest.memory ? "met" : "MISSED");
    std::printf("The smaller files are information: a load's fixed cost, opening the device\n"
                "(DirectSoundCreate8, the connection to the sound server, the primary buffer: a few ms and\n"
                "2 to 3 MiB), weighs as much as a 1 MiB file or more, so there b/a of 2 to 6 and b mem of about\n"
                "3 to 4 (the file's own n and the device's) are expected; both come down as the file grows.\n\n");
    verdicts.Add("load time at 256 MiB", largest.time);
    verdicts.Add("load memory at 256 MiB", largest.memory);
}

void RunStartup(const Options& o, Verdicts& verdicts)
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
    // Ratios to floors that showed no window would mean nothing.
    const bool floorsMeasured = floor.measured && devicesFloor.measured;
    bool met = true;
    std::string lines;
    for (size_t i = 0; i < programs.size(); ++i) {
        std::printf("%-*ls %8.1f", width, programs[i].name.c_str(), figures[i].medianMs);
        PrintSpread(6, 1, figures[i].noiseMs);
        std::printf(" %8.3f %16.3f", figures[i].medianMs / floor.medianMs,
                    figures[i].medianMs / devicesFloor.medianMs);
        if (programs[i].ownWindowRow >= 0) {
            const StartupVerdict v = JudgeStartup(figures[i], figures[programs[i].ownWindowRow]);
            std::printf(" %14.3f", v.ratio);
            if (programs[i].heldToTarget) {
                const bool held = floorsMeasured && v.met;
                met = met && held;
                verdicts.Add("start-up of " + Narrow(programs[i].name), held);
                char line[160];
                if (v.overMs <= 0)
                    std::snprintf(line, sizeof line, "  %ls %.3f: under it\n", programs[i].name.c_str(), v.ratio);
                else if (std::isnan(v.noiseMs))
                    std::snprintf(line, sizeof line, "  %ls %.3f: %.1f ms over it, noise not known\n",
                                  programs[i].name.c_str(), v.ratio, v.overMs);
                else
                    std::snprintf(line, sizeof line, "  %ls %.3f: %.1f ms over it, %s the run's noise (+/- %.1f ms)\n",
                                  programs[i].name.c_str(), v.ratio, v.overMs, v.met ? "within" : "beyond",
                                  v.noiseMs);
                lines += line;
            }
        }
        std::printf("%s\n", figures[i].measured ? "" : "  NO WINDOW");
    }
    std::printf("\n+owner+controls: floor+devices with what Kestrum's window needs (the VCL's application\n"
                "window and the seven controls); +comctl32+controls: with what Wavolet's needs (the common\n"
                "controls and the seven controls). +/-: how far the median can be off by chance (twice its\n"
                "standard error, from the interquartile range of the starts; n/a from fewer than 4).\n");
    std::printf("\nTarget: Kestrum and Wavolet / its window <= %.2f, or over it by less than the run's noise: %s\n%s",
                kStartupTarget, met ? "met" : "MISSED", lines.c_str());
    std::printf("For comparison, not a target: / floor+devices against %.2f, the target of earlier work.\n"
                "The windows the players must make already take %.3f x floor+devices (+owner+controls) and\n"
                "%.3f x (+comctl32+controls) under Wine, before any code of the players runs; what is the\n"
                "players' own shows in / its window.\n\n",
                kDevicesFloorShown, figures[kKestrumWindow].medianMs / devicesFloor.medianMs,
                figures[kWavoletWindow].medianMs / devicesFloor.medianMs);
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
    std::printf("\nInformation, not a target: what the window adds to a load (the file dialog closing, the\n"
                "player's primary buffer, its status line) beside the DirectSound work alone. The load itself\n"
                "is held to its target in the load table above.\n\n");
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
    Verdicts verdicts;
    RunSizes(o, verdicts);
    if (o.load)
        RunLoad(o, verdicts);
    else
        verdicts.LeftOut("the load");
    if (o.startup)
        RunStartup(o, verdicts);
    else
        verdicts.LeftOut("the start-up");
    if (o.windowLoad)
        RunWindowLoad(o);
    std::printf("%s\n", verdicts.Line().c_str());
    return verdicts.AllMet() ? 0 : 1;
}
