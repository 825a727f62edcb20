#pragma once
// A top-level window's frame as the user meets it: which caption buttons
// it offers, where its caption bar is and whether its border resizes it.

#include "Outcome.h"

#include <windows.h>

namespace driver {

struct Frame {
    bool caption = false;
    bool systemMenu = false;
    // With a system menu, a window shows both boxes when it has either; the
    // style decides which of them works.
    bool minimizeBox = false;
    bool maximizeBox = false;
    // The dialog frame that a modal dialog's template asks for.
    bool modalFrame = false;
    // The style, and what the border answers under the mouse.
    bool sizingStyle = false;
    bool sizingEdges = false;
};

Outcome ReadFrame(HWND window, Frame& frame);
// A point of the caption bar itself, clear of its icon and buttons.
Outcome FindCaptionBar(HWND window, POINT& at);

// What the window says lies at a point of the screen (WM_NCHITTEST);
// false when it does not answer.
bool HitTest(HWND window, LONG x, LONG y, LRESULT& hit);
// The first screen row below any caption the window can have.
LONG BelowCaption(HWND window);

}  // namespace driver
