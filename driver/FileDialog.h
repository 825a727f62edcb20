#pragma once
// The system's file-open dialog of another process: the classic
// Explorer-style one and the newer item dialog are both #32770 windows with
// OK as id 1 and Cancel as id 2; they differ in the file-name field.

#include "Outcome.h"
#include "Wait.h"

#include <windows.h>

#include <string>
#include <vector>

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
// The dialog's own prompt (for a typed name that does not exist, say): a
// dialog that the file dialog owns; null while there is none.
HWND PromptOf(const FileDialog& dialog);
// Clicks the prompt's OK and waits until it is gone; the file dialog stays.
Outcome DismissPrompt(HWND prompt);
// Waits for a file dialog of the process other than its main window.
Outcome WaitForFileDialog(DWORD processId, HWND mainWindow, DWORD timeoutMs, FileDialog& dialog,
                          DWORD pollMs = kPollMs);
// Puts the full path into the file-name field and reads it back.
Outcome EnterFileName(const FileDialog& dialog, const std::wstring& path);
// Clicks into the empty file-name field and types the text there as a user
// does, then waits until the field shows it.
Outcome TypeFileName(const FileDialog& dialog, const std::wstring& text, DWORD pollMs = kPollMs);
// Waits until the dialog is gone after a step that should end it; a prompt
// it put up instead is named. `after` names the step.
Outcome WaitUntilGone(const FileDialog& dialog, const std::string& after, DWORD pollMs = kPollMs);
// Clicks the button that opens the process's file dialog and waits for it.
Outcome OpenWith(HWND button, DWORD processId, HWND mainWindow, FileDialog& dialog, DWORD pollMs = kPollMs);
// A load's first steps: opens the dialog so and puts the path into it. A
// path the field does not take cancels the dialog again.
Outcome OpenAndEnter(HWND button, DWORD processId, HWND mainWindow, const std::wstring& path, FileDialog& dialog,
                     DWORD pollMs = kPollMs);
// The file-type box below the file name, as the user sees it.
struct FileTypes {
    bool visible = false;
    std::vector<std::wstring> entries;
    int shown = -1;  // the entry in the box, -1 when none
};
Outcome ReadFileTypes(const FileDialog& dialog, FileTypes& types);
// What else the dialog shows of its options.
struct FileDialogLook {
    std::wstring title;
    // The captions of the check boxes it shows (a read-only box, say).
    std::vector<std::wstring> checkBoxes;
    bool helpButton = false;
    // Its border resizes it.
    bool resizable = false;
};
Outcome ReadLook(const FileDialog& dialog, FileDialogLook& look);
// Clicks OK (id 1) and waits until the dialog is gone. A dialog still open
// after OK is looked at: a message it shows ends the step, a file-name field
// that lost the name gets it back, and OK is pressed again.
Outcome Confirm(const FileDialog& dialog, DWORD pollMs = kPollMs);
// Clicks Cancel (id 2) and waits until the dialog is gone.
Outcome Cancel(const FileDialog& dialog, DWORD pollMs = kPollMs);

}  // namespace driver
