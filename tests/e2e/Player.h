#pragma once
// One of the two players, started and driven through its window the way its
// user would: both offer the same controls under different window classes.

#include "FileDialog.h"
#include "Outcome.h"
#include "Players.h"
#include "Process.h"

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

using driver::Control;
using driver::NameOf;
using driver::Program;

class Player {
public:
    explicit Player(Program program) : program_(program) {}

    Program Kind() const { return program_; }
    // Starts the program in the scratch folder and finds its controls.
    driver::Outcome Start();
    HWND Window() const { return window_; }
    // The controls, for gestures of a test's own.
    HWND DeviceList() const { return controls_.deviceList; }
    HWND Button(Control control) const { return controls_.Button(control); }
    const driver::Process& Process() const { return process_; }

    driver::Outcome ReadStatus(std::wstring& text) const;
    driver::Outcome ReadDevices(std::vector<std::wstring>& items, int& selected) const;
    driver::Outcome ChooseDevice(int index);
    // A click on the control; Load only opens the file dialog.
    driver::Outcome Press(Control control);
    driver::Outcome OpenFileDialog(driver::FileDialog& dialog);
    // Wczytaj, the full path typed into the dialog, OK; returns once the
    // program has handled the file.
    driver::Outcome Load(const std::wstring& path);
    // Wczytaj, then Cancel in the dialog.
    driver::Outcome CancelLoad();
    driver::Outcome ClickCloseBox();
    driver::Outcome PressKey(WORD virtualKey);
    // The status line gets a click, and with it the keyboard focus.
    driver::Outcome FocusStatus();
    // The control that has the keyboard focus, by name; waits until it is
    // another than `previous` or the time is up, as a key press is handled
    // after the call that sent it has returned.
    std::string FocusedControl(const std::string& previous = {}) const;
    // True when the process ended within the time.
    bool Exits(DWORD timeoutMs) const { return process_.WaitForExit(timeoutMs); }

private:
    Program program_;
    driver::Process process_;
    HWND window_ = nullptr;
    driver::Controls controls_;
};

}  // namespace e2e
