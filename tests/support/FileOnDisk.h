#pragma once
// What the disk shows of one path: whether anything is there, a file or a
// folder, its size, its last write and, when it can be read, its bytes.
// Taken before and after a step that must leave the path as it was.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace test {

struct OnDisk {
    bool exists = false;
    bool folder = false;
    ULONGLONG size = 0;
    ULONGLONG written = 0;  // the last write, in 100 ns ticks
    // A file locked by another process cannot be read, only looked at.
    bool readable = false;
    std::vector<std::uint8_t> bytes;
};

// Looks without taking anything from whoever else holds the path open.
OnDisk LookAt(const std::wstring& path);

// What differs between two looks at one path; empty when nothing does.
std::string Changes(const OnDisk& before, const OnDisk& after);

}  // namespace test
