#include "FakeDsound.h"
#include "FakeDsoundLog.h"

#include <objbase.h>

#include <cstdio>
#include <map>
#include <memory>

namespace fake_ds {
namespace {

struct World {
    std::vector<Device> devices;
    std::vector<std::string> calls;
    std::map<std::string, int> failNext;
    int failNth = 0;
    int readOnlyLocks = 0;
    std::optional<DWORD> shortLockFirstBytes;
    bool shortLockRestInSecond = false;
    std::optional<size_t> enumerationFailsAfter;
    std::vector<std::shared_ptr<BufferState>> buffers;
    std::vector<BufferState*> bufferViews;
    int live = 0;
    int outlived = 0;
    HWND cooperativeWindow = nullptr;
    CallObserver observer = nullptr;
    FreeObserver freeObserver = nullptr;
};

World& W()
{
    static World world;
    return world;
}

// Records the call; returns a failure code when the test asked for one.
HRESULT Record(const std::string& name, const std::string& args = "")
{
    // Logged before the outcome is known, so a call made to fail still shows in Calls().
    World& w = W();
    w.calls.push_back(name + "(" + args + ")");
    bool fail = false;
    // With 3 asked for, two calls bring it to 1, the third reaches 0 and fails, and the guard then
    // keeps it at 0. Every recorded call counts, whatever its name.
    if (w.failNth > 0 && --w.failNth == 0)
        fail = true;
    auto it = w.failNext.find(name);
    // Looked up even if the countdown has already failed this call, so one call can use up both
    // kinds of request.
    if (it != w.failNext.end()) {
        fail = true;
        // An entry fails calls merely by being in the map, so it has to go once its count is
        // spent. Two FailNext("Lock") make a count of 2 and fail the next two Locks.
        if (--it->second == 0)
            w.failNext.erase(it);
    }
    // Hears only of failures asked for: a call refused later for its arguments is reported here as
    // not failed.
    if (w.observer)
        w.observer(w.calls.back(), fail);
    return fail ? DSERR_GENERIC : DS_OK;
}

// Methods the players never call: recorded, and refused.
HRESULT Unused(const std::string& name)
{
    // The result makes no difference, as the caller gets E_NOTIMPL either way, but the call still
    // counts towards FailNth and FailNext.
    Record(name);
    return E_NOTIMPL;
}

std::string Hex(unsigned long v)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%lx", v);
    return text;
}

// 16-bit stereo PCM at 44100 Hz gives "1,2,44100,176400,4,16,0".
std::string Format(const WAVEFORMATEX* f)
{
    if (!f)
        return "none";
    char text[96];
    std::snprintf(text, sizeof text, "%u,%u,%lu,%lu,%u,%u,%u", f->wFormatTag, f->nChannels, f->nSamplesPerSec,
                  f->nAvgBytesPerSec, f->nBlockAlign, f->wBitsPerSample, f->cbSize);
    return text;
}

// This thread's own apartment, if it joined one: an implicit multithreaded
// one, which the system's own threads may bring into the process, is not
// the thread's.
bool InOwnApartment()
{
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    // The call fails on a thread without any apartment, and qualifier is read only after it
    // succeeded.
    return SUCCEEDED(CoGetApartmentType(&type, &qualifier)) && qualifier != APTTYPEQUALIFIER_IMPLICIT_MTA;
}

// Lives as long as its object: notes, when the object goes, what a real
// DirectSound would not survive. A buffer lives inside its device (the
// device frees its buffers with it), and objects made inside a COM apartment
// sit on that apartment's audio objects.
class Lifetime {
public:
    // buffers: the device's count of its live buffers.
    Lifetime(bool buffer, std::shared_ptr<int> buffers)
        : buffer_(buffer), buffers_(std::move(buffers)), madeInApartment_(InOwnApartment())
    {
        ++W().live;
        // Uses the member, since the parameter of nearly the same name has been moved from and is
        // empty by now.
        if (buffer_)
            ++*buffers_;
    }
    ~Lifetime()
    {
        World& w = W();
        --w.live;
        if (buffer_)
            --*buffers_;
        // A device reads what its buffers have left in the shared count: with two made and one
        // released, it finds 1 and adds that to outlived.
        const int buffersLeft = buffer_ ? 0 : *buffers_;
        // Asks about the thread that drops the last reference, which need not be the one that made
        // the object.
        const bool afterApartment = madeInApartment_ && !InOwnApartment();
        w.outlived += buffersLeft;
        if (w.freeObserver)
            w.freeObserver(buffer_ ? "buffer" : "device", buffersLeft, afterApartment);
    }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

private:
    const bool buffer_;
    // Shared, so that a buffer that outlives its device still has a count to lower.
    const std::shared_ptr<int> buffers_;
    const bool madeInApartment_;
};

struct FreePages {
    // MEM_RELEASE demands a size of 0 and the address VirtualAlloc returned.
    void operator()(void* p) const { VirtualFree(p, 0, MEM_RELEASE); }
};
using Pages = std::unique_ptr<void, FreePages>;

class FakeBuffer : public IDirectSoundBuffer8 {
public:
    FakeBuffer(std::shared_ptr<BufferState> state, std::shared_ptr<int> deviceBuffers)
        : state_(std::move(state)), lifetime_(true, std::move(deviceBuffers))
    {
    }
    virtual ~FakeBuffer() = default;

