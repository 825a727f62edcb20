#include "CDialogEx.h"

#include "CWinApp.h"

namespace {

// Templates are laid out at 0,0; the dialog opens in the middle of the
// screen's work area instead.
void CenterOnScreen(HWND hWnd)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    RECT window{};
    if (!::GetMonitorInfoW(::MonitorFromWindow(hWnd, MONITOR_DEFAULTTOPRIMARY), &monitor) ||
        !::GetWindowRect(hWnd, &window))
        return;
    const RECT& area = monitor.rcWork;
    const int x = area.left + (area.right - area.left - (window.right - window.left)) / 2;
    const int y = area.top + (area.bottom - area.top - (window.bottom - window.top)) / 2;
    ::SetWindowPos(hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The dialog manager takes these results as the procedure's return value;
// every other result goes through DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT message)
{
    switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
        return true;
    default:
        return false;
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialogEx, CWnd)
    ON_COMMAND(IDOK, &CDialogEx::OnOK)
    ON_COMMAND(IDCANCEL, &CDialogEx::OnCancel)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CDialogEx::CDialogEx(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

INT_PTR CDialogEx::DoModal()
{
    HWND parent = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    return ::DialogBoxParamW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(m_nIDTemplate), parent,
                             DialogProc, reinterpret_cast<LPARAM>(this));
}

BOOL CDialogEx::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialogEx::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialogEx::OnCancel()
{
    EndDialog(IDCANCEL);
}

// F1 becomes the help command, which the application answers.
BOOL CDialogEx::OnHelpInfo(HELPINFO*)
{
    SendMessage(WM_COMMAND, ID_HELP);
    return TRUE;
}

INT_PTR CALLBACK CDialogEx::DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<CDialogEx*>(lParam);
        ::SetWindowLongPtrW(hWnd, DWLP_USER, lParam);
        dialog->m_hWnd = hWnd;
        CenterOnScreen(hWnd);
        LRESULT focusBySystem = TRUE;
        dialog->DispatchGuarded(message, wParam, lParam, focusBySystem);
        return focusBySystem;
    }

    auto* dialog = reinterpret_cast<CDialogEx*>(::GetWindowLongPtrW(hWnd, DWLP_USER));
    if (!dialog)
        return FALSE;
    LRESULT result = 0;
    const bool handled = dialog->DispatchGuarded(message, wParam, lParam, result);
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hWnd, DWLP_USER, 0);
        dialog->m_hWnd = nullptr;
    }
    if (!handled)
        return FALSE;
    if (ReturnsResultDirectly(message))
        return result;
    ::SetWindowLongPtrW(hWnd, DWLP_MSGRESULT, result);
    return TRUE;
}

// No exception may unwind through the system's frames that called us: one
// that reaches here ends the handling of that message and nothing more.
bool CDialogEx::DispatchGuarded(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    try {
        if (message == WM_INITDIALOG) {
            result = OnInitDialog();
            return true;
        }
        return Dispatch(message, wParam, lParam, result);
    } catch (...) {
        return true;
    }
}
