#pragma once
// One of the two players, started and driven through its window the way its
// user would: both offer the same controls under different window classes.
// Every suite, the benchmark and the run command's session start them here.

#include "FileDialog.h"
#include "Outcome.h"
#include "Players.h"
#include "Process.h"
#include "Wait.h"

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace driver {

using Environment = std::vector<std::pair<std::wstring, std::wstring>>;

struct PlayerOptions {
    // The program to start; empty for the one the build made.
    std::wstring exe;
    // Variables added to this process's own for the player alone: Wine reads
    // a DLL override, say, from the environment the program starts in.
    Environment environment;
    // Kestrum's window can show some seconds before it first answers, and a
    // window that does not answer yet counts as hung to a single Sync.
    DWORD firstAnswerMs = 20000;
    // How often each step looks whether the program has answered: a soak
    // of thousands of steps looks every millisecond.
    DWORD pollMs = kPollMs;
};

// What became of a path given to the file dialog.
enum class Chosen {
    Handled,     // the dialog closed and the program handled the file
    DialogStays  // the dialog would not take it (it opened a folder instead, or
                 // prompted that no such file exists)
};

class Player {
public:
    explicit Player(Program program, PlayerOptions options = {})
        : program_(program), options_(std::move(options)) {}

    // Starts the program in the folder, waits for its window and its first
    // answer, and finds its controls.
    Outcome Start(const std::wstring& workDir);
    HWND Window() const { return window_; }
    // The controls, for gestures of a caller's own.
    HWND DeviceList() const { return controls_.deviceList; }
    HWND StatusLine() const { return controls_.status; }
    HWND Button(Control control) const { return controls_.Button(control); }
    const driver::Process& Process() const { return process_; }

    Outcome ReadStatus(std::wstring& text) const;
    Outcome ReadDevices(std::vector<std::wstring>& items) const;
    Outcome ReadDevices(std::vector<std::wstring>& items, int& selected) const;
    // A pick in the dropped list; the list must then show the item. A pick
    // the list did not take is made again, up to three times.
    Outcome ChooseDevice(int index);
    // How many picks had to be made again.
    int RepeatedPicks() const { return repeatedPicks_; }
    // A click on the control; returns once the program has handled it. Load
    // only opens the file dialog; after Close the window may be gone.
    Outcome Press(Control control);
    Outcome OpenFileDialog(FileDialog& dialog);
    // Wczytaj, the full path typed into the dialog, OK; returns once the
    // program has handled the file. The dialog must take the path.
    Outcome Load(const std::wstring& path);
    // The same for a path the dialog may refuse: a dialog that stays open is
    // cancelled, and chosen says so.
    Outcome Load(const std::wstring& path, Chosen& chosen);
    // Wczytaj, then Cancel in the dialog.
    Outcome CancelLoad();
    Outcome ClickCloseBox();
    Outcome PressKey(WORD virtualKey);
    // The status line gets a click, and with it the keyboard focus.
    Outcome FocusStatus();
    // The control that has the keyboard focus, by name; waits until it is
    // another than `previous` or the time is up, as a key press is handled
    // after the call that sent it has returned.
    std::string FocusedControl(const std::string& previous = {}) const;
    // True when the program runs and its window handles messages.
    bool Answers() const;
    // Zamknij, and the process gone within the time.
    Outcome Close(DWORD timeoutMs = 10000);
    // The process ended within the time, as the program ends by itself: its
    // entry returned 0. A crash ends it with the exception's code instead
    // (an illegal instruction, which is also how the checked build stops at
    // undefined behaviour, or an access violation).
    Outcome Exits(DWORD timeoutMs) const;
    // Still running, or ended as Exits expects; a program never started
    // passes too. The suites check it when a test ends, so that a crash after
    // the test's last step is seen as well.
    Outcome NotCrashed() const;

private:
    // Wczytaj and the path in the dialog's file-name field; a dialog that
    // would not take the path is cancelled.
    Outcome OpenAndType(const std::wstring& path, FileDialog& dialog);
    // After the dialog has gone: the load runs in the click handler.
    Outcome Handled() const;

    Program program_;
    PlayerOptions options_;
    driver::Process process_;
    HWND window_ = nullptr;
    Controls controls_;
    int repeatedPicks_ = 0;
};

}  // namespace driver
