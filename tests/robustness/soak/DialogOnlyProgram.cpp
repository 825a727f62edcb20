#include "DialogOnlyProgram.h"
#include "UnixPath.h"

#include "FileDialog.h"
#include "Players.h"
#include "Text.h"
#include "Windows.h"

namespace soak {

namespace {

constexpr DWORD kStartMs = 20000;
constexpr DWORD kChosenMs = 15000;
constexpr DWORD kExitMs = 10000;

}  // namespace

driver::Outcome DialogOnlyProgram::Start(const std::wstring& workDir)
{
    if (driver::Outcome started = process_.Start(driver::FromUnix(DIALOG_ONLY_EXE), workDir); !started)
        return started;
    // The wait is tied to the new process's id, so a window of another running copy is not taken
    // for this one.
    window_ = driver::WaitForTopLevel(process_.Id(), L"DialogOnly", L"DialogOnly", nullptr, kStartMs);
    if (!window_)
        return driver::Outcome::Failed("the dialog-only program showed no window within " + std::to_string(kStartMs) +
                                       " ms");
    button_ = driver::FindDescendant(window_, L"Button");
    path_ = driver::FindDescendant(window_, L"Edit");
    if (!button_ || !path_)
        return driver::Outcome::Failed("the dialog-only program's window lacks its button or its edit");
    return driver::Outcome::Ok();
}

driver::Outcome DialogOnlyProgram::Choose(const std::wstring& path)
{
    driver::FileDialog dialog;
    if (driver::Outcome typed = driver::OpenAndEnter(button_, process_.Id(), window_, path, dialog, pollMs_); !typed)
        return typed;
    if (driver::Outcome confirmed = driver::Confirm(dialog, pollMs_); !confirmed)
        return confirmed;
    std::wstring shown;
    // The program fills the edit in the same handler that ran the dialog, so the window gets up to
    // 15 seconds to answer before the text is read.
    if (!driver::Sync(window_, kChosenMs) || !driver::ReadText(path_, shown))
        return driver::Outcome::Failed("the dialog-only program does not answer after the dialog");
    // The edit keeps its old path when a dialog yields nothing, so a stale path shows up here only
    // if the caller picks another name than last time.
    if (shown != path)
        return driver::Outcome::Failed("the dialog-only program shows '" + driver::Utf8(shown) + "', not the file chosen");
    return driver::Outcome::Ok();
}

driver::Outcome DialogOnlyProgram::Close()
{
    // Asked to close rather than clicked: its closing is not what the soak
    // looks at, and a click's check that the window still answers would
    // race with the window going.
    if (!PostMessageW(window_, WM_CLOSE, 0, 0))
        return driver::Outcome::Failed("the dialog-only program's window is gone before it was closed");
    if (!process_.WaitForExit(kExitMs))
        return driver::Outcome::Failed("the dialog-only program still runs " + std::to_string(kExitMs) +
                                       " ms after it was asked to close");
    // WM_CLOSE destroys the window, which posts a quit message, and the program then returns 0; it
    // returns 1 when its own setup fails.
    if (process_.ExitCode() != 0)
        return driver::Outcome::Failed("the dialog-only program ended with code " + std::to_string(process_.ExitCode()));
    return driver::Outcome::Ok();
}

}  // namespace soak
