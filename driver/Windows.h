#pragma once
// Finding the windows of another process and reading them without ever
// blocking on a program that no longer answers.

#include <windows.h>

#include <string>
#include <vector>

namespace driver {

// How long one message to the program may take before it counts as hung.
constexpr DWORD kAnswerMs = 3000;

// The class name as the program registered it (a superclass keeps its own name).
std::wstring ClassOf(HWND window);
// The caption the system keeps for the window; sends nothing.
std::wstring CaptionOf(HWND window);
// WM_GETTEXT; false when the program did not answer in time.
bool ReadText(HWND window, std::wstring& text);
// Returns once the program's thread has handled everything sent before;
// false when it did not answer in time.
bool Sync(HWND window, DWORD timeoutMs = kAnswerMs);
bool Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer);

// Visible top-level windows of the process with this class (any, when
// null) and, unless null, this caption.
std::vector<HWND> TopLevelWindows(DWORD processId, const wchar_t* className, const wchar_t* caption = nullptr);
HWND WaitForTopLevel(DWORD processId, const wchar_t* className, const wchar_t* caption, HWND other, DWORD timeoutMs);
// The process's windows that have a button on the taskbar, as the system
// decides: visible top-level windows that no other window owns, but for
// tool windows, and any that ask for a button (WS_EX_APPWINDOW).
std::vector<HWND> TaskbarWindows(DWORD processId);

// All children at any depth, in z-order.
std::vector<HWND> Descendants(HWND parent);
HWND FindDescendant(HWND parent, const wchar_t* className, const wchar_t* caption = nullptr);
HWND FindDescendantById(HWND parent, int id, const wchar_t* className = nullptr);

// The window's centre on the screen.
POINT CentreOf(HWND window);

// The window that has the keyboard focus in the thread of this one, or null.
HWND FocusOf(HWND window);

}  // namespace driver
