#include "UnixPath.h"

#include "Text.h"

namespace driver {

std::wstring FromUnix(const std::string& unixPath)
{
    std::wstring path = L"Z:" + Wide(unixPath);
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    return path;
}

}  // namespace driver
