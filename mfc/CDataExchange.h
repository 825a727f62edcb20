#pragma once
// Data exchange between a dialog's controls and its members, run by
// UpdateData through the dialog's DoDataExchange.

#include "CWnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd)
    {
    }

    BOOL m_bSaveAndValidate;  // TRUE: from the controls into the members
    CWnd* m_pDlgWnd;
};

// Binds a control object to the dialog's control with the id, once.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
