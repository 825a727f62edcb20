#include "QuickHands.h"

#include "Text.h"
#include "Wait.h"
#include "Windows.h"

namespace soak {

namespace {

constexpr DWORD kPollMs = 1;
constexpr int kItemFileName = 1152;
constexpr int kClassicFileNameCombo = 1148;

bool Pushed(HWND button, bool& pushed)
{
    LRESULT state = 0;
    if (!driver::Ask(button, BM_GETSTATE, 0, 0, state))
        return false;
    pushed = (state & BST_PUSHED) != 0;
    return true;
}

bool Dropped(HWND combo, bool& dropped)
{
    LRESULT state = 0;
    if (!driver::Ask(combo, CB_GETDROPPEDSTATE, 0, 0, state))
        return false;
    dropped = state != 0;
    return true;
}

HWND DroppedList(HWND combo)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(combo, &processId);
    for (HWND list : driver::TopLevelWindows(processId, L"ComboLBox"))
        return list;
    for (HWND list : driver::Descendants(combo))
        if (driver::ClassOf(list) == L"ComboLBox" && IsWindowVisible(list))
            return list;
    return nullptr;
}

// The absolute scale of SendInput: 0..65535 across the primary screen,
// rounded up so that scaling back lands on the same pixel.
LONG Normalised(LONG pixel, int screenSize)
{
    return static_cast<LONG>((static_cast<long long>(pixel) * 65536 + screenSize - 1) / screenSize);
}

// A button change that carries its own position: Wine may still move the
// cursor back to where X last saw it, and a press sent on its own would
// then land there.
driver::Outcome MouseAt(POINT where, DWORD button)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = Normalised(where.x, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = Normalised(where.y, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
    if (SendInput(1, &input, sizeof input) != 1)
        return driver::Outcome::Failed("SendInput refused a mouse event, error " + std::to_string(GetLastError()));
    return driver::Outcome::Ok();
}

driver::Outcome PressAndRelease(POINT where)
{
    if (driver::Outcome down = MouseAt(where, MOUSEEVENTF_LEFTDOWN); !down)
        return down;
    return MouseAt(where, MOUSEEVENTF_LEFTUP);
}

driver::Outcome Wheel(POINT where, int notches)
{
    if (driver::Outcome moved = MouseAt(where, 0); !moved)
        return moved;
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    input.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
    if (SendInput(1, &input, sizeof input) != 1)
        return driver::Outcome::Failed("SendInput refused a wheel turn");
    return driver::Outcome::Ok();
}

bool FindFileNameField(HWND window, driver::FileDialog& dialog)
{
    if (HWND edit = driver::FindDescendantById(window, kItemFileName, L"Edit")) {
        dialog = {window, edit, driver::FileDialogStyle::Item};
        return true;
    }
    if (HWND combo = driver::FindDescendantById(window, kClassicFileNameCombo)) {
        HWND edit = driver::FindDescendant(combo, L"Edit");
        dialog = {window, edit ? edit : combo, driver::FileDialogStyle::Classic};
        return true;
    }
    return false;
}

std::string Describe(HWND window)
{
    return "'" + driver::Utf8(driver::CaptionOf(window)) + "' (" + driver::Utf8(driver::ClassOf(window)) + ")";
}

}  // namespace

driver::Outcome Click(HWND button)
{
    if (!IsWindow(button))
        return driver::Outcome::Failed("no button to click");
    if (!IsWindowVisible(button) || !IsWindowEnabled(button))
        return driver::Outcome::Failed("button " + Describe(button) + " is hidden or disabled");
    const POINT centre = driver::CentreOf(button);
    if (driver::Outcome down = MouseAt(centre, MOUSEEVENTF_LEFTDOWN); !down)
        return down;
    bool pushed = false;
    const bool pressed = driver::WaitUntil([&] { return Pushed(button, pushed) && pushed; }, driver::kAnswerMs, kPollMs);
    if (driver::Outcome up = MouseAt(centre, MOUSEEVENTF_LEFTUP); !up)
        return up;
    if (!pressed)
        return driver::Outcome::Failed("button " + Describe(button) + " did not go down under the mouse");
    // The release clears the pushed state and runs the click handler in the
    // same message: a query answered with the button up comes after it.
    const bool released =
        driver::WaitUntil([&] { return !IsWindow(button) || (Pushed(button, pushed) && !pushed); }, 10000, kPollMs);
    if (!released)
        return driver::Outcome::Failed("button " + Describe(button) + " stayed down or stopped answering");
    return driver::Outcome::Ok();
}

driver::Outcome PickItem(HWND combo, int index)
{
    if (driver::Outcome clicked = PressAndRelease(driver::CentreOf(combo)); !clicked)
        return clicked;
    bool dropped = false;
    HWND list = nullptr;
    if (!driver::WaitUntil([&] { return Dropped(combo, dropped) && dropped && (list = DroppedList(combo)); },
                           driver::kAnswerMs, kPollMs))
        return driver::Outcome::Failed("the device list did not drop down after a click");
    LRESULT itemHeight = 0;
    if (!driver::Ask(list, LB_GETITEMHEIGHT, 0, 0, itemHeight) || itemHeight <= 0)
        return driver::Outcome::Failed("the dropped list did not tell its item height");
    RECT client{};
    GetClientRect(list, &client);
    const LONG visible = static_cast<LONG>(client.bottom / itemHeight);
    LRESULT topIndex = 0;
    if (!driver::Ask(list, LB_GETTOPINDEX, 0, 0, topIndex))
        return driver::Outcome::Failed("the dropped list did not tell its first visible item");
    // A short list shows only some items: the wheel brings the rest into view.
    for (int turns = 0; index < topIndex || index >= topIndex + visible; ++turns) {
        if (turns == 20)
            return driver::Outcome::Failed("item " + std::to_string(index) + " does not come into view");
        if (driver::Outcome turned = Wheel(driver::CentreOf(list), index < topIndex ? 1 : -1); !turned)
            return turned;
        const LRESULT before = topIndex;
        if (!driver::WaitUntil([&] { return driver::Ask(list, LB_GETTOPINDEX, 0, 0, topIndex) && topIndex != before; },
                               driver::kAnswerMs, kPollMs))
            return driver::Outcome::Failed("the dropped list did not scroll under the wheel");
    }
    POINT item{client.right / 2, static_cast<LONG>((index - topIndex) * itemHeight + itemHeight / 2)};
    ClientToScreen(list, &item);
    if (driver::Outcome picked = PressAndRelease(item); !picked)
        return picked;
    if (!driver::WaitUntil([&] { return Dropped(combo, dropped) && !dropped; }, driver::kAnswerMs, kPollMs))
        return driver::Outcome::Failed("the list stayed dropped down after a click on item " + std::to_string(index));
    return driver::Outcome::Ok();
}

driver::Outcome WaitForFileDialog(DWORD processId, HWND mainWindow, DWORD timeoutMs, driver::FileDialog& dialog)
{
    const bool found = driver::WaitUntil(
        [&] {
            for (HWND w : driver::TopLevelWindows(processId, L"#32770"))
                if (w != mainWindow && FindFileNameField(w, dialog))
                    return true;
            return false;
        },
        timeoutMs, kPollMs);
    if (!found)
        return driver::Outcome::Failed("no file dialog appeared within " + std::to_string(timeoutMs) + " ms");
    return driver::Outcome::Ok();
}

driver::Outcome Confirm(const driver::FileDialog& dialog)
{
    HWND ok = GetDlgItem(dialog.window, IDOK);
    if (!ok)
        ok = driver::FindDescendantById(dialog.window, IDOK, L"Button");
    if (!ok)
        return driver::Outcome::Failed("the file dialog has no OK button");
    if (driver::Outcome clicked = Click(ok); !clicked)
        return clicked;
    if (!driver::WaitUntil([&] { return !IsWindow(dialog.window) || !IsWindowVisible(dialog.window); }, 10000,
                           kPollMs))
        return driver::Outcome::Failed("the file dialog stayed open after OK");
    return driver::Outcome::Ok();
}

}  // namespace soak
