#include "DirectSoundCalls.h"

namespace test {

namespace {
const std::string kFormat = "1,2,44100,176400,4,16,0";
}  // namespace

const char kQueryBuffer8[] = "QueryInterface(IDirectSoundBuffer8)";
// A plain character array needs no run-time initialisation, so the static kHalt in
// TransportRules.cpp can be built from it whichever file initialises first.
const char kStopCall[] = "Stop()";
const Calls kPlayFromStartCalls{"SetCurrentPosition(0)", "SetVolume(0)", "Play(0,0,0)"};
const Calls kResumeCalls{"Play(0,0,0)"};

Calls OpenDeviceCalls()
{
    return {
        "DirectSoundCreate8(default)",
        "SetCooperativeLevel(2)",
        "CreateSoundBuffer(size=36,flags=0x81,bytes=0,reserved=0,format=none,alg=null,outer=none)",
        "SetFormat(" + kFormat + ")",
    };
}

std::string CreateBufferCall(std::uint32_t dataBytes)
{
    return "CreateSoundBuffer(size=36,flags=0x8080,bytes=" + std::to_string(dataBytes) + ",reserved=0,format=" +
           kFormat + ",alg=null,outer=none)";
}

std::string LockCall(std::uint32_t dataBytes)
{
    return "Lock(0," + std::to_string(dataBytes) + ",second=asked,flags=0)";
}

std::string UnlockCall(std::uint32_t dataBytes)
{
    return "Unlock(" + std::to_string(dataBytes) + ",second=none)";
}

Calls LoadCalls(std::uint32_t dataBytes)
{
    return {CreateBufferCall(dataBytes), kQueryBuffer8, LockCall(dataBytes), UnlockCall(dataBytes)};
}

}  // namespace test
