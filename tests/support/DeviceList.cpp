/*
 * Gathers the description of each DirectSound output device in enumeration order: the caller's
 * vector travels through the context pointer, and the callback's TRUE asks for the next device.
 */
#include "DeviceList.h"

#include <windows.h>
#include <dsound.h>

namespace test {

namespace {

BOOL CALLBACK AddDescription(LPGUID, LPCWSTR description, LPCWSTR, LPVOID context)
{
    static_cast<std::vector<std::wstring>*>(context)->push_back(description);
    return TRUE;
}

}  // namespace

std::vector<std::wstring> DirectSoundDescriptions()
{
    std::vector<std::wstring> descriptions;
    DirectSoundEnumerateW(AddDescription, &descriptions);
    return descriptions;
}

}  // namespace test
