#pragma once
// One row of the malformed-file table put on disk, and taken away again.

#include "MalformedTable.h"
#include "ScopedWin.h"

#include <windows.h>

#include <string>

namespace malformed {

class RowOnDisk {
public:
    // folder ends in a backslash. A Locked row stays locked, by a handle
    // that shares nothing, for as long as this object lives.
    RowOnDisk(const Row& row, const std::wstring& folder, const Bytes& samples);
    ~RowOnDisk();
    RowOnDisk(const RowOnDisk&) = delete;
    RowOnDisk& operator=(const RowOnDisk&) = delete;

    bool Ready() const { return ready_; }
    const std::wstring& Path() const { return path_; }
    const Bytes& Contents() const { return bytes_; }

private:
    Kind kind_;
    std::wstring path_;
    Bytes bytes_;
    UniqueHandle lock_;
    bool ready_ = false;
};

std::wstring Wide(const char* ascii);

}  // namespace malformed
