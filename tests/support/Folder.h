#pragma once
// Scratch folders of the tests.

#include <string>

namespace test {

// Deletes the folder (a path ending in a backslash) with all it holds.
void RemoveFolder(const std::wstring& folder);

}  // namespace test
