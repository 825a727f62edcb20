#pragma once
// A DirectSound stand-in for unit tests, linked in place of dsound. It
// records every call with its arguments, keeps each buffer's memory and play
// position as DirectSound does, and fails any call the test names.

#include <windows.h>
#include <dsound.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fake_ds {

struct Device {
    std::optional<GUID> guid;
    std::wstring description;
    std::wstring module;
};

// What a test can see of one sound buffer.
struct BufferState {
    bool primary = false;
    DWORD flags = 0;
    std::vector<std::uint8_t> memory;  // empty until first locked
    DWORD size = 0;
    DWORD position = 0;
    bool playing = false;
    bool locked = false;
    LONG volume = -1;
    std::optional<WAVEFORMATEX> format;
};

// Back to a clean state: no calls, no failures, the given devices.
void Reset(std::vector<Device> devices = {});

// Forgets the calls made so far and any failures asked for; objects and
// devices stay.
void ClearCalls();

// The calls made so far, in order, e.g. "Lock(0,176400,second=none,flags=0)".
const std::vector<std::string>& Calls();

// The next call with this name fails (names as in Calls(), without arguments).
void FailNext(const std::string& name);
// The k-th call from now on (1 = the next one) fails, whatever it is.
void FailNth(int k);
// The next Lock that succeeds hands out memory that cannot be written, so
// that whatever fills the locked region fails there.
void LockNextReadOnly();
// The next Lock that succeeds hands out only its first firstBytes bytes as
// the first region. With restInSecondRegion the rest comes as a second
// region, if the caller asked for one, as a lock across the end of a
// DirectSound buffer does; without it the rest is not handed out at all.
void ShortenNextLock(DWORD firstBytes, bool restInSecondRegion);
// Enumeration reports this many devices, then fails.
void FailEnumerationAfter(size_t devices);

// Buffers created since Reset, in order of creation (primary ones included).
const std::vector<BufferState*>& Buffers();
BufferState* LastSecondaryBuffer();
// COM objects (devices and buffers) still alive.
int LiveObjects();
// Buffers still alive when their device was freed, since Reset: DirectSound
// frees a device's buffers with it, so whoever holds one then holds freed memory.
int BuffersOutlivingTheirDevice();
HWND LastCooperativeWindow();
// DirectSound plays a buffer on its own; this moves a playing buffer on by
// bytes, stopping it at its end as a non-looping buffer does.
void Advance(DWORD bytes);

std::string FormatGuid(const GUID& guid);

}  // namespace fake_ds
