#include "KestrumHere.h"

#include "FakeDsound.h"
#include "Unit1.h"

KestrumHere::KestrumHere()
{
    fake_ds::Reset();
    try {
        form_ = std::make_unique<TForm1>(nullptr);
    } catch (Exception&) {
        // A form that threw leaves form_ null, and Window and Control then return null.
        form_.reset();
    }
}

KestrumHere::~KestrumHere() = default;

HWND KestrumHere::Window() const
{
    return form_ ? form_->PobierzUchwyt() : nullptr;
}

HWND KestrumHere::Control(const std::wstring& name) const
{
    // The cast also gives null for a component that is not a TWinControl.
    const auto* control = form_ ? dynamic_cast<TWinControl*>(form_->FindComponent(name)) : nullptr;
    return control ? control->PobierzUchwyt() : nullptr;
}
