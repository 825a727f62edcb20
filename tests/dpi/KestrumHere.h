#pragma once
// Kestrum's own form, made in this process from the layout Kestrum carries
// (over the DirectSound double, so that nothing but its windows is made).
// Under Wine, WM_GETFONT sent to another process's window answers nothing:
// the fonts the form gives its window and its controls are read here, where
// they are set, on the same screen as the running program's.

#include <windows.h>

#include <memory>
#include <string>

class TForm1;

class KestrumHere {
public:
    // Made as the program makes it, hidden.
    KestrumHere();
    ~KestrumHere();
    KestrumHere(const KestrumHere&) = delete;
    KestrumHere& operator=(const KestrumHere&) = delete;

    // Null when the form could not be made.
    HWND Window() const;
    // A control by the name the layout gives it; null when there is none.
    HWND Control(const std::wstring& name) const;

private:
    std::unique_ptr<TForm1> form_;
};
