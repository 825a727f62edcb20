#pragma once
// Wide and narrow texts for messages of failed checks.

#include <string>

namespace driver {

std::string Utf8(const std::wstring& text);
std::wstring Wide(const std::string& utf8);
// A window handle as it appears in messages.
std::string Hex(const void* handle);

}  // namespace driver
