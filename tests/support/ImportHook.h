#pragma once
// While one lives, this program's own import of a kernel32 function points
// at a replacement; the import is put back when it goes. What the loader,
// linked into the test program, asks of the system passes through it.

#include <vector>

class ImportHook {
public:
    ImportHook(const char* function, void* replacement);
    ~ImportHook();
    ImportHook(const ImportHook&) = delete;
    ImportHook& operator=(const ImportHook&) = delete;

    // False when the import could not be found or rewritten.
    bool Hooked() const { return slot_ != nullptr; }

    // kernel32's own function, which the replacement passes the call on to.
    static void* Original(const char* function);

private:
    void** slot_ = nullptr;
    void* original_ = nullptr;
};

// While one lives, the calls of one import are recorded, each as a Call, in
// the log that its replacement writes to; the log starts empty.
template <typename Call>
class RecordedCalls {
public:
    RecordedCalls(const char* function, void* replacement, std::vector<Call>& log)
        : hook_(function, replacement), log_(log)
    {
        log_.clear();
    }

    // False when the import could not be found or rewritten.
    bool Watching() const { return hook_.Hooked(); }
    const std::vector<Call>& Made() const { return log_; }

private:
    ImportHook hook_;
    std::vector<Call>& log_;
};
