#pragma once
// What a sink recorded (tests/support/SinkRecording.h), read back as the
// frames of the test pattern.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace test {

// The scratch folder of the tests, as a Windows path ending in a backslash.
std::wstring WorkDir();

// A stretch of recorded frames that were consecutive frames of the pattern.
struct Run {
    std::uint32_t first;  // pattern frame index of the stretch's first frame
    std::uint32_t last;
    int maxError;         // largest difference from the pattern, in steps
    std::size_t silenceBefore = 0;  // silent frames heard just before it
};

// A sample nearer zero than this is silence: the pattern's samples never are.
constexpr int kSilentBelow = 100;

// Splits recorded s16 stereo samples at silence and at every jump of the
// frame index.
std::vector<Run> PatternRuns(const std::vector<std::int16_t>& samples);

// What DirectSound under Wine has mixed ahead of the play position at most:
// what a halted play may still send.
constexpr std::size_t kMixedAheadFrames = 44100 / 10;

// What a sink heard of the pattern, with the times Wine's output ran dry
// bridged: on a busy machine its stream now and then gets no samples for a
// while and then carries on at the next frame, nothing lost. Bridged are a
// silence of fewer than bridgeFrames frames between consecutive frames, and
// a play's last frames heard late, after a silence of any length: no more
// than was mixed ahead, carrying on at the next frame. The program makes
// neither: what it plays after a pause lasts as long as the test lets it.
// How many were bridged, and the longest silence, is printed as a note.
std::vector<Run> HeardRuns(const std::vector<std::int16_t>& samples, std::size_t bridgeFrames);
// The bridge in a test that holds pauses of pauseMs: a pause may be heard
// shorter by the difference of the output's latency at its two ends, never
// by half.
constexpr std::size_t BridgeBelowPause(unsigned pauseMs)
{
    return std::size_t{44100} * pauseMs / 2000;
}
// The bridge in a test whose every play starts at frame 0: no silence the
// program makes is followed by the next frame, so every such silence is
// bridged, and a play that went on from the one before is heard as one
// stretch fewer than there were plays.
constexpr std::size_t kBridgeAll = static_cast<std::size_t>(-1);
std::string Describe(const std::vector<Run>& runs);

}  // namespace test