    // The plain interface's methods come first in IDirectSoundBuffer8, in the same order, so one
    // object answers through either pointer type.
    IDirectSoundBuffer* AsPlain() { return reinterpret_cast<IDirectSoundBuffer*>(static_cast<IDirectSoundBuffer8*>(this)); }

    STDMETHOD(QueryInterface)(REFIID riid, void** out) override
    {
        const char* name = IsEqualIID(riid, IID_IDirectSoundBuffer8)  ? "IDirectSoundBuffer8"
                           : IsEqualIID(riid, IID_IDirectSoundBuffer) ? "IDirectSoundBuffer"
                           : IsEqualIID(riid, IID_IUnknown)           ? "IUnknown"
                                                                      : "other";
        if (HRESULT hr = Record("QueryInterface", name); FAILED(hr)) {
            *out = nullptr;
            return hr;
        }
        // As in DirectSound, a primary buffer has no IDirectSoundBuffer8. The refusal comes after
        // Record, so the attempt is in the log.
        if (std::string(name) == "other" || (state_->primary && IsEqualIID(riid, IID_IDirectSoundBuffer8))) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        // The new pointer carries its own reference: a fresh buffer goes from 1 to 2, and both
        // must be released before it is deleted.
        AddRef();
        *out = this;
        return S_OK;
    }
    STDMETHOD_(ULONG, AddRef)() override { return ++refs_; }
    STDMETHOD_(ULONG, Release)() override
    {
        // Kept in a local because refs_ is gone after delete this.
        const ULONG left = --refs_;
        if (left == 0)
            delete this;
        return left;
    }

    STDMETHOD(GetCaps)(LPDSBCAPS) override { return Unused("GetCaps"); }
    STDMETHOD(GetCurrentPosition)(LPDWORD play, LPDWORD write) override
    {
        if (HRESULT hr = Record("GetCurrentPosition"); FAILED(hr))
            return hr;
        // Both cursors report the same position, and either pointer may be null.
        if (play)
            *play = state_->position;
        if (write)
            *write = state_->position;
        return DS_OK;
    }
    STDMETHOD(GetFormat)(LPWAVEFORMATEX, DWORD, LPDWORD) override { return Unused("GetFormat"); }
    STDMETHOD(GetVolume)(LPLONG) override { return Unused("GetVolume"); }
    STDMETHOD(GetPan)(LPLONG) override { return Unused("GetPan"); }
    STDMETHOD(GetFrequency)(LPDWORD) override { return Unused("GetFrequency"); }
    STDMETHOD(GetStatus)(LPDWORD) override { return Unused("GetStatus"); }
    STDMETHOD(Initialize)(LPDIRECTSOUND, LPCDSBUFFERDESC) override { return Unused("Initialize"); }

