#pragma once
// How long the suites let a sound play, and the one time they wait for
// nothing they can see.

#include <windows.h>

#include <cstdint>

namespace test {

// A Play soon after a load loses the first frames of Wine's new stream: 100
// to 180 frames after a process's first DirectSound device, up to some 20 ms
// after later ones, and nothing shows when the stream is ready. A test that
// must hear a play from frame 0 lets its load settle this long first.
constexpr DWORD kLoadSettleMs = 1000;

// How long a test lets a sound play before it halts it: long enough to be
// heard as a stretch of at least kLeastFrames on a busy machine.
constexpr DWORD kPlayMs = 300;
constexpr std::uint32_t kLeastFrames = 44100 / 10;

// How long a test may wait for a sink to hear what it was sent: a play's
// last frame, or the silence after a halt. A deadline, not a pace: the wait
// ends as soon as the sink has heard it.
constexpr DWORD kHearingMs = 10000;

}  // namespace test
