/*
 * Records a sink through files shared with an outside recorder and turns the samples into runs of
 * pattern frames. A Recorder asks with a .start file, waits for .raw to grow, ends with .stop and
 * waits for .done. PatternRuns then splits the samples strictly, and HeardRuns joins the pieces
 * that belong to one play.
 */
#include "Recording.h"

#include "Players.h"
#include "TestPattern.h"
#include "WavFile.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace test {

namespace {

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

long long SizeOf(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return -1;
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool WaitFor(bool (*done)(const std::wstring&), const std::wstring& path, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    while (!done(path)) {
        // Unsigned subtraction keeps the elapsed time right even when the tick count wraps to
        // zero.
        if (GetTickCount() - start > timeoutMs)
            return false;
        Sleep(20);
    }
    return true;
}

}  // namespace

std::wstring WorkDir()
{
    std::string dir = Env("TEST_WORK_DIR");
    if (dir.empty())
        dir = "/tmp";
    if (dir.back() != '/')
        dir += '/';
    // Wine maps the Unix root to drive Z:.
    return driver::FromUnix(dir);
}

// Frames 5, 6, 9 give the runs 5..6 and 9..9; frames 5, silence, 6 give 5..5 and 6..6, the second
// with silenceBefore 1. Silence after the last sounding frame is not reported.
std::vector<Run> PatternRuns(const std::vector<std::int16_t>& s)
{
    std::vector<Run> runs;
    // Silent frames since the last sounding one.
    std::size_t silent = 0;
    for (size_t k = 0; k + 1 < s.size(); k += 2) {
        const int left = s[k], right = s[k + 1];
        // Pattern samples start at 2000, so a limit of 100 leaves room for noise without taking a
        // pattern frame for silence.
        if (std::abs(left) < 100 && std::abs(right) < 100) {
            ++silent;
            continue;
        }
        const std::uint32_t frame = PatternFrame(left, right);
        const int error = std::max(std::abs(left - PatternLeft(frame)), std::abs(right - PatternRight(frame)));
        if (!runs.empty() && silent == 0 && frame == runs.back().last + 1) {
            runs.back().last = frame;
            runs.back().maxError = std::max(runs.back().maxError, error);
        } else {
            runs.push_back({frame, frame, error, silent});
        }
        silent = 0;
    }
    return runs;
}

std::vector<Run> HeardRuns(const std::vector<std::int16_t>& samples, std::size_t bridgeFrames)
{
    std::vector<Run> runs;
    int bridged = 0;
    std::size_t longest = 0;
    for (const Run& run : PatternRuns(samples)) {
        const bool next = !runs.empty() && run.first == runs.back().last + 1;
        const bool tail = run.last - run.first + 1 <= kMixedAheadFrames;
        // With bridgeFrames 22050, a run 0..9999 followed by 30000 silent frames and then
        // 10000..14409 becomes one run, since the second has just 4410 frames. Were it to end at
        // 14410, it would stay apart, because the silence is too long and the run is no longer a
        // tail. A jump in the frame index is never bridged.
        if (next && (run.silenceBefore < bridgeFrames || tail)) {
            runs.back().last = run.last;
            runs.back().maxError = std::max(runs.back().maxError, run.maxError);
            ++bridged;
            longest = std::max(longest, run.silenceBefore);
        } else {
            runs.push_back(run);
        }
    }
    if (bridged > 0)
        std::printf("note: %d time(s) Wine's output ran dry inside a stretch of the file and carried on at the next "
                    "frame, bridged; the longest silence %.1f ms\n",
                    bridged, 1000.0 * static_cast<double>(longest) / 44100);
    return runs;
}

std::string Describe(const std::vector<Run>& runs)
{
    std::string text;
    const size_t shown = std::min<size_t>(runs.size(), 12);
    for (size_t i = 0; i < shown; ++i)
        text += "[" + std::to_string(runs[i].first) + ".." + std::to_string(runs[i].last) + " err " +
                std::to_string(runs[i].maxError) + "] ";
    if (shown < runs.size())
        text += "and " + std::to_string(runs.size() - shown) + " more runs";
    return text.empty() ? "silence" : text;
}

Recorder::Recorder(const std::string& sink)
{
    static int counter = 0;
    path_ = WorkDir() + L"rec-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
    Clean();
    // The recorder service of the test command watches for this file.
    std::vector<std::uint8_t> request(sink.begin(), sink.end());
    // The request is written under a temporary name and then renamed, so the watcher cannot find a
    // half-written .start file.
    const std::wstring asked = path_ + L".start";
    if (!WriteBytes(asked + L".tmp", request) || !MoveFileW((asked + L".tmp").c_str(), asked.c_str()))
        return;
    // SizeOf gives -1 for a missing file, so this waits for the first bytes, not merely for the
    // file; after 15 seconds Started() stays false.
    started_ = WaitFor([](const std::wstring& p) { return SizeOf(p) > 0; }, path_ + L".raw", 15000);
}

void Recorder::Clean()
{
    for (const wchar_t* suffix : {L".raw", L".start", L".start.tmp", L".stop", L".done", L".log"})
        DeleteFileW((path_ + suffix).c_str());
}

Recorder::~Recorder()
{
    // Ends a recording the test left running, even one that never started. Clean comes last
    // because Stop itself creates a file.
    if (!stopped_)
        Stop();
    Clean();
}

std::vector<std::int16_t> Recorder::Stop()
{
    stopped_ = true;
    WriteBytes(path_ + L".stop", {});
    // The recorder must have finished before .raw is read, or the end of the recording could be
    // missing. If the wait runs out, whatever is there is still read.
    WaitFor(Exists, path_ + L".done", 10000);
    std::vector<std::uint8_t> bytes;
    ReadBytes(path_ + L".raw", bytes);
    // Two bytes make a sample; an odd byte at the end is dropped.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

}  // namespace test
