#pragma once
// The system's file-open dialog, owned by the main window: the item-based one
// where the system offers it, the classic one otherwise. It starts with no
// file name. Only the open dialog is here: nothing built on this layer saves.

#include "CWnd.h"

#include <commdlg.h>

#include <string>

class CFileDialog {
public:
    // lpszFilter: "Name|pattern|...||"; dwFlags: the classic dialog's OFN_
    // flags, which the item dialog has no use for (see ShowItemDialog).
    CFileDialog(const wchar_t* lpszDefExt, DWORD dwFlags, const wchar_t* lpszFilter);

    // IDOK once the user chose a file, IDCANCEL otherwise.
    INT_PTR DoModal();

    // The chosen file's full path.
    std::wstring GetPathName() const { return m_pathName; }

private:
    bool ShowItemDialog(HWND owner, INT_PTR& result);
    INT_PTR ShowClassicDialog(HWND owner);

    std::wstring m_defExt;
    DWORD m_flags;
    std::wstring m_filter;
    std::wstring m_pathName;
};
