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

std::wstring DefaultExtension(const std::wstring& given, const std::vector<FileType>& types)
{
    constexpr wchar_t kWildcards[] = L"*?";
    if (given.find_first_of(kWildcards) == std::wstring::npos)
        return given;
    if (types.empty())
        return L"";
    const std::wstring& pattern = types.front().pattern;
    const std::wstring first = pattern.substr(0, pattern.find(L';'));
    if (first.rfind(L"*.", 0) != 0)
        return L"";
    const std::wstring extension = first.substr(2);
    return extension.find_first_of(kWildcards) == std::wstring::npos ? extension : L"";
}
