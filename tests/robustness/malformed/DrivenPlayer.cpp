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

bool Gone(HWND window)
{
    return !IsWindow(window) || !IsWindowVisible(window);
}

}  // namespace

driver::Outcome DrivenPlayer::Start(const std::wstring& workDir)
{
    const std::wstring exe = driver::BuiltExecutable(program_);
    if (exe.empty())
        return driver::Outcome::Failed(std::string(NameOf(program_)) + " was not built with these tests");
    if (driver::Outcome started = process_.Start(exe, workDir); !started)
        return started;
    window_ = driver::WaitForTopLevel(process_.Id(), driver::WindowClassOf(program_), L"Wavolet", nullptr, kStartMs);
    if (!window_)
        return driver::Outcome::Failed(std::string(NameOf(program_)) + " showed no main window within " +
                                       std::to_string(kStartMs) + " ms" +
                                       (process_.Running() ? "" : ", exit code " + std::to_string(process_.ExitCode())));
    // Kestrum's window can show some seconds before it first answers, and a
    // window that does not answer yet counts as hung to a single Sync.
    if (!driver::WaitUntil([&] { return driver::Sync(window_, 500); }, kStartMs, 100))
        return driver::Outcome::Failed(std::string(NameOf(program_)) + "'s main window does not answer");
    return driver::FindControls(program_, window_, controls_);
}

bool DrivenPlayer::Answers() const
{
    return process_.Running() && driver::Sync(window_);
}

driver::Outcome DrivenPlayer::Status(std::wstring& text) const
{
    if (!driver::ReadText(controls_.status, text))
        return driver::Outcome::Failed("the status line does not answer");
    return driver::Outcome::Ok();
}

driver::Outcome DrivenPlayer::Press(Control control)
{
    if (driver::Outcome clicked = driver::ClickButton(controls_.Button(control)); !clicked)
        return clicked;
    if (control != Control::Close && !Answers())
        return driver::Outcome::Failed(std::string("no answer after pressing '") +
                                       NameOf(control) + "'");
    return driver::Outcome::Ok();
}

driver::Outcome DrivenPlayer::Load(const std::wstring& path, Chosen& chosen)
{
    driver::FileDialog dialog;
    if (driver::Outcome clicked = driver::ClickButton(controls_.Button(Control::Load)); !clicked)
        return clicked;
    if (driver::Outcome opened = driver::WaitForFileDialog(process_.Id(), window_, kDialogMs, dialog); !opened)
        return opened;
    if (driver::Outcome typed = driver::EnterFileName(dialog, path); !typed) {
        driver::Cancel(dialog);
        return typed;
    }
    HWND ok = driver::DialogButton(dialog, IDOK);
    chosen = Chosen::Handled;
    for (int attempt = 0;; ++attempt) {
        if (driver::Outcome clicked = driver::ClickButton(ok); !clicked)
            return clicked;
        HWND prompt = nullptr;
        driver::WaitUntil([&] { return Gone(dialog.window) || (prompt = driver::PromptOf(dialog)) != nullptr; },
                          kDialogGoesMs);
        if (Gone(dialog.window))
            break;
        // The dialog's own prompt (a name that does not exist) keeps it open.
        if (prompt) {
            if (driver::Outcome dismissed = driver::DismissPrompt(prompt); !dismissed)
                return dismissed;
            chosen = Chosen::DialogStays;
            if (driver::Outcome cancelled = driver::Cancel(dialog); !cancelled)
                return cancelled;
            break;
        }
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
