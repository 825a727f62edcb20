#pragma once
// While one lives, every ReadFile that this program's own code makes is
// recorded: the number of bytes it asked for. The program's import of
// ReadFile is pointed at a recorder and back again.

#include <windows.h>

#include <vector>

class ReadFileCalls {
public:
    ReadFileCalls();
    ~ReadFileCalls();
    ReadFileCalls(const ReadFileCalls&) = delete;
    ReadFileCalls& operator=(const ReadFileCalls&) = delete;

    // False when the import could not be found or rewritten.
    bool Watching() const { return slot_ != nullptr; }
    const std::vector<DWORD>& Asked() const;

private:
    void** slot_ = nullptr;
};
