#pragma once
// A function of a system DLL looked up when it is first needed. The common
// file dialog's DLL pulls in the shell's libraries, which under Wine cost
// about 40 ms of every start; bound this way they load with the first dialog.

#include <windows.h>

// The function's type comes from the system header, e.g.
//   static const auto open = BindOnFirstUse<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
// Null when the DLL or the function is missing.
template <typename Function>
Function* BindOnFirstUse(const wchar_t* dll, const char* name)
{
    const HMODULE module = LoadLibraryW(dll);
    if (!module)
        return nullptr;
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
