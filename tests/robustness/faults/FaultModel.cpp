/*
 * Predicts a player's calls and status line by replaying each step without any DirectSound. Every
 * predicted call goes through Call, which logs it and decides whether it is the one that fails;
 * Load and Press then update the sound and the status from that result. Steps must be applied in
 * the order the player gets them, since the call number runs on across steps.
 */
#include "FaultModel.h"

namespace robust {

namespace {

const wchar_t kNoDevices[] = L"Nie znaleziono urządzeń audio";
const wchar_t kRefused[] = L"Inicjacja nie powiodła się!";

}  // namespace

const char* NameOf(Step step)
{
    // Indexed by the enum's value, so the order must match that of Step.
    static const char* const names[] = {"start", "Wczytaj", "Odtwarzaj", "Pauza", "Zatrzymaj"};
    return names[static_cast<int>(step)];
}

FaultModel::FaultModel(Program program, int failAt, std::wstring path, std::uint32_t dataBytes)
    : program_(program), failAt_(failAt), path_(std::move(path)), dataBytes_(dataBytes)
{
}

bool FaultModel::Call(const std::string& call)
{
    // The number of the call about to be made: with failAt_ 3 it fails when two are already
    // logged. A failAt_ of 0 never matches, as numbering starts at 1.
    const bool fails = static_cast<int>(calls_.size()) + 1 == failAt_;
    calls_.push_back(fails ? call + " FAILED" : call);
    return !fails;
}

void FaultModel::Apply(Step step)
{
    switch (step) {
    case Step::Start:
        enumerated_ = Call("DirectSoundEnumerateW()");
        if (!enumerated_)
            status_ = kNoDevices;
        break;
    case Step::Load:
        Load();
        break;
    case Step::Play:
        Press(test::Press::Play);
        break;
    case Step::Pause:
        Press(test::Press::Pause);
        break;
    case Step::Stop:
        Press(test::Press::Stop);
        break;
    }
}

void FaultModel::Load()
{
    status_ = path_;
    // The sound being replaced is halted as it goes; a failed Stop leaves
    // its buffer playing.
    if (sound_.buffer && Call(test::kStopCall))
        sound_.playing = false;
    // Must be counted before sound_ is reset, or Sounding would forget the buffer that is still
    // playing.
    if (sound_.playing)
        ++orphansPlaying_;
    sound_ = Sound{};

    bool loaded = true;
    // After the first failure the && skips the remaining calls, so they are neither logged nor
    // numbered.
    for (const std::string& call : test::OpenDeviceCalls())
        loaded = loaded && Call(call);
    loaded = loaded && Call(test::CreateBufferCall(dataBytes_)) && Call(test::kQueryBuffer8);
    // Set before Lock: if Lock fails, the controls ignore the sound, but the next load still stops
    // its buffer.
    sound_.buffer = loaded;
    loaded = loaded && Call(test::LockCall(dataBytes_));
    // Unlock's result is not examined.
    if (loaded)
        Call(test::UnlockCall(dataBytes_));
    sound_.loaded = loaded;
    if (!loaded)
        status_ = kRefused;
}

void FaultModel::Press(test::Press press)
{
    // Without a buffer the controls do nothing, Wavolet's text included.
    if (!sound_.loaded)
        return;
    const test::Rule& rule = test::RuleFor(sound_.state, press);
    bool done = true;
    for (const std::string& call : rule.calls)
        done = done && Call(call);
    // A failed call leaves state and playing as they were, though Wavolet's text below changes all
    // the same.
    if (done) {
        sound_.state = rule.to;
        sound_.playing = rule.sounding;
    }
    if (program_ == Program::Wavolet)
        status_ = rule.wavolet;
}

}  // namespace robust
