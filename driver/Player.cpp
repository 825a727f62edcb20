#include "Player.h"

#include "CloseBox.h"
#include "ComboBox.h"
#include "Input.h"
#include "Text.h"
#include "Wait.h"
#include "Windows.h"

#include <optional>

namespace driver {

namespace {

constexpr DWORD kStartMs = 20000;
// How long the dialog may take to go, to prompt or to open a folder after
// its OK, on a busy machine.
constexpr DWORD kDialogGoesMs = 10000;
// A load of the largest file the suites use takes well under this.
constexpr DWORD kLoadMs = 15000;
constexpr int kPickAttempts = 3;

// "exit code 0xC000001D (an illegal instruction)": a crash's code is an
// NTSTATUS, read in hexadecimal.
std::string ExitCodeText(DWORD code)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "exit code 0x";
    for (int shift = 28; shift >= 0; shift -= 4)
        text += digits[(code >> shift) & 0xF];
    switch (code) {
    case STATUS_ILLEGAL_INSTRUCTION: return text + " (an illegal instruction)";
    case STATUS_ACCESS_VIOLATION: return text + " (an access violation)";
    case STATUS_STACK_BUFFER_OVERRUN: return text + " (a stack buffer overrun)";
    default: return text;
    }
}

std::optional<std::wstring> Variable(const std::wstring& name)
{
    const DWORD size = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
    if (size == 0)
        return std::nullopt;
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(name.c_str(), &value[0], size));
    return value;
}

// Sets variables for the child about to be started and puts this process's
// own values back afterwards: DLLs it already loaded are unaffected.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const Environment& extra)
    {
        for (const auto& [name, value] : extra) {
            saved_.emplace_back(name, Variable(name));
            SetEnvironmentVariableW(name.c_str(), value.c_str());
        }
    }
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : saved_)
            SetEnvironmentVariableW(name.c_str(), value ? value->c_str() : nullptr);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::vector<std::pair<std::wstring, std::optional<std::wstring>>> saved_;
};

bool Gone(HWND window)
{
    return !IsWindow(window) || !IsWindowVisible(window);
}

}  // namespace

Outcome Player::Start(const std::wstring& workDir)
{
    const std::wstring exe = options_.exe.empty() ? BuiltExecutable(program_) : options_.exe;
    if (exe.empty())
        return Outcome::Failed(std::string(NameOf(program_)) + " was not built with these drivers");
    {
        ScopedEnvironment environment(options_.environment);
        if (Outcome started = process_.Start(exe, workDir); !started)
            return started;
    }
    const wchar_t* windowClass = WindowClassOf(program_);
    window_ = WaitForTopLevel(process_.Id(), windowClass, L"Wavolet", nullptr, kStartMs);
    if (!window_)
        return Outcome::Failed(std::string(NameOf(program_)) + " showed no visible " + Utf8(windowClass) +
                               " window captioned 'Wavolet' within " + std::to_string(kStartMs) + " ms" +
                               (process_.Running() ? "" : " (" + ExitCodeText(process_.ExitCode()) + ")"));
    if (!WaitUntil([&] { return Sync(window_, 500); }, options_.firstAnswerMs, 100))
        return Outcome::Failed(std::string(NameOf(program_)) + "'s main window does not answer within " +
                               std::to_string(options_.firstAnswerMs) + " ms");
    return FindControls(program_, window_, controls_);
}

Outcome Player::ReadStatus(std::wstring& text) const
{
    return ReadText(controls_.status, text) ? Outcome::Ok() : Outcome::Failed("the status line does not answer");
}

Outcome Player::ReadDevices(std::vector<std::wstring>& items) const
{
    return ReadItems(controls_.deviceList, items);
}

Outcome Player::ReadDevices(std::vector<std::wstring>& items, int& selected) const
{
    if (Outcome read = ReadItems(controls_.deviceList, items); !read)
        return read;
    return ReadSelection(controls_.deviceList, selected);
}

Outcome Player::ChooseDevice(int index)
{
    // Now and then (about one pick in five hundred, seen in a soak) the list
    // closes on the click with its old item still chosen, as if the click
    // had landed beside it; a user picks again, and so does this. What counts
    // is the item the list then shows, so no fault of the program is hidden.
    const auto pick = [&] {
        int selected = -1;
        for (int attempt = 0; attempt < kPickAttempts; ++attempt) {
            if (attempt > 0)
                ++repeatedPicks_;
            if (Outcome picked = PickItem(controls_.deviceList, index, options_.pollMs); !picked)
                return picked;
            if (Outcome read = ReadSelection(controls_.deviceList, selected); !read)
                return read;
            if (selected == index)
                return Sync(window_) ? Outcome::Ok() : Outcome::Failed("no answer after the pick");
        }
        return Outcome::Failed("after " + std::to_string(kPickAttempts) + " picks of item " + std::to_string(index) +
                               " the list shows item " + std::to_string(selected));
    };
    Outcome chosen = pick();
    if (!chosen && !process_.Running())
        return Outcome::Failed(chosen.Why() + " (the process has ended, " + ExitCodeText(process_.ExitCode()) + ")");
    return chosen;
}

bool Player::Answers() const
{
    return process_.Running() && Sync(window_);
}

