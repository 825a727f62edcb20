#pragma once
// Scratch folders of the tests.

#include <string>
#include <vector>

namespace test {

// Deletes the folder (a path ending in a backslash) with all it holds.
void RemoveFolder(const std::wstring& folder);

// The names of what the folder (a path ending in a backslash) holds, apart
// from . and ..; none when it does not exist.
std::vector<std::wstring> NamesIn(const std::wstring& folder);

}  // namespace test