    STDMETHOD(Lock)(DWORD offset, DWORD bytes, LPVOID* first, LPDWORD firstBytes, LPVOID* second,
                    LPDWORD secondBytes, DWORD flags) override
    {
        HRESULT hr = Record("Lock", std::to_string(offset) + "," + std::to_string(bytes) +
                                        ",second=" + (second || secondBytes ? "asked" : "none") +
                                        ",flags=" + std::to_string(flags));
        if (FAILED(hr))
            return hr;
        if (state_->primary || state_->locked || offset != 0 || bytes == 0 || bytes > state_->size)
            return DSERR_INVALIDPARAM;
        if (state_->memory.empty())
            state_->memory.assign(state_->size, 0);
        state_->locked = true;
        *first = state_->memory.data();
        if (W().readOnlyLocks > 0) {
            --W().readOnlyLocks;
            readOnly_.reset(VirtualAlloc(nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READONLY));
            *first = readOnly_.get();
        }
        DWORD inFirst = bytes;
        void* secondRegion = nullptr;
        DWORD inSecond = 0;
        if (World& w = W(); w.shortLockFirstBytes && *w.shortLockFirstBytes < bytes) {
            inFirst = *w.shortLockFirstBytes;
            if (w.shortLockRestInSecond && second) {
                secondRegion = static_cast<std::uint8_t*>(*first) + inFirst;
                inSecond = bytes - inFirst;
            }
            w.shortLockFirstBytes.reset();
        }
        *firstBytes = inFirst;
        if (second)
            *second = secondRegion;
        if (secondBytes)
            *secondBytes = inSecond;
        handedOutSecond_ = secondRegion;
        return DS_OK;
    }
    STDMETHOD(Play)(DWORD reserved, DWORD priority, DWORD flags) override
    {
        HRESULT hr = Record("Play", std::to_string(reserved) + "," + std::to_string(priority) + "," +
                                        std::to_string(flags));
        if (SUCCEEDED(hr))
            state_->playing = true;
        return hr;
    }
    STDMETHOD(SetCurrentPosition)(DWORD position) override
    {
        HRESULT hr = Record("SetCurrentPosition", std::to_string(position));
        if (SUCCEEDED(hr))
            state_->position = position;
        return hr;
    }
    STDMETHOD(SetFormat)(LPCWAVEFORMATEX format) override
    {
        HRESULT hr = Record("SetFormat", Format(format));
        if (SUCCEEDED(hr) && format)
            state_->format = *format;
        return hr;
    }
    STDMETHOD(SetVolume)(LONG volume) override
    {
        HRESULT hr = Record("SetVolume", std::to_string(volume));
        if (SUCCEEDED(hr))
            state_->volume = volume;
        return hr;
    }
    STDMETHOD(SetPan)(LONG) override { return Unused("SetPan"); }
    STDMETHOD(SetFrequency)(DWORD) override { return Unused("SetFrequency"); }
    STDMETHOD(Stop)() override
    {
        HRESULT hr = Record("Stop");
        if (SUCCEEDED(hr))
            state_->playing = false;
        return hr;
    }
    STDMETHOD(Unlock)(LPVOID first, DWORD firstBytes, LPVOID second, DWORD secondBytes) override
    {
        HRESULT hr = Record("Unlock", std::to_string(firstBytes) + ",second=" +
                                          (second || secondBytes ? "given" : "none"));
        if (FAILED(hr))
            return hr;
        const void* handedOut = readOnly_ ? readOnly_.get() : state_->memory.data();
        // Both regions go back as Lock handed them out, or the lock stays.
        if (!state_->locked || first != handedOut || second != handedOutSecond_)
            return DSERR_INVALIDPARAM;
        state_->locked = false;
        handedOutSecond_ = nullptr;
        readOnly_.reset();
        return DS_OK;
    }
    STDMETHOD(Restore)() override { return Unused("Restore"); }
    STDMETHOD(SetFX)(DWORD, LPDSEFFECTDESC, LPDWORD) override { return Unused("SetFX"); }
    STDMETHOD(AcquireResources)(DWORD, DWORD, LPDWORD) override { return Unused("AcquireResources"); }
    STDMETHOD(GetObjectInPath)(REFGUID, DWORD, REFGUID, LPVOID*) override
    { return Unused("GetObjectInPath"); }

private:
    std::shared_ptr<BufferState> state_;
    Pages readOnly_;
    void* handedOutSecond_ = nullptr;
    Lifetime lifetime_;
    ULONG refs_ = 1;
};

class FakeDevice : public IDirectSound8 {
public:
    FakeDevice() = default;
    virtual ~FakeDevice() = default;

