#pragma once
// What the X server holds for a window that Wine shows there. Some of what a
// window shows the user, its icon above all, is read by no Windows call of
// another process under Wine (WM_GETICON and GetClassLongPtr give nothing
// across processes), but it is on the window's X window for any X client
// to read: the taskbar and the Alt+Tab switcher take it from there.

#include "Outcome.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace driver {

// A property of 32-bit numbers (_NET_WM_ICON, say) of the X window of a
// top-level window of any process, this one's too, read by xprop on the
// Linux side. A property the window does not have is a failure.
Outcome ReadXCardinals(HWND window, const std::string& property, std::vector<std::uint32_t>& values);

}  // namespace driver
