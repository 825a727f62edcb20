/*
 * Finds windows of another process by enumerating them and filtering on process, class, caption or
 * id, and reads their state. Messages go out through SendMessageTimeoutW, in Ask and Sync, so a
 * hung program costs a bounded wait; ReadText builds on Ask. Class names and captions come from
 * the system without a message, which lets the searches run while the program is busy.
 */
#include "Windows.h"

#include "Wait.h"

namespace driver {

std::wstring ClassOf(HWND window)
{
    // Stays empty when the call fails, say for a window destroyed since it was listed, so such a
    // window matches no class searched for.
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::wstring CaptionOf(HWND window)
{
    wchar_t text[1024] = {};
    // A caption longer than 1023 characters is cut to fit.
    InternalGetWindowText(window, text, 1024);
    return text;
}

bool Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
{
    DWORD_PTR result = 0;
    // Zero means failure or timeout, and answer is then left as it was.
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerMs, &result))
        return false;
    answer = static_cast<LRESULT>(result);
    return true;
}

bool ReadText(HWND window, std::wstring& text)
{
    LRESULT length = 0;
    if (!Ask(window, WM_GETTEXTLENGTH, 0, 0, length))
        return false;
    // One more for the terminating null, which WM_GETTEXT counts in the buffer size: "Pauza" has
    // length 5, takes a buffer of 6 and reports 5 copied.
    std::wstring buffer(static_cast<size_t>(length) + 1, L'\0');
    LRESULT copied = 0;
    if (!Ask(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(&buffer[0]), copied))
        return false;
    // Cuts off the null, and follows the text if it became shorter between the two messages.
    buffer.resize(static_cast<size_t>(copied));
    text = buffer;
    return true;
}

bool Sync(HWND window, DWORD timeoutMs)
{
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, timeoutMs, &result) != 0;
}

namespace {

struct Search {
    DWORD processId;
    const wchar_t* className;
    const wchar_t* caption;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM context)
{
    Search& s = *reinterpret_cast<Search*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // className and caption are compared by content, as ClassOf and CaptionOf return strings; a
    // null one accepts any window.
    if (owner == s.processId && IsWindowVisible(window) && (!s.className || ClassOf(window) == s.className) &&
        (!s.caption || CaptionOf(window) == s.caption))
        s.found.push_back(window);
    // TRUE keeps the enumeration going.
    return TRUE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM context)
{
    reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
    return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindows(DWORD processId, const wchar_t* className, const wchar_t* caption)
{
    Search s{processId, className, caption, {}};
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

HWND WaitForTopLevel(DWORD processId, const wchar_t* className, const wchar_t* caption, HWND other, DWORD timeoutMs)
{
    HWND found = nullptr;
    // Looks at least once, even with a timeout of zero. Passing a known window as other waits for
    // a second one like it; null accepts the first match.
    WaitUntil(
        [&] {
            for (HWND w : TopLevelWindows(processId, className, caption))
                if (w != other) {
                    found = w;
                    return true;
                }
            return false;
        },
        timeoutMs, 20);
    return found;
}

std::vector<HWND> TaskbarWindows(DWORD processId)
{
    std::vector<HWND> shown;
    for (HWND window : TopLevelWindows(processId, nullptr)) {
        const LONG exStyle = GetWindowLongW(window, GWL_EXSTYLE);
        const bool owned = GetWindow(window, GW_OWNER) != nullptr;
        // WS_EX_APPWINDOW wins even for an owned or tool window.
        if ((exStyle & WS_EX_APPWINDOW) || (!owned && !(exStyle & WS_EX_TOOLWINDOW)))
            shown.push_back(window);
    }
    return shown;
}

std::vector<HWND> Descendants(HWND parent)
{
    std::vector<HWND> all;
    // EnumChildWindows goes down into grandchildren by itself, so no recursion is needed.
    EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&all));
    return all;
}

HWND FindDescendant(HWND parent, const wchar_t* className, const wchar_t* caption)
{
    for (HWND w : Descendants(parent))
        if (ClassOf(w) == className && (!caption || CaptionOf(w) == caption))
            return w;
    return nullptr;
}

HWND FindDescendantById(HWND parent, int id, const wchar_t* className)
{
    for (HWND w : Descendants(parent))
        if (GetDlgCtrlID(w) == id && (!className || ClassOf(w) == className))
            return w;
    return nullptr;
}

POINT CentreOf(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    // Halves are dropped: edges 100 and 201 give 150. If the rectangle cannot be read, the result
    // is (0, 0).
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

HWND FocusOf(HWND window)
{
    GUITHREADINFO info{};
    // The call fails unless the size is set. GetFocus would not do here, as it sees just the
    // calling thread's own queue.
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

}  // namespace driver
