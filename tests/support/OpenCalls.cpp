#include "OpenCalls.h"

#include <iomanip>
#include <sstream>

namespace {

using CreateFileFunction = decltype(&CreateFileW);

std::vector<OpenCall> made;

HANDLE WINAPI Recorded(LPCWSTR path, DWORD access, DWORD sharing, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                       DWORD flags, HANDLE model)
{
    made.push_back({path ? path : L"", access, sharing, disposition, flags});
    static const auto original = reinterpret_cast<CreateFileFunction>(ImportHook::Original("CreateFileW"));
    return original(path, access, sharing, security, disposition, flags, model);
}

std::string Hex(DWORD value)
{
    std::ostringstream text;
    text << "0x" << std::hex << std::setw(8) << std::setfill('0') << value;
    return text.str();
}

}  // namespace

OpenCalls::OpenCalls() : RecordedCalls("CreateFileW", reinterpret_cast<void*>(&Recorded), made) {}

std::string WhatItCouldChange(const OpenCall& call)
{
    // Reading the data, its attributes and its security is all a load needs.
    constexpr DWORD kReading = GENERIC_READ | FILE_GENERIC_READ;
    std::string why;
    if (call.access & ~kReading)
        why += "asks for access " + Hex(call.access & ~kReading) + " beyond reading; ";
    if (call.disposition != OPEN_EXISTING)
        why += "disposition " + std::to_string(call.disposition) + " instead of OPEN_EXISTING (3) creates or truncates; ";
    if (call.flags & FILE_FLAG_DELETE_ON_CLOSE)
        why += "FILE_FLAG_DELETE_ON_CLOSE takes the file away; ";
    return why;
}
