/*
 * Takes a snapshot of one path and tells two snapshots apart. LookAt fills the fields from the
 * directory entry first and tries the contents last, so a file that refuses to open still has its
 * size and time. Changes compares the entry fields before the bytes and words the first difference
 * it finds.
 */
#include "FileOnDisk.h"

#include "ScopedWin.h"

#include <string>

namespace test {

namespace {

ULONGLONG Ticks(const FILETIME& time)
{
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

std::string Describe(const OnDisk& look)
{
    if (!look.exists)
        return "nothing";
    if (look.folder)
        return "a folder";
    return "a file of " + std::to_string(look.size) + " bytes written at " + std::to_string(look.written);
}

}  // namespace

OnDisk LookAt(const std::wstring& path)
{
    OnDisk look;
    // The folder's entry, not the file: no open that another holder's
    // sharing could refuse, and none that could change the file.
    WIN32_FIND_DATAW found;
    const UniqueFind search(FindFirstFileW(path.c_str(), &found));
    if (!search.Valid())
        return look;
    look.exists = true;
    look.folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    look.size = (static_cast<ULONGLONG>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
    look.written = Ticks(found.ftLastWriteTime);
    // A folder has no bytes to read, so its snapshot ends here with readable still false.
    if (look.folder)
        return look;
    const UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid())
        return look;
    look.bytes.resize(static_cast<size_t>(look.size));
    DWORD read = 0;
    // A short read counts as unreadable, and the partial bytes are dropped so that they are never
    // compared as the contents.
    look.readable = ReadFile(file.Get(), look.bytes.data(), static_cast<DWORD>(look.bytes.size()), &read, nullptr) &&
                    read == look.bytes.size();
    if (!look.readable)
        look.bytes.clear();
    return look;
}

std::string Changes(const OnDisk& before, const OnDisk& after)
{
    if (before.exists != after.exists || before.folder != after.folder || before.size != after.size ||
        before.written != after.written)
        return "there was " + Describe(before) + ", now " + Describe(after);
    // Bytes count only when both looks could read them: a file locked during one look is judged by
    // its entry alone.
    if (before.readable && after.readable && before.bytes != after.bytes)
        return "the file's bytes changed, its size and time did not";
    return "";
}

}  // namespace test
