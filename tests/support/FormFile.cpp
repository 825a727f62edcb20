/*
 * Turns a program's form resource into a tree of objects and looks up values in it by exact name.
 * The lookups take the first match and fall back to the caller's default, or to null for a part.
 */
#include "FormFile.h"

#include "ProgramResource.h"
#include "Text.h"

#include <windows.h>

#include <vector>

OpisObiektu FormOf(const std::wstring& exe)
{
    const std::vector<unsigned char> bytes = ProgramResource(exe, RT_RCDATA, L"TFORM1");
    return CzytajOpisFormularza(driver::Wide(std::string(bytes.begin(), bytes.end())));
}

int NumberOf(const OpisObiektu& object, const wchar_t* name, int otherwise)
{
    for (const Wlasciwosc& w : object.wlasciwosci)
        if (w.nazwa == name)
            return w.wartosc.Liczba();
    return otherwise;
}

std::wstring TextOf(const OpisObiektu& object, const wchar_t* name, const std::wstring& otherwise)
{
    for (const Wlasciwosc& w : object.wlasciwosci)
        if (w.nazwa == name)
            return w.wartosc.Tekst();
    return otherwise;
}

// Searches only the form's direct children. The pointer refers into the form, so it is valid only
// while that object lives unchanged.
const OpisObiektu* PartOf(const OpisObiektu& form, const std::wstring& name)
{
    for (const OpisObiektu& o : form.obiekty)
        if (o.nazwa == name)
            return &o;
    return nullptr;
}
