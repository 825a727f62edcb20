/*
 * Keeps one pointer to the application object, set by its constructor and cleared by its
 * destructor, through which the dialogs and windows reach the module handle, the main window and
 * the command map. Run pumps messages, then returns what ExitInstance gives.
 */
#include "CWinApp.h"

namespace {

CWinApp* theOnlyApp = nullptr;

}  // namespace

CWinApp::CWinApp(const wchar_t* lpszAppName)
    : m_hInstance(::GetModuleHandleW(nullptr)), m_pszAppName(lpszAppName ? lpszAppName : L"")
{
    theOnlyApp = this;
}

CWinApp::~CWinApp()
{
    theOnlyApp = nullptr;
}

BOOL CWinApp::InitInstance()
{
    // No command line: the program takes none, so the restarted one gets none.
    if (m_dwRestartManagerSupportFlags & AFX_RESTART_MANAGER_SUPPORT_RESTART)
        ::RegisterApplicationRestart(nullptr, 0);
    return TRUE;
}

int CWinApp::Run()
{
    MSG msg;
    // GetMessageW returns 0 for WM_QUIT and -1 on an error, so testing for more than 0 ends the
    // loop on both.
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return ExitInstance();
}

int CWinApp::ExitInstance()
{
    return 0;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return ::LoadIconW(m_hInstance, MAKEINTRESOURCEW(nIDResource));
}

CWinApp* AfxGetApp()
{
    return theOnlyApp;
}

HINSTANCE AfxGetInstanceHandle()
{
    return theOnlyApp ? theOnlyApp->m_hInstance : ::GetModuleHandleW(nullptr);
}
