#include "SysUtils.h"

String IntToStr(int Value)
{
    wchar_t cyfry[12];
    wchar_t* const koniec = cyfry + 12;
    wchar_t* p = koniec;
    // In unsigned arithmetic the magnitude of the most negative int fits.
    unsigned reszta = Value < 0 ? 0u - static_cast<unsigned>(Value) : static_cast<unsigned>(Value);
    do {
        *--p = static_cast<wchar_t>(L'0' + reszta % 10);
        reszta /= 10;
    } while (reszta);
    if (Value < 0)
        *--p = L'-';
    return String(p, koniec);
}
