/*
 * Reads a window's frame from outside, partly from its style bits and partly by asking it through
 * WM_NCHITTEST what lies at chosen screen points. ReadFrame and FindCaptionBar both probe through
 * HitTest and fail as soon as one question goes unanswered. Points are in screen coordinates
 * throughout.
 */
#include "Frame.h"

#include "Windows.h"

namespace driver {

namespace {

bool Sizing(LRESULT hit)
{
    // The eight sizing codes are consecutive, from HTLEFT (10) to HTBOTTOMRIGHT (17), so HTCAPTION
    // (2) and HTBORDER (18) fall outside.
    return hit >= HTLEFT && hit <= HTBOTTOMRIGHT;
}

}  // namespace

Outcome ReadFrame(HWND window, Frame& frame)
{
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    const LONG exStyle = GetWindowLongW(window, GWL_EXSTYLE);
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so a window with just a border would pass
    // a plain non-zero test.
    frame.caption = (style & WS_CAPTION) == WS_CAPTION;
    frame.systemMenu = (style & WS_SYSMENU) != 0;
    frame.minimizeBox = (style & WS_MINIMIZEBOX) != 0;
    frame.maximizeBox = (style & WS_MAXIMIZEBOX) != 0;
    frame.modalFrame = (exStyle & WS_EX_DLGMODALFRAME) != 0;
    frame.sizingStyle = (style & WS_THICKFRAME) != 0;

    // The outermost pixel of each side and corner, where a sizing border
    // would turn the mouse into a double arrow.
    RECT r{};
    GetWindowRect(window, &r);
    const LONG midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
    // The right and bottom of a window rectangle are exclusive: with left 100 and right 300, the
    // last column is 299.
    const POINT edges[] = {
        {r.left, midY},        {r.right - 1, midY},      {midX, r.top},          {midX, r.bottom - 1},
        {r.left, r.top},       {r.right - 1, r.top},     {r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1},
    };
    frame.sizingEdges = false;
    for (const POINT& at : edges) {
        LRESULT hit = HTNOWHERE;
        if (!HitTest(window, at.x, at.y, hit))
            return Outcome::Failed("the window did not answer WM_NCHITTEST");
        frame.sizingEdges = frame.sizingEdges || Sizing(hit);
    }
    return Outcome::Ok();
}

Outcome FindCaptionBar(HWND window, POINT& at)
{
    RECT r{};
    GetWindowRect(window, &r);
    at.x = (r.left + r.right) / 2;
    const LONG bottom = BelowCaption(window);
    // Walks down the middle column one row at a time, since the rows above the caption may answer
    // as border. On success `at` stays on the first caption row.
    for (at.y = r.top + 1; at.y < bottom; ++at.y) {
        LRESULT hit = HTNOWHERE;
        if (!HitTest(window, at.x, at.y, hit))
            return Outcome::Failed("the window did not answer WM_NCHITTEST");
        if (hit == HTCAPTION)
            return Outcome::Ok();
    }
    return Outcome::Failed("the window has no caption bar in the middle of its top");
}

bool HitTest(HWND window, LONG x, LONG y, LRESULT& hit)
{
    return Ask(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), hit);
}

LONG BelowCaption(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return r.top + GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME) + 4;
}

}  // namespace driver
