// The floor of a load as a user sees it: a fresh process that does only the
// DirectSound work of a load, on the default device. It first lists the
// devices, as both players do before their window shows, then times opening
// the device, making one secondary buffer of the file's data size and
// reading the data into it with one ReadFile.
//
//   LoadFloor.exe FILE   exit code: the timed microseconds, or 0 on failure

#include "Measure.h"
#include "ScopedWin.h"

#include <windows.h>
#include <dsound.h>
#include <wrl/client.h>

using Microsoft::WRL::ComPtr;

namespace {

constexpr DWORD kHeaderBytes = 44;

BOOL CALLBACK CountDevice(LPGUID, LPCWSTR, LPCWSTR, LPVOID context)
{
    ++*static_cast<int*>(context);
    return TRUE;
}

bool ReadExactly(HANDLE file, void* to, DWORD count)
{
    DWORD read = 0;
    return ReadFile(file, to, count, &read, nullptr) && read == count;
}

bool Load(const wchar_t* path, HWND window)
{
    ComPtr<IDirectSound8> device;
    if (FAILED(DirectSoundCreate8(nullptr, device.GetAddressOf(), nullptr)) ||
        FAILED(device->SetCooperativeLevel(window, DSSCL_PRIORITY)))
        return false;

    const UniqueHandle file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER size{};
    unsigned char header[kHeaderBytes];
    if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart <= kHeaderBytes ||
        !ReadExactly(file.Get(), header, kHeaderBytes))
        return false;
    const DWORD dataBytes = static_cast<DWORD>(size.QuadPart - kHeaderBytes);

    WAVEFORMATEX format{WAVE_FORMAT_PCM, 2, 44100, 44100 * 4, 4, 16, 0};
    DSBUFFERDESC description{};
    description.dwSize = sizeof description;
    description.dwFlags = DSBCAPS_GLOBALFOCUS | DSBCAPS_CTRLVOLUME;
    description.dwBufferBytes = dataBytes;
    description.lpwfxFormat = &format;
    ComPtr<IDirectSoundBuffer> buffer;
    if (FAILED(device->CreateSoundBuffer(&description, buffer.GetAddressOf(), nullptr)))
        return false;
    void* part = nullptr;
    DWORD partBytes = 0;
    if (FAILED(buffer->Lock(0, dataBytes, &part, &partBytes, nullptr, nullptr, 0)))
        return false;
    const bool read = partBytes == dataBytes && ReadExactly(file.Get(), part, dataBytes);
    return SUCCEEDED(buffer->Unlock(part, partBytes, nullptr, 0)) && read;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 2)
        return 0;
    int devices = 0;
    DirectSoundEnumerateW(CountDevice, &devices);
    // What SetCooperativeLevel is given; never shown.
    HWND window = CreateWindowW(L"STATIC", L"LoadFloor", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);

    const Stopwatch clock;
    const bool loaded = window && Load(argv[1], window);
    const double microseconds = clock.Seconds() * 1e6;
    LocalFree(argv);
    return loaded ? static_cast<int>(microseconds < 1 ? 1 : microseconds) : 0;
}
