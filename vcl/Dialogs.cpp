/*
 * Collects the dialog's settings from the form description and hands them to the system's
 * file-open dialog. Execute builds the request afresh at each call, so settings changed between
 * calls take effect. An empty setting is passed as null, which leaves the choice to the system.
 */
#include "Dialogs.h"

#include "BindOnFirstUse.h"
#include "MetodyOpublikowane.h"
#include "OpisFormularza.h"

#include <windows.h>
#include <commdlg.h>

#include <vector>

namespace {

// The dialog's buffer takes a long path with room to spare.
constexpr size_t kDlugoscNazwy = 32768;

// "a|b|c|d" becomes "a\0b\0c\0d\0\0", as the dialog takes its filter.
String FiltrDialogu(const String& filtr)
{
    String wynik = filtr;
    for (auto& z : wynik)
        if (z == L'|')
            z = L'\0';
    // The list ends at an empty string, hence the extra nulls: "Text|*.txt" becomes
    // "Text\0*.txt\0\0".
    wynik.push_back(L'\0');
    wynik.push_back(L'\0');
    return wynik;
}

const wchar_t* AlboBrak(const String& tekst)
{
    return tekst.empty() ? nullptr : tekst.c_str();
}

}  // namespace

bool TOpenDialog::CzytajWlasciwosc(const Wlasciwosc& w, const TMetodyFormularza&)
{
    if (w.nazwa == L"DefaultExt")
        DefaultExt = w.wartosc.Tekst();
    else if (w.nazwa == L"Filter")
        Filter = w.wartosc.Tekst();
    else if (w.nazwa == L"InitialDir")
        InitialDir = w.wartosc.Tekst();
    else if (w.nazwa == L"Title")
        Title = w.wartosc.Tekst();
    else
        return false;
    return true;
}

bool TOpenDialog::Execute()
{
    // The buffer serves both ways: it offers the current FileName and receives the chosen one. It
    // starts full of zeros and the copy leaves the last one alone, so the text is terminated even
    // when cut short.
    std::vector<wchar_t> nazwa(kDlugoscNazwy, L'\0');
    FileName.copy(nazwa.data(), nazwa.size() - 1);
    const String filtr = FiltrDialogu(Filter);

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = GetActiveWindow();
    ofn.lpstrFilter = Filter.empty() ? nullptr : filtr.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = nazwa.data();
    ofn.nMaxFile = static_cast<DWORD>(nazwa.size());
    ofn.lpstrInitialDir = AlboBrak(InitialDir);
    ofn.lpstrTitle = AlboBrak(Title);
    ofn.lpstrDefExt = AlboBrak(DefaultExt);
    // The default options: no read-only box, a resizable dialog.
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
    static const auto otworz = BindOnFirstUse<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
    // False covers a cancelled dialog, a failed one and a function that could not be bound;
    // FileName then keeps its old value.
    if (!otworz || !otworz(&ofn))
        return false;
    FileName = nazwa.data();
    return true;
}
