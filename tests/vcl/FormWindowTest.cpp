// The form knows its window from WM_NCCREATE on: whatever runs in a message
// of the window's creation (a handler, a subclass, a hook of the program's)
// and asks the form for its Handle gets the window being created, not null.

#include "Forms.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

class TOknoOdPoczatku;
// The form under construction; set before its base classes are made, so it
// is converted to a TForm only once the hook runs, within TForm's constructor.
TOknoOdPoczatku* gTworzona = nullptr;

struct Widziany {
    UINT komunikat;
    HWND okno;
    HWND handle;  // what the form answered at the end of the message
};
std::vector<Widziany> gWidziane;

class TOknoOdPoczatku : public TForm {
public:
    TOknoOdPoczatku() : TForm(Zapamietaj(this), L"TOknoOdPoczatku", {}) {}

private:
    static TComponent* Zapamietaj(TOknoOdPoczatku* forma)
    {
        gTworzona = forma;
        return nullptr;
    }
};

bool JestFormularzem(HWND okno)
{
    wchar_t klasa[64] = L"";
    GetClassNameW(okno, klasa, 64);
    return std::wstring(klasa) == L"TOknoOdPoczatku";
}

// After each message the form's window has handled: from WM_NCCREATE on,
// what the form says its Handle is.
LRESULT CALLBACK PoKomunikacie(int kod, WPARAM w, LPARAM l)
{
    const auto* m = reinterpret_cast<const CWPRETSTRUCT*>(l);
    if (kod == HC_ACTION && gTworzona && JestFormularzem(m->hwnd) &&
        (m->message == WM_NCCREATE || !gWidziane.empty())) {
        const TForm* forma = gTworzona;
        gWidziane.push_back({m->message, m->hwnd, forma->Handle});
    }
    return CallNextHookEx(nullptr, kod, w, l);
}

TEST(FormWindowTest, HandleIsTheWindowInEveryMessageOfItsCreation)
{
    const HHOOK hak = SetWindowsHookExW(WH_CALLWNDPROCRET, PoKomunikacie, nullptr, GetCurrentThreadId());
    ASSERT_NE(hak, nullptr);
    {
        TOknoOdPoczatku forma;
        UnhookWindowsHookEx(hak);
        gTworzona = nullptr;
        const HWND okno = forma.Handle;
        ASSERT_NE(okno, nullptr);
        ASSERT_FALSE(gWidziane.empty()) << "no WM_NCCREATE reached the form's window";
        EXPECT_EQ(gWidziane.front().komunikat, static_cast<UINT>(WM_NCCREATE));
        for (const Widziany& w : gWidziane) {
            EXPECT_EQ(w.okno, okno);
            EXPECT_EQ(w.handle, okno) << "message 0x" << std::hex << w.komunikat;
        }
    }
}

}  // namespace
