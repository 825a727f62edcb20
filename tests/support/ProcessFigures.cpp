#include "ProcessFigures.h"

#include "ScopedWin.h"

#include <psapi.h>
#include <winternl.h>

#include <string>
#include <vector>

namespace soak {

namespace {

// SystemHandleInformation (16) as ntdll fills it: a count, then one entry
// per open handle in the system.
constexpr SYSTEM_INFORMATION_CLASS kSystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);
constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004);

struct HandleEntry {
    ULONG ownerProcessId;
    UCHAR objectType;
    UCHAR flags;
    USHORT value;
    PVOID object;
    ACCESS_MASK access;
};

struct HandleTable {
    ULONG count;
    HandleEntry entries[1];
};

using QuerySystemInformation = NTSTATUS(WINAPI*)(SYSTEM_INFORMATION_CLASS, PVOID, ULONG, PULONG);

using QueryObject = NTSTATUS(WINAPI*)(HANDLE, OBJECT_INFORMATION_CLASS, PVOID, ULONG, PULONG);
constexpr OBJECT_INFORMATION_CLASS kObjectNameInformation = static_cast<OBJECT_INFORMATION_CLASS>(1);
constexpr OBJECT_INFORMATION_CLASS kObjectTypeInformation = static_cast<OBJECT_INFORMATION_CLASS>(2);

template <class Function>
Function Ntdll(const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), name)));
}

// The entries of the system's handle table that belong to the process.
bool HandlesOf(DWORD processId, std::vector<HandleEntry>& handles)
{
    const auto query = Ntdll<QuerySystemInformation>("NtQuerySystemInformation");
    if (!query)
        return false;
    std::vector<unsigned char> buffer(64 * 1024);
    NTSTATUS status;
    while ((status = query(kSystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), nullptr)) ==
           kInfoLengthMismatch)
        buffer.resize(buffer.size() * 2);
    if (status < 0)
        return false;
    const auto* table = reinterpret_cast<const HandleTable*>(buffer.data());
    handles.clear();
    for (ULONG i = 0; i < table->count; ++i)
        if (table->entries[i].ownerProcessId == processId)
            handles.push_back(table->entries[i]);
    return true;
}

bool CountInHandleTable(DWORD processId, DWORD& count)
{
    std::vector<HandleEntry> handles;
    if (!HandlesOf(processId, handles))
        return false;
    count = static_cast<DWORD>(handles.size());
    return true;
}

// The UNICODE_STRING at the start of what NtQueryObject returns.
std::wstring ObjectText(QueryObject query, HANDLE object, OBJECT_INFORMATION_CLASS what)
{
    std::vector<unsigned char> buffer(4096);
    if (query(object, what, buffer.data(), static_cast<ULONG>(buffer.size()), nullptr) < 0)
        return L"?";
    const auto* text = reinterpret_cast<const UNICODE_STRING*>(buffer.data());
    return text->Buffer ? std::wstring(text->Buffer, text->Length / sizeof(wchar_t)) : L"";
}

}  // namespace

driver::Outcome Measure(DWORD processId, ProcessFigures& figures)
{
    const UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
    if (!process.Valid())
        return driver::Outcome::Failed("OpenProcess failed with error " + std::to_string(GetLastError()));
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    if (!GetProcessMemoryInfo(process.Get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory))
        return driver::Outcome::Failed("GetProcessMemoryInfo failed with error " + std::to_string(GetLastError()));
    figures.privateBytes = memory.PrivateUsage;
    figures.memoryField = "PrivateUsage";
    if (figures.privateBytes == 0) {
        figures.privateBytes = memory.PagefileUsage;
        figures.memoryField = "PagefileUsage";
    }
    if (!GetProcessHandleCount(process.Get(), &figures.handles))
        return driver::Outcome::Failed("GetProcessHandleCount failed with error " + std::to_string(GetLastError()));
    figures.handleSource = "GetProcessHandleCount";
    if (figures.handles == 0) {
        // A running program holds at least its own thread and window station.
        if (!CountInHandleTable(processId, figures.handles))
            return driver::Outcome::Failed("neither GetProcessHandleCount nor the system's handle table counts handles");
        figures.handleSource = "the system's handle table";
    }
    return driver::Outcome::Ok();
}

std::map<std::wstring, int> HandleKinds(DWORD processId)
{
    std::map<std::wstring, int> kinds;
    std::vector<HandleEntry> handles;
    const auto query = Ntdll<QueryObject>("NtQueryObject");
    const UniqueHandle owner(OpenProcess(PROCESS_DUP_HANDLE, FALSE, processId));
    if (!query || !owner.Valid() || !HandlesOf(processId, handles))
        return kinds;
    for (const HandleEntry& entry : handles) {
        HANDLE duplicate = nullptr;
        if (!DuplicateHandle(owner.Get(), reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(entry.value)),
                             GetCurrentProcess(), &duplicate, 0, FALSE, DUPLICATE_SAME_ACCESS)) {
            ++kinds[L"(not duplicable)"];
            continue;
        }
        const UniqueHandle copy(duplicate);
        std::wstring kind = ObjectText(query, copy.Get(), kObjectTypeInformation);
        const std::wstring name = ObjectText(query, copy.Get(), kObjectNameInformation);
        if (!name.empty())
            kind += L" " + name;
        ++kinds[kind];
    }
    return kinds;
}

}  // namespace soak
