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

}  // namespace

const char* NameOf(Program program)
{
    return program == Program::Kestrum ? "Kestrum" : "Wavolet";
}

const char* NameOf(Control control)
{
    static const char* const names[] = {"Wczytaj", "Odtwarzaj", "Pauza", "Zatrzymaj", "Zamknij"};
    return names[static_cast<int>(control)];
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

driver::Outcome Player::Start()
{
    const std::wstring exe = ExecutableOf(program_);
    if (exe.empty())
        return driver::Outcome::Failed(std::string(NameOf(program_)) + " was not built with these tests");
    if (driver::Outcome started = process_.Start(exe, test::WorkDir()); !started)
        return started;
    const wchar_t* windowClass = program_ == Program::Kestrum ? L"TForm1" : L"#32770";
    window_ = driver::WaitForTopLevel(process_.Id(), windowClass, L"Wavolet", nullptr, kStartMs);
    if (!window_)
        return driver::Outcome::Failed(std::string("no visible ") + driver::Utf8(windowClass) +
                                       " window captioned 'Wavolet' within " + std::to_string(kStartMs) +
                                       " ms" + (process_.Running() ? "" : " (the process has ended)"));
    if (!driver::Sync(window_))
        return driver::Outcome::Failed("the main window does not answer");
    return FindControls();
}

driver::Outcome Player::FindControls()
{
    if (program_ == Program::Kestrum) {
        combo_ = driver::FindDescendant(window_, L"TComboBox");
        status_ = driver::FindDescendant(window_, L"TEdit");
        for (int i = 0; i < 5; ++i)
            buttons_[i] = driver::FindDescendant(window_, L"TButton", kCaptions[i]);
    } else {
        combo_ = driver::FindDescendantById(window_, 1000);
        status_ = driver::FindDescendantById(window_, 1001);
        for (int i = 0; i < 5; ++i)
            buttons_[i] = driver::FindDescendantById(window_, kWavoletIds[i]);
    }
    if (!combo_)
        return driver::Outcome::Failed("the window has no device list");
    if (!status_)
        return driver::Outcome::Failed("the window has no status line");
    for (int i = 0; i < 5; ++i)
        if (!buttons_[i])
            return driver::Outcome::Failed("the window has no button '" + driver::Utf8(kCaptions[i]) + "'");
    return driver::Outcome::Ok();
}

HWND Player::ControlWindow(Control control) const
{
    return buttons_[static_cast<int>(control)];
}

driver::Outcome Player::ReadStatus(std::wstring& text) const
{
    if (!driver::ReadText(status_, text))
        return driver::Outcome::Failed("the status line does not answer");
    return driver::Outcome::Ok();
}

driver::Outcome Player::ReadDevices(std::vector<std::wstring>& items, int& selected) const
{
    if (driver::Outcome read = driver::ReadItems(combo_, items); !read)
        return read;
    return driver::ReadSelection(combo_, selected);
}

driver::Outcome Player::ChooseDevice(int index)
{
    if (driver::Outcome picked = driver::PickItem(combo_, index); !picked)
        return picked;
    int selected = -1;
    if (driver::Outcome read = driver::ReadSelection(combo_, selected); !read)
        return read;
    if (selected != index)
        return driver::Outcome::Failed("after picking item " + std::to_string(index) + " the list shows item " +
                                       std::to_string(selected));
    return driver::Sync(window_) ? driver::Outcome::Ok() : driver::Outcome::Failed("no answer after the pick");
}

driver::Outcome Player::Press(Control control)
{
    if (driver::Outcome clicked = driver::ClickButton(ControlWindow(control)); !clicked)
        return clicked;
    // Zamknij may take the window away while it is being asked.
    if (!driver::Sync(window_) && IsWindow(window_) && control != Control::Close)
        return driver::Outcome::Failed(std::string("no answer after '") + NameOf(control) + "'");
    return driver::Outcome::Ok();
}

driver::Outcome Player::OpenFileDialog(driver::FileDialog& dialog)
{
    if (driver::Outcome clicked = driver::ClickButton(ControlWindow(Control::Load)); !clicked)
        return clicked;
    return driver::WaitForFileDialog(process_.Id(), window_, kDialogMs, dialog);
}

driver::Outcome Player::Load(const std::wstring& path)
{
    driver::FileDialog dialog;
    if (driver::Outcome opened = OpenFileDialog(dialog); !opened)
        return opened;
    if (driver::Outcome typed = driver::EnterFileName(dialog, path); !typed) {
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
    if (driver::Outcome front = driver::BringToFront(window_); !front)
        return front;
    return driver::PressKey(virtualKey);
}

driver::Outcome Player::FocusStatus()
{
    if (driver::Outcome clicked = driver::ClickAt(driver::CentreOf(status_), status_); !clicked)
        return clicked;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const bool focused = driver::WaitUntil(
        [&] { return GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info) && info.hwndFocus == status_; },
        2000);
    return focused ? driver::Outcome::Ok() : driver::Outcome::Failed("the status line did not take the focus");
}

}  // namespace e2e
