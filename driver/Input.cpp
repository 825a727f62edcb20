#include "Input.h"

#include "Text.h"
#include "Wait.h"
#include "Windows.h"

#include <string>

namespace driver {

namespace {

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

Outcome MoveMouseTo(POINT screen)
{
    const INPUT input = MouseInputAt(screen, 0);
    if (Outcome sent = Send(input, "a mouse move"); !sent)
        return sent;
    POINT now{};
    const bool arrived = WaitUntil([&] { return GetCursorPos(&now) && now.x == screen.x && now.y == screen.y; }, 1000);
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
Outcome ClicksAt(POINT screen, HWND target, int clicks, const char* what)
{
    if (Outcome moved = MoveMouseTo(screen); !moved)
        return moved;
    for (int click = 0; click < clicks; ++click) {
        if (Outcome down = MouseAt(screen, MOUSEEVENTF_LEFTDOWN); !down)
            return down;
        if (Outcome up = MouseAt(screen, MOUSEEVENTF_LEFTUP); !up)
            return up;
    }
    // A sent message overtakes queued input, so the program first gets a
    // moment to take the click; the answer then shows its thread free again.
    // Callers that can see the click's effect wait for it as well.
    Sleep(50);
    if (IsWindow(target) && !Sync(target))
        return Outcome::Failed(std::string("no answer after ") + what + " on " + Describe(target));
    return Outcome::Ok();
}

}  // namespace

Outcome ClickAt(POINT screen, HWND target)
{
    return ClicksAt(screen, target, 1, "a click");
}

Outcome DoubleClickAt(POINT screen, HWND target)
{
    return ClicksAt(screen, target, 2, "a double click");
}

Outcome ClickButton(HWND button)
{
    if (!IsWindow(button))
        return Outcome::Failed("no button to click");
    if (!IsWindowVisible(button) || !IsWindowEnabled(button))
        return Outcome::Failed("button " + Describe(button) + " is hidden or disabled");
    const std::string name = Describe(button);
    const POINT centre = CentreOf(button);
    if (Outcome moved = MoveMouseTo(centre); !moved)
        return moved;
    // The press and the release carry their own position: Wine may still move
    // the cursor back to where X last saw it, and a release that lands off
    // the button lets it up without a click.
    if (Outcome down = MouseAt(centre, MOUSEEVENTF_LEFTDOWN); !down)
        return down;
    bool pushed = false;
    const bool pressed = WaitUntil([&] { return Pushed(button, pushed) && pushed; }, 10000);
    if (Outcome up = MouseAt(centre, MOUSEEVENTF_LEFTUP); !up)
        return up;
    if (!pressed)
        return Outcome::Failed("button " + name + " did not go down under the mouse");
    // The release clears the pushed state and then runs the click handler
    // on the same thread: a query answered with the button up comes after it.
    const bool released = WaitUntil([&] { return !IsWindow(button) || (Pushed(button, pushed) && !pushed); }, 10000);
    if (!released)
        return Outcome::Failed("button " + name + " stayed down or stopped answering after the click");
    return Outcome::Ok();
}

Outcome TurnWheel(POINT screen, int notches, HWND target)
{
    if (Outcome moved = MoveMouseTo(screen); !moved)
        return moved;
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    input.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
    if (Outcome turned = Send(input, "a wheel turn"); !turned)
        return turned;
    Sleep(50);
    if (!Sync(target))
        return Outcome::Failed("no answer after a wheel turn over " + Describe(target));
    return Outcome::Ok();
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

Outcome BringToFront(HWND window)
{
    SetForegroundWindow(window);
    if (!WaitUntil([&] { return GetForegroundWindow() == window; }, 2000))
        return Outcome::Failed("window " + Describe(window) + " did not come to the front");
    return Outcome::Ok();
}

}  // namespace driver
