#pragma once
// The application: its start runs the main dialog and then ends the program.

#include "CWinApp.h"
#include "MessageMap.h"

class CWavoletApp : public CWinApp {
public:
    CWavoletApp();

    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};

extern CWavoletApp theApp;
