#pragma once
// The dialog-only program (DialogOnly.cpp), started and driven through its
// window with the same hands as a player's load: its button, the full path
// typed into the file dialog, OK.

#include "Outcome.h"
#include "Process.h"

#include <windows.h>

#include <string>

namespace soak {

class DialogOnlyProgram {
public:
    explicit DialogOnlyProgram(DWORD pollMs) : pollMs_(pollMs) {}

    driver::Outcome Start(const std::wstring& workDir);
    DWORD Id() const { return process_.Id(); }
    // Opens the dialog, chooses the file and waits until the program shows it.
    driver::Outcome Choose(const std::wstring& path);
    // Closes the window; the process must end by itself.
    driver::Outcome Close();

private:
    DWORD pollMs_;
    driver::Process process_;
    HWND window_ = nullptr;
    HWND button_ = nullptr;
    HWND path_ = nullptr;
};

}  // namespace soak
