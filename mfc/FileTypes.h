#pragma once
// A file dialog's filter, written as "Name|pattern|Name|pattern||", as the
// pairs that the item dialog takes and as the classic dialog's double-zero list.

#include <string>
#include <vector>

struct FileType {
    std::wstring name;     // shown to the user, e.g. "Text files (*.txt)"
    std::wstring pattern;  // e.g. "*.txt", several joined by ';'
};

std::vector<FileType> ParseFilter(const wchar_t* filter);

// "Name\0pattern\0...\0\0", empty when there are no types.
std::wstring ClassicFilter(const std::vector<FileType>& types);

// The extension the dialog adds to a name typed without one. A pattern given
// as the default extension ("*.*") is none: added as it stands it would
// make a typed name that of no file, so the first type's own extension is
// taken instead ("*.wav" gives "wav"); empty when there is none.
std::wstring DefaultExtension(const std::wstring& given, const std::vector<FileType>& types);
