#include "ImportHook.h"

#include <windows.h>

#include <cstring>

namespace {

// The program's import address table entry that holds the function.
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

bool Write(void** slot, void* value)
{
    DWORD protection = 0;
    if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection))
        return false;
    std::memcpy(slot, &value, sizeof value);
    VirtualProtect(slot, sizeof *slot, protection, &protection);
    return true;
}

}  // namespace

void* ImportHook::Original(const char* function)
{
    return reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), function));
}

ImportHook::ImportHook(const char* function, void* replacement) : original_(Original(function))
{
    void** slot = original_ ? ImportSlot(original_) : nullptr;
    if (slot && Write(slot, replacement))
        slot_ = slot;
}

ImportHook::~ImportHook()
{
    if (slot_)
        Write(slot_, original_);
}
