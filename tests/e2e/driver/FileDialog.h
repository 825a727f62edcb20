#pragma once
// The system's file-open dialog of another process: the classic
// Explorer-style one and the newer item dialog are both #32770 windows with
// OK as id 1 and Cancel as id 2; they differ in the file-name field.

#include "Outcome.h"

#include <windows.h>

#include <string>

namespace driver {

enum class FileDialogStyle { Classic, Item };

struct FileDialog {
    HWND window = nullptr;
    HWND fileName = nullptr;
    FileDialogStyle style = FileDialogStyle::Classic;
};

// A file dialog of the process other than its main window, if one is open now.
bool FindFileDialog(DWORD processId, HWND mainWindow, FileDialog& dialog);
// OK is id 1, Cancel id 2; the item dialog keeps them deeper than its children.
HWND DialogButton(const FileDialog& dialog, int id);
// Waits for a file dialog of the process other than its main window.
Outcome WaitForFileDialog(DWORD processId, HWND mainWindow, DWORD timeoutMs, FileDialog& dialog);
// Puts the full path into the file-name field and reads it back.
Outcome EnterFileName(const FileDialog& dialog, const std::wstring& path);
// Clicks OK (id 1) or Cancel (id 2) and waits until the dialog is gone.
Outcome Confirm(const FileDialog& dialog);
// Confirm with another hand for the click, polling every pollMs. A dialog
// still open after OK is looked at: a message it shows ends the step, a
// file-name field that lost the name gets it back, and OK is pressed again.
Outcome Confirm(const FileDialog& dialog, Outcome (*click)(HWND button), DWORD pollMs);
Outcome Cancel(const FileDialog& dialog);

}  // namespace driver
