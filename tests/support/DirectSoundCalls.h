#pragma once
// The DirectSound calls the core makes, as the DirectSound double and the
// stand-in dsound.dll log them: what the unit tests and the fault suite
// expect, written once.

#include <cstdint>
#include <string>
#include <vector>

namespace test {

using Calls = std::vector<std::string>;

// Opening the default device in the playback format, before a file is read.
Calls OpenDeviceCalls();
// Making the buffer for dataBytes sample bytes and filling it.
std::string CreateBufferCall(std::uint32_t dataBytes);
extern const char kQueryBuffer8[];
std::string LockCall(std::uint32_t dataBytes);
std::string UnlockCall(std::uint32_t dataBytes);
Calls LoadCalls(std::uint32_t dataBytes);

// What the transport operations ask of the buffer.
extern const Calls kPlayFromStartCalls;
extern const Calls kResumeCalls;
extern const char kStopCall[];

}  // namespace test
