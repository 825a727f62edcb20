/*
 * Works a combo box with mouse and wheel as a user would, and reads its state through window
 * messages. Picking an item drops the list down, turns the wheel until the item is in view, clicks
 * it and waits for the list to close. Each input is followed by polling for its effect, because
 * the other process handles it in its own time; the next step relies on that effect having been
 * seen. Failures come back as an Outcome that says which step went wrong.
 */
#include "ComboBox.h"

#include "Input.h"
#include "Windows.h"

#include <string>

namespace driver {

namespace {

constexpr int kDropClicks = 3;
constexpr int kWheelTurns = 20;

// Where the item is on the screen, for a list that shows it; false when the
// list does not answer.
bool ItemPoint(HWND list, int index, POINT& at, LRESULT& topIndex, LONG& visible)
{
    LRESULT itemHeight = 0;
    if (!Ask(list, LB_GETITEMHEIGHT, 0, 0, itemHeight) || itemHeight <= 0 || !Ask(list, LB_GETTOPINDEX, 0, 0, topIndex))
        return false;
    RECT client{};
    GetClientRect(list, &client);
    // Rounds down, so an item cut off at the lower edge does not count as visible: a client height
    // of 100 with items of 16 gives 6.
    visible = static_cast<LONG>(client.bottom / itemHeight);
    // The middle of the item's row, counted from the first visible item: index 5 with top index 2
    // and height 16 gives 3 * 16 + 8 = 56. An index above the top one gives a point above the
    // list, so callers check the range first or test which window is there.
    at = {client.right / 2, static_cast<LONG>((index - topIndex) * itemHeight + itemHeight / 2)};
    ClientToScreen(list, &at);
    return true;
}

}  // namespace

bool Dropped(HWND combo, bool& dropped)
{
    LRESULT state = 0;
    if (!Ask(combo, CB_GETDROPPEDSTATE, 0, 0, state))
        return false;
    dropped = state != 0;
    return true;
}

HWND DroppedList(HWND combo)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(combo, &processId);
    const std::vector<HWND> popups = TopLevelWindows(processId, L"ComboLBox");
    if (!popups.empty())
        return popups.front();
    // With no top-level list window, a visible list among the combo box's own descendants is taken
    // instead.
    for (HWND list : Descendants(combo))
        if (ClassOf(list) == L"ComboLBox" && IsWindowVisible(list))
            return list;
    return nullptr;
}

Outcome ReadItems(HWND combo, std::vector<std::wstring>& items)
{
    items.clear();
    LRESULT count = 0;
    if (!Ask(combo, CB_GETCOUNT, 0, 0, count) || count < 0)
        return Outcome::Failed("combo box did not tell its item count");
    for (int i = 0; i < count; ++i) {
        LRESULT length = 0;
        if (!Ask(combo, CB_GETLBTEXTLEN, i, 0, length) || length < 0)
            return Outcome::Failed("combo box did not tell the length of item " + std::to_string(i));
        // The length leaves out the terminating null that CB_GETLBTEXT also writes, hence one
        // character more; the resize below drops it again.
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        LRESULT copied = 0;
        if (!Ask(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&text[0]), copied) || copied < 0)
            return Outcome::Failed("combo box did not give item " + std::to_string(i));
        text.resize(static_cast<size_t>(copied));
        items.push_back(text);
    }
    return Outcome::Ok();
}

Outcome ReadSelection(HWND combo, int& index)
{
    LRESULT selection = 0;
    if (!Ask(combo, CB_GETCURSEL, 0, 0, selection))
        return Outcome::Failed("combo box did not tell its selection");
    // With nothing selected this is CB_ERR, -1, and still counts as a successful read.
    index = static_cast<int>(selection);
    return Outcome::Ok();
}

Outcome DropDown(HWND combo, HWND& list, DWORD pollMs)
{
    bool dropped = false;
    // Clicking again is only right while the list is known to be up, since a click on a dropped
    // combo box closes it; hence the two checks before each new click.
    for (int clicks = 1;; ++clicks) {
        if (Outcome clicked = ClickAt(CentreOf(combo), combo, pollMs); !clicked)
            return clicked;
        if (WaitUntil([&] { return Dropped(combo, dropped) && dropped; }, kAnswerMs, pollMs))
            break;
        // A click that comes while the list before it is still closing goes
        // to that list. Once the combo box has answered and handled what was
        // queued for it, still up, the click is known lost and is made again.
        if (!Sync(combo))
            return Outcome::Failed("the combo box stopped answering after a click on it");
        if (WaitUntil([&] { return Dropped(combo, dropped) && dropped; }, 200, pollMs))
            break;
        if (clicks == kDropClicks)
            return Outcome::Failed("the list did not drop down after " + std::to_string(kDropClicks) +
                                   " clicks on the combo box");
    }
    // The dropped state can be reported before the list window is visible, so the window is waited
    // for separately.
    if (!WaitUntil([&] { return (list = DroppedList(combo)) != nullptr; }, kAnswerMs, pollMs))
        return Outcome::Failed("the combo box is dropped down but its list window is not to be seen");
    return Outcome::Ok();
}

