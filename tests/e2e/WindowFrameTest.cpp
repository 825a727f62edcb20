// The main window of each player as shown: the caption's buttons and a
// border that does not resize. Kestrum's form has a system menu and a
// minimize box; Wavolet's dialog has a caption on a modal frame and no
// buttons at all.

#include "Fixtures.h"
#include "Frame.h"
#include "Input.h"
#include "Player.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>
#include <string>
#include <utility>

namespace e2e {

namespace {

struct FrameCase {
    Program program;
    driver::Frame expected;
};

// Field by field: caption, system menu, minimize box, maximize box, modal
// frame, sizing style, sizing edges.
const FrameCase kFrames[] = {
    {Program::Kestrum, {true, true, true, false, false, false, false}},
    {Program::Wavolet, {true, false, false, false, true, false, false}},
};

// What the frame has, in words, so that a failure shows both at a glance.
std::string Describe(const driver::Frame& frame)
{
    const std::pair<bool, const char*> parts[] = {
        {frame.caption, "caption"},         {frame.systemMenu, "system menu"},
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

// The case is named by its program in the test's listing.
void PrintTo(const FrameCase& frameCase, std::ostream* out)
{
    *out << NameOf(frameCase.program);
}

class WindowFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(WindowFrameTest, TheCaptionAndBorderAreAsDesigned)
{
    Player player{GetParam().program};
    ASSERT_TRUE(Did(player.Start(test::WorkDir())));
    driver::Frame frame;
    ASSERT_TRUE(Did(driver::ReadFrame(player.Window(), frame)));
    EXPECT_EQ(Describe(frame), Describe(GetParam().expected));
}

std::string Placement(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top) + " at " +
           std::to_string(r.left) + "," + std::to_string(r.top) + (IsZoomed(window) ? ", maximized" : "");
}

// What a maximize box would allow: a double click on the caption bar.
TEST_P(WindowFrameTest, ADoubleClickOnTheCaptionLeavesTheWindowAsItWas)
{
    Player player{GetParam().program};
    ASSERT_TRUE(Did(player.Start(test::WorkDir())));
    const std::string before = Placement(player.Window());
    POINT caption{};
    ASSERT_TRUE(Did(driver::FindCaptionBar(player.Window(), caption)));
    ASSERT_TRUE(Did(driver::DoubleClickAt(caption, player.Window())));
    // A maximize would be done by the time a later press is handled.
    ASSERT_TRUE(Did(driver::InputHandled(player.Button(Control::Play))));
    EXPECT_EQ(Placement(player.Window()), before);
}

INSTANTIATE_TEST_SUITE_P(Players, WindowFrameTest, ::testing::ValuesIn(kFrames),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return NameOf(info.param.program); });

}  // namespace

}  // namespace e2e
