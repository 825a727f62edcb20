#pragma once
// A drop-down list in another process: its items, and a pick with the mouse.

#include "Outcome.h"
#include "Wait.h"

#include <windows.h>

#include <string>
#include <vector>

namespace driver {

// Whether the list is dropped down; false when the combo box does not answer.
bool Dropped(HWND combo, bool& dropped);
// The list of a dropped combo box, a window of its own, not always a child.
HWND DroppedList(HWND combo);

Outcome ReadItems(HWND combo, std::vector<std::wstring>& items);
Outcome ReadSelection(HWND combo, int& index);

// Drops the list down with a click on the box and finds its window. A click
// can be lost to the list before it, still closing: it is made again.
Outcome DropDown(HWND combo, HWND& list, DWORD pollMs = kPollMs);
// Waits until the list is closed; `after` names what should have closed it.
Outcome WaitUntilClosed(HWND combo, const std::string& after, DWORD pollMs = kPollMs);
// Waits until the box, open or closed, shows the item: arrow keys move it
// once the program has taken them.
Outcome WaitUntilShown(HWND combo, int index, DWORD pollMs = kPollMs);
// A click on the owner's window to the right of the box, on neither the
// dropped list nor a control, and the list must close.
Outcome ClickBeside(HWND owner, HWND combo, DWORD pollMs = kPollMs);
// Drops the list down with a click and clicks the item, so that the owner
// gets CBN_SELCHANGE as from a user (CB_SETCURSEL would send nothing).
// Returns once the list has closed; which item it shows is the caller's to read.
Outcome PickItem(HWND combo, int index, DWORD pollMs = kPollMs);

}  // namespace driver
