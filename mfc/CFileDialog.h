#pragma once
// The system's file-open or file-save dialog: the item-based one where the
// system offers it, the classic one otherwise.

#include "CWnd.h"

#include <commdlg.h>

#include <string>

class CFileDialog {
public:
    // lpszFilter: "Name|pattern|...||"; dwSize: the classic dialog's structure
    // size, 0 for the current one; bVistaStyle: try the item-based dialog first.
    explicit CFileDialog(BOOL bOpenFileDialog, const wchar_t* lpszDefExt = nullptr,
                         const wchar_t* lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         const wchar_t* lpszFilter = nullptr, CWnd* pParentWnd = nullptr,
                         DWORD dwSize = 0, BOOL bVistaStyle = TRUE);

    // IDOK once the user chose a file, IDCANCEL otherwise.
    INT_PTR DoModal();

    // The chosen file's full path.
    std::wstring GetPathName() const { return m_pathName; }

private:
    HWND Owner() const;
    bool ShowItemDialog(HWND owner, INT_PTR& result);
    INT_PTR ShowClassicDialog(HWND owner);

    bool m_open;
    std::wstring m_defExt;
    std::wstring m_fileName;
    DWORD m_flags;
    std::wstring m_filter;
    CWnd* m_pParentWnd;
    DWORD m_structSize;
    bool m_vistaStyle;
    std::wstring m_pathName;
};
