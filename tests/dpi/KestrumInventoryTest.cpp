// Kestrum's form as it comes up, against its published layout: pixels at
// 120 pixels per inch, which the form scales to the screen's density, its
// font with them. The form's caption really is "Wavolet". Its controls'
// fonts are read from the form made in this process (KestrumHere), as
// another process's fonts cannot be read.

#include "Density.h"
#include "DriverChecks.h"
#include "Inventory.h"
#include "KestrumHere.h"
#include "Recording.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

using inventory::ControlRow;
using inventory::Kind;
using inventory::Look;

constexpr int kDesignedPpi = 120;

int Scaled(int pixels)
{
    return MulDiv(pixels, dpi::ScreenPpi(), kDesignedPpi);
}

RECT Place(int left, int top, int width, int height)
{
    const int x = Scaled(left), y = Scaled(top);
    return {x, y, x + Scaled(width), y + Scaled(height)};
}

HFONT FontGiven(const KestrumHere& here, const wchar_t* name)
{
    const HWND control = here.Control(name);
    return control ? reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)) : nullptr;
}

TEST(KestrumInventoryTest, TheFormAtStartIsAsPublished)
{
    const KestrumHere here;
    ASSERT_TRUE(here.Window()) << "Kestrum's form could not be made here";
    driver::Player player(driver::Program::Kestrum);
    ASSERT_TRUE(test::Did(player.Start(test::WorkDir())));
    const std::wstring firstDevice = inventory::FirstDevice();
    ASSERT_FALSE(firstDevice.empty()) << "DirectSound lists no device here";

    const inventory::WindowRow form{
        "Form1",
        player.Window(),
        L"TForm1",
        L"Wavolet",
        // Caption, system menu, minimize box; no maximize box, not resizable.
        {true, true, true, false, false, false, false},
        {Scaled(432), Scaled(109)},
        {192, 125},  // where the form's Left and Top put it, at every density
        false,
        {Scaled(333), Scaled(84)},  // between Zatrzymaj and Zamknij
        false,
    };
    const inventory::Font font{{L"MS Sans Serif"}, MulDiv(-13, dpi::ScreenPpi(), kDesignedPpi), false};
    inventory::Font bold = font;
    bold.bold = true;
    const std::vector<Look> button = {Look::Visible, Look::Enabled, Look::TabStop, Look::PushButton};
    const std::vector<ControlRow> controls = {
        {"ComboBox1 (device list)", player.DeviceList(), Kind::ComboBox, L"TComboBox", firstDevice,
         Place(8, 8, 409, 24), true,
         // Its list drops eight rows, room for the desktop's four devices: no scroll bar.
         {Look::Visible, Look::Enabled, Look::TabStop, Look::DropDownList}, font,
         FontGiven(here, L"ComboBox1"), 0, true, false},
        {"Edit1 (status line)", player.StatusLine(), Kind::Edit, L"TEdit", L"", Place(8, 40, 409, 24), false,
         {Look::Visible, Look::Enabled, Look::TabStop, Look::ClientEdge, Look::ReadOnly, Look::ScrollsSideways}, font,
         FontGiven(here, L"Edit1"), 1, false, true},
        {"Button1 (Wczytaj)", player.Button(driver::Control::Load), Kind::Button, L"TButton", L"Wczytaj",
         Place(8, 72, 75, 25), false, button, font, FontGiven(here, L"Button1"), 2, false, false},
        {"Button2 (Odtwarzaj)", player.Button(driver::Control::Play), Kind::Button, L"TButton", L"Odtwarzaj",
         Place(88, 72, 75, 25), false, button, font, FontGiven(here, L"Button2"), 3, false, false},
        {"Button3 (Pauza)", player.Button(driver::Control::Pause), Kind::Button, L"TButton", L"Pauza",
         Place(168, 72, 75, 25), false, button, font, FontGiven(here, L"Button3"), 4, false, false},
        {"Button4 (Zatrzymaj)", player.Button(driver::Control::Stop), Kind::Button, L"TButton", L"Zatrzymaj",
         Place(248, 72, 75, 25), false, button, font, FontGiven(here, L"Button4"), 5, false, false},
        {"Button5 (Zamknij)", player.Button(driver::Control::Close), Kind::Button, L"TButton", L"Zamknij",
         Place(344, 72, 75, 25), false, button, bold, FontGiven(here, L"Button5"), 6, false, false},
    };
    inventory::Check(player, form, controls);
}

}  // namespace
