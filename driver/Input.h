#pragma once
// The user's hands: real mouse and keyboard input through SendInput, so that
// the program sees the same messages as from a person at the screen.
//
// Input is queued: a step returns once the input is sent (and, where the
// step can see it, handled), and a question sent to the program afterwards
// may still be answered before the input arrives. Callers wait for what
// the input does (the list closed, the focus moved), never a fixed time.

#include "Outcome.h"
#include "Wait.h"

#include <windows.h>

#include <string>

namespace driver {

Outcome MoveMouseTo(POINT screen, DWORD pollMs = kPollMs);
// A mouse event for SendInput that moves to the point and carries the
// button flags (none for a plain move) in the same event.
INPUT MouseInputAt(POINT screen, DWORD buttonFlags);
// Whether the push button shows itself pressed; false when it does not answer.
bool Pushed(HWND button, bool& pushed);
// A mouse event at the point that carries the button flags: a press or
// release that lands there even if Wine has moved the cursor meanwhile.
Outcome MouseAt(POINT screen, DWORD buttonFlags);
// Moves there, presses and releases; the program under the point must
// still answer. The caller waits for what the click does.
Outcome ClickAt(POINT screen, HWND target, DWORD pollMs = kPollMs);
// Two clicks there within the double-click time.
Outcome DoubleClickAt(POINT screen, HWND target, DWORD pollMs = kPollMs);
// Clicks a push button in its centre and returns once its BN_CLICKED
// handler has run (or has entered a modal loop of its own).
Outcome ClickButton(HWND button, DWORD pollMs = kPollMs);
// Returns once the thread of the button has handled all input sent before:
// a thread takes its input in order, so a press sent now that shows the
// button pushed comes after the rest. The press is let go beside the
// button, which then stays unclicked. For a check that something did not
// happen.
Outcome InputHandled(HWND button, DWORD pollMs = kPollMs);

// Notches of the mouse wheel there, away from the user when positive; the
// caller waits for the scroll.
Outcome TurnWheel(POINT screen, int notches, DWORD pollMs = kPollMs);

Outcome PressKey(WORD virtualKey);
// Types the text into whatever has the keyboard focus, one character at a
// time as the keyboard delivers it (each a press and a release that carry
// the character); the caller waits for the text to show.
Outcome TypeText(const std::wstring& text);
// Makes the window the one that receives the keyboard.
Outcome BringToFront(HWND window);

}  // namespace driver