Outcome WaitUntilClosed(HWND combo, const std::string& after, DWORD pollMs)
{
    // Starts as true, so that a combo box that does not answer is never taken for closed.
    bool dropped = true;
    if (!WaitUntil([&] { return Dropped(combo, dropped) && !dropped; }, kAnswerMs, pollMs))
        return Outcome::Failed("the list stayed dropped down after " + after);
    return Outcome::Ok();
}

Outcome WaitUntilShown(HWND combo, int index, DWORD pollMs)
{
    // Stays -1 if no read succeeds, and the failure text then names item -1.
    int shown = -1;
    if (!WaitUntil([&] { return ReadSelection(combo, shown) && shown == index; }, kAnswerMs, pollMs))
        return Outcome::Failed("the list shows item " + std::to_string(shown) + " instead of item " +
                               std::to_string(index));
    return Outcome::Ok();
}

Outcome ClickBeside(HWND owner, HWND combo, DWORD pollMs)
{
    RECT box{}, client{};
    GetWindowRect(combo, &box);
    LONG right = box.right;
    // An open list can reach further right than the combo box, so the free strip begins at
    // whichever edge lies further out.
    if (HWND list = DroppedList(combo)) {
        RECT shown{};
        GetWindowRect(list, &shown);
        right = shown.right > right ? shown.right : right;
    }
    GetClientRect(owner, &client);
    POINT edge{client.right, 0};
    ClientToScreen(owner, &edge);
    if (edge.x - right < 4)
        return Outcome::Failed("the window has no room to the right of its combo box to click on");
    // The middle of the free strip, level with the combo box: edges at 340 and 440 give x 390.
    const POINT beside{(right + edge.x) / 2, (box.top + box.bottom) / 2};
    if (Outcome click = ClickAt(beside, owner, pollMs); !click)
        return click;
    if (Outcome closed = WaitUntilClosed(combo, "a click beside it", pollMs); !closed)
        return closed;
    return Sync(owner) ? Outcome::Ok() : Outcome::Failed("no answer after the click beside the list");
}

Outcome PickItem(HWND combo, int index, DWORD pollMs)
{
    HWND list = nullptr;
    if (Outcome down = DropDown(combo, list, pollMs); !down)
        return down;

    POINT item{};
    LRESULT topIndex = 0;
    LONG visible = 0;
    for (int turns = 0;; ++turns) {
        if (!ItemPoint(list, index, item, topIndex, visible))
            return Outcome::Failed("the dropped list did not tell its items' height and first visible item");
        // With top index 0 and 6 visible items, 0 to 5 are in view; item 8 needs the wheel turned
        // down, by -1.
        if (index >= topIndex && index < topIndex + visible)
            break;
        // A short list shows only some items: the wheel brings the rest into view.
        if (turns == kWheelTurns)
            return Outcome::Failed("item " + std::to_string(index) + " does not come into view in the dropped list");
        if (Outcome wheel = TurnWheel(CentreOf(list), index < topIndex ? 1 : -1, pollMs); !wheel)
            return wheel;
        // Waiting for the top index to change keeps the next pass from judging by the old position
        // and turning the wheel too far.
        const LRESULT before = topIndex;
        if (!WaitUntil([&] { return Ask(list, LB_GETTOPINDEX, 0, 0, topIndex) && topIndex != before; }, kAnswerMs,
                       pollMs))
            return Outcome::Failed("the dropped list did not scroll under the wheel");
    }
    // The list window may still be placed while it opens: the click waits
    // until the point is on it, where the list was last put.
    if (!WaitUntil([&] { return ItemPoint(list, index, item, topIndex, visible) && WindowFromPoint(item) == list; },
                   kAnswerMs, pollMs))
        return Outcome::Failed("item " + std::to_string(index) + " of the dropped list is not under its own place");
    if (Outcome pick = ClickAt(item, combo, pollMs); !pick)
        return pick;
    // Only the closing of the list is confirmed here; whether the selection became this item is
    // for WaitUntilShown to tell.
    return WaitUntilClosed(combo, "a click on item " + std::to_string(index), pollMs);
}

}  // namespace driver
