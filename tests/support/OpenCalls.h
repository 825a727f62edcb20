#pragma once
// While one lives, every CreateFileW that this program's own code makes is
// recorded with what it asked for: the access, the sharing, whether to
// create or truncate, and the flags.

#include "ImportHook.h"

#include <windows.h>

#include <string>

struct OpenCall {
    std::wstring path;
    DWORD access;
    DWORD sharing;
    DWORD disposition;
    DWORD flags;
};

class OpenCalls : public RecordedCalls<OpenCall> {
public:
    OpenCalls();
};

// Why the call could change or make a file; empty when it only reads one
// that exists.
std::string WhatItCouldChange(const OpenCall& call);
