#pragma once
// One of the two players, started once and driven through its window for
// the whole soak: the driver's player, with the quick hands for the many
// loads and presses, and a pick made again when the list misses it.

#include "CommandModel.h"
#include "Outcome.h"
#include "Player.h"

#include <windows.h>

#include <string>

namespace soak {

using driver::NameOf;
using driver::Program;

class SoakPlayer {
public:
    explicit SoakPlayer(Program program) : player_(program) {}

    driver::Outcome Start();
    DWORD ProcessId() const { return player_.Process().Id(); }

    driver::Outcome ReadStatus(std::wstring& text) const;
    driver::Outcome ChooseDevice(int index);
    // How often a pick had to be made again.
    int RepeatedPicks() const { return repeatedPicks_; }
    // Wczytaj, the path typed into the file dialog, OK; returns once the
    // program has handled the file.
    driver::Outcome Load(const std::wstring& path);
    // A click on the transport button; returns once the program has handled it.
    driver::Outcome Click(Press press);
    // Zamknij, and the program ended by itself (exit code 0).
    driver::Outcome Close() { return player_.Close(); }

private:
    driver::Player player_;
    int repeatedPicks_ = 0;
};

}  // namespace soak
