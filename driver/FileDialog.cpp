#include "FileDialog.h"

#include "ComboBox.h"
#include "Frame.h"
#include "Input.h"
#include "Text.h"
#include "Wait.h"
#include "Windows.h"

#include <string>

namespace driver {

namespace {

constexpr int kItemFileName = 1152;
constexpr int kClassicFileNameCombo = 1148;
// The same id in both dialogs.
constexpr int kFileTypeCombo = 1136;
constexpr int kHelpButton = 1038;
// A file dialog comes up within this of its button's click on a busy machine.
constexpr DWORD kDialogComesMs = 10000;

// Tells the two styles apart by the name field's id, and writes to `dialog` only on a match. A
// #32770 window with neither field, such as a plain message box, is turned down here.
bool FindFileNameField(HWND window, FileDialog& dialog)
{
    if (HWND edit = FindDescendantById(window, kItemFileName, L"Edit")) {
        dialog = {window, edit, FileDialogStyle::Item};
        return true;
    }
    if (HWND combo = FindDescendantById(window, kClassicFileNameCombo)) {
        // The text belongs to the edit inside the combo box; a combo box without one is addressed
        // itself.
        HWND edit = FindDescendant(combo, L"Edit");
        dialog = {window, edit ? edit : combo, FileDialogStyle::Classic};
        return true;
    }
    return false;
}

// A hidden window counts as gone, because a dialog can vanish from the screen before its handle is
// destroyed.
bool Gone(const FileDialog& dialog)
{
    return !IsWindow(dialog.window) || !IsWindowVisible(dialog.window);
}

// Fails in three ways: no such button, a click that did not go through, or a dialog still there 10
// seconds later. The Outcome differs only in its text, so Confirm looks at the dialog again
// instead of telling them apart.
Outcome Press(const FileDialog& dialog, int id, const char* name, DWORD pollMs)
{
    HWND button = DialogButton(dialog, id);
    if (!button)
        return Outcome::Failed(std::string("the file dialog has no ") + name + " button");
    if (Outcome clicked = ClickButton(button, pollMs); !clicked)
        return clicked;
    if (!WaitUntil([&] { return Gone(dialog); }, 10000, pollMs))
        return Outcome::Failed(std::string("the file dialog stayed open after ") + name);
    return Outcome::Ok();
}

// A message box or other popup the dialog has put up over itself.
HWND PopupOf(const FileDialog& dialog)
{
    // GetWindow returns the window itself when it has no enabled popup, hence the comparison with
    // dialog.window.
    HWND popup = GetWindow(dialog.window, GW_ENABLEDPOPUP);
    return popup && popup != dialog.window && IsWindowVisible(popup) ? popup : nullptr;
}

}  // namespace

bool FindFileDialog(DWORD processId, HWND mainWindow, FileDialog& dialog)
{
    for (HWND w : TopLevelWindows(processId, L"#32770"))
        if (w != mainWindow && FindFileNameField(w, dialog))
            return true;
    return false;
}

HWND DialogButton(const FileDialog& dialog, int id)
{
    // GetDlgItem sees direct children only, which is enough for a button placed right on the
    // dialog; the search through all descendants is for buttons nested deeper.
    if (HWND button = GetDlgItem(dialog.window, id))
        return button;
    return FindDescendantById(dialog.window, id, L"Button");
}

HWND PromptOf(const FileDialog& dialog)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(dialog.window, &processId);
    // The prompt has the same window class as the file dialog, so ownership is what tells it from
    // other dialogs of the process.
    for (HWND w : TopLevelWindows(processId, L"#32770"))
        if (w != dialog.window && GetWindow(w, GW_OWNER) == dialog.window)
            return w;
    return nullptr;
}

Outcome DismissPrompt(HWND prompt)
{
    if (Outcome clicked = ClickButton(GetDlgItem(prompt, IDOK)); !clicked)
        return clicked;
    if (!WaitUntil([&] { return !IsWindow(prompt) || !IsWindowVisible(prompt); }, 5000))
        return Outcome::Failed("the file dialog's prompt stayed after its OK");
    return Outcome::Ok();
}

Outcome WaitForFileDialog(DWORD processId, HWND mainWindow, DWORD timeoutMs, FileDialog& dialog, DWORD pollMs)
{
    // The poll that succeeds has also filled `dialog`; after a timeout it is left as the caller
    // passed it.
    const bool found = WaitUntil([&] { return FindFileDialog(processId, mainWindow, dialog); }, timeoutMs, pollMs);
    if (!found)
        return Outcome::Failed("no file dialog with a file-name field appeared within " + std::to_string(timeoutMs) +
                               " ms");
    return Outcome::Ok();
}

Outcome EnterFileName(const FileDialog& dialog, const std::wstring& path)
{
    LRESULT done = 0;
    // Two things can go wrong: the field does not answer, or it answers WM_SETTEXT with zero,
    // meaning that the text was not set.
    if (!Ask(dialog.fileName, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()), done) || !done)
        return Outcome::Failed("the file-name field did not take the path");
    std::wstring shown;
    if (!ReadText(dialog.fileName, shown) || shown != path)
        return Outcome::Failed("the file-name field shows '" + Utf8(shown) + "' instead of '" + Utf8(path) + "'");
    return Outcome::Ok();
}

