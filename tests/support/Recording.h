#pragma once
// Recording what reaches a PulseAudio sink, and reading it back as the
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
};

// Splits recorded s16 stereo samples at silence and at every jump of the
// frame index.
// A silence of fewer than bridgeFrames frames between two consecutive frames
// of the pattern does not end a stretch (frames are neither lost nor
// changed by it); each one bridged is counted in *bridged.
std::vector<Run> PatternRuns(const std::vector<std::int16_t>& samples, std::size_t bridgeFrames = 0,
                             int* bridged = nullptr);
std::string Describe(const std::vector<Run>& runs);

// Recordings are made by the test command's recorder service, outside Wine.
class Recorder {
public:
    // Records the monitor of the sink with this PulseAudio name.
    explicit Recorder(const std::string& sink);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // True once samples are flowing.
    bool Started() const { return started_; }
    // Ends the recording and returns its samples.
    std::vector<std::int16_t> Stop();

private:
    void Clean();

    std::wstring path_;  // without suffix
    bool started_ = false;
    bool stopped_ = false;
};

}  // namespace test
