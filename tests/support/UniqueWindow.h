#pragma once
// A window a test makes for itself (a dialog to measure, a window that shows
// an icon), destroyed when its owner goes. The programs' own windows have
// owners of their own in their layers.

#include <windows.h>

#include <memory>
#include <type_traits>

namespace test {

struct DestroyWindowOf {
    void operator()(HWND window) const { ::DestroyWindow(window); }
};
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, DestroyWindowOf>;

}  // namespace test
