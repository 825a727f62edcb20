#include "CloseBox.h"

#include "Frame.h"
#include "Input.h"
#include "Wait.h"
#include "Windows.h"

#include <string>

namespace driver {

namespace {

bool Hits(HWND window, LONG x, LONG y, LRESULT box)
{
    LRESULT hit = HTNOWHERE;
    return HitTest(window, x, y, hit) && hit == box;
}

bool Captures(HWND window)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && info.hwndCapture == window;
}

// A box works on its release: the window holds the mouse from the press
// until then. A release sent before the window has taken the press may
// reach it before it holds the mouse, and be lost; a user's finger lets go
// later than that.
Outcome PressAndRelease(HWND window, POINT at)
{
    if (Outcome moved = MoveMouseTo(at); !moved)
        return moved;
    if (Outcome down = MouseAt(at, MOUSEEVENTF_LEFTDOWN); !down)
        return down;
    const bool held = WaitUntil([&] { return Captures(window); }, 5000);
    if (Outcome up = MouseAt(at, MOUSEEVENTF_LEFTUP); !up)
        return up;
    if (!held)
        return Outcome::Failed("the window did not take the press on its caption box");
    if (IsWindow(window) && !Sync(window))
        return Outcome::Failed("no answer after a click on the caption box");
    return Outcome::Ok();
}

// Finds the box by asking the window what lies under each point of the
// right end of its caption, then clicks its centre.
Outcome ClickCaptionBox(HWND window, LRESULT box, const char* name)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    const LONG bottom = BelowCaption(window);
    for (LONG y = frame.top + 1; y < bottom; ++y) {
        for (LONG x = frame.right - 2; x > frame.left; --x) {
            if (!Hits(window, x, y, box))
                continue;
            LONG left = x, lower = y;
            while (left > frame.left && Hits(window, left - 1, y, box))
                --left;
            while (lower < bottom && Hits(window, x, lower + 1, box))
                ++lower;
            return PressAndRelease(window, {(left + x) / 2, (y + lower) / 2});
        }
    }
    return Outcome::Failed(std::string("the window has no ") + name + " in its caption");
}

}  // namespace

Outcome ClickCloseBox(HWND window)
{
    return ClickCaptionBox(window, HTCLOSE, "close box");
}

Outcome ClickMinimizeBox(HWND window)
{
    return ClickCaptionBox(window, HTMINBUTTON, "minimize box");
}

}  // namespace driver
