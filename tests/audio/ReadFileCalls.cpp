#include "ReadFileCalls.h"

#include <cstring>

namespace {

using ReadFileFunction = decltype(&ReadFile);

ReadFileFunction original = nullptr;
std::vector<DWORD> asked;

BOOL WINAPI Recorded(HANDLE file, LPVOID buffer, DWORD bytes, LPDWORD read, LPOVERLAPPED overlapped)
{
    asked.push_back(bytes);
    return original(file, buffer, bytes, read, overlapped);
}

// The program's import address table entry that holds ReadFile.
void** ImportSlot(void* function)
{
    auto* base = reinterpret_cast<unsigned char*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0)
        return nullptr;
    for (auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); dll->Name; ++dll)
        for (auto* slot = reinterpret_cast<void**>(base + dll->FirstThunk); *slot; ++slot)
            if (*slot == function)
                return slot;
    return nullptr;
}

void Write(void** slot, void* value)
{
    DWORD protection = 0;
    if (VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection)) {
        std::memcpy(slot, &value, sizeof value);
        VirtualProtect(slot, sizeof *slot, protection, &protection);
    }
}

}  // namespace

ReadFileCalls::ReadFileCalls()
{
    asked.clear();
    original = reinterpret_cast<ReadFileFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "ReadFile")));
    slot_ = ImportSlot(reinterpret_cast<void*>(original));
    if (slot_)
        Write(slot_, reinterpret_cast<void*>(&Recorded));
}

ReadFileCalls::~ReadFileCalls()
{
    if (slot_)
        Write(slot_, reinterpret_cast<void*>(original));
}

const std::vector<DWORD>& ReadFileCalls::Asked() const
{
    return asked;
}
