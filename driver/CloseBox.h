#pragma once
// The close and minimize boxes in a window's caption, clicked with the mouse.

#include "Outcome.h"

#include <windows.h>

namespace driver {

// Each finds its box where the window says it is and clicks its centre.
Outcome ClickCloseBox(HWND window);
Outcome ClickMinimizeBox(HWND window);

}  // namespace driver
