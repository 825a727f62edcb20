#include "SoakPlayer.h"

#include "QuickHands.h"
#include "Recording.h"
#include "Text.h"
#include "Windows.h"

namespace soak {

namespace {

constexpr DWORD kDialogMs = 10000;
constexpr DWORD kLoadMs = 15000;
constexpr int kPickAttempts = 3;

driver::Control TransportControl(Press press)
{
    switch (press) {
    case Press::Play: return driver::Control::Play;
    case Press::Pause: return driver::Control::Pause;
    case Press::Stop: break;
    }
    return driver::Control::Stop;
}

}  // namespace

driver::Outcome SoakPlayer::Start()
{
    return player_.Start(test::WorkDir());
}

driver::Outcome SoakPlayer::ReadStatus(std::wstring& text) const
{
    return player_.ReadStatus(text);
}

driver::Outcome SoakPlayer::ChooseDevice(int index)
{
    // Now and then (about one pick in five hundred) the list closes on the
    // click with its old item still chosen, as if the click had landed
    // beside it; a user would pick again, and so does this. A click that
    // does not drop the list is made again by the driver's DropDown. What is
    // checked is the list's own selection, so no fault of the program is
    // hidden.
    LRESULT selected = -1;
    for (int attempt = 0; attempt < kPickAttempts; ++attempt) {
        if (attempt > 0)
            ++repeatedPicks_;
        HWND list = nullptr;
        if (driver::Outcome dropped = DropDown(player_.DeviceList(), list); !dropped)
            return dropped;
        if (driver::Outcome picked = PickDropped(player_.DeviceList(), list, index); !picked)
            return picked;
        if (!driver::Ask(player_.DeviceList(), CB_GETCURSEL, 0, 0, selected))
            return driver::Outcome::Failed("the device list does not tell its selection");
        if (selected == index)
            return driver::Sync(player_.Window()) ? driver::Outcome::Ok() : driver::Outcome::Failed("no answer after the pick");
    }
    return driver::Outcome::Failed("after " + std::to_string(kPickAttempts) + " picks of item " + std::to_string(index) +
                                   " the list shows item " + std::to_string(selected));
}

driver::Outcome SoakPlayer::Load(const std::wstring& path)
{
    if (driver::Outcome clicked = soak::Click(player_.Button(driver::Control::Load)); !clicked)
        return clicked;
    driver::FileDialog dialog;
    if (driver::Outcome opened = soak::WaitForFileDialog(player_.Process().Id(), player_.Window(), kDialogMs, dialog); !opened)
        return opened;
    if (driver::Outcome typed = driver::EnterFileName(dialog, path); !typed)
        return typed;
    if (driver::Outcome confirmed = soak::Confirm(dialog); !confirmed)
        return confirmed;
    // The load runs in the click handler, after the dialog has gone.
    if (!driver::Sync(player_.Window(), kLoadMs))
        return driver::Outcome::Failed("no answer within " + std::to_string(kLoadMs) + " ms after the file was chosen");
    return driver::Outcome::Ok();
}

driver::Outcome SoakPlayer::Click(Press press)
{
    if (driver::Outcome clicked = soak::Click(player_.Button(TransportControl(press))); !clicked)
        return clicked;
    if (!driver::Sync(player_.Window()))
        return driver::Outcome::Failed(std::string("no answer after '") + NameOf(press) + "'");
    return driver::Outcome::Ok();
}

}  // namespace soak
