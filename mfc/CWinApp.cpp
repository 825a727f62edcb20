#include "CWinApp.h"

namespace {

CWinApp* theOnlyApp = nullptr;

}  // namespace

CWinApp::CWinApp() : m_hInstance(::GetModuleHandleW(nullptr))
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
