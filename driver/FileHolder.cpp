// A second program that keeps a file open for writing, as a recorder still
// running or an editor would, until it is ended. Arguments: the file, then
// "shared" (reads and writes shared) or "exclusive" (nothing shared), then
// the name of an event it sets once the file is open.

#include "ScopedWin.h"

#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4)
        return 2;
    const bool shared = std::wcscmp(argv[2], L"shared") == 0;
    const UniqueHandle file(CreateFileW(argv[1], GENERIC_WRITE, shared ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    const UniqueHandle open(OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[3]));
    if (!file.Valid() || !open.Valid())
        return 1;
    SetEvent(open.Get());
    Sleep(INFINITE);
    return 0;
}
