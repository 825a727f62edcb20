#pragma once
// What a running program holds: its private memory and its open handles,
// read from outside the way a task manager reads them.

#include "Outcome.h"

#include <windows.h>

#include <cstddef>
#include <map>
#include <string>

namespace soak {

struct ProcessFigures {
    // PROCESS_MEMORY_COUNTERS_EX::PrivateUsage. Wine leaves that field 0 and
    // reports the same charge (the process's anonymous memory) as
    // PagefileUsage, which Windows keeps equal to it.
    std::size_t privateBytes = 0;
    const char* memoryField = "PrivateUsage";
    // GetProcessHandleCount. Wine answers it with 0 for every process, so
    // then the process's entries in the system's handle table are counted.
    DWORD handles = 0;
    const char* handleSource = "GetProcessHandleCount";
};

driver::Outcome Measure(DWORD processId, ProcessFigures& figures);

// The process's handles by object type and, where the object has one, by
// name ("File \\Device\\..."), from the system's handle table: what a
// growing count is made of.
std::map<std::wstring, int> HandleKinds(DWORD processId);

}  // namespace soak
