#pragma once
// The user's hands: real mouse and keyboard input through SendInput, so that
// the program sees the same messages as from a person at the screen.

#include "Outcome.h"

#include <windows.h>

namespace driver {

Outcome MoveMouseTo(POINT screen);
// A mouse event for SendInput that moves to the point and carries the
// button flags (none for a plain move) in the same event.
INPUT MouseInputAt(POINT screen, DWORD buttonFlags);
// Whether the push button shows itself pressed; false when it does not answer.
bool Pushed(HWND button, bool& pushed);
// A mouse event at the point that carries the button flags: a press or
// release that lands there even if Wine has moved the cursor meanwhile.
Outcome MouseAt(POINT screen, DWORD buttonFlags);
// Moves there, presses and releases, then waits until the program under the
// point has handled the click.
Outcome ClickAt(POINT screen, HWND target);
// Two clicks there within the double-click time.
Outcome DoubleClickAt(POINT screen, HWND target);
// Clicks a push button in its centre and returns once its BN_CLICKED
// handler has run (or has entered a modal loop of its own).
Outcome ClickButton(HWND button);

// Notches of the mouse wheel there, away from the user when positive.
Outcome TurnWheel(POINT screen, int notches, HWND target);

Outcome PressKey(WORD virtualKey);
// Makes the window the one that receives the keyboard.
Outcome BringToFront(HWND window);

}  // namespace driver
