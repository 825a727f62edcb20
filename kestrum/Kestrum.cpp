// Kestrum: plays WAV files through DirectSound on an output device of the user's choice.

#include <vcl.h>

#include "Unit1.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    try {
        Application->Initialize();
        Application->CreateForm(&Form1);
        Application->Run();
    } catch (Exception& e) {
        Application->ShowException(&e);
    } catch (...) {
        Exception e(L"");
        Application->ShowException(&e);
    }
    return 0;
}
