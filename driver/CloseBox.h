#pragma once
// The close box in a window's caption, clicked with the mouse.

#include "Outcome.h"

#include <windows.h>

namespace driver {

// Finds the close box by asking the window what lies under each point of
// its caption, then clicks its centre.
Outcome ClickCloseBox(HWND window);

}  // namespace driver
