#pragma once
// Anything that can answer messages through a message map: windows, and the
// application object, which receives the commands no window handled.

#include <windows.h>

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // One function per class, written as a table with the message-map macros.
    // Returns false to leave the message to the system's default handling.
    virtual bool ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
};
