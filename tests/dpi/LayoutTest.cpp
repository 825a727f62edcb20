// Both players on a screen of the pixels per inch the run was given
// (at-dpi.sh sets it in a copy of the prefix): every control where the
// layout puts it at that density, in the font it should have there, and
// nothing cut off. Kestrum's form is laid out at its PixelsPerInch and
// scaled by the screen's over that, its fonts too; Wavolet's dialog is laid
// out in dialog units, which the system maps from the dialog's font at the
// screen's density.

#include "FormFile.h"
#include "OpisFormularza.h"
#include "Controls.h"
#include "KestrumHere.h"
#include "Player.h"
#include "Players.h"
#include "ProgramResource.h"
#include "Recording.h"
#include "ScopedWin.h"
#include "Text.h"
#include "UniqueWindow.h"
#include "Windows.h"
#include "resource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using driver::Control;
using driver::Program;

int ExpectedPpi()
{
    wchar_t value[16] = L"";
    GetEnvironmentVariableW(L"EXPECTED_PPI", value, 16);
    return _wtoi(value);
}

using test::UniqueWindow;

// The control's rectangle in its parent's client area.
RECT InParent(HWND control)
{
    RECT r{};
    ::GetWindowRect(control, &r);
    ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string Text(const RECT& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

::testing::AssertionResult Same(const RECT& actual, const RECT& expected)
{
    if (EqualRect(&actual, &expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at " << Text(actual) << ", laid out at " << Text(expected);
}

// The device list, the status line and the five buttons.
std::vector<HWND> ControlsOf(const driver::Player& player)
{
    std::vector<HWND> all{player.DeviceList(), player.StatusLine()};
    for (const Control c : {Control::Load, Control::Play, Control::Pause, Control::Stop, Control::Close})
        all.push_back(player.Button(c));
    return all;
}

// Inside the client area, apart from one another, and tall and wide enough
// for their text in the font they show it in.
void ExpectNothingClipped(HWND window, const std::vector<HWND>& controls, const std::vector<HFONT>& fonts)
{
    RECT client{};
    ::GetClientRect(window, &client);
    const WindowDc screen;
    for (size_t i = 0; i < controls.size(); ++i) {
        const RECT r = InParent(controls[i]);
        std::wstring text;
        driver::ReadText(controls[i], text);
        SCOPED_TRACE(driver::ClassOf(controls[i]) + L" '" + text + L"' at " + driver::Wide(Text(r)));
        RECT inside{};
        EXPECT_TRUE(IntersectRect(&inside, &r, &client) && EqualRect(&inside, &r)) << "reaches out of the window";
        for (size_t j = 0; j < i; ++j) {
            const RECT other = InParent(controls[j]);
            EXPECT_FALSE(IntersectRect(&inside, &r, &other)) << "overlaps " << Text(other);
        }
        const HGDIOBJ before = ::SelectObject(screen.Get(), fonts[i]);
        TEXTMETRICW metrics{};
        ::GetTextMetricsW(screen.Get(), &metrics);
        SIZE extent{};
        ::GetTextExtentPoint32W(screen.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
        ::SelectObject(screen.Get(), before);
        const LONG width = r.right - r.left, height = r.bottom - r.top;
        EXPECT_LE(metrics.tmHeight + 4, height) << "the text is " << metrics.tmHeight << " pixels high";
        // "Button", or Kestrum's superclass of it, "TButton".
        if (driver::ClassOf(controls[i]).find(L"Button") != std::wstring::npos) {
            EXPECT_LE(extent.cx + 8, width) << "the caption is " << extent.cx << " pixels wide";
        }
    }
}

TEST(ScreenTest, HasThePixelsPerInchOfTheRun)
{
    ASSERT_GT(ExpectedPpi(), 0) << "run by at-dpi.sh, which says what the screen was set to";
    // Its manifest makes this process DPI-aware, as the players are, so that
    // it measures their windows and the screen in real pixels: one that is
    // not is shown a 96 ppi screen and every window scaled to it (Windows
    // does so since Vista, and so does Wine 10; Wine 8 shows every process
    // the real screen).
    ASSERT_TRUE(::IsProcessDPIAware()) << "this process is not DPI-aware";
    const WindowDc screen;
    EXPECT_EQ(::GetDeviceCaps(screen.Get(), LOGPIXELSY), ExpectedPpi());
}

// The form's description as Kestrum carries it.
OpisObiektu KestrumForm()
{
    return FormOf(driver::BuiltExecutable(Program::Kestrum));
}

bool Bold(const OpisObiektu& object)
{
    for (const Wlasciwosc& w : object.wlasciwosci)
        if (w.nazwa == L"Font.Style" && !w.wartosc.Zbior().empty())
            return true;
    return false;
}

// The form's controls, in the order of the driver's controls.
const wchar_t* const kKestrumParts[] = {L"ComboBox1", L"Edit1",   L"Button1", L"Button2",
                                        L"Button3",   L"Button4", L"Button5"};

// Each control shows its text in the form's font, or in a font of its own
// (Zamknij's bold one), its height scaled from the form's PixelsPerInch to
// the screen's: read from Kestrum's form made here, where the fonts are set.
TEST(KestrumLayoutTest, EveryFontScalesFromTheFormsPixelsPerInch)
{
    const OpisObiektu form = KestrumForm();
    const int designed = NumberOf(form, L"PixelsPerInch");
    ASSERT_GT(designed, 0);
    const int ppi = ExpectedPpi();
    const KestrumHere here;
    ASSERT_TRUE(here.Window()) << "Kestrum's form could not be made here";

    for (const wchar_t* name : kKestrumParts) {
        SCOPED_TRACE(driver::Utf8(name));
        const OpisObiektu* part = PartOf(form, name);
        ASSERT_NE(part, nullptr);
        const HWND control = here.Control(name);
        ASSERT_TRUE(control) << "the form made here has no such control";
        const LOGFONTW font = FontOf(control);
        const int laidOut = NumberOf(*part, L"Font.Height", NumberOf(form, L"Font.Height"));
        EXPECT_EQ(font.lfHeight, MulDiv(laidOut, ppi, designed))
            << "the font is " << font.lfHeight << " high, laid out " << laidOut << " at " << designed << " ppi";
        EXPECT_EQ(font.lfWeight >= FW_BOLD, Bold(*part)) << "weight " << font.lfWeight;
        EXPECT_EQ(std::wstring(font.lfFaceName), TextOf(*part, L"Font.Name", TextOf(form, L"Font.Name")));
    }
}

TEST(KestrumLayoutTest, EveryControlScalesFromTheFormsPixelsPerInch)
{
    const OpisObiektu form = KestrumForm();
    const int designed = NumberOf(form, L"PixelsPerInch");
    ASSERT_GT(designed, 0);
    const int ppi = ExpectedPpi();
    const auto scaled = [&](int v) { return MulDiv(v, ppi, designed); };

    driver::Player player(Program::Kestrum);
    const driver::Outcome started = player.Start(test::WorkDir());
    ASSERT_TRUE(started) << started.Why();
    RECT client{};
    ::GetClientRect(player.Window(), &client);
    EXPECT_EQ(client.right, scaled(NumberOf(form, L"ClientWidth")));
    EXPECT_EQ(client.bottom, scaled(NumberOf(form, L"ClientHeight")));

    // The fonts Kestrum gives its controls, from its form made here.
    const KestrumHere here;
    ASSERT_TRUE(here.Window()) << "Kestrum's form could not be made here";
    const std::vector<HWND> controls = ControlsOf(player);
    std::vector<HFONT> fonts;
    for (size_t i = 0; i < controls.size(); ++i) {
        const wchar_t* const name = kKestrumParts[i];
        SCOPED_TRACE(driver::Utf8(name));
        const OpisObiektu* part = PartOf(form, name);
        ASSERT_NE(part, nullptr);
        // Place and size are each scaled, as the form's other measures are.
        const int left = scaled(NumberOf(*part, L"Left")), top = scaled(NumberOf(*part, L"Top"));
        const RECT laidOut{left, top, left + scaled(NumberOf(*part, L"Width")), top + scaled(NumberOf(*part, L"Height"))};
        RECT actual = InParent(controls[i]);
        // A drop-down list's box is as high as its font makes it.
        if (i == 0)
            actual.bottom = laidOut.bottom;
        EXPECT_TRUE(Same(actual, laidOut));
        const HWND made = here.Control(name);
        ASSERT_TRUE(made) << "the form made here has no such control";
        fonts.push_back(reinterpret_cast<HFONT>(::SendMessageW(made, WM_GETFONT, 0, 0)));
    }
    ExpectNothingClipped(player.Window(), controls, fonts);
}

INT_PTR CALLBACK Quiet(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

TEST(WavoletLayoutTest, EveryControlIsWhereItsDialogUnitsPutIt)
{
    // The same template made into a dialog here, hidden, on the same screen:
    // the system's own mapping of its dialog units.
    std::vector<unsigned char> layout = ProgramResource(driver::BuiltExecutable(Program::Wavolet), RT_DIALOG,
                                                         MAKEINTRESOURCEW(IDD_WAVOLET_DIALOG));
    ASSERT_GT(layout.size(), 16u);
    DWORD style = 0;
    std::memcpy(&style, &layout[12], sizeof style);  // DLGTEMPLATEEX's style
    style &= ~WS_VISIBLE;
    std::memcpy(&layout[12], &style, sizeof style);
    const auto* dialog = reinterpret_cast<const DLGTEMPLATE*>(layout.data());
    const UniqueWindow here(::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr), dialog, nullptr, Quiet, 0));
    ASSERT_TRUE(here);
    LOGFONTW font{};
    ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(here.get(), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -MulDiv(8, ExpectedPpi(), 72)) << "the dialog's 8-point font at the screen's density";

    driver::Player player(Program::Wavolet);
    const driver::Outcome started = player.Start(test::WorkDir());
    ASSERT_TRUE(started) << started.Why();
    RECT client{}, laidOutClient{};
    ::GetClientRect(player.Window(), &client);
    ::GetClientRect(here.get(), &laidOutClient);
    EXPECT_TRUE(Same(client, laidOutClient));
    const std::vector<HWND> controls = ControlsOf(player);
    std::vector<HFONT> fonts;
    for (HWND control : controls) {
        const int id = ::GetDlgCtrlID(control);
        SCOPED_TRACE("control " + std::to_string(id));
        const HWND twin = ::GetDlgItem(here.get(), id);
        ASSERT_TRUE(twin);
        EXPECT_TRUE(Same(InParent(control), InParent(twin)));
        fonts.push_back(reinterpret_cast<HFONT>(::SendMessageW(twin, WM_GETFONT, 0, 0)));
    }
    ExpectNothingClipped(player.Window(), controls, fonts);
}

}  // namespace
