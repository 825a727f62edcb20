#pragma once
// The application object: one global instance, made before WinMain, which
// runs InitInstance and then ends the program. There is no message loop of
// the application's own: the one program on this layer runs its dialog's
// modal loop inside InitInstance.

#include "CCmdTarget.h"
#include "CWnd.h"

// The help command (F1).
inline constexpr UINT ID_HELP = 0xE146;

// Restart-manager support: restart the program after a crash, hang or update.
inline constexpr DWORD AFX_RESTART_MANAGER_SUPPORT_RESTART = 0x01;

class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The program's work. Its result says whether a message loop should
    // follow; none follows here, so the program ends either way.
    virtual BOOL InitInstance();
    // The program's exit code, once InitInstance has returned.
    virtual int ExitInstance();

    // The shared icon resource at the system's standard icon size.
    HICON LoadIcon(UINT nIDResource) const;

    // The program names its settings' key; it keeps no settings, so nothing
    // reads or writes under the name and it is not kept.
    void SetRegistryKey(const wchar_t*) {}

    // The base answer to the help command; the programs ship no help file, so
    // there is nothing to open.
    void OnHelp() {}

    HINSTANCE m_hInstance;
    CWnd* m_pMainWnd = nullptr;
    DWORD m_dwRestartManagerSupportFlags = 0;
};

CWinApp* AfxGetApp();
HINSTANCE AfxGetInstanceHandle();
