/*
 * Converts between UTF-16 and UTF-8 with two system calls, one to measure and one to fill, and
 * prints handles for messages.
 */
#include "Text.h"

#include <windows.h>

#include <cstdio>

namespace driver {

std::string Utf8(const std::wstring& text)
{
    // The conversion call treats a length of zero as an error.
    if (text.empty())
        return {};
    // Given the size instead of -1, the call counts no terminating null, so n is exactly the
    // string's length.
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? n : 0, '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0], n, nullptr, nullptr);
    return out;
}

std::wstring Wide(const std::string& utf8)
{
    if (utf8.empty())
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(n > 0 ? n : 0, L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &out[0], n);
    return out;
}

std::string Hex(const void* handle)
{
    char text[32];
    std::snprintf(text, sizeof text, "%p", handle);
    return text;
}

}  // namespace driver
