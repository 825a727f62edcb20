#pragma once
// One player, started from any copy of its executable with extra
// environment, and driven through its window as a user would.

#include "FileDialog.h"
#include "Outcome.h"
#include "Process.h"

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace robust {

enum class Program { Kestrum, Wavolet };
enum class Control { Load, Play, Pause, Stop, Close };

const char* NameOf(Program program);
const char* NameOf(Control control);
// Where the build put the program, as a Windows path.
std::wstring BuiltExecutable(Program program);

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
    driver::Outcome FindControls();

    Program program_;
    std::wstring exe_;
    driver::Process process_;
    HWND window_ = nullptr;
    HWND combo_ = nullptr;
    HWND status_ = nullptr;
    HWND buttons_[5] = {};
};

}  // namespace robust
