/*
 * Walks a folder with the Win32 find functions, either to delete it depth first or to list its
 * names. Paths are joined without adding a separator, which is why the folder must end in a
 * backslash.
 */
#include "Folder.h"

#include "ScopedWin.h"

#include <windows.h>

namespace test {

void RemoveFolder(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    const UniqueFind search(FindFirstFileW((folder + L"*").c_str(), &found));
    if (search.Valid()) {
        do {
            const std::wstring name = found.cFileName;
            // These two entries are the folder itself and its parent; recursing into them would
            // never end or would delete outside the folder.
            if (name == L"." || name == L"..")
                continue;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveFolder(folder + name + L"\\");
            else
                DeleteFileW((folder + name).c_str());
        } while (FindNextFileW(search.Get(), &found));
    }
    // Windows removes only an empty directory, so this comes after the loop.
    RemoveDirectoryW(folder.c_str());
}

std::vector<std::wstring> NamesIn(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const UniqueFind search(FindFirstFileW((folder + L"*").c_str(), &found));
    if (search.Valid()) {
        do {
            const std::wstring name = found.cFileName;
            if (name != L"." && name != L"..")
                names.push_back(name);
        } while (FindNextFileW(search.Get(), &found));
    }
    return names;
}

}  // namespace test
