#pragma once
// A file that another process holds open for writing while it lives.

#include "Outcome.h"
#include "Process.h"

#include <string>

namespace driver {

enum class Sharing { ReadsAndWrites, Nothing };

class HeldFile {
public:
    HeldFile() = default;
    // Returns once the other process has the file open.
    Outcome Hold(const std::wstring& path, Sharing sharing);

private:
    Process holder_;  // ended with the object
};

}  // namespace driver
