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

// The classic flags that the item dialog has an option for; the rest
// (OFN_HIDEREADONLY among them) have no counterpart there.
FILEOPENDIALOGOPTIONS ItemDialogOptions(DWORD ofnFlags)
{
    static const struct {
        DWORD ofn;
        FILEOPENDIALOGOPTIONS fos;
    } counterparts[] = {
        {OFN_OVERWRITEPROMPT, FOS_OVERWRITEPROMPT},
        {OFN_NOCHANGEDIR, FOS_NOCHANGEDIR},
        {OFN_NOVALIDATE, FOS_NOVALIDATE},
        {OFN_ALLOWMULTISELECT, FOS_ALLOWMULTISELECT},
        {OFN_PATHMUSTEXIST, FOS_PATHMUSTEXIST},
        {OFN_FILEMUSTEXIST, FOS_FILEMUSTEXIST},
        {OFN_CREATEPROMPT, FOS_CREATEPROMPT},
        {OFN_SHAREAWARE, FOS_SHAREAWARE},
        {OFN_NOREADONLYRETURN, FOS_NOREADONLYRETURN},
        {OFN_NOTESTFILECREATE, FOS_NOTESTFILECREATE},
        {OFN_NODEREFERENCELINKS, FOS_NODEREFERENCELINKS},
        {OFN_DONTADDTORECENT, FOS_DONTADDTORECENT},
        {OFN_FORCESHOWHIDDEN, FOS_FORCESHOWHIDDEN},
    };
    // The result must be a path in the file system, as the classic dialog's is.
    FILEOPENDIALOGOPTIONS options = FOS_FORCEFILESYSTEM;
    for (const auto& pair : counterparts) {
        if (ofnFlags & pair.ofn)
            options |= pair.fos;
    }
    return options;
}

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const wchar_t* lpszDefExt, const wchar_t* lpszFileName,
                         DWORD dwFlags, const wchar_t* lpszFilter, CWnd* pParentWnd, DWORD dwSize,
                         BOOL bVistaStyle)
    : m_open(bOpenFileDialog),
      m_defExt(lpszDefExt ? lpszDefExt : L""),
      m_fileName(lpszFileName ? lpszFileName : L""),
      m_flags(dwFlags),
      m_filter(lpszFilter ? lpszFilter : L""),
      m_pParentWnd(pParentWnd),
      m_structSize(dwSize ? dwSize : sizeof(OPENFILENAMEW)),
      m_vistaStyle(bVistaStyle)
{
}

INT_PTR CFileDialog::DoModal()
{
    const HWND owner = Owner();
    INT_PTR result = IDCANCEL;
    if (m_vistaStyle && ShowItemDialog(owner, result))
        return result;
    return ShowClassicDialog(owner);
}

// Without a parent of its own the dialog belongs to the main window, which
// stays disabled while it is open.
HWND CFileDialog::Owner() const
{
    if (m_pParentWnd)
        return m_pParentWnd->m_hWnd;
    const CWinApp* app = AfxGetApp();
    return app && app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : nullptr;
}

// False when the system does not offer the item dialog.
bool CFileDialog::ShowItemDialog(HWND owner, INT_PTR& result)
{
    ComApartment apartment;
    ComPtr<IFileDialog> dialog;
    if (FAILED(::CoCreateInstance(m_open ? __uuidof(FileOpenDialog) : __uuidof(FileSaveDialog), nullptr,
                                  CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog))))
        return false;

    const std::vector<FileType> types = ParseFilter(m_filter.c_str());
    std::vector<COMDLG_FILTERSPEC> specs;
    for (const FileType& type : types)
        specs.push_back({type.name.c_str(), type.pattern.c_str()});
    if (!specs.empty())
        dialog->SetFileTypes(static_cast<UINT>(specs.size()), specs.data());
    if (const std::wstring extension = DefaultExtension(m_defExt, types); !extension.empty())
        dialog->SetDefaultExtension(extension.c_str());
    if (!m_fileName.empty())
        dialog->SetFileName(m_fileName.c_str());
    // The dialog's own defaults stay (an Open dialog's include "the file must
    // exist", so a mistyped name gets the dialog's own prompt); the flags add to them.
    FILEOPENDIALOGOPTIONS defaults = 0;
    if (FAILED(dialog->GetOptions(&defaults)))
        defaults = 0;
    dialog->SetOptions(defaults | ItemDialogOptions(m_flags));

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
    const std::vector<FileType> types = ParseFilter(m_filter.c_str());
    const std::wstring filter = ClassicFilter(types);
    const std::wstring extension = DefaultExtension(m_defExt, types);
    // Room for the longest path the system allows.
    std::vector<wchar_t> file(32768, L'\0');
    m_fileName.copy(file.data(), file.size() - 1);

    OPENFILENAMEW ofn{};
    ofn.lStructSize = m_structSize;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    ofn.Flags = m_flags | OFN_EXPLORER | OFN_ENABLESIZING;
    static const auto open = BindOnFirstUse<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
    static const auto save = BindOnFirstUse<decltype(GetSaveFileNameW)>(L"comdlg32.dll", "GetSaveFileNameW");
    const auto show = m_open ? open : save;
    if (!show || !show(&ofn))
        return IDCANCEL;
    m_pathName = file.data();
    return IDOK;
}
