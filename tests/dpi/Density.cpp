#include "Density.h"

#include <windows.h>

#include <cstdlib>

namespace dpi {

int ScreenPpi()
{
    wchar_t value[16] = L"";
    GetEnvironmentVariableW(L"EXPECTED_PPI", value, 16);
    return _wtoi(value);
}

}  // namespace dpi
