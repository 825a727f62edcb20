/*
 * Prepares a soak run: the sinks matched to DirectSound's list, settings from the environment, a
 * fast-polling player and a folder of identical WAV files. SoakFolder does its file work in the
 * constructor, so Ready has to be checked before the files are used.
 */
#include "SoakFixtures.h"

#include "DeviceList.h"
#include "Folder.h"
#include "Recording.h"
#include "Text.h"
#include "WavFile.h"

#include <windows.h>

#include <cstdlib>

namespace soak {

std::vector<Sink> Sinks()
{
    std::vector<Sink> sinks{{"glosniki", L"Głośniki testowe"}, {"sluchawki", L"Słuchawki testowe"}};
    const std::vector<std::wstring> descriptions = test::DirectSoundDescriptions();
    // A sink that is not listed keeps position -1; if two descriptions match, the later one wins.
    for (Sink& sink : sinks)
        for (size_t i = 0; i < descriptions.size(); ++i)
            if (descriptions[i] == sink.described)
                sink.position = static_cast<int>(i);
    return sinks;
}

int Number(const char* variable, int otherwise)
{
    const char* value = std::getenv(variable);
    // An empty variable counts as unset, but text without a leading number gives 0, not the
    // default.
    return value && *value ? std::atoi(value) : otherwise;
}

driver::PlayerOptions QuickHands()
{
    driver::PlayerOptions options;
    options.pollMs = 1;
    return options;
}

driver::Control ControlOf(Press press)
{
    switch (press) {
    case Press::Play: return driver::Control::Play;
    case Press::Pause: return driver::Control::Pause;
    case Press::Stop: break;
    }
    return driver::Control::Stop;
}

SoakFolder::SoakFolder(const std::wstring& name, int files) : path_(test::WorkDir() + name + L"\\")
{
    // CreateDirectoryW fails on an existing folder, so one left by an earlier run has to go first.
    test::RemoveFolder(path_);
    if (!CreateDirectoryW(path_.c_str(), nullptr))
        return;
    for (int k = 0; k < files; ++k)
        files_.push_back(path_ + L"soak-" + std::to_wstring(k + 1) + L".wav");
    ready_ = !files_.empty() && test::WriteBytes(files_[0], test::PatternWav(kFrames));
    for (size_t k = 1; ready_ && k < files_.size(); ++k)
        ready_ = CopyFileW(files_[0].c_str(), files_[k].c_str(), FALSE) != 0;
}

SoakFolder::~SoakFolder()
{
    test::RemoveFolder(path_);
}

}  // namespace soak
