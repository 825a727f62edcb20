#include "HeldFile.h"

#include "Text.h"
#include "UnixPath.h"
#include "ScopedWin.h"

#include <windows.h>

namespace driver {

namespace {

std::wstring HolderExecutable()
{
#ifdef FILE_HOLDER_EXE
    return FromUnix(FILE_HOLDER_EXE);
#else
    return L"";
#endif
}

}  // namespace

Outcome HeldFile::Hold(const std::wstring& path, Sharing sharing)
{
    const std::wstring exe = HolderExecutable();
    if (exe.empty())
        return Outcome::Failed("the file holder was not built with these tests");
    const std::wstring event = L"e2e-file-held-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                               std::to_wstring(GetTickCount());
    // Must exist before the holder starts, because the holder only opens the event by name and
    // exits if it is missing.
    const UniqueHandle open(CreateEventW(nullptr, TRUE, FALSE, event.c_str()));
    if (!open.Valid())
        return Outcome::Failed("could not create the event the holder sets");
    // The quotes keep a path with spaces one argument; the holder insists on exactly three.
    const std::wstring arguments = L"\"" + path + L"\" " +
                                   (sharing == Sharing::ReadsAndWrites ? L"shared" : L"exclusive") + L" " + event;
    if (Outcome started = holder_.Start(exe, L"", arguments); !started)
        return started;
    // Waiting on the process too ends the wait early if the holder exits, for instance because it
    // could not open the file. That gives WAIT_OBJECT_0 + 1, which fails like a timeout.
    const HANDLE waits[] = {open.Get(), holder_.Handle()};
    if (WaitForMultipleObjects(2, waits, FALSE, 10000) != WAIT_OBJECT_0)
        return Outcome::Failed("the holder did not open " + Utf8(path) + " (exit code " +
                               std::to_string(holder_.ExitCode()) + ")");
    return Outcome::Ok();
}

}  // namespace driver
