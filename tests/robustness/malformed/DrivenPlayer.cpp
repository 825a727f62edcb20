#include "DrivenPlayer.h"

#include "Input.h"
#include "Text.h"
#include "Wait.h"
#include "Windows.h"

namespace malformed {

namespace {

constexpr DWORD kStartMs = 20000;
constexpr DWORD kDialogMs = 10000;
// The dialog goes at once when it takes a path; a folder keeps it open.
constexpr DWORD kDialogGoesMs = 3000;
// A load of the largest file here takes well under this.
constexpr DWORD kLoadMs = 15000;

const wchar_t* const kCaptions[] = {L"Wczytaj", L"Odtwarzaj", L"Pauza", L"Zatrzymaj", L"Zamknij"};
const int kWavoletIds[] = {1002, 1003, 1004, 1005, IDCANCEL};

std::wstring FromUnix(const char* unixPath)
{
    std::wstring path = L"Z:" + driver::Wide(unixPath);
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    return path;
}

bool Gone(HWND window)
{
    return !IsWindow(window) || !IsWindowVisible(window);
}

}  // namespace

const char* NameOf(Program program)
{
    return program == Program::Kestrum ? "Kestrum" : "Wavolet";
}

std::wstring ExecutableOf(Program program)
{
#if defined(KESTRUM_EXE) && defined(WAVOLET_EXE)
    return FromUnix(program == Program::Kestrum ? KESTRUM_EXE : WAVOLET_EXE);
#else
    (void)program;
    (void)FromUnix;
    return L"";
#endif
}

driver::Outcome DrivenPlayer::Start(const std::wstring& workDir)
{
    const std::wstring exe = ExecutableOf(program_);
    if (exe.empty())
        return driver::Outcome::Failed(std::string(NameOf(program_)) + " was not built with these tests");
    if (driver::Outcome started = process_.Start(exe, workDir); !started)
        return started;
    const bool kestrum = program_ == Program::Kestrum;
    window_ = driver::WaitForTopLevel(process_.Id(), kestrum ? L"TForm1" : L"#32770", L"Wavolet", nullptr, kStartMs);
    if (!window_)
        return driver::Outcome::Failed(std::string(NameOf(program_)) + " showed no main window within " +
                                       std::to_string(kStartMs) + " ms" +
                                       (process_.Running() ? "" : ", exit code " + std::to_string(process_.ExitCode())));
    // Kestrum's window can show some seconds before it first answers, and a
    // window that does not answer yet counts as hung to a single Sync.
    if (!driver::WaitUntil([&] { return driver::Sync(window_, 500); }, kStartMs, 100))
        return driver::Outcome::Failed(std::string(NameOf(program_)) + "'s main window does not answer");
    status_ = kestrum ? driver::FindDescendant(window_, L"TEdit") : driver::FindDescendantById(window_, 1001);
    for (int i = 0; i < 5; ++i) {
        buttons_[i] = kestrum ? driver::FindDescendant(window_, L"TButton", kCaptions[i])
                              : driver::FindDescendantById(window_, kWavoletIds[i]);
        if (!buttons_[i])
            return driver::Outcome::Failed("no button '" + driver::Utf8(kCaptions[i]) + "'");
    }
    return status_ ? driver::Outcome::Ok() : driver::Outcome::Failed("no status line");
}

bool DrivenPlayer::Answers() const
{
    return process_.Running() && driver::Sync(window_);
}

driver::Outcome DrivenPlayer::Status(std::wstring& text) const
{
    if (!driver::ReadText(status_, text))
        return driver::Outcome::Failed("the status line does not answer");
    return driver::Outcome::Ok();
}

driver::Outcome DrivenPlayer::Press(Control control)
{
    if (driver::Outcome clicked = driver::ClickButton(buttons_[static_cast<int>(control)]); !clicked)
        return clicked;
    if (control != Control::Close && !Answers())
        return driver::Outcome::Failed(std::string("no answer after pressing '") +
                                       driver::Utf8(kCaptions[static_cast<int>(control)]) + "'");
    return driver::Outcome::Ok();
}

driver::Outcome DrivenPlayer::Load(const std::wstring& path, Chosen& chosen)
{
    driver::FileDialog dialog;
    if (driver::Outcome clicked = driver::ClickButton(buttons_[static_cast<int>(Control::Load)]); !clicked)
        return clicked;
    if (driver::Outcome opened = driver::WaitForFileDialog(process_.Id(), window_, kDialogMs, dialog); !opened)
        return opened;
    if (driver::Outcome typed = driver::EnterFileName(dialog, path); !typed) {
        driver::Cancel(dialog);
        return typed;
    }
    HWND ok = GetDlgItem(dialog.window, IDOK);
    if (!ok)
        ok = driver::FindDescendantById(dialog.window, IDOK, L"Button");
    chosen = Chosen::Handled;
    for (int attempt = 0;; ++attempt) {
        if (driver::Outcome clicked = driver::ClickButton(ok); !clicked)
            return clicked;
        if (driver::WaitUntil([&] { return Gone(dialog.window); }, kDialogGoesMs))
            break;
        // A dialog that opened a folder has emptied its file-name field; one
        // that still shows the path did not get the click.
        std::wstring field;
        if (driver::ReadText(dialog.fileName, field) && field == path && attempt < 2)
            continue;
        chosen = Chosen::DialogStays;
        if (driver::Outcome cancelled = driver::Cancel(dialog); !cancelled)
            return cancelled;
        break;
    }
    // The load runs in the click handler, after the dialog has gone.
    if (!process_.Running())
        return driver::Outcome::Failed("the program ended (exit code " + std::to_string(process_.ExitCode()) + ")");
    if (!driver::Sync(window_, kLoadMs))
        return driver::Outcome::Failed("no answer within " + std::to_string(kLoadMs) + " ms of choosing the file");
    return driver::Outcome::Ok();
}

driver::Outcome DrivenPlayer::Close(DWORD timeoutMs)
{
    if (driver::Outcome pressed = Press(Control::Close); !pressed)
        return pressed;
    if (!process_.WaitForExit(timeoutMs))
        return driver::Outcome::Failed("still running " + std::to_string(timeoutMs) + " ms after 'Zamknij'");
    return driver::Outcome::Ok();
}

}  // namespace malformed
