#pragma once
// Paths of the Linux side as Wine shows them.

#include <string>

namespace driver {

// The path on drive Z:, where Wine maps the Unix root.
std::wstring FromUnix(const std::string& unixPath);

}  // namespace driver
