#pragma once
// What both soaks share: the sinks as the players list them, the player
// driven at the quickest pace, and a folder of the soak's own with the
// files it loads.

#include "DriverChecks.h"
#include "Player.h"
#include "TransportRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace soak {

using driver::NameOf;
using driver::Player;
using driver::Program;
using test::Did;
using test::Press;
using test::State;
using test::StatusIs;

// 20 MiB of samples, two minutes of sound: no press sequence plays it out.
constexpr std::uint32_t kFrames = 20u * 1024 * 1024 / 4;

struct Sink {
    const char* name;         // PulseAudio's
    const wchar_t* described; // DirectSound's
    int position = -1;        // in DirectSound's list, which the players' lists follow
};

// The test command's two sinks, each with its place in the list.
std::vector<Sink> Sinks();

// A whole number from the environment, or the default: a short soak for a
// quick look (SOAK_LOADS=20, say).
int Number(const char* variable, int otherwise);

// The player's options for a soak: each step looks for the program's answer
// every millisecond, as a thousand loads and ten thousand presses would
// otherwise spend most of their time in the driver's usual pace.
driver::PlayerOptions QuickHands();

driver::Control ControlOf(Press press);

// A folder of the soak's own in the scratch folder, with copies of one
// pattern file under names of their own: the player starts there, its file
// dialog lists only them, and a load of the next name shows in the status
// line. Removed at the end.
class SoakFolder {
public:
    SoakFolder(const std::wstring& name, int files);
    ~SoakFolder();
    SoakFolder(const SoakFolder&) = delete;
    SoakFolder& operator=(const SoakFolder&) = delete;

    bool Ready() const { return ready_; }
    const std::wstring& Path() const { return path_; }
    // The files in turn, round again after the last.
    const std::wstring& File(int k) const { return files_[static_cast<size_t>(k) % files_.size()]; }

private:
    std::wstring path_;
    std::vector<std::wstring> files_;
    bool ready_ = false;
};

}  // namespace soak
