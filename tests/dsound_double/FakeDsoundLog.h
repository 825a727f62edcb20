#pragma once
// For the stand-in dsound.dll: hears of every recorded call as it is made,
// so that a program's calls can be followed from outside its process.

#include <string>

namespace fake_ds {

// call as in Calls(); failed when the call was made to fail.
using CallObserver = void (*)(const std::string& call, bool failed);
// One observer at a time; none (the default) turns it off.
void ObserveCalls(CallObserver observer);

// what is "device" or "buffer"; buffersLeft, for a device, how many of its
// buffers were still alive; afterApartment when it was made inside a COM
// apartment that had ended by then.
using FreeObserver = void (*)(const char* what, int buffersLeft, bool afterApartment);
void ObserveFrees(FreeObserver observer);

}  // namespace fake_ds
