/*
 * Works a program's buttons, drop-down lists and file dialogs with synthetic mouse input, and
 * after each action polls the control until its state shows that the input was handled. DropDown
 * supplies the list window in which PickDropped then clicks, and WaitForFileDialog fills in the
 * dialog that Confirm closes by way of Click. A step that fails or times out ends the call with an
 * Outcome that says why. Nothing is remembered between calls.
 */
#include "QuickHands.h"

#include "ComboBox.h"
#include "Input.h"
#include "Text.h"
#include "Wait.h"
#include "Windows.h"

namespace soak {

namespace {

constexpr DWORD kPollMs = 1;

// Each button change carries its own position: Wine may still move the
// cursor back to where X last saw it, and a press sent on its own would
// then land there.
driver::Outcome PressAndRelease(POINT where)
{
    if (driver::Outcome down = driver::MouseAt(where, MOUSEEVENTF_LEFTDOWN); !down)
        return down;
    return driver::MouseAt(where, MOUSEEVENTF_LEFTUP);
}

driver::Outcome Wheel(POINT where, int notches)
{
    // The wheel event below carries no position of its own, so the cursor has to be over the
    // target first.
    if (driver::Outcome moved = driver::MouseAt(where, 0); !moved)
        return moved;
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    // Positive turns scroll up and negative ones down. One notch down is -120, which the unsigned
    // field carries as 0xFFFFFF88.
    input.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
    if (SendInput(1, &input, sizeof input) != 1)
        return driver::Outcome::Failed("SendInput refused a wheel turn");
    return driver::Outcome::Ok();
}

std::string Describe(HWND window)
{
    return "'" + driver::Utf8(driver::CaptionOf(window)) + "' (" + driver::Utf8(driver::ClassOf(window)) + ")";
}

}  // namespace

// The button must be visible and enabled, as the press goes to a point on the screen and not to
// the window. Press and release are each given up to 10 seconds to show. A button that disappears
// through its own click, as a dialog's OK does, counts as released.
driver::Outcome Click(HWND button)
{
    if (!IsWindow(button))
        return driver::Outcome::Failed("no button to click");
    if (!IsWindowVisible(button) || !IsWindowEnabled(button))
        return driver::Outcome::Failed("button " + Describe(button) + " is hidden or disabled");
    const POINT centre = driver::CentreOf(button);
    if (driver::Outcome down = driver::MouseAt(centre, MOUSEEVENTF_LEFTDOWN); !down)
        return down;
    bool pushed = false;
    const bool pressed = driver::WaitUntil([&] { return driver::Pushed(button, pushed) && pushed; }, 10000, kPollMs);
    // The release is sent even when the button never showed as pushed, and the failure is reported
    // only afterwards. Otherwise the mouse button would stay down for whatever step comes next.
    if (driver::Outcome up = driver::MouseAt(centre, MOUSEEVENTF_LEFTUP); !up)
        return up;
    if (!pressed)
        return driver::Outcome::Failed("button " + Describe(button) + " did not go down under the mouse");
    // The release clears the pushed state and runs the click handler in the
    // same message: a query answered with the button up comes after it.
    const bool released =
        driver::WaitUntil([&] { return !IsWindow(button) || (driver::Pushed(button, pushed) && !pushed); }, 10000, kPollMs);
    if (!released)
        return driver::Outcome::Failed("button " + Describe(button) + " stayed down or stopped answering");
    return driver::Outcome::Ok();
}

driver::Outcome DropDown(HWND combo, HWND& list)
{
    // A click lost to the list before it, still closing, is made again.
    const POINT centre = driver::CentreOf(combo);
    // The click is passed as a callable so that the driver can make it more than once, at the
    // centre measured above.
    if (driver::Outcome down = driver::DropDown(combo, [&] { return PressAndRelease(centre); }, kPollMs, list); !down)
        return down;
    return driver::Outcome::Ok();
}

driver::Outcome PickDropped(HWND combo, HWND list, int index)
{
    LRESULT itemHeight = 0;
    if (!driver::Ask(list, LB_GETITEMHEIGHT, 0, 0, itemHeight) || itemHeight <= 0)
        return driver::Outcome::Failed("the dropped list did not tell its item height");
    RECT client{};
    GetClientRect(list, &client);
    // Only whole rows count: a client height of 100 with rows of 16 gives 6, so a seventh row that
    // is partly shown is scrolled to first.
    const LONG visible = static_cast<LONG>(client.bottom / itemHeight);
    LRESULT topIndex = 0;
    if (!driver::Ask(list, LB_GETTOPINDEX, 0, 0, topIndex))
        return driver::Outcome::Failed("the dropped list did not tell its first visible item");
    // A short list shows only some items: the wheel brings the rest into view.
    for (int turns = 0; index < topIndex || index >= topIndex + visible; ++turns) {
        // Each turn is one notch, and how many items that moves is up to the list. The limit ends
        // the loop for an index the list cannot reach.
        if (turns == 20)
            return driver::Outcome::Failed("item " + std::to_string(index) + " does not come into view");
        if (driver::Outcome turned = Wheel(driver::CentreOf(list), index < topIndex ? 1 : -1); !turned)
            return turned;
        const LRESULT before = topIndex;
        // The next turn is decided from the new top index. Without this wait the loop would judge
        // by the old one and could scroll past the item.
        if (!driver::WaitUntil([&] { return driver::Ask(list, LB_GETTOPINDEX, 0, 0, topIndex) && topIndex != before; },
                               driver::kAnswerMs, kPollMs))
            return driver::Outcome::Failed("the dropped list did not scroll under the wheel");
    }
    // The middle of the item's row, in client coordinates: index 7 with top index 5 and rows of 16
    // gives 2 * 16 + 8 = 40. Mouse input needs screen coordinates, hence the conversion.
    POINT item{client.right / 2, static_cast<LONG>((index - topIndex) * itemHeight + itemHeight / 2)};
    ClientToScreen(list, &item);
    if (driver::Outcome picked = PressAndRelease(item); !picked)
        return picked;
    bool dropped = true;
    // A closed list does not prove that the item was taken, so a caller who needs to know reads
    // the combo box's selection.
    if (!driver::WaitUntil([&] { return driver::Dropped(combo, dropped) && !dropped; }, driver::kAnswerMs, kPollMs))
        return driver::Outcome::Failed("the list stayed dropped down after a click on item " + std::to_string(index));
    return driver::Outcome::Ok();
}

driver::Outcome WaitForFileDialog(DWORD processId, HWND mainWindow, DWORD timeoutMs, driver::FileDialog& dialog)
{
    const bool found =
        driver::WaitUntil([&] { return driver::FindFileDialog(processId, mainWindow, dialog); }, timeoutMs, kPollMs);
    if (!found)
        return driver::Outcome::Failed("no file dialog appeared within " + std::to_string(timeoutMs) + " ms");
    return driver::Outcome::Ok();
}

driver::Outcome Confirm(const driver::FileDialog& dialog)
{
    // Click suits a button that vanishes when pressed, which is what OK does here.
    return driver::Confirm(dialog, Click, kPollMs);
}

}  // namespace soak