    STDMETHOD(QueryInterface)(REFIID riid, void** out) override
    {
        // Not recorded, unlike the buffer's QueryInterface, so it neither shows in Calls() nor
        // moves the FailNth countdown.
        if (IsEqualIID(riid, IID_IDirectSound8) || IsEqualIID(riid, IID_IDirectSound) ||
            IsEqualIID(riid, IID_IUnknown)) {
            AddRef();
            *out = this;
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHOD_(ULONG, AddRef)() override { return ++refs_; }
    STDMETHOD_(ULONG, Release)() override
    {
        const ULONG left = --refs_;
        if (left == 0)
            delete this;
        return left;
    }

    STDMETHOD(CreateSoundBuffer)(LPCDSBUFFERDESC desc, LPLPDIRECTSOUNDBUFFER out, IUnknown* outer) override
    {
        *out = nullptr;
        // Built from the descriptor before any check, so refused descriptors are logged in full as
        // well; desc must not be null.
        std::string args = "size=" + std::to_string(desc->dwSize) + ",flags=" + Hex(desc->dwFlags) +
                           ",bytes=" + std::to_string(desc->dwBufferBytes) +
                           ",reserved=" + std::to_string(desc->dwReserved) + ",format=" + Format(desc->lpwfxFormat) +
                           ",alg=" + (IsEqualGUID(desc->guid3DAlgorithm, GUID_NULL) ? "null" : "set") +
                           ",outer=" + (outer ? "given" : "none");
        if (HRESULT hr = Record("CreateSoundBuffer", args); FAILED(hr))
            return hr;
        const bool primary = (desc->dwFlags & DSBCAPS_PRIMARYBUFFER) != 0;
        if (desc->dwSize != sizeof(DSBUFFERDESC) || outer)
            return DSERR_INVALIDPARAM;
        // A secondary buffer needs its format and size now; a primary one must come without either
        // and gets its format through SetFormat.
        if (!primary && (!desc->lpwfxFormat || desc->dwBufferBytes < DSBSIZE_MIN || desc->dwBufferBytes > DSBSIZE_MAX))
            return DSERR_INVALIDPARAM;
        if (primary && (desc->dwBufferBytes != 0 || desc->lpwfxFormat))
            return DSERR_INVALIDPARAM;

        auto state = std::make_shared<BufferState>();
        state->primary = primary;
        state->flags = desc->dwFlags;
        state->size = desc->dwBufferBytes;
        if (desc->lpwfxFormat)
            state->format = *desc->lpwfxFormat;
        // Taken before the move two lines down empties state.
        W().bufferViews.push_back(state.get());
        auto* buffer = new FakeBuffer(state, buffers_);
        W().buffers.push_back(std::move(state));
        *out = buffer->AsPlain();
        return DS_OK;
    }
    STDMETHOD(GetCaps)(LPDSCAPS) override { return Unused("GetCaps"); }
    STDMETHOD(DuplicateSoundBuffer)(LPDIRECTSOUNDBUFFER, LPLPDIRECTSOUNDBUFFER) override
    {
        return Unused("DuplicateSoundBuffer");
    }
    STDMETHOD(SetCooperativeLevel)(HWND window, DWORD level) override
    {
        // Stored even when the call is made to fail; the log shows only the level.
        W().cooperativeWindow = window;
        return Record("SetCooperativeLevel", std::to_string(level));
    }
    STDMETHOD(Compact)() override { return Unused("Compact"); }
    STDMETHOD(GetSpeakerConfig)(LPDWORD) override { return Unused("GetSpeakerConfig"); }
    STDMETHOD(SetSpeakerConfig)(DWORD) override { return Unused("SetSpeakerConfig"); }
    STDMETHOD(Initialize)(LPCGUID) override { return Unused("Initialize"); }
    STDMETHOD(VerifyCertification)(LPDWORD) override { return Unused("VerifyCertification"); }

private:
    // Must stay declared before lifetime_, whose initializer copies it. The buffers' own Lifetime
    // objects raise and lower the count.
    std::shared_ptr<int> buffers_ = std::make_shared<int>(0);
    Lifetime lifetime_{false, buffers_};
    ULONG refs_ = 1;
};

}  // namespace

void Reset(std::vector<Device> devices)
{
    World& w = W();
    w.devices = std::move(devices);
    // Leaves the enumeration limit alone, hence the separate reset after it.
    ClearCalls();
    w.enumerationFailsAfter.reset();
    w.bufferViews.clear();
    // A buffer still held keeps its state and goes on working, but Buffers() no longer lists it
    // and Advance no longer moves it. The live count and the observers also carry over.
    w.buffers.clear();
    w.outlived = 0;
    w.cooperativeWindow = nullptr;
}

void ClearCalls()
{
    World& w = W();
    w.calls.clear();
    w.failNext.clear();
    w.failNth = 0;
    w.readOnlyLocks = 0;
    w.shortLockFirstBytes.reset();
}

const std::vector<std::string>& Calls() { return W().calls; }
void FailNext(const std::string& name) { ++W().failNext[name]; }
void FailNth(int k) { W().failNth = k; }
void LockNextReadOnly() { ++W().readOnlyLocks; }
void ShortenNextLock(DWORD firstBytes, bool restInSecondRegion)
{
    W().shortLockFirstBytes = firstBytes;
    W().shortLockRestInSecond = restInSecondRegion;
}
void FailEnumerationAfter(size_t devices) { W().enumerationFailsAfter = devices; }
void ObserveCalls(CallObserver observer) { W().observer = observer; }
void ObserveFrees(FreeObserver observer) { W().freeObserver = observer; }
const std::vector<BufferState*>& Buffers() { return W().bufferViews; }
int LiveObjects() { return W().live; }
int BuffersOutlivingTheirDevice() { return W().outlived; }
HWND LastCooperativeWindow() { return W().cooperativeWindow; }

// Looks from the newest back, released buffers included; null when there is no secondary buffer.
BufferState* LastSecondaryBuffer()
{
    const auto& all = W().bufferViews;
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (!(*it)->primary)
            return *it;
    return nullptr;
}

void Advance(DWORD bytes)
{
    for (BufferState* b : W().bufferViews) {
        if (!b->playing)
            continue;
        // Compares with what is left, as position + bytes could overflow a DWORD. At 900 of 1000,
        // 60 bytes move it to 960, while 100 reach the end exactly, stop it and rewind it to 0.
        if (bytes >= b->size - b->position) {
            b->playing = false;
            b->position = 0;
        } else {
            b->position += bytes;
        }
    }
}

std::string FormatGuid(const GUID& g)
{
    // The text takes 38 characters and its terminator.
    char text[40];
    std::snprintf(text, sizeof text, "{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2,
                  g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6],
                  g.Data4[7]);
    return text;
}

}  // namespace fake_ds

