#pragma once
// The output devices as DirectSound lists them to this process, in its
// order, which the players' lists follow. Wine keeps the list of a process's
// first enumeration: a device added later is never listed to it.

#include <windows.h>

#include <string>
#include <vector>

namespace test {

struct DirectSoundDevice {
    std::wstring description;
    bool hasGuid = false;  // the default device ("Primary Sound Driver") has none
    GUID guid = GUID_NULL;
};

// The devices, and what DirectSoundEnumerateW returned in result.
std::vector<DirectSoundDevice> DirectSoundDevices(HRESULT* result = nullptr);
std::vector<std::wstring> DirectSoundDescriptions();

}  // namespace test
