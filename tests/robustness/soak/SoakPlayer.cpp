#include "SoakPlayer.h"

#include "QuickHands.h"
#include "Recording.h"
#include "Text.h"
#include "Windows.h"

namespace soak {

namespace {

constexpr DWORD kStartMs = 20000;
constexpr DWORD kDialogMs = 10000;
constexpr DWORD kLoadMs = 15000;
constexpr int kPickAttempts = 3;

const wchar_t* const kTransportCaptions[] = {L"Odtwarzaj", L"Pauza", L"Zatrzymaj"};
const int kWavoletTransportIds[] = {1003, 1004, 1005};
constexpr int kWavoletLoadId = 1002;

std::wstring FromUnix(const char* unixPath)
{
    std::wstring path = L"Z:" + driver::Wide(unixPath);
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    return path;
}

std::wstring ExecutableOf(Program program)
{
#if defined(KESTRUM_EXE) && defined(WAVOLET_EXE)
    return FromUnix(program == Program::Kestrum ? KESTRUM_EXE : WAVOLET_EXE);
#else
    (void)program;
    (void)FromUnix;
    return L"";
#endif
}

}  // namespace

const char* NameOf(Program program)
{
    return program == Program::Kestrum ? "Kestrum" : "Wavolet";
}

driver::Outcome SoakPlayer::Start()
{
    const std::wstring exe = ExecutableOf(program_);
    if (exe.empty())
        return driver::Outcome::Failed(std::string(NameOf(program_)) + " was not built with these tests");
    if (driver::Outcome started = process_.Start(exe, test::WorkDir()); !started)
        return started;
    const wchar_t* windowClass = program_ == Program::Kestrum ? L"TForm1" : L"#32770";
    window_ = driver::WaitForTopLevel(process_.Id(), windowClass, L"Wavolet", nullptr, kStartMs);
    if (!window_ || !driver::Sync(window_))
        return driver::Outcome::Failed("no main window answered within " + std::to_string(kStartMs) + " ms");
    return FindControls();
}

driver::Outcome SoakPlayer::FindControls()
{
    if (program_ == Program::Kestrum) {
        combo_ = driver::FindDescendant(window_, L"TComboBox");
        status_ = driver::FindDescendant(window_, L"TEdit");
        load_ = driver::FindDescendant(window_, L"TButton", L"Wczytaj");
        for (int i = 0; i < 3; ++i)
            transport_[i] = driver::FindDescendant(window_, L"TButton", kTransportCaptions[i]);
    } else {
        combo_ = driver::FindDescendantById(window_, 1000);
        status_ = driver::FindDescendantById(window_, 1001);
        load_ = driver::FindDescendantById(window_, kWavoletLoadId);
        for (int i = 0; i < 3; ++i)
            transport_[i] = driver::FindDescendantById(window_, kWavoletTransportIds[i]);
    }
    if (!combo_ || !status_ || !load_ || !transport_[0] || !transport_[1] || !transport_[2])
        return driver::Outcome::Failed("the main window lacks one of its controls");
    return driver::Outcome::Ok();
}

driver::Outcome SoakPlayer::ReadStatus(std::wstring& text) const
{
    if (!driver::ReadText(status_, text))
        return driver::Outcome::Failed("the status line does not answer");
    return driver::Outcome::Ok();
}

driver::Outcome SoakPlayer::ChooseDevice(int index)
{
    // Now and then (about one pick in five hundred) the list closes on the
    // click with its old item still chosen, as if the click had landed
    // beside it; a user would pick again, and so does this. What is checked
    // is the list's own selection, so no fault of the program is hidden.
    LRESULT selected = -1;
    for (int attempt = 0; attempt < kPickAttempts; ++attempt) {
        if (attempt > 0)
            ++repeatedPicks_;
        if (driver::Outcome picked = PickItem(combo_, index); !picked)
            return picked;
        if (!driver::Ask(combo_, CB_GETCURSEL, 0, 0, selected))
            return driver::Outcome::Failed("the device list does not tell its selection");
        if (selected == index)
            return driver::Sync(window_) ? driver::Outcome::Ok() : driver::Outcome::Failed("no answer after the pick");
    }
    return driver::Outcome::Failed("after " + std::to_string(kPickAttempts) + " picks of item " + std::to_string(index) +
                                   " the list shows item " + std::to_string(selected));
}

driver::Outcome SoakPlayer::Load(const std::wstring& path)
{
    if (driver::Outcome clicked = soak::Click(load_); !clicked)
        return clicked;
    driver::FileDialog dialog;
    if (driver::Outcome opened = soak::WaitForFileDialog(process_.Id(), window_, kDialogMs, dialog); !opened)
        return opened;
    if (driver::Outcome typed = driver::EnterFileName(dialog, path); !typed)
        return typed;
    if (driver::Outcome confirmed = soak::Confirm(dialog); !confirmed)
        return confirmed;
    // The load runs in the click handler, after the dialog has gone.
    if (!driver::Sync(window_, kLoadMs))
        return driver::Outcome::Failed("no answer within " + std::to_string(kLoadMs) + " ms after the file was chosen");
    return driver::Outcome::Ok();
}

driver::Outcome SoakPlayer::Click(Press press)
{
    if (driver::Outcome clicked = soak::Click(transport_[static_cast<int>(press)]); !clicked)
        return clicked;
    if (!driver::Sync(window_))
        return driver::Outcome::Failed(std::string("no answer after '") + NameOf(press) + "'");
    return driver::Outcome::Ok();
}

}  // namespace soak
