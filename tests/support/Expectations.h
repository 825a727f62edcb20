#pragma once
// Checks shared by the end-to-end suites of this folder.

#include "DriverChecks.h"
#include "Folder.h"
#include "Player.h"
#include "Recording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace malformed {

using driver::Chosen;
using driver::Control;
using driver::NameOf;
using driver::Player;
using driver::Program;

extern const wchar_t* const kRefused;

using test::Did;
using test::StatusIs;

// Play for a moment, then stop; Wavolet's status line must follow.
void PlayBriefly(Player& player, Program program);

// What the sink heard of the plays, the times Wine's output ran dry bridged:
// every play here starts a file at frame 0.
std::vector<test::Run> HeardPlays(const std::vector<std::int16_t>& samples);

// Each stretch heard is a run of the file's frames from frame 0, within one
// step; there must be as many as there were plays.
::testing::AssertionResult PlayedFromTheStart(const std::vector<test::Run>& runs, size_t plays);

// A folder of the scratch folder, made empty.
std::wstring FreshFolder(const std::wstring& name);
using test::RemoveFolder;

}  // namespace malformed
