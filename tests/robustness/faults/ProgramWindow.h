#pragma once
// One player, started from any copy of its executable with extra
// environment, and driven through its window as a user would.

#include "FileDialog.h"
#include "Outcome.h"
#include "Players.h"
#include "Process.h"

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace robust {

using driver::BuiltExecutable;
using driver::Control;
using driver::NameOf;
using driver::Program;

using Environment = std::vector<std::pair<std::wstring, std::wstring>>;

class ProgramWindow {
public:
    ProgramWindow(Program program, std::wstring exe) : program_(program), exe_(std::move(exe)) {}

    // Starts the program in the scratch folder with these variables added to
    // the test's own environment, and finds its controls.
    driver::Outcome Start(const Environment& extra = {});
    const driver::Process& Process() const { return process_; }

    driver::Outcome ReadStatus(std::wstring& text) const;
    driver::Outcome ReadDevices(std::vector<std::wstring>& items) const;
    driver::Outcome ChooseDevice(int index);
    // A click on the control; returns once the program has handled it.
    driver::Outcome Press(Control control);
    // Wczytaj, the full path typed into the dialog, OK.
    driver::Outcome Load(const std::wstring& path);
    // The window answers a message within the driver's time.
    bool Responsive() const;
    // Zamknij, and the process ends.
    driver::Outcome Close();

private:
    Program program_;
    std::wstring exe_;
    driver::Process process_;
    HWND window_ = nullptr;
    driver::Controls controls_;
};

}  // namespace robust
