#pragma once
// Kestrum's form file as a program carries it, read back from the
// executable, and the numbers it gives the form and its parts.

#include "OpisFormularza.h"

#include <string>

// The form description of the program's TFORM1 resource; empty when the file
// or the resource is missing.
OpisObiektu FormOf(const std::wstring& exe);

// A number property of the form or of one of its parts, or `otherwise`.
int NumberOf(const OpisObiektu& object, const wchar_t* name, int otherwise = 0);

// A text property of the form or of one of its parts, or `otherwise`.
std::wstring TextOf(const OpisObiektu& object, const wchar_t* name, const std::wstring& otherwise = L"");

// The part of that name, or none.
const OpisObiektu* PartOf(const OpisObiektu& form, const std::wstring& name);
