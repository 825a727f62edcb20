#pragma once
// A resource of an executable, read from its file as the system reads it,
// without running the program.

#include <windows.h>

#include <string>
#include <vector>

// Empty when the file or the resource is missing.
std::vector<unsigned char> ProgramResource(const std::wstring& exe, const wchar_t* type, const wchar_t* name);
