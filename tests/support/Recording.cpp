#include "Recording.h"

#include "TestPattern.h"
#include "UnixPath.h"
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

std::vector<Run> PatternRuns(const std::vector<std::int16_t>& s)
{
    std::vector<Run> runs;
    // Silent frames since the last sounding one.
    std::size_t silent = 0;
    for (size_t k = 0; k + 1 < s.size(); k += 2) {
        const int left = s[k], right = s[k + 1];
        if (std::abs(left) < kSilentBelow && std::abs(right) < kSilentBelow) {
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

}  // namespace test