Outcome Player::Press(Control control)
{
    if (Outcome clicked = ClickButton(controls_.Button(control), options_.pollMs); !clicked)
        return clicked;
    // Zamknij may take the window away while it is being asked.
    if (control != Control::Close && !Answers())
        return Outcome::Failed(std::string("no answer after '") + NameOf(control) + "'" +
                               (process_.Running() ? "" : " (the process has ended, " + ExitCodeText(process_.ExitCode()) + ")"));
    return Outcome::Ok();
}

Outcome Player::OpenFileDialog(FileDialog& dialog)
{
    return OpenWith(controls_.Button(Control::Load), process_.Id(), window_, dialog, options_.pollMs);
}

Outcome Player::Handled() const
{
    if (!process_.Running())
        return Outcome::Failed("the program ended (" + ExitCodeText(process_.ExitCode()) + ")");
    if (!Sync(window_, kLoadMs))
        return Outcome::Failed("no answer within " + std::to_string(kLoadMs) + " ms of choosing the file");
    return Outcome::Ok();
}

Outcome Player::OpenAndType(const std::wstring& path, FileDialog& dialog)
{
    return OpenAndEnter(controls_.Button(Control::Load), process_.Id(), window_, path, dialog, options_.pollMs);
}

Outcome Player::Load(const std::wstring& path)
{
    FileDialog dialog;
    if (Outcome typed = OpenAndType(path, dialog); !typed)
        return typed;
    if (Outcome confirmed = Confirm(dialog, options_.pollMs); !confirmed)
        return confirmed;
    return Handled();
}

Outcome Player::Load(const std::wstring& path, Chosen& chosen)
{
    FileDialog dialog;
    if (Outcome typed = OpenAndType(path, dialog); !typed)
        return typed;
    HWND ok = DialogButton(dialog, IDOK);
    chosen = Chosen::Handled;
    for (int attempt = 0;; ++attempt) {
        if (Outcome clicked = ClickButton(ok, options_.pollMs); !clicked)
            return clicked;
        // The dialog has taken the click: it goes, puts up its prompt (a
        // name that does not exist) or opens the folder the path names,
        // which empties its file-name field.
        HWND prompt = nullptr;
        std::wstring field = path;
        WaitUntil(
            [&] {
                return Gone(dialog.window) || (prompt = PromptOf(dialog)) != nullptr ||
                       (ReadText(dialog.fileName, field) && field != path);
            },
            kDialogGoesMs, options_.pollMs);
        if (Gone(dialog.window))
            break;
        if (prompt) {
            if (Outcome dismissed = DismissPrompt(prompt); !dismissed)
                return dismissed;
        } else if (field == path && attempt < 2) {
            // Still as it was: the click came before the dialog was ready for it.
            continue;
        }
        chosen = Chosen::DialogStays;
        if (Outcome cancelled = Cancel(dialog, options_.pollMs); !cancelled)
            return cancelled;
        break;
    }
    return Handled();
}

Outcome Player::CancelLoad()
{
    FileDialog dialog;
    if (Outcome opened = OpenFileDialog(dialog); !opened)
        return opened;
    if (Outcome cancelled = Cancel(dialog, options_.pollMs); !cancelled)
        return cancelled;
    return Sync(window_) ? Outcome::Ok() : Outcome::Failed("no answer after Cancel");
}

Outcome Player::ClickCloseBox()
{
    return driver::ClickCloseBox(window_);
}

Outcome Player::PressKey(WORD virtualKey)
{
    if (Outcome front = BringToFront(window_); !front)
        return front;
    return driver::PressKey(virtualKey);
}

Outcome Player::FocusStatus()
{
    if (Outcome clicked = ClickAt(CentreOf(controls_.status), controls_.status, options_.pollMs); !clicked)
        return clicked;
    const bool focused = WaitUntil([&] { return FocusOf(window_) == controls_.status; }, 2000, options_.pollMs);
    return focused ? Outcome::Ok() : Outcome::Failed("the status line did not take the focus");
}

std::string Player::FocusedControl(const std::string& previous) const
{
    std::string name;
    WaitUntil([&] { return (name = controls_.NameOf(FocusOf(window_))) != previous; }, 2000);
    return name;
}

Outcome Player::Close(DWORD timeoutMs)
{
    if (Outcome pressed = Press(Control::Close); !pressed)
        return pressed;
    if (Outcome exited = Exits(timeoutMs); !exited)
        return Outcome::Failed(exited.Why() + " after 'Zamknij'");
    return Outcome::Ok();
}

Outcome Player::Exits(DWORD timeoutMs) const
{
    if (!process_.WaitForExit(timeoutMs))
        return Outcome::Failed("still running " + std::to_string(timeoutMs) + " ms");
    if (const DWORD code = process_.ExitCode(); code != 0)
        return Outcome::Failed("ended with " + ExitCodeText(code));
    return Outcome::Ok();
}

Outcome Player::NotCrashed() const
{
    if (!process_.Handle() || process_.Running())
        return Outcome::Ok();
    if (const DWORD code = process_.ExitCode(); code != 0)
        return Outcome::Failed(std::string(NameOf(program_)) + " ended with " + ExitCodeText(code));
    return Outcome::Ok();
}

}  // namespace driver
