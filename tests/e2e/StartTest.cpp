// What each player's windows show as it starts, before the user does
// anything, beyond its window's own inventory (tests/dpi): the text of the
// program's button on the taskbar, under another file name too, the icon
// that each of these windows shows, and a status line that takes no typing.

#include "Fixtures.h"
#include "Input.h"
#include "Player.h"
#include "ScopedWin.h"
#include "Text.h"
#include "UniqueWindow.h"
#include "Wait.h"
#include "Windows.h"
#include "XWindow.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

namespace {

// How the program gives its windows their icon.
enum class IconBy {
    WindowClass,  // the windows' class carries it; the system makes the small icon from it
    SetIcon,      // WM_SETICON as the big and as the small icon, the same handle
};

struct StartCase {
    const char* name;
    Program program;
    const wchar_t* copyAs;  // started as a copy under this file name; null: as built
    const char* taskbar;    // the text of the program's only taskbar button
    const wchar_t* icon;    // the icon resource every window of the program shows
    IconBy iconBy;
};

void PrintTo(const StartCase& c, std::ostream* out)
{
    *out << c.name;
}

const StartCase kStartCases[] = {
    {"Kestrum", Program::Kestrum, nullptr, "Kestrum", L"MAINICON", IconBy::WindowClass},
    // Kestrum's title is its file's name up to the first dot, every letter
    // after the first in lower case.
    {"KestrumRenamed", Program::Kestrum, L"ODTWARZACZ.wersja.exe", "Odtwarzacz", L"MAINICON", IconBy::WindowClass},
    {"Wavolet", Program::Wavolet, nullptr, "Wavolet", MAKEINTRESOURCEW(128), IconBy::SetIcon},
};

std::wstring IconName(const wchar_t* icon)
{
    return IS_INTRESOURCE(icon) ? L"icon " + std::to_wstring(reinterpret_cast<ULONG_PTR>(icon)) : icon;
}

// The images of a _NET_WM_ICON (width, height, then the pixels of each),
// by size, for the messages: "32x32, 16x16".
std::string Sizes(const std::vector<std::uint32_t>& icon)
{
    std::string text;
    for (size_t at = 0; at + 2 <= icon.size();) {
        const std::uint64_t pixels = std::uint64_t{icon[at]} * icon[at + 1];
        text += (text.empty() ? "" : ", ") + std::to_string(icon[at]) + "x" + std::to_string(icon[at + 1]);
        at += 2 + static_cast<size_t>(pixels);
    }
    return text.empty() ? "no image" : text;
}

using test::UniqueWindow;

// A window of this process that shows the program's icon the way the
// program is to show it: what Wine puts on its X window is what the
// player's windows must show, image for image.
class IconWindow {
public:
    IconWindow(const std::wstring& exe, const wchar_t* icon, IconBy by)
        : module_(LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE))
    {
        icon_ = module_ ? LoadIconW(module_.get(), icon) : nullptr;
        if (!icon_)
            return;
        static int made = 0;
        className_ = L"e2e-icon-" + std::to_wstring(++made);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hIcon = by == IconBy::WindowClass ? icon_ : nullptr;
        windowClass.lpszClassName = className_.c_str();
        if (!RegisterClassExW(&windowClass))
            return;
        // In the screen's corner, clear of the player's window: Wine shows
        // no window that lies wholly off the screen.
        window_.reset(CreateWindowExW(0, className_.c_str(), L"", WS_POPUP | WS_CAPTION,
                                      GetSystemMetrics(SM_CXSCREEN) - 50, GetSystemMetrics(SM_CYSCREEN) - 50, 50, 50,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
        if (!window_)
            return;
        if (by == IconBy::SetIcon) {
            SendMessageW(window_.get(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
            SendMessageW(window_.get(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
        }
        // Wine gives the X window its class's icon when it is first shown.
        ShowWindow(window_.get(), SW_SHOWNA);
        ShowWindow(window_.get(), SW_HIDE);
        // Wine sends what it asked of the X server when the thread next
        // looks at its messages.
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    ~IconWindow()
    {
        window_.reset();
        if (!className_.empty())
            UnregisterClassW(className_.c_str(), GetModuleHandleW(nullptr));
    }
    IconWindow(const IconWindow&) = delete;
    IconWindow& operator=(const IconWindow&) = delete;

    bool HasIcon() const { return icon_ != nullptr; }
    HWND Get() const { return window_.get(); }

private:
    UniqueModule module_;
    HICON icon_ = nullptr;  // shared, the system's to free
    std::wstring className_;
    UniqueWindow window_;
};

// The window's X window shows the same images as the reference does.
::testing::AssertionResult ShowsTheIcon(HWND window, const std::vector<std::uint32_t>& expected,
                                        const std::wstring& iconName)
{
    std::vector<std::uint32_t> shown;
    if (driver::Outcome read = driver::ReadXCardinals(window, "_NET_WM_ICON", shown); !read)
        return ::testing::AssertionFailure() << read.Why();
    if (shown == expected)
        return ::testing::AssertionSuccess();
    size_t differ = 0;
    for (size_t i = 0; i < shown.size() && i < expected.size(); ++i)
        differ += shown[i] != expected[i];
    return ::testing::AssertionFailure() << "its X window's icon holds " << Sizes(shown) << " (" << differ
                                         << " of its values differ), not " << driver::Utf8(iconName) << ": "
                                         << Sizes(expected);
}

class StartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartTest, TheWindowsShowWhatTheProgramGivesThem)
{
    const StartCase& c = GetParam();
    std::wstring exe = driver::BuiltExecutable(c.program);
    if (c.copyAs) {
        const std::wstring copy = test::WorkDir() + c.copyAs;
        ASSERT_TRUE(CopyFileW(exe.c_str(), copy.c_str(), FALSE)) << "could not copy the program to " << driver::Utf8(copy);
        exe = copy;
    }
    driver::PlayerOptions options;
    options.exe = exe;
    Player player{c.program, options};
    ASSERT_TRUE(Did(player.Start(test::WorkDir())));

    const std::vector<HWND> taskbar = driver::TaskbarWindows(player.Process().Id());
    std::vector<std::string> buttons;
    for (HWND window : taskbar)
        buttons.push_back(driver::Utf8(driver::CaptionOf(window)));
    EXPECT_EQ(buttons, std::vector<std::string>{c.taskbar}) << "the texts of the program's taskbar buttons";
    // The file's name gives the taskbar button its text, never the main window its caption.
    EXPECT_EQ(driver::Utf8(driver::CaptionOf(player.Window())), "Wavolet") << "the main window's caption";

    const IconWindow reference(exe, c.icon, c.iconBy);
    ASSERT_TRUE(reference.HasIcon()) << "the program carries no " << driver::Utf8(IconName(c.icon));
    // The X server may take the other program's question before this
    // process's requests that it has not yet read.
    std::vector<std::uint32_t> expected;
    driver::Outcome read = driver::Outcome::Failed("not read");
    driver::WaitUntil([&] { return bool(read = driver::ReadXCardinals(reference.Get(), "_NET_WM_ICON", expected)); },
                      5000, 100);
    ASSERT_TRUE(Did(read)) << "the window made here with " << driver::Utf8(IconName(c.icon));
    std::vector<HWND> shown = taskbar;
    if (std::find(shown.begin(), shown.end(), player.Window()) == shown.end())
        shown.push_back(player.Window());
    for (HWND window : shown)
        EXPECT_TRUE(ShowsTheIcon(window, expected, IconName(c.icon)))
            << "window " << driver::Utf8(driver::ClassOf(window)) << " '" << driver::Utf8(driver::CaptionOf(window))
            << "'";

    // Typing into the status line changes nothing.
    std::wstring before;
    ASSERT_TRUE(Did(player.ReadStatus(before)));
    ASSERT_TRUE(Did(player.FocusStatus()));
    for (WORD key : {'A', 'B', 'C'})
        ASSERT_TRUE(Did(player.PressKey(key)));
    ASSERT_TRUE(Did(driver::InputHandled(player.Button(Control::Play))));
    EXPECT_TRUE(test::StatusIs(player, before)) << "after a click on the status line and \"abc\" typed";
}

INSTANTIATE_TEST_SUITE_P(Players, StartTest, ::testing::ValuesIn(kStartCases), CaseName<StartCase>);

}  // namespace

}  // namespace e2e
