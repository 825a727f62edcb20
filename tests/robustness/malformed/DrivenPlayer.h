#pragma once
// One of the two players driven through its window for a long run of loads:
// the end-to-end suite's player, plus what a hostile file needs (a dialog
// that may refuse to close, a program that may die or hang on the way).

#include "FileDialog.h"
#include "Outcome.h"
#include "Players.h"
#include "Process.h"

#include <windows.h>

#include <string>

namespace malformed {

using driver::Control;
using driver::NameOf;
using driver::Program;

// What became of a path given to the file dialog.
enum class Chosen {
    Handled,     // the dialog closed and the program handled the file
    DialogStays  // the dialog would not take it (it opened a folder instead, or
                 // prompted that no such file exists)
};

class DrivenPlayer {
public:
    explicit DrivenPlayer(Program program) : program_(program) {}

    driver::Outcome Start(const std::wstring& workDir);
    driver::Outcome Status(std::wstring& text) const;
    driver::Outcome Press(Control control);
    // Wczytaj, the path typed into the file dialog, OK. A dialog that stays
    // open is cancelled and reported as such.
    driver::Outcome Load(const std::wstring& path, Chosen& chosen);
    // Zamknij, and the process gone within the time.
    driver::Outcome Close(DWORD timeoutMs);
    bool Running() const { return process_.Running(); }
    // True when the program's window handles messages.
    bool Answers() const;

private:
    Program program_;
    driver::Process process_;
    HWND window_ = nullptr;
    driver::Controls controls_;
};

}  // namespace malformed
