/*
 * Names each test folder from the process id and a running counter, so parallel runs do not meet,
 * and tests for leftover handles by opening a file unshared.
 */
#include "Fixtures.h"

#include "Folder.h"
#include "Recording.h"
#include "ScopedWin.h"

#include <windows.h>

namespace test {

TempFolder::TempFolder()
{
    static int counter = 0;
    path_ = WorkDir() + L"unit-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter) + L"\\";
    CreateDirectoryW(path_.c_str(), nullptr);
}

TempFolder::~TempFolder()
{
    RemoveFolder(path_);
}

std::wstring TempFolder::Write(const std::wstring& name, const std::vector<std::uint8_t>& bytes)
{
    const std::wstring path = path_ + name;
    WriteBytes(path, bytes);
    return path;
}

bool NobodyHoldsOpen(const std::wstring& path)
{
    // Share mode 0 conflicts with a handle still open for reading or writing; a missing file fails
    // too.
    const UniqueHandle f(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    return f.Valid();
}

}  // namespace test
