// Wavolet's dialog as it comes up, against its published template: places
// and sizes in dialog units, which the system maps to pixels through the
// dialog's font (8 point "MS Shell Dlg") at the screen's density. The focus
// starts on "Zamknij", its first tab stop, and no button is the default.
// The status line's border is drawn sunken: the dialog manager turns an
// edit's WS_BORDER into a client edge, as Windows does for every program
// made for Windows 95 and later.

#include "Density.h"
#include "DriverChecks.h"
#include "Inventory.h"
#include "Players.h"
#include "ProgramResource.h"
#include "Recording.h"
#include "UniqueWindow.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using inventory::ControlRow;
using inventory::Kind;
using inventory::Look;

INT_PTR CALLBACK Quiet(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// A hidden dialog of this process on an empty template of the published
// font, frame and size: the system's own mapping of dialog units.
class DialogUnits {
public:
    DialogUnits()
    {
        std::vector<WORD> t;
        const auto dword = [&](DWORD v) {
            t.push_back(LOWORD(v));
            t.push_back(HIWORD(v));
        };
        const auto text = [&](const wchar_t* s) {
            for (; *s; ++s)
                t.push_back(*s);
            t.push_back(0);
        };
        t.push_back(1);       // DLGTEMPLATEEX
        t.push_back(0xFFFF);
        dword(0);             // help id
        dword(WS_EX_APPWINDOW);
        dword(DS_SHELLFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION);
        t.push_back(0);       // no controls
        for (const WORD v : {0, 0, 290, 68})
            t.push_back(v);
        t.push_back(0);       // no menu
        t.push_back(0);       // the dialog class
        text(L"Wavolet");
        t.push_back(8);       // points
        t.push_back(FW_NORMAL);
        t.push_back(MAKEWORD(FALSE, DEFAULT_CHARSET));
        text(L"MS Shell Dlg");
        window_.reset(CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                                 reinterpret_cast<const DLGTEMPLATE*>(t.data()), nullptr, Quiet, 0));
    }
    bool Made() const { return bool(window_); }
    // As the dialog manager places a control: its corner and its size
    // are each mapped.
    RECT Map(int x, int y, int cx, int cy) const
    {
        RECT corner{x, y, 0, 0}, size{0, 0, cx, cy};
        MapDialogRect(window_.get(), &corner);
        MapDialogRect(window_.get(), &size);
        return {corner.left, corner.top, corner.left + size.right, corner.top + size.bottom};
    }
    SIZE Client() const
    {
        RECT r{};
        GetClientRect(window_.get(), &r);
        return {r.right, r.bottom};
    }

private:
    test::UniqueWindow window_;
};

// Wavolet's own template made into a hidden dialog here: its controls get
// the font the system gives the dialog, which cannot be read from another
// process.
class TemplateHere {
public:
    TemplateHere()
    {
        std::vector<unsigned char> layout =
            ProgramResource(driver::BuiltExecutable(driver::Program::Wavolet), RT_DIALOG, MAKEINTRESOURCEW(102));
        if (layout.size() < 16)
            return;
        DWORD style = 0;
        std::memcpy(&style, &layout[12], sizeof style);  // DLGTEMPLATEEX's style
        style &= ~WS_VISIBLE;
        std::memcpy(&layout[12], &style, sizeof style);
        const auto* dialog = reinterpret_cast<const DLGTEMPLATE*>(layout.data());
        window_.reset(CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialog, nullptr, Quiet, 0));
    }
    HFONT FontOf(int id) const
    {
        const HWND control = window_ ? GetDlgItem(window_.get(), id) : nullptr;
        return control ? reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)) : nullptr;
    }

private:
    test::UniqueWindow window_;
};

TEST(WavoletInventoryTest, TheDialogAtStartIsAsPublished)
{
    const DialogUnits units;
    ASSERT_TRUE(units.Made()) << "no dialog of the published template could be made here";
    const TemplateHere here;
    driver::Player player(driver::Program::Wavolet);
    ASSERT_TRUE(test::Did(player.Start(test::WorkDir())));
    const std::wstring firstDevice = inventory::FirstDevice();
    ASSERT_FALSE(firstDevice.empty()) << "DirectSound lists no device here";

    const RECT gap = units.Map(228, 54, 0, 0);  // between Zatrzymaj and Zamknij
    const inventory::WindowRow dialog{
        "the dialog",
        player.Window(),
        L"#32770",
        L"Wavolet",
        // A caption on a modal frame; no system menu, so no caption buttons.
        {true, false, false, false, true, false, false},
        units.Client(),
        {},
        true,  // placed at 0,0, which the class library centres
        {gap.left, gap.top},
        false,
    };
    // The dialog manager asks for "MS Shell Dlg 2" where the template says
    // "MS Shell Dlg" with DS_SHELLFONT, as Windows 2000 and later do.
    const inventory::Font font{{L"MS Shell Dlg", L"MS Shell Dlg 2"}, -MulDiv(8, dpi::ScreenPpi(), 72), false};
    const std::vector<Look> button = {Look::Visible, Look::Enabled, Look::TabStop, Look::PushButton};
    const std::vector<ControlRow> controls = {
        {"Zamknij (2)", player.Button(driver::Control::Close), Kind::Button, L"Button", L"Zamknij",
         units.Map(233, 47, 50, 14), false, button, font, here.FontOf(IDCANCEL), 0, true, false,
         // Windows may draw the push button that has a dialog's focus as
         // the default one (Wine does not at start); the dialog's default
         // button stays none either way.
         {Look::DefaultPushButton}},
        {"the device list (1000)", player.DeviceList(), Kind::ComboBox, L"ComboBox", firstDevice,
         units.Map(7, 7, 276, 30), true,
         // 30 units hold fewer rows than the desktop's four devices: a scroll bar.
         {Look::Visible, Look::Enabled, Look::TabStop, Look::DropDownList, Look::VerticalScrollBar}, font,
         here.FontOf(1000), 1, false, false},
        {"the status line (1001)", player.StatusLine(), Kind::Edit, L"Edit", L"", units.Map(7, 25, 276, 13), false,
         {Look::Visible, Look::Enabled, Look::TabStop, Look::ClientEdge, Look::ReadOnly, Look::ScrollsSideways}, font,
         here.FontOf(1001), 2, false, true},
        {"Wczytaj (1002)", player.Button(driver::Control::Load), Kind::Button, L"Button", L"Wczytaj",
         units.Map(7, 47, 50, 14), false, button, font, here.FontOf(1002), 3, false, false},
        {"Odtwarzaj (1003)", player.Button(driver::Control::Play), Kind::Button, L"Button", L"Odtwarzaj",
         units.Map(62, 47, 50, 14), false, button, font, here.FontOf(1003), 4, false, false},
        {"Pauza (1004)", player.Button(driver::Control::Pause), Kind::Button, L"Button", L"Pauza",
         units.Map(118, 47, 50, 14), false, button, font, here.FontOf(1004), 5, false, false},
        {"Zatrzymaj (1005)", player.Button(driver::Control::Stop), Kind::Button, L"Button", L"Zatrzymaj",
         units.Map(173, 47, 50, 14), false, button, font, here.FontOf(1005), 6, false, false},
    };
    inventory::Check(player, dialog, controls);
}

}  // namespace
