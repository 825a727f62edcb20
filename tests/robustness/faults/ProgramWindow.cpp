/*
 * Drives one player process from launch to exit. Start launches it, finds its main window and
 * fills controls_, which the other methods rely on, so it has to succeed first. Actions click a
 * button and then, except in Close, wait with Sync until the window answers, so a status read
 * afterwards shows the result of the click. Failures come back as an Outcome with a reason, and
 * the first one ends the method.
 */
#include "ProgramWindow.h"

#include "ComboBox.h"
#include "Input.h"
#include "Recording.h"
#include "Text.h"
#include "Windows.h"

#include <optional>

namespace robust {

namespace {

constexpr DWORD kStartMs = 20000;
constexpr DWORD kDialogMs = 10000;
constexpr DWORD kLoadMs = 15000;
constexpr DWORD kExitMs = 10000;

std::optional<std::wstring> Variable(const std::wstring& name)
{
    const DWORD size = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
    // Zero is taken as "not set" and kept apart from a value, so that the variable can be removed
    // again later rather than left behind.
    if (size == 0)
        return std::nullopt;
    std::wstring value(size, L'\0');
    // The first call counts the terminating null and the second does not, so the resize drops it:
    // for "abc" the sizes are 4 and then 3.
    value.resize(GetEnvironmentVariableW(name.c_str(), &value[0], size));
    return value;
}

// Sets variables for the child about to be started and puts the test's own
// values back afterwards: DLLs this process already loaded are unaffected.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const Environment& extra)
    {
        for (const auto& [name, value] : extra) {
            // The old value has to be read before the next line overwrites it.
            saved_.emplace_back(name, Variable(name));
            SetEnvironmentVariableW(name.c_str(), value.c_str());
        }
    }
    ~ScopedEnvironment()
    {
        // A null value deletes the variable, which is right for one that did not exist before.
        for (const auto& [name, value] : saved_)
            SetEnvironmentVariableW(name.c_str(), value ? value->c_str() : nullptr);
    }
    // A copy would put the old values back a second time, possibly over newer ones.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::vector<std::pair<std::wstring, std::optional<std::wstring>>> saved_;
};

}  // namespace

driver::Outcome ProgramWindow::Start(const Environment& extra)
{
    if (exe_.empty())
        return driver::Outcome::Failed(std::string(NameOf(program_)) + " was not built with these tests");
    {
        // The child receives its environment when it is created, so the variables are needed only
        // inside this block. The destructor restores them on the early return too.
        ScopedEnvironment environment(extra);
        if (driver::Outcome started = process_.Start(exe_, test::WorkDir()); !started)
            return started;
    }
    window_ = driver::WaitForTopLevel(process_.Id(), driver::WindowClassOf(program_), L"Wavolet", nullptr, kStartMs);
    // The message says whether the process has ended, to tell a crash at start from a window that
    // is merely slow.
    if (!window_)
        return driver::Outcome::Failed(std::string("no window of ") + NameOf(program_) + " within " +
                                       std::to_string(kStartMs) + " ms" +
                                       (process_.Running() ? "" : " (the process has ended)"));
    // A window can exist before its thread handles messages, so it must answer before its controls
    // are looked up.
    if (!driver::Sync(window_))
        return driver::Outcome::Failed("the main window does not answer");
    return driver::FindControls(program_, window_, controls_);
}

driver::Outcome ProgramWindow::ReadStatus(std::wstring& text) const
{
    return driver::ReadText(controls_.status, text) ? driver::Outcome::Ok()
                                           : driver::Outcome::Failed("the status line does not answer");
}

driver::Outcome ProgramWindow::ReadDevices(std::vector<std::wstring>& items) const
{
    return driver::ReadItems(controls_.deviceList, items);
}

driver::Outcome ProgramWindow::ChooseDevice(int index)
{
    return driver::ChooseItem(window_, controls_.deviceList, index);
}

driver::Outcome ProgramWindow::Press(Control control)
{
    if (driver::Outcome clicked = driver::ClickButton(controls_.Button(control)); !clicked)
        return clicked;
    // A window that has gone is accepted, since a click may close it; only one that exists and
    // stays silent is a failure.
    if (IsWindow(window_) && !driver::Sync(window_))
        return driver::Outcome::Failed(std::string("no answer after '") + NameOf(control) + "'");
    return driver::Outcome::Ok();
}

driver::Outcome ProgramWindow::Load(const std::wstring& path)
{
    if (driver::Outcome clicked = driver::ClickButton(controls_.Button(Control::Load)); !clicked)
        return clicked;
    driver::FileDialog dialog;
    if (driver::Outcome opened = driver::WaitForFileDialog(process_.Id(), window_, kDialogMs, dialog); !opened)
        return opened;
    if (driver::Outcome typed = driver::EnterFileName(dialog, path); !typed) {
        // Otherwise the dialog would stay open and keep the main window blocked for later steps.
        driver::Cancel(dialog);
        return typed;
    }
    if (driver::Outcome confirmed = driver::Confirm(dialog); !confirmed)
        return confirmed;
    // The load runs in the click handler, after the dialog has gone.
    return driver::Sync(window_, kLoadMs) ? driver::Outcome::Ok()
                                          : driver::Outcome::Failed("no answer after the file was chosen");
}

bool ProgramWindow::Responsive() const
{
    // The process is checked first, so a player that has ended gives false without a message being
    // sent to its window.
    return process_.Running() && driver::Sync(window_);
}

driver::Outcome ProgramWindow::Close()
{
    // No sync here: the window may be gone before a message reaches it.
    if (driver::Outcome clicked = driver::ClickButton(controls_.Button(Control::Close)); !clicked)
        return clicked;
    // Success means that the process itself has ended, not just that its window has closed.
    return process_.WaitForExit(kExitMs) ? driver::Outcome::Ok()
                                         : driver::Outcome::Failed("the process did not end after 'Zamknij'");
}

}  // namespace robust
