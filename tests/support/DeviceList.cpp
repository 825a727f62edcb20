#include "DeviceList.h"

#include <dsound.h>

namespace test {

namespace {

BOOL CALLBACK AddDevice(LPGUID guid, LPCWSTR description, LPCWSTR, LPVOID context)
{
    static_cast<std::vector<DirectSoundDevice>*>(context)->push_back(
        {description, guid != nullptr, guid ? *guid : GUID_NULL});
    return TRUE;
}

}  // namespace

std::vector<DirectSoundDevice> DirectSoundDevices(HRESULT* result)
{
    std::vector<DirectSoundDevice> devices;
    const HRESULT enumerated = DirectSoundEnumerateW(AddDevice, &devices);
    if (result)
        *result = enumerated;
    return devices;
}

std::vector<std::wstring> DirectSoundDescriptions()
{
    std::vector<std::wstring> descriptions;
    for (const DirectSoundDevice& device : DirectSoundDevices())
        descriptions.push_back(device.description);
    return descriptions;
}

}  // namespace test
