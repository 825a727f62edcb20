#include "StartupBench.h"

#include "BenchFiles.h"
#include "Measure.h"
#include "ScopedWin.h"

#include <windows.h>

namespace {

constexpr DWORD kWindowTimeoutMs = 20000;
constexpr DWORD kExitTimeoutMs = 10000;

struct Search {
    DWORD processId;
    const StartedProgram* program;
    HWND found;
};

BOOL CALLBACK CheckWindow(HWND window, LPARAM context)
{
    auto* search = reinterpret_cast<Search*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window))
        return TRUE;
    wchar_t text[256];
    if (!GetClassNameW(window, text, 256) || search->program->windowClass != text)
        return TRUE;
    if (!search->program->caption.empty()) {
        // Clears the class name left in the buffer, so that a caption that cannot be read is not
        // compared as that name.
        text[0] = 0;
        GetWindowTextW(window, text, 256);
        if (search->program->caption != text)
            return TRUE;
    }
    search->found = window;
    return FALSE;
}

HWND VisibleMainWindow(DWORD processId, const StartedProgram& program)
{
    Search search{processId, &program, nullptr};
    EnumWindows(CheckWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Milliseconds until the main window is visible, or a negative value.
double StartOnce(const StartedProgram& program)
{
    // CreateProcessW may write into the command line, so it gets a modifiable string of its own.
    std::wstring commandLine = L"\"" + program.exe + L"\" " + program.arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    const Stopwatch clock;
    if (!CreateProcessW(program.exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        FolderOf(program.exe).c_str(), &startup, &info))
        return -1;
    const UniqueHandle process(info.hProcess);
    const UniqueHandle thread(info.hThread);

    HWND window = nullptr;
    double ms = -1;
    // A process that ends before showing its window stops the polling at once instead of using up
    // the timeout.
    while (!window && clock.Seconds() * 1000 < kWindowTimeoutMs &&
           WaitForSingleObject(process.Get(), 0) == WAIT_TIMEOUT) {
        window = VisibleMainWindow(info.dwProcessId, program);
        if (window)
            ms = clock.Seconds() * 1000;
        else
            Sleep(1);
    }

    if (window)
        PostMessageW(window, WM_CLOSE, 0, 0);
    // Without a window the wait is 0 ms, so a process still running is terminated straight away. A
    // time already taken stands even if the program then has to be terminated.
    if (WaitForSingleObject(process.Get(), window ? kExitTimeoutMs : 0) != WAIT_OBJECT_0) {
        TerminateProcess(process.Get(), 1);
        WaitForSingleObject(process.Get(), kExitTimeoutMs);
    }
    return ms;
}

}  // namespace

std::vector<StartupFigures> MeasureStartup(const std::vector<StartedProgram>& programs, int rounds)
{
    for (const StartedProgram& p : programs)
        StartOnce(p);

    std::vector<std::vector<double>> times(programs.size());
    std::vector<bool> measured(programs.size(), true);
    // Each round begins one program further on, so that no program always
    // follows the same one or keeps the same place in the round.
    for (int round = 0; round < rounds; ++round) {
        for (size_t k = 0; k < programs.size(); ++k) {
            const size_t i = (k + static_cast<size_t>(round)) % programs.size();
            const double ms = StartOnce(programs[i]);
            if (ms < 0)
                measured[i] = false;
            else
                times[i].push_back(ms);
        }
    }
    std::vector<StartupFigures> figures;
    for (size_t i = 0; i < programs.size(); ++i)
        figures.push_back(SummariseStartup(times[i], measured[i]));
    return figures;
}
