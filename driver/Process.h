#pragma once
// A program under test, started like a user would and never left behind.

#include "Outcome.h"
#include "ScopedWin.h"

#include <windows.h>

#include <string>

namespace driver {

class Process {
public:
    Process() = default;
    // A program still running when the test ends is killed: it must not
    // hold the sinks for the next test.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // The arguments follow the quoted program name on the command line.
    Outcome Start(const std::wstring& exe, const std::wstring& workDir, const std::wstring& arguments = L"");
    DWORD Id() const { return id_; }
    HANDLE Handle() const { return handle_.Get(); }
    bool Running() const;
    // True when the process ended within the time.
    bool WaitForExit(DWORD timeoutMs) const;
    DWORD ExitCode() const;

private:
    UniqueHandle handle_;
    DWORD id_ = 0;
};

// Wine's crash dialog would keep a crashed program's window open and the
// test waiting; with it off, a crash simply ends the process.
void TurnOffCrashDialog();

}  // namespace driver
