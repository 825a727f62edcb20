#pragma once
// This thread's membership of a single-threaded COM apartment, held for as
// long as the object lives. Joining twice is fine: each join is left once.

#include <objbase.h>

class ComApartment {
public:
    ComApartment()
        : m_joined(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)))
    {
    }
    ~ComApartment()
    {
        if (m_joined)
            ::CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool m_joined;
};
