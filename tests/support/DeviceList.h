#pragma once
// The output devices as DirectSound lists them to this process, in its
// order, which the players' lists follow.

#include <string>
#include <vector>

namespace test {

std::vector<std::wstring> DirectSoundDescriptions();

}  // namespace test
