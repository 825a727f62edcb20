#pragma once
// Files for one test, in a folder of its own that goes away with it.

#include "WavFile.h"

#include <string>
#include <vector>

namespace test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Writes bytes to name inside the folder and returns its full path.
    std::wstring Write(const std::wstring& name, const std::vector<std::uint8_t>& bytes);
    std::wstring Path(const std::wstring& name) const { return path_ + name; }

private:
    std::wstring path_;
};

// True when nothing holds the file open any more.
bool NobodyHoldsOpen(const std::wstring& path);

}  // namespace test
