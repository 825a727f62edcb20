#include "FaultModel.h"

namespace robust {

namespace {

const wchar_t kNoDevices[] = L"Nie znaleziono urządzeń audio";
const wchar_t kRefused[] = L"Inicjacja nie powiodła się!";
const std::string kFormat = "1,2,44100,176400,4,16,0";

}  // namespace

const char* NameOf(Step step)
{
    static const char* const names[] = {"start", "Wczytaj", "Odtwarzaj", "Pauza", "Zatrzymaj"};
    return names[static_cast<int>(step)];
}

FaultModel::FaultModel(Program program, int failAt, std::wstring path, std::uint32_t dataBytes)
    : program_(program), failAt_(failAt), path_(std::move(path)), dataBytes_(dataBytes)
{
}

bool FaultModel::Call(const std::string& call)
{
    const bool fails = static_cast<int>(calls_.size()) + 1 == failAt_;
    calls_.push_back(fails ? call + " FAILED" : call);
    return !fails;
}

void FaultModel::Apply(Step step)
{
    const bool wavolet = program_ == Program::Wavolet;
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
        // Without a buffer the controls do nothing, Wavolet's text included.
        if (!sound_.loaded)
            break;
        if (!sound_.pauza)
            Odtwarzaj();
        else if (!sound_.zatrzymany)
            Wznow();
        if (wavolet)
            status_ = L"Odtwarzanie";
        break;
    case Step::Pause:
        if (!sound_.loaded)
            break;
        if (!sound_.pauza) {
            Pauzuj();
            if (wavolet)
                status_ = L"Pauza";
        } else if (!sound_.zatrzymany) {
            Wznow();
            if (wavolet)
                status_ = L"Odtwarzanie";
        }
        break;
    case Step::Stop:
        if (!sound_.loaded)
            break;
        if (!sound_.zatrzymany)
            Zatrzymaj();
        if (wavolet)
            status_ = L"Zatrzymane";
        break;
    }
}

void FaultModel::Load()
{
    status_ = path_;
    // The sound being replaced is halted as it goes; a failed Stop leaves
    // its buffer playing.
    if (sound_.buffer && Call("Stop()"))
        sound_.playing = false;
    if (sound_.playing)
        ++orphansPlaying_;
    sound_ = Sound{};

    const std::string bytes = std::to_string(dataBytes_);
    bool loaded = Call("DirectSoundCreate8(default)") && Call("SetCooperativeLevel(2)") &&
                  Call("CreateSoundBuffer(size=36,flags=0x81,bytes=0,reserved=0,format=none,alg=null,outer=none)") &&
                  Call("SetFormat(" + kFormat + ")") &&
                  Call("CreateSoundBuffer(size=36,flags=0x8080,bytes=" + bytes + ",reserved=0,format=" + kFormat +
                       ",alg=null,outer=none)") &&
                  Call("QueryInterface(IDirectSoundBuffer8)");
    sound_.buffer = loaded;
    loaded = loaded && Call("Lock(0," + bytes + ",second=none,flags=0)");
    // Unlock's result is not examined.
    if (loaded)
        Call("Unlock(" + bytes + ",second=none)");
    sound_.loaded = loaded;
    if (!loaded)
        status_ = kRefused;
}

void FaultModel::Odtwarzaj()
{
    if (Call("SetCurrentPosition(0)") && Call("SetVolume(0)") && Call("Play(0,0,0)")) {
        sound_.zatrzymany = false;
        sound_.playing = true;
    }
}

void FaultModel::Wznow()
{
    if (Call("Play(0,0,0)")) {
        sound_.pauza = false;
        sound_.playing = true;
    }
}

void FaultModel::Pauzuj()
{
    if (!Call("Stop()"))
        return;
    sound_.playing = false;
    if (!sound_.zatrzymany)
        sound_.pauza = true;
}

void FaultModel::Zatrzymaj()
{
    if (!sound_.pauza) {
        if (!Call("Stop()"))
            return;
        sound_.playing = false;
    }
    sound_.zatrzymany = true;
    sound_.pauza = false;
}

}  // namespace robust
