/*
 * Maps the executable as data, so none of its code runs, and copies the resource out before the
 * module handle is released; a failure at any step gives an empty vector.
 */
#include "ProgramResource.h"

#include "ScopedWin.h"

std::vector<unsigned char> ProgramResource(const std::wstring& exe, const wchar_t* type, const wchar_t* name)
{
    const UniqueModule module(
        ::LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    const HRSRC found = module ? ::FindResourceW(module.get(), name, type) : nullptr;
    const auto* bytes =
        found ? static_cast<const unsigned char*>(::LockResource(::LoadResource(module.get(), found))) : nullptr;
    if (!bytes)
        return {};
    return {bytes, bytes + ::SizeofResource(module.get(), found)};
}
