#pragma once
// The screen's density for this run, as at-dpi.sh set it.

namespace dpi {

// Pixels per inch; 0 when the run was not started by at-dpi.sh.
int ScreenPpi();

}  // namespace dpi
