#pragma once
// Resource and control identifiers, shared by the code and Wavolet.rc.

#define IDD_WAVOLET_DIALOG 102
#define IDR_MAINFRAME 128

#define IDC_URZADZENIA 1000
#define IDC_STAN 1001
#define IDC_WCZYTAJ 1002
#define IDC_ODTWARZAJ 1003
#define IDC_PAUZA 1004
#define IDC_ZATRZYMAJ 1005
