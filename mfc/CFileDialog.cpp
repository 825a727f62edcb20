#include "CFileDialog.h"

#include "BindOnFirstUse.h"
#include "CWinApp.h"
#include "FileTypes.h"
#include "ScopedWin.h"

#include <shobjidl.h>
#include <wrl/client.h>

#include <memory>
#include <vector>

using Microsoft::WRL::ComPtr;

namespace {

using CoTaskMemText = UniqueCoTaskMem<wchar_t>;

}  // namespace

CFileDialog::CFileDialog(const wchar_t* lpszDefExt, DWORD dwFlags, const wchar_t* lpszFilter)
    : m_defExt(lpszDefExt ? lpszDefExt : L""), m_flags(dwFlags), m_filter(lpszFilter ? lpszFilter : L"")
{
}

// The dialog belongs to the main window, which stays disabled while it is open.
INT_PTR CFileDialog::DoModal()
{
    const CWinApp* app = AfxGetApp();
    const HWND owner = app && app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : nullptr;
    INT_PTR result = IDCANCEL;
    if (ShowItemDialog(owner, result))
        return result;
    return ShowClassicDialog(owner);
}

// False when the system does not offer the item dialog.
bool CFileDialog::ShowItemDialog(HWND owner, INT_PTR& result)
{
    ComApartment apartment;
    ComPtr<IFileDialog> dialog;
    if (FAILED(::CoCreateInstance(__uuidof(FileOpenDialog), nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog))))
        return false;

    const std::vector<FileType> types = ParseFilter(m_filter.c_str());
    std::vector<COMDLG_FILTERSPEC> specs;
    for (const FileType& type : types)
        specs.push_back({type.name.c_str(), type.pattern.c_str()});
    if (!specs.empty())
        dialog->SetFileTypes(static_cast<UINT>(specs.size()), specs.data());
    if (!m_defExt.empty())
        dialog->SetDefaultExtension(m_defExt.c_str());
    // The dialog's own defaults stay (an Open dialog's include "the file must
    // exist", so a mistyped name gets the dialog's own prompt), and the result
    // must be a path in the file system, as the classic dialog's is. The
    // classic flags add nothing here: the item dialog shows no read-only box
    // for OFN_HIDEREADONLY to hide.
    FILEOPENDIALOGOPTIONS defaults = 0;
    if (FAILED(dialog->GetOptions(&defaults)))
        defaults = 0;
    dialog->SetOptions(defaults | FOS_FORCEFILESYSTEM);

    result = IDCANCEL;
    ComPtr<IShellItem> item;
    if (FAILED(dialog->Show(owner)) || FAILED(dialog->GetResult(&item)))
        return true;
    wchar_t* rawPath = nullptr;
    if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &rawPath)))
        return true;
    const CoTaskMemText path(rawPath);
    m_pathName = path.get();
    result = IDOK;
    return true;
}

INT_PTR CFileDialog::ShowClassicDialog(HWND owner)
{
    const std::wstring filter = ClassicFilter(ParseFilter(m_filter.c_str()));
    // Room for the longest path the system allows.
    std::vector<wchar_t> file(32768, L'\0');

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrDefExt = m_defExt.empty() ? nullptr : m_defExt.c_str();
    ofn.Flags = m_flags | OFN_EXPLORER | OFN_ENABLESIZING;
    static const auto show = BindOnFirstUse<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
    if (!show || !show(&ofn))
        return IDCANCEL;
    m_pathName = file.data();
    return IDOK;
}
