#pragma once
// A picture of a window as it is on the screen, saved as PNG.

#include "Outcome.h"

#include <windows.h>

#include <string>

namespace demo {

driver::Outcome ZapiszZrzut(HWND okno, const std::wstring& sciezka);

}  // namespace demo
