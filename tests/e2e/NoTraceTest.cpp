// A whole session of each player (load, play, pause, stop, close) writes
// nothing: the registry and the files of drive C: and of the test folder are
// the same afterwards, and the loaded file is unchanged to the byte.

#include "Expectations.h"
#include "MalformedTable.h"
#include "Player.h"
#include "DriverChecks.h"
#include "ScopedWin.h"
#include "Text.h"
#include "UniqueWindow.h"
#include "Wait.h"
#include "WavFile.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <sstream>

namespace e2e {

namespace {

// The canonical file and the checks of a play that the malformed-file table's
// suite uses too.
using namespace malformed;

using Snapshot = std::map<std::wstring, std::wstring>;

std::wstring Hex(const BYTE* data, DWORD size)
{
    static const wchar_t digits[] = L"0123456789abcdef";
    std::wstring text;
    for (DWORD i = 0; i < size; ++i) {
        text += digits[data[i] >> 4];
        text += digits[data[i] & 15];
    }
    return text;
}

void TakeKey(HKEY parent, const std::wstring& name, Snapshot& into)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(parent, nullptr, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    into[name + L"\\"] = L"(key)";
    std::vector<BYTE> data(1 << 16);
    for (DWORD i = 0;; ++i) {
        wchar_t value[16384];
        DWORD valueLength = 16384, type = 0, size = static_cast<DWORD>(data.size());
        const LONG got = RegEnumValueW(key, i, value, &valueLength, nullptr, &type, data.data(), &size);
        if (got == ERROR_NO_MORE_ITEMS)
            break;
        if (got == ERROR_SUCCESS)
            into[name + L"\\:" + value] = std::to_wstring(type) + L":" + Hex(data.data(), size);
    }
    for (DWORD i = 0;; ++i) {
        wchar_t sub[256];
        DWORD subLength = 256;
        if (RegEnumKeyExW(key, i, sub, &subLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        HKEY child = nullptr;
        if (RegOpenKeyExW(key, sub, 0, KEY_READ, &child) == ERROR_SUCCESS) {
            TakeKey(child, name + L"\\" + sub, into);
            RegCloseKey(child);
        }
    }
    RegCloseKey(key);
}

void TakeFiles(const std::wstring& folder, Snapshot& into)
{
    WIN32_FIND_DATAW found;
    const UniqueFind search(FindFirstFileW((folder + L"*").c_str(), &found));
    if (!search.Valid())
        return;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        // Wine links the user's folders to the Unix home folder: not the
        // prefix's drive, and possibly the whole machine.
        if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            into[folder + name + L"\\"] = L"(link)";
        } else if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            into[folder + name + L"\\"] = L"(folder)";
            TakeFiles(folder + name + L"\\", into);
        } else {
            const unsigned long long size = (static_cast<unsigned long long>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
            const unsigned long long written = (static_cast<unsigned long long>(found.ftLastWriteTime.dwHighDateTime) << 32) |
                                               found.ftLastWriteTime.dwLowDateTime;
            into[folder + name] = std::to_wstring(size) + L" bytes, written " + std::to_wstring(written);
        }
    } while (FindNextFileW(search.Get(), &found));
}

struct State {
    Snapshot registry;
    Snapshot files;
};

State Take(const std::wstring& testFolder)
{
    State s;
    TakeKey(HKEY_CURRENT_USER, L"HKCU", s.registry);
    TakeKey(HKEY_LOCAL_MACHINE, L"HKLM", s.registry);
    TakeFiles(L"C:\\", s.files);
    TakeFiles(testFolder, s.files);
    return s;
}

// Wine's own bookkeeping, written whatever program runs: services.exe counts
// the services it starts in ServiceCurrent, and Wine's display driver
// registers the display adapters of each new desktop session under Video.
// Wine 10 shows the control set under its own name, ControlSet001, as well
// as under CurrentControlSet, which links to it, as Windows does.
const wchar_t* const kControlSets[] = {
    L"HKLM\\System\\CurrentControlSet\\",
    L"HKLM\\System\\ControlSet001\\",
};
const wchar_t* const kWineOwnInControlSet[] = {
    L"Control\\ServiceCurrent\\",
    L"Control\\Video\\",
};
// Wine's own settings, where Wine 10 also keeps the system parameters of a
// new desktop session (the mouse's) under Temporary System Parameters.
const wchar_t* const kWineSettings = L"HKCU\\Software\\Wine\\";

// The system's own doing, shown but not held against the program: its file
// dialog may remember recent files here, the shell under it creates the key
// of Explorer's view settings (Advanced, empty) the first time a dialog on a
// new prefix reads them, and its audio service keeps each device's
// properties under MMDevices, which Wine 10 writes again when the first
// program on a new desktop session opens the devices.
const wchar_t* const kSystemOwn[] = {
    L"\\Explorer\\ComDlg32\\",
    L"\\CurrentVersion\\Explorer\\Advanced\\",
    L"\\CurrentVersion\\MMDevices\\Audio\\",
};

bool SystemOwn(const std::wstring& name)
{
    for (const wchar_t* part : kSystemOwn)
        if (name.find(part) != std::wstring::npos)
            return true;
    return false;
}

bool WineOwn(const std::wstring& name)
{
    for (const wchar_t* set : kControlSets)
        for (const wchar_t* key : kWineOwnInControlSet)
            if (name.rfind(std::wstring(set) + key, 0) == 0)
                return true;
    return name.rfind(kWineSettings, 0) == 0;
}

// Every entry added, removed or changed, one a line; Wine's own entries are
// left out and the system's own go to systemLines.
std::vector<std::string> Changes(const Snapshot& before, const Snapshot& after,
                                 std::vector<std::string>& systemLines)
{
    std::vector<std::string> lines;
    const auto note = [&](const std::wstring& name, const std::string& line) {
        if (!WineOwn(name))
            (SystemOwn(name) ? systemLines : lines).push_back(line);
    };
    for (const auto& [name, value] : after) {
        const auto old = before.find(name);
        if (old == before.end())
            note(name, "added   " + driver::Utf8(name) + " = " + driver::Utf8(value.substr(0, 80)));
        else if (old->second != value)
            note(name, "changed " + driver::Utf8(name) + " = " + driver::Utf8(value.substr(0, 80)));
    }
    for (const auto& [name, value] : before)
        if (after.find(name) == after.end())
            note(name, "removed " + driver::Utf8(name));
    return lines;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::ostringstream text;
    for (const std::string& line : lines)
        text << "  " << line << "\n";
    return text.str();
}

// Wine registers a desktop session's display (its adapter and monitor,
// under HKLM) once the session's first window is shown, whichever program
// shows it: a window of the test's own brings the display up before the
// first snapshot, so that the registry compared is the player's doing alone.
// Windows has its display's entries from the start.
bool DisplayIsUp()
{
    const HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    const test::UniqueWindow owned(window);
    if (!window)
        return false;
    ShowWindow(window, SW_SHOWNA);
    return driver::WaitUntil(
        [] {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&message);
            HKEY video = nullptr;
            if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Hardware\\DEVICEMAP\\VIDEO", 0, KEY_READ, &video) != ERROR_SUCCESS)
                return false;
            RegCloseKey(video);
            return true;
        },
        10000);
}

class NoTraceTest : public ::testing::TestWithParam<Program> {};

TEST_P(NoTraceTest, ASessionWritesNothing)
{
    const Program program = GetParam();
    const std::wstring folder = FreshFolder(std::wstring(L"robust-trace-") + driver::Wide(NameOf(program)));
    const Bytes file = Canonical(test::PatternSamples(44100));
    const std::wstring path = folder + L"ślad.wav";
    ASSERT_TRUE(test::WriteBytes(path, file));

    ASSERT_TRUE(DisplayIsUp()) << "the desktop's display was not registered within 10 s of a window shown";
    const State before = Take(folder);
    {
        Player player(program);
        ASSERT_TRUE(Did(player.Start(folder)));
        Chosen chosen = Chosen::Handled;
        ASSERT_TRUE(Did(player.Load(path, chosen)));
        ASSERT_TRUE(StatusIs(player, path));
        for (Control control : {Control::Play, Control::Pause, Control::Stop})
            ASSERT_TRUE(Did(player.Press(control)));
        ASSERT_TRUE(Did(player.Close(10000)));
    }
    const State after = Take(folder);

    std::vector<std::string> system;
    const std::vector<std::string> registry = Changes(before.registry, after.registry, system);
    const std::vector<std::string> files = Changes(before.files, after.files, system);
    if (!system.empty())
        std::cout << NameOf(program) << ": the system's file dialog and audio service wrote:\n" << Lines(system);
    HKEY wizard = nullptr;
    EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Local AppWizard-Generated Applications", 0, KEY_READ,
                            &wizard),
              ERROR_SUCCESS)
        << "the class library's registry key exists";
    if (wizard)
        RegCloseKey(wizard);
    std::cout << NameOf(program) << ": registry " << before.registry.size() << " entries, files " << before.files.size()
              << " entries\n";
    EXPECT_TRUE(registry.empty()) << "the registry changed:\n" << Lines(registry);
    EXPECT_TRUE(files.empty()) << "files changed:\n" << Lines(files);
    Bytes now;
    ASSERT_TRUE(test::ReadBytes(path, now));
    EXPECT_TRUE(now == file) << "the loaded file changed";
    RemoveFolder(folder);
}

INSTANTIATE_TEST_SUITE_P(Players, NoTraceTest, ::testing::Values(Program::Kestrum, Program::Wavolet), test::ProgramName);

}  // namespace

}  // namespace e2e
