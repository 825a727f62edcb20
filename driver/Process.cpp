/*
 * Starts a program and keeps its process handle, through which the other methods wait, poll and
 * finally kill. Until Start succeeds the handle is not valid, so Running and WaitForExit return
 * false and ExitCode gives STILL_ACTIVE. TurnOffCrashDialog has to run before Start, because a
 * child takes its error mode when it is created.
 */
#include "Process.h"

#include "Text.h"

namespace driver {

Process::~Process()
{
    if (Running()) {
        TerminateProcess(handle_.Get(), 1);
        // TerminateProcess returns before the process is gone, hence the bounded wait.
        WaitForSingleObject(handle_.Get(), 5000);
    }
}

Outcome Process::Start(const std::wstring& exe, const std::wstring& workDir, const std::wstring& arguments)
{
    if (GetFileAttributesW(exe.c_str()) == INVALID_FILE_ATTRIBUTES)
        return Outcome::Failed("no program at " + Utf8(exe));
    // CreateProcessW may write into the command line, so it needs a buffer of its own; the quotes
    // keep a path with spaces in one piece.
    std::wstring command = L"\"" + exe + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(exe.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr,
                        workDir.empty() ? nullptr : workDir.c_str(), &si, &pi))
        return Outcome::Failed("CreateProcessW failed with error " + std::to_string(GetLastError()) + " for " +
                               Utf8(exe));
    const UniqueHandle thread(pi.hThread);
    handle_ = UniqueHandle(pi.hProcess);
    id_ = pi.dwProcessId;
    return Outcome::Ok();
}

bool Process::Running() const
{
    // A zero timeout polls: WAIT_TIMEOUT means the process has not ended.
    return handle_.Valid() && WaitForSingleObject(handle_.Get(), 0) == WAIT_TIMEOUT;
}

bool Process::WaitForExit(DWORD timeoutMs) const
{
    return handle_.Valid() && WaitForSingleObject(handle_.Get(), timeoutMs) == WAIT_OBJECT_0;
}

DWORD Process::ExitCode() const
{
    // Also what a running process reports, so wait for the exit before trusting the code.
    DWORD code = STILL_ACTIVE;
    if (handle_.Valid())
        GetExitCodeProcess(handle_.Get(), &code);
    return code;
}

void TurnOffCrashDialog()
{
    // Inherited by the programs this process starts.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    const DWORD show = 0;
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine\\WineDbg", L"ShowCrashDialog", REG_DWORD, &show,
                    sizeof show);
}

}  // namespace driver
