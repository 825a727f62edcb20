/*
 * Starts one of the two programs and works its window as a user would, with clicks, typing and key
 * presses. Start launches the process, waits for its main window and fills window_ and controls_;
 * the other methods here rely on those two, so Start has to succeed first. A click that the
 * program must act on is followed by driver::Sync on the main window, so the caller reads the
 * result only after the program has answered. The first step that fails ends a method, and its
 * driver::Outcome goes back to the caller with the reason.
 */
#include "Player.h"

#include "CloseBox.h"
#include "ComboBox.h"
#include "Input.h"
#include "Recording.h"
#include "Text.h"
#include "Wait.h"
#include "Windows.h"

namespace e2e {

namespace {

constexpr DWORD kStartMs = 20000;
constexpr DWORD kDialogMs = 10000;

}  // namespace

driver::Outcome Player::Start()
{
    const std::wstring exe = driver::BuiltExecutable(program_);
    if (exe.empty())
        return driver::Outcome::Failed(std::string(NameOf(program_)) + " was not built with these tests");
    if (driver::Outcome started = process_.Start(exe, test::WorkDir()); !started)
        return started;
    const wchar_t* windowClass = driver::WindowClassOf(program_);
    // Both programs caption their main window 'Wavolet', so the window class has to tell them
    // apart, and the process id ties the match to the instance started here.
    window_ = driver::WaitForTopLevel(process_.Id(), windowClass, L"Wavolet", nullptr, kStartMs);
    if (!window_)
        return driver::Outcome::Failed(std::string("no visible ") + driver::Utf8(windowClass) +
                                       " window captioned 'Wavolet' within " + std::to_string(kStartMs) +
                                       " ms" + (process_.Running() ? "" : " (the process has ended)"));
    if (!driver::Sync(window_))
        return driver::Outcome::Failed("the main window does not answer");
    return driver::FindControls(program_, window_, controls_);
}

driver::Outcome Player::ReadStatus(std::wstring& text) const
{
    if (!driver::ReadText(controls_.status, text))
        return driver::Outcome::Failed("the status line does not answer");
    return driver::Outcome::Ok();
}

// If the items cannot be read, `selected` is left as the caller set it.
driver::Outcome Player::ReadDevices(std::vector<std::wstring>& items, int& selected) const
{
    if (driver::Outcome read = driver::ReadItems(controls_.deviceList, items); !read)
        return read;
    return driver::ReadSelection(controls_.deviceList, selected);
}

driver::Outcome Player::ChooseDevice(int index)
{
    return driver::ChooseItem(window_, controls_.deviceList, index);
}

// A missing answer is a failure only while the window still exists and the control is not Close. A
// press that takes the window away therefore returns Ok, and the caller has to check the process
// itself.
driver::Outcome Player::Press(Control control)
{
    if (driver::Outcome clicked = driver::ClickButton(controls_.Button(control)); !clicked)
        return clicked;
    // Zamknij may take the window away while it is being asked.
    if (!driver::Sync(window_) && IsWindow(window_) && control != Control::Close)
        return driver::Outcome::Failed(std::string("no answer after '") + NameOf(control) + "'");
    return driver::Outcome::Ok();
}

// Returns with the dialog still open; the caller must end it, as Load does with Confirm and
// CancelLoad with Cancel.
driver::Outcome Player::OpenFileDialog(driver::FileDialog& dialog)
{
    if (driver::Outcome clicked = driver::ClickButton(controls_.Button(Control::Load)); !clicked)
        return clicked;
    return driver::WaitForFileDialog(process_.Id(), window_, kDialogMs, dialog);
}

driver::Outcome Player::Load(const std::wstring& path)
{
    driver::FileDialog dialog;
    if (driver::Outcome opened = OpenFileDialog(dialog); !opened)
        return opened;
    if (driver::Outcome typed = driver::EnterFileName(dialog, path); !typed) {
        // Closes the dialog so that it does not stay open for the next step; the caller gets the
        // typing error, not the result of this Cancel.
        driver::Cancel(dialog);
        return typed;
    }
    if (driver::Outcome confirmed = driver::Confirm(dialog); !confirmed)
        return confirmed;
    // The load runs in the click handler, after the dialog has gone.
    if (!driver::Sync(window_, 15000))
        return driver::Outcome::Failed("no answer after the file was chosen");
    return driver::Outcome::Ok();
}

driver::Outcome Player::CancelLoad()
{
    driver::FileDialog dialog;
    if (driver::Outcome opened = OpenFileDialog(dialog); !opened)
        return opened;
    if (driver::Outcome cancelled = driver::Cancel(dialog); !cancelled)
        return cancelled;
    return driver::Sync(window_) ? driver::Outcome::Ok() : driver::Outcome::Failed("no answer after Cancel");
}

driver::Outcome Player::ClickCloseBox()
{
    return driver::ClickCloseBox(window_);
}

driver::Outcome Player::PressKey(WORD virtualKey)
{
    // driver::PressKey is given no window, so the key goes wherever the keyboard focus is; the
    // player has to be in front first.
    if (driver::Outcome front = driver::BringToFront(window_); !front)
        return front;
    return driver::PressKey(virtualKey);
}

driver::Outcome Player::FocusStatus()
{
    if (driver::Outcome clicked = driver::ClickAt(driver::CentreOf(controls_.status), controls_.status); !clicked)
        return clicked;
    const bool focused = driver::WaitUntil([&] { return driver::FocusOf(window_) == controls_.status; }, 2000);
    return focused ? driver::Outcome::Ok() : driver::Outcome::Failed("the status line did not take the focus");
}

std::string Player::FocusedControl(const std::string& previous) const
{
    std::string name;
    // Each poll stores the name it has just read, so when the time runs out the result is the last
    // one seen, equal to `previous`. With the default empty `previous`, the first control that has
    // a name ends the wait.
    driver::WaitUntil([&] { return (name = controls_.NameOf(driver::FocusOf(window_))) != previous; }, 2000);
    return name;
}

}  // namespace e2e
