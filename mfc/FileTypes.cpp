/*
 * Splits a filter text at its bars into name and pattern pairs, and joins such pairs into a
 * zero-separated list.
 */
#include "FileTypes.h"

std::vector<FileType> ParseFilter(const wchar_t* filter)
{
    std::vector<FileType> types;
    if (!filter)
        return types;
    std::vector<std::wstring> parts;
    std::wstring part;
    for (const wchar_t* c = filter; *c; ++c) {
        if (*c == L'|') {
            parts.push_back(part);
            part.clear();
        } else {
            part += *c;
        }
    }
    // What follows the last bar is a part too: "A|*.a||" gives "A", "*.a", "" and "", and the loop
    // below stops at the empty third part.
    parts.push_back(part);
    // The list ends at the first empty name ("||"), or where a pattern is missing.
    for (size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2)
        types.push_back({parts[i], parts[i + 1]});
    return types;
}

std::wstring ClassicFilter(const std::vector<FileType>& types)
{
    std::wstring list;
    for (const FileType& type : types) {
        list += type.name;
        list += L'\0';
        list += type.pattern;
        list += L'\0';
    }
    // Every pattern already ends in a zero; this second one ends the list.
    if (!list.empty())
        list += L'\0';
    return list;
}