using namespace fake_ds;

extern "C" HRESULT WINAPI DirectSoundCreate8(LPCGUID guid, LPDIRECTSOUND8* out, LPUNKNOWN outer)
{
    *out = nullptr;
    // Recorded before aggregation is refused, so that attempt is logged too; *out stays null on
    // both failures.
    if (HRESULT hr = Record("DirectSoundCreate8", (guid ? FormatGuid(*guid) : std::string("default")) +
                                                      (outer ? ",outer=given" : ""));
        FAILED(hr))
        return hr;
    if (outer)
        return DSERR_NOAGGREGATION;
    *out = new FakeDevice;
    return DS_OK;
}

extern "C" HRESULT WINAPI DirectSoundEnumerateW(LPDSENUMCALLBACKW callback, LPVOID context)
{
    if (HRESULT hr = Record("DirectSoundEnumerateW"); FAILED(hr))
        return hr;
    World& w = W();
    for (size_t i = 0; i < w.devices.size(); ++i) {
        // Checked before the callback: with a limit of 1 and three devices, the first is reported
        // and the call fails at the second.
        if (w.enumerationFailsAfter && i == *w.enumerationFailsAfter)
            return DSERR_NODRIVER;
        Device& d = w.devices[i];
        // A device without a GUID is passed as null, the way DirectSound reports the default one.
        // A callback that returns FALSE ends the enumeration early, and that counts as success.
        if (!callback(d.guid ? &*d.guid : nullptr, d.description.c_str(), d.module.c_str(), context))
            return DS_OK;
    }
    // The loop never meets a limit at or beyond the end of the list: with two devices and a limit
    // of 2, both are reported and the failure comes here.
    if (w.enumerationFailsAfter && *w.enumerationFailsAfter >= w.devices.size())
        return DSERR_NODRIVER;
    return DS_OK;
}
