#include "Players.h"

#include "Text.h"
#include "UnixPath.h"
#include "Windows.h"

#include "resource.h"

namespace driver {

namespace {

const wchar_t* const kCaptions[] = {L"Wczytaj", L"Odtwarzaj", L"Pauza", L"Zatrzymaj", L"Zamknij"};
const int kWavoletIds[] = {IDC_WCZYTAJ, IDC_ODTWARZAJ, IDC_PAUZA, IDC_ZATRZYMAJ, IDCANCEL};

}  // namespace

const char* NameOf(Program program)
{
    return program == Program::Kestrum ? "Kestrum" : "Wavolet";
}

const char* NameOf(Control control)
{
    static const char* const names[] = {"Wczytaj", "Odtwarzaj", "Pauza", "Zatrzymaj", "Zamknij"};
    return names[static_cast<int>(control)];
}

const wchar_t* WindowClassOf(Program program)
{
    // #32770 is the system's class for dialog boxes, so other dialogs can match it too.
    return program == Program::Kestrum ? L"TForm1" : L"#32770";
}

std::string Controls::NameOf(HWND window) const
{
    // Tested first, as a control that was not found is null as well and would match.
    if (!window)
        return "no window";
    if (window == deviceList)
        return "the device list";
    if (window == status)
        return "the status line";
    for (int i = 0; i < 5; ++i)
        if (window == buttons[i])
            return driver::NameOf(static_cast<Control>(i));
    return "another window (" + Utf8(ClassOf(window)) + " " + Hex(window) + ")";
}

Outcome FindControls(Program program, HWND window, Controls& found)
{
    const bool kestrum = program == Program::Kestrum;
    found.deviceList = kestrum ? FindDescendant(window, L"TComboBox") : FindDescendantById(window, IDC_URZADZENIA);
    found.status = kestrum ? FindDescendant(window, L"TEdit") : FindDescendantById(window, IDC_STAN);
    for (int i = 0; i < 5; ++i)
        found.buttons[i] = kestrum ? FindDescendant(window, L"TButton", kCaptions[i])
                                   : FindDescendantById(window, kWavoletIds[i]);
    if (!found.deviceList)
        return Outcome::Failed("the window has no device list");
    if (!found.status)
        return Outcome::Failed("the window has no status line");
    for (int i = 0; i < 5; ++i)
        if (!found.buttons[i])
            return Outcome::Failed("the window has no button '" + Utf8(kCaptions[i]) + "'");
    return Outcome::Ok();
}

std::wstring BuiltExecutable(Program program)
{
#if defined(KESTRUM_EXE) && defined(WAVOLET_EXE)
    return FromUnix(program == Program::Kestrum ? KESTRUM_EXE : WAVOLET_EXE);
#else
    (void)program;
    return L"";
#endif
}

}  // namespace driver
