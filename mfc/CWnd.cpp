#include "CWnd.h"

#include "CDataExchange.h"
#include "CWinApp.h"

CWnd::~CWnd()
{
    // A main window that goes away must not be reached through the application.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
}

bool CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // Handlers send messages of their own, so the flag is kept per message.
    const bool outer = m_toSystem;
    m_toSystem = false;
    bool handled = ProcessWindowMessage(message, wParam, lParam, result) && !m_toSystem;
    m_toSystem = outer;
    if (handled || message != WM_COMMAND)
        return handled;
    CWinApp* app = AfxGetApp();
    return app && app->ProcessWindowMessage(message, wParam, lParam, result);
}

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*)
{
}
