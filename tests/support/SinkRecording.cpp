#include "SinkRecording.h"

#include "Recording.h"
#include "TestPattern.h"
#include "Wait.h"
#include "WavFile.h"

#include <cstdlib>
#include <cstring>

namespace test {

namespace {

// How often a wait on a recording reads it again: it grows by 176 KB a second.
constexpr DWORD kReadAgainMs = 20;
// How long a sound that a program sent just now may take to reach the sink:
// the test command runs Wine's streams at a latency of 120 ms, and
// DirectSound mixes 10 to 40 ms ahead. In samples of both channels.
constexpr std::size_t kOnTheWaySamples = 2 * 44100 * 200 / 1000;

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool HasData(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    return GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) &&
           (data.nFileSizeLow != 0 || data.nFileSizeHigh != 0);
}

// What the recording holds so far, in whole frames.
std::vector<std::int16_t> Samples(const std::wstring& raw)
{
    std::vector<std::uint8_t> bytes;
    ReadBytes(raw, bytes);
    std::vector<std::int16_t> samples(bytes.size() / 4 * 2);
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

bool Holds(const std::vector<std::int16_t>& samples, std::uint32_t frame)
{
    for (const Run& run : PatternRuns(samples))
        if (run.first <= frame && frame <= run.last)
            return true;
    return false;
}

bool EndsQuiet(const std::vector<std::int16_t>& samples)
{
    const std::size_t quiet = 2 * kMixedAheadFrames;  // samples: both channels
    if (samples.size() < quiet)
        return false;
    for (std::size_t k = samples.size() - quiet; k < samples.size(); ++k)
        if (std::abs(samples[k]) >= kSilentBelow)
            return false;
    return true;
}

}  // namespace

SinkRecording::SinkRecording(const std::vector<std::string>& sinks) : sinks_(sinks)
{
    static int counter = 0;
    bool asked = true;
    for (const std::string& sink : sinks) {
        const std::wstring path =
            WorkDir() + L"rec-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
        paths_.push_back(path);
        for (const wchar_t* suffix : {L".raw", L".stop", L".done", L".log"})
            DeleteFileW((path + suffix).c_str());
        // The service takes a request once it is complete under its final name.
        const std::vector<std::uint8_t> request(sink.begin(), sink.end());
        asked = asked && WriteBytes(path + L".start.tmp", request) &&
                MoveFileW((path + L".start.tmp").c_str(), (path + L".start").c_str());
    }
    const auto flowing = [&] {
        for (const std::wstring& path : paths_)
            if (!HasData(path + L".raw"))
                return false;
        return true;
    };
    started_ = !paths_.empty() && asked && driver::WaitUntil(flowing, 15000, 20);
}

SinkRecording::~SinkRecording()
{
    if (!stopped_)
        Stop();
    Clean();
}

void SinkRecording::Clean()
{
    for (const std::wstring& path : paths_)
        for (const wchar_t* suffix : {L".raw", L".start", L".start.tmp", L".stop", L".done", L".log"})
            DeleteFileW((path + suffix).c_str());
}

driver::Outcome SinkRecording::UntilHeard(std::uint32_t frame, DWORD timeoutMs) const
{
    if (paths_.empty())
        return driver::Outcome::Failed("no sink is recorded, so none can hear frame " + std::to_string(frame));
    if (driver::WaitUntil([&] { return Holds(Samples(paths_[0] + L".raw"), frame); }, timeoutMs, kReadAgainMs))
        return driver::Outcome::Ok();
    return driver::Outcome::Failed(sinks_[0] + " did not hear frame " + std::to_string(frame) + " of the file within " +
                                   std::to_string(timeoutMs) + " ms");
}

driver::Outcome SinkRecording::UntilQuiet(DWORD timeoutMs) const
{
    if (paths_.empty())
        return driver::Outcome::Failed("no sink is recorded, so none can be heard falling quiet");
    std::vector<std::size_t> now;
    for (const std::wstring& path : paths_)
        now.push_back(Samples(path + L".raw").size());
    for (size_t i = 0; i < paths_.size(); ++i)
        if (!driver::WaitUntil(
                [&] {
                    // Whatever was on its way has arrived, and the sink is silent.
                    const std::vector<std::int16_t> samples = Samples(paths_[i] + L".raw");
                    return samples.size() >= now[i] + kOnTheWaySamples && EndsQuiet(samples);
                },
                timeoutMs, kReadAgainMs))
            return driver::Outcome::Failed(sinks_[i] + " did not fall quiet within " + std::to_string(timeoutMs) +
                                           " ms");
    return driver::Outcome::Ok();
}

std::vector<std::vector<std::int16_t>> SinkRecording::Stop()
{
    stopped_ = true;
    for (const std::wstring& path : paths_)
        WriteBytes(path + L".stop", {});
    std::vector<std::vector<std::int16_t>> recordings;
    for (const std::wstring& path : paths_) {
        driver::WaitUntil([&] { return Exists(path + L".done"); }, 10000, 20);
        recordings.push_back(Samples(path + L".raw"));
    }
    return recordings;
}

}  // namespace test
