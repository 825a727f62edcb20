#include "Input.h"

#include "Text.h"
#include "Windows.h"

#include <string>

namespace driver {

namespace {

// Long enough for a busy machine to hand a click through the X server.
constexpr DWORD kPressMs = 10000;

Outcome Send(INPUT input, const char* what)
{
    if (SendInput(1, &input, sizeof input) != 1)
        return Outcome::Failed(std::string("SendInput refused ") + what + ", error " + std::to_string(GetLastError()));
    return Outcome::Ok();
}

// The absolute scale of SendInput: 0..65535 across the primary screen,
// rounded up so that scaling back lands on the same pixel.
LONG Normalised(LONG pixel, int screenSize)
{
    return static_cast<LONG>((static_cast<long long>(pixel) * 65536 + screenSize - 1) / screenSize);
}

std::string Describe(HWND window)
{
    return "'" + Utf8(CaptionOf(window)) + "' (" + Utf8(ClassOf(window)) + " " + Hex(window) + ")";
}

// Presses the button in its centre and waits until it shows itself pushed.
// The press carries its position, so it lands there even if Wine moves the
// cursor back to where X last saw it; the button going down is what shows
// that it did, so the move before it is not waited for.
Outcome PressDown(HWND button, POINT centre, DWORD pollMs)
{
    if (!IsWindow(button))
        return Outcome::Failed("no button to click");
    if (!IsWindowVisible(button) || !IsWindowEnabled(button))
        return Outcome::Failed("button " + Describe(button) + " is hidden or disabled");
    if (Outcome moved = MouseAt(centre, 0); !moved)
        return moved;
    if (Outcome down = MouseAt(centre, MOUSEEVENTF_LEFTDOWN); !down)
        return down;
    bool pushed = false;
    if (WaitUntil([&] { return Pushed(button, pushed) && pushed; }, kPressMs, pollMs))
        return Outcome::Ok();
    // Let go, so that no press is left hanging for the next step.
    MouseAt(centre, MOUSEEVENTF_LEFTUP);
    return Outcome::Failed("button " + Describe(button) + " did not go down under the mouse");
}

// The release clears the pushed state and then runs what the release does
// on the same thread: a query answered with the button up comes after it.
Outcome LetUp(HWND button, POINT at, DWORD pollMs, const char* after)
{
    if (Outcome up = MouseAt(at, MOUSEEVENTF_LEFTUP); !up)
        return up;
    bool pushed = true;
    if (!WaitUntil([&] { return !IsWindow(button) || (Pushed(button, pushed) && !pushed); }, kPressMs, pollMs))
        return Outcome::Failed("button " + Describe(button) + " stayed down or stopped answering " + after);
    return Outcome::Ok();
}

}  // namespace

INPUT MouseInputAt(POINT screen, DWORD buttonFlags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = Normalised(screen.x, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = Normalised(screen.y, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttonFlags;
    return input;
}

bool Pushed(HWND button, bool& pushed)
{
    LRESULT state = 0;
    if (!Ask(button, BM_GETSTATE, 0, 0, state))
        return false;
    pushed = (state & BST_PUSHED) != 0;
    return true;
}

Outcome MoveMouseTo(POINT screen, DWORD pollMs)
{
    const INPUT input = MouseInputAt(screen, 0);
    if (Outcome sent = Send(input, "a mouse move"); !sent)
        return sent;
    POINT now{};
    const bool arrived =
        WaitUntil([&] { return GetCursorPos(&now) && now.x == screen.x && now.y == screen.y; }, 1000, pollMs);
    if (!arrived)
        return Outcome::Failed("mouse did not reach " + std::to_string(screen.x) + "," + std::to_string(screen.y) +
                               " (it is at " + std::to_string(now.x) + "," + std::to_string(now.y) + ")");
    return Outcome::Ok();
}

Outcome MouseAt(POINT screen, DWORD buttonFlags)
{
    return Send(MouseInputAt(screen, buttonFlags), "a mouse event");
}

namespace {

// Moves there, then presses and releases as often as asked, at once, so
// that two clicks fall within the double-click time. Each press and release
// carries its position: Wine may move the cursor back in between.
Outcome ClicksAt(POINT screen, HWND target, int clicks, const char* what, DWORD pollMs)
{
    if (Outcome moved = MoveMouseTo(screen, pollMs); !moved)
        return moved;
    for (int click = 0; click < clicks; ++click) {
        if (Outcome down = MouseAt(screen, MOUSEEVENTF_LEFTDOWN); !down)
            return down;
        if (Outcome up = MouseAt(screen, MOUSEEVENTF_LEFTUP); !up)
            return up;
    }
    // Only that the program still answers: a sent question overtakes the
    // queued click.
    if (IsWindow(target) && !Sync(target))
        return Outcome::Failed(std::string("no answer after ") + what + " on " + Describe(target));
    return Outcome::Ok();
}

}  // namespace

Outcome ClickAt(POINT screen, HWND target, DWORD pollMs)
{
    return ClicksAt(screen, target, 1, "a click", pollMs);
}

Outcome DoubleClickAt(POINT screen, HWND target, DWORD pollMs)
{
    return ClicksAt(screen, target, 2, "a double click", pollMs);
}

Outcome ClickButton(HWND button, DWORD pollMs)
{
    const POINT centre = CentreOf(button);
    if (Outcome down = PressDown(button, centre, pollMs); !down)
        return down;
    // A release that lands off the button lets it up without a click, hence
    // the position in the release too.
    return LetUp(button, centre, pollMs, "after the click");
}

Outcome InputHandled(HWND button, DWORD pollMs)
{
    if (Outcome down = PressDown(button, CentreOf(button), pollMs); !down)
        return down;
    // The button holds the mouse while pressed: the release comes to it
    // wherever it lands, and above it, off the button, it clicks nothing.
    RECT r{};
    GetWindowRect(button, &r);
    const POINT beside{(r.left + r.right) / 2, r.top - 3};
    return LetUp(button, beside, pollMs, "after a press let go beside it");
}

Outcome TurnWheel(POINT screen, int notches, DWORD pollMs)
{
    if (Outcome moved = MoveMouseTo(screen, pollMs); !moved)
        return moved;
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    input.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
    return Send(input, "a wheel turn");
}

Outcome PressKey(WORD virtualKey)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    if (Outcome down = Send(input, "a key press"); !down)
        return down;
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    return Send(input, "a key release");
}

Outcome TypeText(const std::wstring& text)
{
    for (const wchar_t character : text) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = character;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        if (Outcome down = Send(input, "a typed character"); !down)
            return down;
        input.ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
        if (Outcome up = Send(input, "a typed character's release"); !up)
            return up;
    }
    return Outcome::Ok();
}

Outcome BringToFront(HWND window)
{
    SetForegroundWindow(window);
    if (!WaitUntil([&] { return GetForegroundWindow() == window; }, 2000))
        return Outcome::Failed("window " + Describe(window) + " did not come to the front");
    return Outcome::Ok();
}

}  // namespace driver
