#pragma once
// Recordings of the test command's sinks, made by its recorder service
// outside Wine at the tests' request. Several sinks are asked for at once:
// each start costs about two seconds, and they then run side by side.

#include "Outcome.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace test {

class SinkRecording {
public:
    // Records the monitors of the sinks with these PulseAudio names.
    explicit SinkRecording(const std::vector<std::string>& sinks);
    ~SinkRecording();
    SinkRecording(const SinkRecording&) = delete;
    SinkRecording& operator=(const SinkRecording&) = delete;

    // True once samples flow from every sink.
    bool Started() const { return started_; }
    // Waits until the first sink has heard this frame of the pattern, as
    // the last frame of a play that runs to its end.
    driver::Outcome UntilHeard(std::uint32_t frame, DWORD timeoutMs) const;
    // Waits until every sink has heard what was on its way to it when asked,
    // and has been silent since for longer than DirectSound mixes ahead: what
    // a halted or ended play still sends has arrived, and a sound that
    // should not have started would have been heard.
    driver::Outcome UntilQuiet(DWORD timeoutMs) const;
    // Ends every recording; the samples of each sink, in the order given.
    std::vector<std::vector<std::int16_t>> Stop();

private:
    void Clean();

    std::vector<std::string> sinks_;
    std::vector<std::wstring> paths_;  // without suffix
    bool started_ = false;
    bool stopped_ = false;
};

// A recording of one sink.
class Recorder {
public:
    explicit Recorder(const std::string& sink) : recording_({sink}) {}

    bool Started() const { return recording_.Started(); }
    driver::Outcome UntilHeard(std::uint32_t frame, DWORD timeoutMs) const
    {
        return recording_.UntilHeard(frame, timeoutMs);
    }
    driver::Outcome UntilQuiet(DWORD timeoutMs) const { return recording_.UntilQuiet(timeoutMs); }
    // Ends the recording and returns its samples.
    std::vector<std::int16_t> Stop() { return recording_.Stop()[0]; }

private:
    SinkRecording recording_;
};

}  // namespace test
