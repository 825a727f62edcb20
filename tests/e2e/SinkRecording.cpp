/*
 * Has several sinks recorded at once by exchanging files with a recorder service in the work
 * folder. The constructor gives each sink a base path, files a .start request under it and waits
 * until every .raw file has data. Stop files a .stop for each, waits for .done and turns the raw
 * bytes into 16-bit samples. paths_ links the two and keeps the order of the sinks; the destructor
 * stops what still runs and then deletes the files.
 */
#include "SinkRecording.h"

#include "Recording.h"
#include "Wait.h"
#include "WavFile.h"

#include <windows.h>

#include <cstring>

namespace e2e {

namespace {

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A .raw file that exists but is still empty does not count as a running recording.
bool HasData(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    return GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) &&
           (data.nFileSizeLow != 0 || data.nFileSizeHigh != 0);
}

}  // namespace

SinkRecording::SinkRecording(const std::vector<std::string>& sinks)
{
    // With the process id, this keeps names apart between objects and between test processes: in
    // process 312 the first two sinks get e2e-312-1 and e2e-312-2.
    static int counter = 0;
    bool asked = true;
    for (const std::string& sink : sinks) {
        const std::wstring path =
            test::WorkDir() + L"e2e-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
        paths_.push_back(path);
        // Process ids come round again, and a leftover .raw or .done would end a wait at once.
        for (const wchar_t* suffix : {L".raw", L".stop", L".done", L".log"})
            DeleteFileW((path + suffix).c_str());
        // The service takes a request once it is complete under its final name.
        const std::vector<std::uint8_t> request(sink.begin(), sink.end());
        asked = asked && test::WriteBytes(path + L".start.tmp", request) &&
                MoveFileW((path + L".start.tmp").c_str(), (path + L".start").c_str());
    }
    // One time limit covers all sinks together; if a request could not be filed, there is no wait.
    started_ = asked && driver::WaitUntil(
                            [&] {
                                for (const std::wstring& path : paths_)
                                    if (!HasData(path + L".raw"))
                                        return false;
                                return true;
                            },
                            15000, 20);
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

std::vector<std::vector<std::int16_t>> SinkRecording::Stop()
{
    stopped_ = true;
    // Every stop is requested before the first wait, so the recordings end close together.
    for (const std::wstring& path : paths_)
        test::WriteBytes(path + L".stop", {});
    std::vector<std::vector<std::int16_t>> recordings;
    for (const std::wstring& path : paths_) {
        driver::WaitUntil([&] { return Exists(path + L".done"); }, 10000, 20);
        std::vector<std::uint8_t> bytes;
        test::ReadBytes(path + L".raw", bytes);
        // An odd last byte is dropped: 7 bytes give 3 samples.
        std::vector<std::int16_t> samples(bytes.size() / 2);
        if (!samples.empty())
            std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        // A sink without data still adds an empty entry, so positions match the sinks given to the
        // constructor.
        recordings.push_back(std::move(samples));
    }
    return recordings;
}

}  // namespace e2e
