#pragma once
// Real mouse clicks and file-dialog steps, as quick as a user's can be:
// each step waits only until the program has answered, polling every
// millisecond, never for a fixed time. A thousand loads and ten thousand
// presses make the driver's 10-50 ms waits the bulk of a run.

#include "FileDialog.h"
#include "Outcome.h"

#include <windows.h>

#include <string>

namespace soak {

// Clicks a push button in its centre and returns once its click handler has
// run (or has entered a modal loop of its own).
driver::Outcome Click(HWND button);
// Drops the list down with a click; list is the dropped list.
driver::Outcome DropDown(HWND combo, HWND& list);
// Clicks the item in the list that DropDown dropped.
driver::Outcome PickDropped(HWND combo, HWND list, int index);

driver::Outcome WaitForFileDialog(DWORD processId, HWND mainWindow, DWORD timeoutMs, driver::FileDialog& dialog);
// Clicks OK and waits until the dialog is gone.
driver::Outcome Confirm(const driver::FileDialog& dialog);

}  // namespace soak
