/*
 * Builds the ProcessWindowMessage override through which CWnd::Dispatch runs a window's handlers.
 * The entries become plain if statements, tested in the order written, and the first match returns
 * true. A second entry for the same message and id is therefore never reached, and a derived
 * class's entry runs instead of its base's. The entries use the parameter names message, wParam,
 * lParam and result, so they compile only between BEGIN_MESSAGE_MAP and END_MESSAGE_MAP or in a
 * function with the same names.
 */
#pragma once
// The message-map macros. A map is one dispatch function: each entry tests
// the message and calls a typed handler; what no entry takes goes to the base
// class's map.
//
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialogEx)
//       ON_WM_PAINT()
//       ON_BN_CLICKED(IDC_BUTTON, &CMyDlg::OnButton)
//   END_MESSAGE_MAP()

#include "CCmdTarget.h"

// Leaves the class in a protected section, so members declared after it need their own access
// label.
#define DECLARE_MESSAGE_MAP()                                                            \
protected:                                                                               \
    bool ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) \
        override;

// The function body stays open until END_MESSAGE_MAP; the alias carries the base class down to
// that macro, which takes no arguments.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                           \
    bool theClass::ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam,      \
                                        LRESULT& result)                                 \
    {                                                                                    \
        using TheBaseClass = baseClass;

// The qualified name turns virtual dispatch off; a plain call would enter this same override again
// without end.
#define END_MESSAGE_MAP()                                                                \
        return TheBaseClass::ProcessWindowMessage(message, wParam, lParam, result);      \
    }

// A menu command, an accelerator, or a button click on the control with the id.
#define ON_COMMAND(id, memberFxn)                                                        \
    if (message == WM_COMMAND && LOWORD(wParam) == (id) && HIWORD(wParam) <= 1) {        \
        (this->*(memberFxn))();                                                          \
        result = 0;                                                                      \
        return true;                                                                     \
    }

// One notification code from one control.
#define ON_CONTROL(code, id, memberFxn)                                                  \
    if (message == WM_COMMAND && LOWORD(wParam) == (id) && HIWORD(wParam) == (code)) {   \
        (this->*(memberFxn))();                                                          \
        result = 0;                                                                      \
        return true;                                                                     \
    }

// BN_CLICKED is 0, the high word a menu command carries too; an accelerator carries 1 and does not
// match here.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
// CBN_SELCHANGE is 1, so an ON_COMMAND entry with the combo box's id would take this notification
// if it stood first.
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)

// When OnPaint calls Default(), CWnd::Dispatch turns the true returned here into false and the
// system paints the window.
#define ON_WM_PAINT()                                                                    \
    if (message == WM_PAINT) {                                                           \
        OnPaint();                                                                       \
        result = 0;                                                                      \
        return true;                                                                     \
    }

// The icon handle itself is the answer; CDialogEx returns it straight from the dialog procedure.
#define ON_WM_QUERYDRAGICON()                                                            \
    if (message == WM_QUERYDRAGICON) {                                                   \
        result = reinterpret_cast<LRESULT>(OnQueryDragIcon());                           \
        return true;                                                                     \
    }

#define ON_WM_HELPINFO()                                                                 \
    if (message == WM_HELP) {                                                            \
        result = OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam));                        \
        return true;                                                                     \
    }
