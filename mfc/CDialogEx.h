#pragma once
// A dialog built from a template by the system's dialog manager. IDOK and
// IDCANCEL (Enter, Esc, a button with either id) end a modal dialog.

#include "CWnd.h"
#include "MessageMap.h"

class CDialogEx : public CWnd {
public:
    explicit CDialogEx(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Runs the dialog until it ends; returns the end code, -1 if it could not be made.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult) { ::EndDialog(m_hWnd, nResult); }

protected:
    virtual BOOL OnInitDialog();  // binds the controls; TRUE: the system sets the focus
    virtual void OnOK();
    virtual void OnCancel();
    void OnPaint() { Default(); }
    BOOL OnHelpInfo(HELPINFO* info);

    DECLARE_MESSAGE_MAP()

private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    bool DispatchGuarded(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
};
