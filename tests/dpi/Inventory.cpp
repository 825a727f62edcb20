#include "Inventory.h"

#include "Input.h"
#include "ScopedWin.h"
#include "Text.h"
#include "Wait.h"
#include "Windows.h"

#include <gtest/gtest.h>

#include <dsound.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace inventory {

namespace {

// How long a window may take to show what it is to show: to paint, to take
// the focus, to move it on after a Tab.
constexpr DWORD kShowsMs = 2000;

struct LookTest {
    Look look;
    const char* name;
    std::optional<Kind> kind;  // none: every kind of control
    bool (*shown)(LONG style, LONG exStyle);
};

const LookTest kLooks[] = {
    {Look::Visible, "visible", {}, [](LONG s, LONG) { return (s & WS_VISIBLE) != 0; }},
    {Look::Enabled, "enabled", {}, [](LONG s, LONG) { return (s & WS_DISABLED) == 0; }},
    {Look::TabStop, "tab stop", {}, [](LONG s, LONG) { return (s & WS_TABSTOP) != 0; }},
    {Look::Border, "flat border", {}, [](LONG s, LONG) { return (s & WS_BORDER) != 0; }},
    {Look::ClientEdge, "client edge", {}, [](LONG, LONG x) { return (x & WS_EX_CLIENTEDGE) != 0; }},
    {Look::ReadOnly, "read-only", Kind::Edit, [](LONG s, LONG) { return (s & ES_READONLY) != 0; }},
    {Look::ScrollsSideways, "scrolls sideways", Kind::Edit,
     [](LONG s, LONG) { return (s & ES_AUTOHSCROLL) != 0; }},
    {Look::DropDownList, "drop-down list without typing", Kind::ComboBox,
     [](LONG s, LONG) { return (s & 3) == CBS_DROPDOWNLIST; }},
    {Look::Sorted, "sorted", Kind::ComboBox, [](LONG s, LONG) { return (s & CBS_SORT) != 0; }},
    {Look::PushButton, "push button", Kind::Button,
     [](LONG s, LONG) { return (s & BS_TYPEMASK) == BS_PUSHBUTTON || (s & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }},
    {Look::DefaultPushButton, "default push button", Kind::Button,
     [](LONG s, LONG) { return (s & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }},
};

// One row of the report.
void Fails(const std::string& who, const std::string& property, const std::string& what)
{
    ADD_FAILURE() << who << ": " << property << ": " << what;
}

std::string Quoted(const std::wstring& text)
{
    return "'" + driver::Utf8(text) + "'";
}

std::string Colour(COLORREF c)
{
    if (c == CLR_INVALID)
        return "unreadable";
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

// The colour the screen shows at a point of the window's client area, once
// it shows the expected one or the time is up: the window paints after it
// has come up.
COLORREF ColourAt(HWND window, POINT inClient, COLORREF expected)
{
    ClientToScreen(window, &inClient);
    const WindowDc screen;
    COLORREF shown = CLR_INVALID;
    driver::WaitUntil([&] { return (shown = GetPixel(screen.Get(), inClient.x, inClient.y)) == expected; }, kShowsMs);
    return shown;
}

void CheckColour(const std::string& who, const char* property, HWND window, POINT inClient)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shown = ColourAt(window, inClient, face);
    if (shown != face)
        Fails(who, property,
              Colour(shown) + " at " + std::to_string(inClient.x) + "," + std::to_string(inClient.y) +
                  ", expected the button face " + Colour(face) +
                  (shown == GetSysColor(COLOR_WINDOW) ? " (it is the window colour)" : ""));
}

std::string Describe(const driver::Frame& frame)
{
    const std::pair<bool, const char*> parts[] = {
        {frame.caption, "caption"},          {frame.systemMenu, "system menu"},
        {frame.minimizeBox, "minimize box"}, {frame.maximizeBox, "maximize box"},
        {frame.modalFrame, "modal frame"},   {frame.sizingStyle, "sizing frame"},
        {frame.sizingEdges, "edges that resize"},
    };
    std::string text;
    for (const auto& [has, name] : parts)
        if (has)
            text += (text.empty() ? "" : ", ") + std::string(name);
    return text.empty() ? "nothing" : text;
}

std::string Placement(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top) + " at " +
           std::to_string(r.left) + "," + std::to_string(r.top) + (IsZoomed(window) ? ", maximized" : "");
}

void CheckWindow(const WindowRow& row)
{
    const std::string who = row.name;
    const HWND w = row.window;
    if (const std::wstring c = driver::ClassOf(w); c != row.windowClass)
        Fails(who, "class", Quoted(c) + ", expected " + Quoted(row.windowClass));
    if (const std::wstring c = driver::CaptionOf(w); c != row.caption)
        Fails(who, "caption", Quoted(c) + ", expected " + Quoted(row.caption));
    driver::Frame frame;
    if (driver::Outcome read = driver::ReadFrame(w, frame); !read)
        Fails(who, "frame", read.Why());
    else if (Describe(frame) != Describe(row.frame))
        Fails(who, "frame and caption buttons", Describe(frame) + ", expected " + Describe(row.frame));

    RECT client{};
    GetClientRect(w, &client);
    if (client.right != row.client.cx || client.bottom != row.client.cy)
        Fails(who, "client size",
              std::to_string(client.right) + "x" + std::to_string(client.bottom) + ", expected " +
                  std::to_string(row.client.cx) + "x" + std::to_string(row.client.cy));

    RECT r{};
    GetWindowRect(w, &r);
    if (row.centredOnWorkArea) {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(w, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT& area = monitor.rcWork;
        // What is left on each side; an odd remainder cannot be split evenly.
        const LONG left = r.left - area.left, right = area.right - r.right;
        const LONG above = r.top - area.top, below = area.bottom - r.bottom;
        if (std::abs(left - right) > 1 || std::abs(above - below) > 1)
            Fails(who, "where it opens",
                  Placement(w) + ", not centred on the work area " + Text(area) + ": " + std::to_string(left) +
                      " px left of it, " + std::to_string(right) + " right, " + std::to_string(above) +
                      " above, " + std::to_string(below) + " below");
    } else if (r.left != row.opensAt.x || r.top != row.opensAt.y) {
        Fails(who, "where it opens",
              Placement(w) + ", expected at " + std::to_string(row.opensAt.x) + "," + std::to_string(row.opensAt.y));
    }

    CheckColour(who, "class background colour", w, row.backgroundAt);

    // A dialog names its default button; a form's show theirs in their looks.
    if (row.windowClass != L"#32770")
        return;
    LRESULT id = 0;
    if (!driver::Ask(w, DM_GETDEFID, 0, 0, id)) {
        Fails(who, "default button", "the dialog did not answer DM_GETDEFID");
        return;
    }
    const HWND named = HIWORD(id) == DC_HASDEFID ? GetDlgItem(w, LOWORD(id)) : nullptr;
    if (bool(named) != row.hasDefaultButton)
        Fails(who, "default button",
              named ? "control " + std::to_string(LOWORD(id)) + " " + Quoted(driver::CaptionOf(named))
                    : std::string("none"));
}

// The control's own text: for a drop-down list, the chosen item's.
void CheckText(const ControlRow& row)
{
    std::wstring text;
    if (!driver::ReadText(row.window, text))
        Fails(row.name, "text", "the control did not answer");
    else if (text != row.text)
        Fails(row.name, "text", Quoted(text) + ", expected " + Quoted(row.text));
}

void CheckFont(const ControlRow& row)
{
    LOGFONTW font{};
    if (!row.shownIn || !GetObjectW(row.shownIn, sizeof font, &font)) {
        Fails(row.name, "font", "none given");
        return;
    }
    const std::wstring face = font.lfFaceName;
    if (std::find(row.font.faces.begin(), row.font.faces.end(), face) == row.font.faces.end())
        Fails(row.name, "font face", Quoted(face) + ", expected " + Quoted(row.font.faces.front()));
    if (font.lfHeight != row.font.height)
        Fails(row.name, "font height",
              std::to_string(font.lfHeight) + ", expected " + std::to_string(row.font.height));
    if ((font.lfWeight >= FW_BOLD) != row.font.bold)
        Fails(row.name, "bold", row.font.bold ? "missing" : "unexpected");
}

// The list a combo box drops, hidden until then: a window of the combo
// box's thread at the top level (GetComboBoxInfo does not reach another
// process under Wine, nor is the list owned by its combo box there). Each
// player has one combo box.
struct ListSearch {
    HWND combo;
    HWND list;
};

BOOL CALLBACK IsListOf(HWND w, LPARAM context)
{
    auto* s = reinterpret_cast<ListSearch*>(context);
    if (GetWindowThreadProcessId(w, nullptr) == GetWindowThreadProcessId(s->combo, nullptr) &&
        driver::ClassOf(w) == L"ComboLBox")
        s->list = w;
    return s->list ? FALSE : TRUE;
}

HWND ListOf(HWND combo)
{
    ListSearch search{combo, nullptr};
    EnumWindows(IsListOf, reinterpret_cast<LPARAM>(&search));
    return search.list;
}

bool Expects(const ControlRow& row, Look look)
{
    return std::find(row.looks.begin(), row.looks.end(), look) != row.looks.end();
}

void CheckLooks(const ControlRow& row)
{
    const LONG style = GetWindowLongW(row.window, GWL_STYLE);
    const LONG exStyle = GetWindowLongW(row.window, GWL_EXSTYLE);
    for (const LookTest& test : kLooks) {
        if ((test.kind && *test.kind != row.kind) ||
            std::find(row.either.begin(), row.either.end(), test.look) != row.either.end())
            continue;
        const bool expected = Expects(row, test.look);
        if (test.shown(style, exStyle) != expected)
            Fails(row.name, test.name, expected ? "missing" : "unexpected");
    }
    // A combo box hands its scroll bar on to the list it drops, which shows
    // it (and has the style) while it needs it.
    if (row.kind == Kind::ComboBox) {
        const HWND list = ListOf(row.window);
        if (!list)
            Fails(row.name, "its list", "not found");
        else if (((GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL) != 0) != Expects(row, Look::VerticalScrollBar))
            Fails(row.name, "vertical scroll bar of its list",
                  Expects(row, Look::VerticalScrollBar) ? "missing" : "unexpected");
    }
}

// Tall and wide enough for its text in the font it shows it in.
void CheckTextFits(const ControlRow& row, const RECT& r)
{
    if (!row.shownIn)
        return;
    std::wstring text;
    driver::ReadText(row.window, text);  // one it cannot read fails CheckText
    const WindowDc screen;
    const HGDIOBJ before = SelectObject(screen.Get(), row.shownIn);
    TEXTMETRICW metrics{};
    SIZE extent{};
    const bool measured = before && GetTextMetricsW(screen.Get(), &metrics) &&
                          GetTextExtentPoint32W(screen.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
    if (before)
        SelectObject(screen.Get(), before);
    if (!measured) {
        Fails(row.name, "room for its text", "its font could not be measured");
        return;
    }
    const LONG width = r.right - r.left, height = r.bottom - r.top;
    if (metrics.tmHeight + 4 > height)
        Fails(row.name, "height for its text",
              std::to_string(height) + " px for text " + std::to_string(metrics.tmHeight) + " px high");
    if (row.kind == Kind::Button && extent.cx + 8 > width)
        Fails(row.name, "width for its caption",
              std::to_string(width) + " px for a caption " + std::to_string(extent.cx) + " px wide");
}

void CheckPlaces(HWND window, const std::vector<ControlRow>& controls)
{
    RECT client{};
    GetClientRect(window, &client);
    for (size_t i = 0; i < controls.size(); ++i) {
        const ControlRow& row = controls[i];
        RECT r = InParent(row.window);
        RECT expected = row.place;
        if (row.heightByFont)
            expected.bottom = r.bottom;
        if (!EqualRect(&r, &expected))
            Fails(row.name, "place and size", Text(r) + ", expected " + Text(expected));
        RECT inside{};
        if (!IntersectRect(&inside, &r, &client) || !EqualRect(&inside, &r))
            Fails(row.name, "inside the window", Text(r) + " reaches out of the client area " + Text(client));
        for (size_t j = 0; j < i; ++j) {
            const RECT other = InParent(controls[j].window);
            if (IntersectRect(&inside, &r, &other))
                Fails(row.name, "apart from the others",
                      Text(r) + " overlaps " + controls[j].name + " at " + Text(other));
        }
        CheckTextFits(row, r);
    }
}

std::string NameOf(HWND focus, const std::vector<ControlRow>& controls)
{
    for (const ControlRow& row : controls)
        if (row.window == focus)
            return row.name;
    return focus ? "another window, " + driver::Utf8(driver::ClassOf(focus)) : "no window";
}

void CheckFocusAtStart(HWND window, const std::vector<ControlRow>& controls)
{
    const auto first =
        std::find_if(controls.begin(), controls.end(), [](const ControlRow& r) { return r.focusedAtStart; });
    if (first == controls.end())
        return;
    HWND focus = nullptr;
    driver::WaitUntil([&] { return (focus = driver::FocusOf(window)) == first->window; }, kShowsMs);
    if (focus != first->window)
        Fails(first->name, "keyboard focus at start", "missing, it is on " + NameOf(focus, controls));
}

std::string Ordinal(int n)
{
    return "number " + std::to_string(n + 1);
}

// Tab from wherever the focus is, once round: each control's place in the
// round, counted from the first tab stop.
void CheckTabOrder(driver::Player& player, const std::vector<ControlRow>& controls)
{
    std::vector<HWND> reached{driver::FocusOf(player.Window())};
    for (size_t i = 1; i < controls.size(); ++i) {
        if (driver::Outcome pressed = player.PressKey(VK_TAB); !pressed) {
            Fails("Tab", "pressed", pressed.Why());
            return;
        }
        HWND now = nullptr;
        driver::WaitUntil([&] { return (now = driver::FocusOf(player.Window())) != reached.back(); }, kShowsMs);
        reached.push_back(now);
    }
    const auto first =
        std::find_if(controls.begin(), controls.end(), [](const ControlRow& r) { return r.tabOrder == 0; });
    const auto firstAt = std::find(reached.begin(), reached.end(), first->window);
    std::string round;
    for (HWND w : reached)
        round += (round.empty() ? "" : ", ") + NameOf(w, controls);
    for (const ControlRow& row : controls) {
        const auto at = std::find(reached.begin(), reached.end(), row.window);
        if (at == reached.end() || firstAt == reached.end()) {
            Fails(row.name, "tab order", "not reached by Tab (the focus went " + round + ")");
            continue;
        }
        const int n = static_cast<int>(((at - firstAt) + reached.size()) % reached.size());
        if (n != row.tabOrder)
            Fails(row.name, "tab order",
                  Ordinal(n) + ", expected " + Ordinal(row.tabOrder) + " (the focus went " + round + ")");
    }
}

// What a maximize box would allow: a double click on the caption bar.
void CheckCaptionDoubleClick(const WindowRow& row, driver::Player& player)
{
    const std::string before = Placement(row.window);
    POINT caption{};
    if (driver::Outcome found = driver::FindCaptionBar(row.window, caption); !found) {
        Fails(row.name, "caption bar", found.Why());
        return;
    }
    if (driver::Outcome clicked = driver::DoubleClickAt(caption, row.window); !clicked) {
        Fails(row.name, "double click on the caption", clicked.Why());
        return;
    }
    // A maximize would be done by the time a later press is handled.
    if (driver::Outcome handled = driver::InputHandled(player.Button(driver::Control::Play)); !handled)
        Fails(row.name, "double click on the caption", handled.Why());
    if (const std::string after = Placement(row.window); after != before)
        Fails(row.name, "double click on the caption", "the window went from " + before + " to " + after);
}

BOOL CALLBACK KeepFirst(LPGUID, LPCWSTR description, LPCWSTR, LPVOID context)
{
    *static_cast<std::wstring*>(context) = description;
    return FALSE;
}

}  // namespace

std::wstring FirstDevice()
{
    const UniqueModule dsound(LoadLibraryW(L"dsound.dll"));
    using Enumerate = HRESULT(WINAPI*)(LPDSENUMCALLBACKW, LPVOID);
    const FARPROC found = dsound ? GetProcAddress(dsound.get(), "DirectSoundEnumerateW") : nullptr;
    const auto enumerate = reinterpret_cast<Enumerate>(reinterpret_cast<void*>(found));
    std::wstring first;
    if (enumerate)
        enumerate(KeepFirst, &first);
    return first;
}

RECT InParent(HWND control)
{
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string Text(const RECT& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

void Check(driver::Player& player, const WindowRow& window, const std::vector<ControlRow>& controls)
{
    CheckFocusAtStart(window.window, controls);
    // Nothing of another window may cover the pixels the colours are read from.
    if (driver::Outcome front = driver::BringToFront(window.window); !front)
        Fails(window.name, "in front", front.Why());
    CheckWindow(window);
    for (const ControlRow& row : controls) {
        if (const std::wstring c = driver::ClassOf(row.window); c != row.windowClass)
            Fails(row.name, "class", Quoted(c) + ", expected " + Quoted(row.windowClass));
        CheckText(row);
        CheckLooks(row);
        CheckFont(row);
        if (row.filledWithButtonFace) {
            const RECT r = InParent(row.window);
            // Near its right end, clear of any text and of its border.
            CheckColour(row.name, "colour", window.window, {r.right - 6, (r.top + r.bottom) / 2});
        }
    }
    CheckPlaces(window.window, controls);
    CheckTabOrder(player, controls);
    CheckCaptionDoubleClick(window, player);
}

}  // namespace inventory
