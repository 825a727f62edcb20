/*
 * Prepares the common controls and the framework, runs the main dialog to its end, then returns so
 * that the program finishes.
 */
#include "CWavoletApp.h"

#include "AfxEnableControlContainer.h"
#include "CShellManager.h"
#include "CWavoletDlg.h"

#include <commctrl.h>

#include <memory>

BEGIN_MESSAGE_MAP(CWavoletApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CWavoletApp::CWavoletApp()
{
    m_dwRestartManagerSupportFlags = AFX_RESTART_MANAGER_SUPPORT_RESTART;
}

CWavoletApp theApp;

BOOL CWavoletApp::InitInstance()
{
    INITCOMMONCONTROLSEX kontrolki{};
    kontrolki.dwSize = sizeof(kontrolki);
    kontrolki.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&kontrolki);

    CWinApp::InitInstance();

    AfxEnableControlContainer();

    // Made before the dialog and let go only after DoModal has returned, so it lasts for the
    // dialog's whole run.
    auto powloka = std::make_unique<CShellManager>();

    SetRegistryKey(L"Local AppWizard-Generated Applications");

    CWavoletDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();

    powloka.reset();
    // The dialog has ended, and so does the program: no message loop.
    return FALSE;
}
