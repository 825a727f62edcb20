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

std::optional<std::wstring> Variable(const std::wstring& name)
{
    const DWORD size = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
    if (size == 0)
        return std::nullopt;
    std::wstring value(size, L'\0');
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

std::wstring BuiltExecutable(Program program)
{
#if defined(KESTRUM_EXE) && defined(WAVOLET_EXE)
    return FromUnix(program == Program::Kestrum ? KESTRUM_EXE : WAVOLET_EXE);
#else
    (void)program;
    (void)FromUnix;
    return L"";
#endif
}

driver::Outcome ProgramWindow::Start(const Environment& extra)
{
    if (exe_.empty())
        return driver::Outcome::Failed(std::string(NameOf(program_)) + " was not built with these tests");
    {
        ScopedEnvironment environment(extra);
        if (driver::Outcome started = process_.Start(exe_, test::WorkDir()); !started)
            return started;
    }
    const wchar_t* windowClass = program_ == Program::Kestrum ? L"TForm1" : L"#32770";
    window_ = driver::WaitForTopLevel(process_.Id(), windowClass, L"Wavolet", nullptr, kStartMs);
    if (!window_)
        return driver::Outcome::Failed(std::string("no window of ") + NameOf(program_) + " within " +
                                       std::to_string(kStartMs) + " ms" +
                                       (process_.Running() ? "" : " (the process has ended)"));
    if (!driver::Sync(window_))
        return driver::Outcome::Failed("the main window does not answer");
    return FindControls();
}

driver::Outcome ProgramWindow::FindControls()
{
    for (int i = 0; i < 5; ++i)
        buttons_[i] = program_ == Program::Kestrum ? driver::FindDescendant(window_, L"TButton", kCaptions[i])
                                                   : driver::FindDescendantById(window_, kWavoletIds[i]);
    combo_ = program_ == Program::Kestrum ? driver::FindDescendant(window_, L"TComboBox")
                                          : driver::FindDescendantById(window_, 1000);
    status_ = program_ == Program::Kestrum ? driver::FindDescendant(window_, L"TEdit")
                                           : driver::FindDescendantById(window_, 1001);
    if (!combo_ || !status_)
        return driver::Outcome::Failed("the window has no device list or no status line");
    for (int i = 0; i < 5; ++i)
        if (!buttons_[i])
            return driver::Outcome::Failed("the window has no button '" + driver::Utf8(kCaptions[i]) + "'");
    return driver::Outcome::Ok();
}

driver::Outcome ProgramWindow::ReadStatus(std::wstring& text) const
{
    return driver::ReadText(status_, text) ? driver::Outcome::Ok()
                                           : driver::Outcome::Failed("the status line does not answer");
}

driver::Outcome ProgramWindow::ReadDevices(std::vector<std::wstring>& items) const
{
    return driver::ReadItems(combo_, items);
}

driver::Outcome ProgramWindow::ChooseDevice(int index)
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

driver::Outcome ProgramWindow::Press(Control control)
{
    if (driver::Outcome clicked = driver::ClickButton(buttons_[static_cast<int>(control)]); !clicked)
        return clicked;
    if (IsWindow(window_) && !driver::Sync(window_))
        return driver::Outcome::Failed(std::string("no answer after '") + NameOf(control) + "'");
    return driver::Outcome::Ok();
}

driver::Outcome ProgramWindow::Load(const std::wstring& path)
{
    if (driver::Outcome clicked = driver::ClickButton(buttons_[static_cast<int>(Control::Load)]); !clicked)
        return clicked;
    driver::FileDialog dialog;
    if (driver::Outcome opened = driver::WaitForFileDialog(process_.Id(), window_, kDialogMs, dialog); !opened)
        return opened;
    if (driver::Outcome typed = driver::EnterFileName(dialog, path); !typed) {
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
    return process_.Running() && driver::Sync(window_);
}

driver::Outcome ProgramWindow::Close()
{
    // No sync here: the window may be gone before a message reaches it.
    if (driver::Outcome clicked = driver::ClickButton(buttons_[static_cast<int>(Control::Close)]); !clicked)
        return clicked;
    return process_.WaitForExit(kExitMs) ? driver::Outcome::Ok()
                                         : driver::Outcome::Failed("the process did not end after 'Zamknij'");
}

}  // namespace robust
