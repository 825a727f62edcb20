// The screen the run was given, seen from a DPI-aware process as the
// players are, so that the tables here measure their windows in real pixels.

#include "Density.h"
#include "ScopedWin.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(ScreenTest, HasThePixelsPerInchOfTheRun)
{
    ASSERT_GT(dpi::ScreenPpi(), 0) << "run by at-dpi.sh, which says what the screen was set to";
    // Its manifest makes this process DPI-aware: one that is not is shown a
    // 96 ppi screen and every window scaled to it (Windows does so since
    // Vista, and so does Wine 10; Wine 8 shows every process the real
    // screen).
    ASSERT_TRUE(::IsProcessDPIAware()) << "this process is not DPI-aware";
    const WindowDc screen;
    EXPECT_EQ(::GetDeviceCaps(screen.Get(), LOGPIXELSY), dpi::ScreenPpi());
}

}  // namespace
