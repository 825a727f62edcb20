#pragma once
// A player's window at start, held against a table of what its user is
// promised: the main window, then every control with its class, text,
// place, look, font, colour and place in the tab order. Each difference is
// one failure that names the control and the property:
//   Edit1 (status line): client edge: missing

#include "Frame.h"
#include "Player.h"

#include <windows.h>

#include <string>
#include <vector>

namespace inventory {

// What a control's styles show the user. Each applies to the controls of
// one kind (the bits mean other things in other classes), or to all.
enum class Look {
    Visible,
    Enabled,
    TabStop,
    Border,           // a flat line around it
    ClientEdge,       // a sunken border
    ReadOnly,         // an edit that takes no typing
    ScrollsSideways,  // an edit whose text scrolls on past its right end
    DropDownList,     // a combo box to choose from, without typing
    Sorted,           // a combo box that sorts what it is given
    // A combo box's dropped list shows one: the list shows it only while it
    // holds more items than it has rows for.
    VerticalScrollBar,
    PushButton,
    DefaultPushButton,  // drawn with the heavy frame that Enter presses
};

enum class Kind { Edit, ComboBox, Button };

struct Font {
    std::vector<std::wstring> faces;  // any of these
    int height;                       // LOGFONT's, at this density
    bool bold;
};

struct ControlRow {
    const char* name;  // "Edit1 (status line)"
    HWND window;       // of the running program
    Kind kind;
    std::wstring windowClass;
    std::wstring text;
    RECT place;          // in the main window's client area, at this density
    bool heightByFont;   // a drop-down list's box: as high as its font makes it
    std::vector<Look> looks;  // every other look of its kind is absent
    Font font;
    HFONT shownIn;        // the font it was given, read where it can be read
    int tabOrder;         // 0 for the first tab stop
    bool focusedAtStart;
    bool filledWithButtonFace;  // its inside shows the button face colour
    std::vector<Look> either = {};  // looks the system may give it or not
};

struct WindowRow {
    const char* name;  // "Form1"
    HWND window;
    std::wstring windowClass;
    std::wstring caption;
    driver::Frame frame;
    SIZE client;
    POINT opensAt;          // the window's top left corner, unless centred
    bool centredOnWorkArea;
    POINT backgroundAt;     // a point of the client area between controls
    bool hasDefaultButton;  // a dialog's DM_GETDEFID names one of its controls
};

// The description of the first device the system's DirectSound lists, the
// entry a device list shows at start. Read from dsound.dll itself, as this
// program's own calls go to the DirectSound double.
std::wstring FirstDevice();

// The rectangle of the control in its parent's client area.
RECT InParent(HWND control);
std::string Text(const RECT& r);

// The checks that need no input, then Tab round the controls, then a
// double click on the caption, which must leave the window where it was.
void Check(driver::Player& player, const WindowRow& window, const std::vector<ControlRow>& controls);

}  // namespace inventory
