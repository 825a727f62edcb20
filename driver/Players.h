#pragma once
// The two players as their drivers see them: the same controls in two
// kinds of window, Kestrum's found by class and caption, Wavolet's by id.

#include "Outcome.h"

#include <windows.h>

#include <string>

namespace driver {

enum class Program { Kestrum, Wavolet };
enum class Control { Load, Play, Pause, Stop, Close };

const char* NameOf(Program program);
const char* NameOf(Control control);

// The main window's class; both windows are captioned "Wavolet".
const wchar_t* WindowClassOf(Program program);

struct Controls {
    HWND deviceList = nullptr;
    HWND status = nullptr;
    HWND buttons[5] = {};

    HWND Button(Control control) const { return buttons[static_cast<int>(control)]; }
    // Which of them the window is, as a message names it.
    std::string NameOf(HWND window) const;
};

// Finds every control of the player's main window, or says which is missing.
Outcome FindControls(Program program, HWND window, Controls& found);

// Where the build put the program, as a Windows path; empty when the
// drivers were built without the programs.
std::wstring BuiltExecutable(Program program);

}  // namespace driver
