#pragma once
// A drop-down list in another process: its items, and a pick with the mouse.

#include "Outcome.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace driver {

// Whether the list is dropped down; false when the combo box does not answer.
bool Dropped(HWND combo, bool& dropped);
// The list of a dropped combo box, a window of its own, not always a child.
HWND DroppedList(HWND combo);

// Clicks with click() until the list is dropped down (a click can be lost
// to the list before it, still closing), polling every pollMs; list is then
// the dropped list's window.
Outcome DropDown(HWND combo, const std::function<Outcome()>& click, DWORD pollMs, HWND& list);
Outcome ReadItems(HWND combo, std::vector<std::wstring>& items);
Outcome ReadSelection(HWND combo, int& index);
// Drops the list down with a click on the box and finds its window.
Outcome DropDown(HWND combo, HWND& list);
// A click on the owner's window to the right of the box, on neither the
// dropped list nor a control, and the list must close.
Outcome ClickBeside(HWND owner, HWND combo);
// Drops the list down with a click and clicks the item, so that the owner
// gets CBN_SELCHANGE as from a user (CB_SETCURSEL would send nothing).
Outcome PickItem(HWND combo, int index);
// PickItem, then the list must show that item, and its owner must answer.
Outcome ChooseItem(HWND owner, HWND combo, int index);

}  // namespace driver
