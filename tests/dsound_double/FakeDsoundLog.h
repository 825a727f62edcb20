#pragma once
// For the stand-in dsound.dll: hears of every recorded call as it is made,
// so that a program's calls can be followed from outside its process.

#include <string>

namespace fake_ds {

// call as in Calls(); failed when the call was made to fail.
using CallObserver = void (*)(const std::string& call, bool failed);
// One observer at a time; none (the default) turns it off.
void ObserveCalls(CallObserver observer);

}  // namespace fake_ds
