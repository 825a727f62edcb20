#pragma once
// Recordings of several sinks asked of the test command's recorder service
// at once: test::Recorder waits for each start in turn, which costs about
// two seconds a sink.

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

class SinkRecording {
public:
    explicit SinkRecording(const std::vector<std::string>& sinks);
    ~SinkRecording();
    SinkRecording(const SinkRecording&) = delete;
    SinkRecording& operator=(const SinkRecording&) = delete;

    // True once samples flow from every sink.
    bool Started() const { return started_; }
    // Ends every recording; the samples of each sink, in the order given.
    std::vector<std::vector<std::int16_t>> Stop();

private:
    void Clean();

    std::vector<std::wstring> paths_;  // without suffix
    bool started_ = false;
    bool stopped_ = false;
};

}  // namespace e2e
