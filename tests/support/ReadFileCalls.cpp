#include "ReadFileCalls.h"

namespace {

using ReadFileFunction = decltype(&ReadFile);

std::vector<DWORD> asked;

BOOL WINAPI Recorded(HANDLE file, LPVOID buffer, DWORD bytes, LPDWORD read, LPOVERLAPPED overlapped)
{
    asked.push_back(bytes);
    static const auto original = reinterpret_cast<ReadFileFunction>(ImportHook::Original("ReadFile"));
    return original(file, buffer, bytes, read, overlapped);
}

}  // namespace

ReadFileCalls::ReadFileCalls() : RecordedCalls("ReadFile", reinterpret_cast<void*>(&Recorded), asked) {}
