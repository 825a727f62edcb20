#include "ComboBox.h"

#include "Input.h"
#include "Wait.h"
#include "Windows.h"

#include <string>

namespace driver {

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
    for (HWND list : Descendants(combo))
        if (ClassOf(list) == L"ComboLBox" && IsWindowVisible(list))
            return list;
    return nullptr;
}

Outcome DropDown(HWND combo, const std::function<Outcome()>& click, DWORD pollMs, HWND& list)
{
    constexpr int kClicks = 3;
    bool dropped = false;
    for (int clicks = 1;; ++clicks) {
        if (Outcome clicked = click(); !clicked)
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
        if (clicks == kClicks)
            return Outcome::Failed("the list did not drop down after " + std::to_string(kClicks) +
                                   " clicks on the combo box");
    }
    if (!WaitUntil([&] { return (list = DroppedList(combo)) != nullptr; }, kAnswerMs, pollMs))
        return Outcome::Failed("the combo box is dropped down but its list window is not to be seen");
    return Outcome::Ok();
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
    index = static_cast<int>(selection);
    return Outcome::Ok();
}

Outcome DropDown(HWND combo, HWND& list)
{
    return DropDown(combo, [&] { return ClickAt(CentreOf(combo), combo); }, 10, list);
}

Outcome ClickBeside(HWND owner, HWND combo)
{
    RECT box{}, client{};
    GetWindowRect(combo, &box);
    LONG right = box.right;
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
    const POINT beside{(right + edge.x) / 2, (box.top + box.bottom) / 2};
    if (Outcome click = ClickAt(beside, owner); !click)
        return click;
    bool dropped = true;
    if (!WaitUntil([&] { return Dropped(combo, dropped) && !dropped; }, kAnswerMs))
        return Outcome::Failed("the list stayed dropped down after a click beside it");
    return Sync(owner) ? Outcome::Ok() : Outcome::Failed("no answer after the click beside the list");
}

Outcome PickItem(HWND combo, int index)
{
    HWND list = nullptr;
    if (Outcome down = DropDown(combo, list); !down)
        return down;

    LRESULT itemHeight = 0;
    if (!Ask(list, LB_GETITEMHEIGHT, 0, 0, itemHeight) || itemHeight <= 0)
        return Outcome::Failed("the dropped list did not tell its item height");
    RECT client{};
    GetClientRect(list, &client);
    const LONG visible = static_cast<LONG>(client.bottom / itemHeight);
    LRESULT topIndex = 0;
    for (int turns = 0;; ++turns) {
        if (!Ask(list, LB_GETTOPINDEX, 0, 0, topIndex))
            return Outcome::Failed("the dropped list did not tell its first visible item");
        if (index >= topIndex && index < topIndex + visible)
            break;
        // A short list shows only some items: the wheel brings the rest into view.
        if (turns == 20)
            return Outcome::Failed("item " + std::to_string(index) + " does not come into view in the dropped list");
        if (Outcome wheel = TurnWheel(CentreOf(list), index < topIndex ? 1 : -1, list); !wheel)
            return wheel;
    }
    const LONG y = static_cast<LONG>((index - topIndex) * itemHeight + itemHeight / 2);
    POINT item{client.right / 2, y};
    ClientToScreen(list, &item);
    if (Outcome pick = ClickAt(item, combo); !pick)
        return pick;
    bool dropped = true;
    if (!WaitUntil([&] { return Dropped(combo, dropped) && !dropped; }, kAnswerMs))
        return Outcome::Failed("the list stayed dropped down after a click on item " + std::to_string(index));
    return Outcome::Ok();
}

Outcome ChooseItem(HWND owner, HWND combo, int index)
{
    if (Outcome picked = PickItem(combo, index); !picked)
        return picked;
    int selected = -1;
    if (Outcome read = ReadSelection(combo, selected); !read)
        return read;
    if (selected != index)
        return Outcome::Failed("after picking item " + std::to_string(index) + " the list shows item " +
                               std::to_string(selected));
    return Sync(owner) ? Outcome::Ok() : Outcome::Failed("no answer after the pick");
}

}  // namespace driver
