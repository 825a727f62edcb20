/*
 * Finds a window's close box by hit-testing its caption row by row from the top right, measures
 * the box and clicks its middle.
 */
#include "CloseBox.h"

#include "Frame.h"
#include "Input.h"

namespace driver {

namespace {

bool HitsClose(HWND window, LONG x, LONG y)
{
    LRESULT hit = HTNOWHERE;
    return HitTest(window, x, y, hit) && hit == HTCLOSE;
}

}  // namespace

Outcome ClickCloseBox(HWND window)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    const LONG bottom = BelowCaption(window);
    for (LONG y = frame.top + 1; y < bottom; ++y) {
        for (LONG x = frame.right - 2; x > frame.right - 80; --x) {
            if (!HitsClose(window, x, y))
                continue;
            // The scan runs leftwards and down, so this first hit is the box's top right; with x
            // 790 and left 750 the click lands at 770.
            LONG left = x, lower = y;
            while (left > frame.left && HitsClose(window, left - 1, y))
                --left;
            while (lower < bottom && HitsClose(window, x, lower + 1))
                ++lower;
            return ClickAt({(left + x) / 2, (y + lower) / 2}, window);
        }
    }
    return Outcome::Failed("the window has no close box in its caption");
}

}  // namespace driver