Outcome TypeFileName(const FileDialog& dialog, const std::wstring& text, DWORD pollMs)
{
    std::wstring shown;
    if (!ReadText(dialog.fileName, shown) || !shown.empty())
        return Outcome::Failed("the file-name field is not empty: '" + Utf8(shown) + "'");
    if (Outcome clicked = ClickAt(CentreOf(dialog.fileName), dialog.fileName, pollMs); !clicked)
        return clicked;
    if (!WaitUntil([&] { return FocusOf(dialog.window) == dialog.fileName; }, 5000, pollMs))
        return Outcome::Failed("the file-name field did not take the focus from a click");
    if (Outcome typed = TypeText(text); !typed)
        return typed;
    if (!WaitUntil([&] { return ReadText(dialog.fileName, shown) && shown == text; }, 5000, pollMs))
        return Outcome::Failed("the file-name field shows '" + Utf8(shown) + "' after '" + Utf8(text) +
                               "' was typed");
    return Outcome::Ok();
}

Outcome WaitUntilGone(const FileDialog& dialog, const std::string& after, DWORD pollMs)
{
    HWND prompt = nullptr;
    WaitUntil([&] { return Gone(dialog) || (prompt = PromptOf(dialog)) != nullptr; }, 10000, pollMs);
    if (Gone(dialog))
        return Outcome::Ok();
    if (prompt)
        return Outcome::Failed("the file dialog prompted '" + Utf8(CaptionOf(prompt)) + "' after " + after);
    return Outcome::Failed("the file dialog stayed open after " + after);
}

Outcome OpenWith(HWND button, DWORD processId, HWND mainWindow, FileDialog& dialog, DWORD pollMs)
{
    if (Outcome clicked = ClickButton(button, pollMs); !clicked)
        return clicked;
    return WaitForFileDialog(processId, mainWindow, kDialogComesMs, dialog, pollMs);
}

Outcome OpenAndEnter(HWND button, DWORD processId, HWND mainWindow, const std::wstring& path, FileDialog& dialog,
                     DWORD pollMs)
{
    if (Outcome opened = OpenWith(button, processId, mainWindow, dialog, pollMs); !opened)
        return opened;
    if (Outcome typed = EnterFileName(dialog, path); !typed) {
        // The result of Cancel is dropped on purpose: the caller should learn why the path was not
        // taken, not how the clean-up went.
        Cancel(dialog, pollMs);
        return typed;
    }
    return Outcome::Ok();
}

Outcome ReadFileTypes(const FileDialog& dialog, FileTypes& types)
{
    HWND combo = FindDescendantById(dialog.window, kFileTypeCombo, L"ComboBox");
    if (!combo)
        return Outcome::Failed("the file dialog has no file-type box");
    // Visibility is recorded before the entries are read, so a hidden box still has its entries
    // and selection reported.
    types.visible = IsWindowVisible(combo) != FALSE;
    if (Outcome read = ReadItems(combo, types.entries); !read)
        return read;
    return ReadSelection(combo, types.shown);
}

Outcome ReadLook(const FileDialog& dialog, FileDialogLook& look)
{
    look.title = CaptionOf(dialog.window);
    look.checkBoxes.clear();
    for (HWND w : Descendants(dialog.window)) {
        if (ClassOf(w) != L"Button" || !IsWindowVisible(w))
            continue;
        const LONG type = GetWindowLongW(w, GWL_STYLE) & BS_TYPEMASK;
        if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE)
            look.checkBoxes.push_back(CaptionOf(w));
    }
    HWND help = FindDescendantById(dialog.window, kHelpButton, L"Button");
    look.helpButton = help && IsWindowVisible(help);
    Frame frame;
    if (Outcome read = ReadFrame(dialog.window, frame); !read)
        return read;
    look.resizable = frame.sizingStyle && frame.sizingEdges;
    return Outcome::Ok();
}

Outcome Confirm(const FileDialog& dialog, DWORD pollMs)
{
    constexpr int kPresses = 3;
    std::wstring entered;
    // Remembers the name before the first press, as the dialog may clear the field later. This is
    // what gets put back.
    ReadText(dialog.fileName, entered);
    for (int presses = 1;; ++presses) {
        const Outcome pressed = Press(dialog, IDOK, "OK", pollMs);
        // The dialog can close just after Press has given up waiting, so a failed press with the
        // dialog gone is still a success.
        if (pressed || Gone(dialog))
            return Outcome::Ok();
        if (HWND popup = PopupOf(dialog)) {
            std::wstring text;
            if (HWND message = FindDescendantById(popup, 0xFFFF, L"Static"))
                ReadText(message, text);
            // A message is the dialog's answer to the name, so pressing again would not help.
            // Without a matching Static the text stays empty and the caption alone describes the
            // popup.
            return Outcome::Failed("the file dialog stayed open after OK with a message '" + Utf8(CaptionOf(popup)) +
                                   "': " + Utf8(text));
        }
        // Free to answer and still open: either the press was lost or the
        // dialog, still settling after it opened, took the name out of its
        // field again. The name goes back if it is gone, and OK once more.
        std::wstring shown;
        const bool answers = ReadText(dialog.fileName, shown);
        // Suppose the first press is lost: no popup is found, the name is unchanged, and presses
        // becomes 2 for another try. A third failure ends the loop here, as does a field that no
        // longer answers.
        if (presses == kPresses || !answers)
            return Outcome::Failed(pressed.Why() + " (pressed " + std::to_string(presses) +
                                   " times; the file-name field shows '" + Utf8(shown) + "')");
        if (shown != entered)
            if (Outcome back = EnterFileName(dialog, entered); !back)
                return back;
    }
}

Outcome Cancel(const FileDialog& dialog, DWORD pollMs)
{
    return Press(dialog, IDCANCEL, "Cancel", pollMs);
}

}  // namespace driver
