// The sound object and the command rules against the DirectSound double.

#include "Dzwiek.h"
#include "FakeDsound.h"
#include "Fixtures.h"
#include "Polecenia.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Calls = std::vector<std::string>;

constexpr std::uint32_t kFrames = 1000;
constexpr DWORD kBytes = kFrames * 4;

const Calls kOpenDevice{
    "DirectSoundCreate8(default)",
    "SetCooperativeLevel(2)",
    "CreateSoundBuffer(size=36,flags=0x81,bytes=0,reserved=0,format=none,alg=null,outer=none)",
    "SetFormat(1,2,44100,176400,4,16,0)",
};

HWND TestWindow()
{
    static HWND window = CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    return window;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake_ds::Reset();
        file = folder.Write(L"a.wav", test::PatternWav(kFrames));
    }
    void TearDown() override
    {
        sound.reset();
        EXPECT_EQ(fake_ds::LiveObjects(), 0) << "a destroyed sound must release its DirectSound objects";
    }

    // A loaded sound with the call log cleared.
    void Load()
    {
        ASSERT_TRUE(sound->Inicjuj(TestWindow(), file, device));
        fake_ds::ClearCalls();
    }
    fake_ds::BufferState& Buffer() { return *fake_ds::LastSecondaryBuffer(); }

    test::TempFolder folder;
    std::wstring file;
    UrzadzenieAudio device;
    std::unique_ptr<Dzwiek> sound = std::make_unique<Dzwiek>();
};

TEST_F(SoundTest, InicjujOpensTheDeviceThenLoads)
{
    ASSERT_TRUE(sound->Inicjuj(TestWindow(), file, device));
    Calls expected = kOpenDevice;
    expected.insert(expected.end(), {"CreateSoundBuffer(size=36,flags=0x8080,bytes=4000,reserved=0,"
                                     "format=1,2,44100,176400,4,16,0,alg=null,outer=none)",
                                     "QueryInterface(IDirectSoundBuffer8)", "Lock(0,4000,second=none,flags=0)",
                                     "Unlock(4000,second=none)"});
    EXPECT_EQ(fake_ds::Calls(), expected);
    EXPECT_EQ(fake_ds::LastCooperativeWindow(), TestWindow());
    EXPECT_FALSE(sound->pauza);
    EXPECT_FALSE(sound->zatrzymany);
    EXPECT_TRUE(sound->Zaladowany());
}

TEST_F(SoundTest, DeviceRecordGuidChoosesTheDevice)
{
    GUID guid = {0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 8}};
    device.guid = &guid;
    ASSERT_TRUE(sound->Inicjuj(TestWindow(), file, device));
    EXPECT_EQ(fake_ds::Calls()[0], "DirectSoundCreate8({12345678-9ABC-DEF0-0102-030405060708})");
}

struct OpenStep {
    const char* call;
    bool device, primary;  // which fields stay filled after the failure
};

class SoundOpenTest : public SoundTest, public ::testing::WithParamInterface<OpenStep> {};

TEST_P(SoundOpenTest, FailingStepStopsTheLoadKeepingEarlierObjects)
{
    fake_ds::FailNext(GetParam().call);
    EXPECT_FALSE(sound->Inicjuj(TestWindow(), file, device));
    EXPECT_EQ(sound->obiektDS != nullptr, GetParam().device);
    EXPECT_EQ(sound->buforGlowny != nullptr, GetParam().primary);
    EXPECT_FALSE(sound->Zaladowany());
    EXPECT_EQ(fake_ds::Calls().back().rfind(GetParam().call, 0), 0u) << "no step may follow the failing one";

    // Without a buffer the controls do nothing at all.
    fake_ds::ClearCalls();
    EXPECT_EQ(PolecenieOdtwarzaj(sound.get()), Wybor::Nic);
    EXPECT_EQ(PoleceniePauza(sound.get()), Wybor::Nic);
    EXPECT_EQ(PolecenieZatrzymaj(sound.get()), Wybor::Nic);
    EXPECT_FALSE(sound->Odtwarzaj() || sound->Wznow() || sound->Pauzuj() || sound->Zatrzymaj());
    EXPECT_TRUE(fake_ds::Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, SoundOpenTest,
                         ::testing::Values(OpenStep{"DirectSoundCreate8", false, false},
                                           OpenStep{"SetCooperativeLevel", true, false},
                                           OpenStep{"CreateSoundBuffer", true, false},
                                           OpenStep{"SetFormat", true, true}),
                         [](const ::testing::TestParamInfo<OpenStep>& info) { return std::string(info.param.call); });

TEST_F(SoundTest, BufferOfAFailedLoadIsNeverPlayed)
{
    // The buffer stays with the sound, but it holds no file: the controls
    // must not play silence or half a file after the failure was shown.
    for (const char* step : {"Lock", "Unlock"}) {
        SCOPED_TRACE(step);
        sound = std::make_unique<Dzwiek>();
        fake_ds::FailNext(step);
        const bool loaded = sound->Inicjuj(TestWindow(), file, device);
        fake_ds::ClearCalls();
        if (std::string(step) == "Lock") {
            ASSERT_FALSE(loaded);
            ASSERT_NE(sound->bufor, nullptr);
            EXPECT_EQ(PolecenieOdtwarzaj(sound.get()), Wybor::Nic);
            EXPECT_TRUE(fake_ds::Calls().empty()) << fake_ds::Calls()[0];
        } else {
            ASSERT_TRUE(loaded) << "Unlock's result is not examined";
            EXPECT_EQ(PolecenieOdtwarzaj(sound.get()), Wybor::Odtwarzanie);
        }
    }
}

TEST_F(SoundTest, SecondLoadGivesUpTheFirstFilesBuffersBeforeTheirDevice)
{
    // DirectSound frees a device's buffers with the device: a buffer kept
    // past it points into freed memory. The second load may work or fail at
    // any step; either way the first file is halted and gone.
    for (const char* failing : {"", "DirectSoundCreate8", "SetCooperativeLevel", "CreateSoundBuffer", "SetFormat",
                                "QueryInterface", "Lock"}) {
        SCOPED_TRACE(*failing ? std::string("failing ") + failing : std::string("no failure"));
        sound.reset();
        fake_ds::Reset();
        sound = std::make_unique<Dzwiek>();
        Load();
        PolecenieOdtwarzaj(sound.get());
        fake_ds::BufferState& first = Buffer();
        if (*failing)
            fake_ds::FailNext(failing);

        EXPECT_EQ(sound->Inicjuj(TestWindow(), file, device), !*failing);
        EXPECT_EQ(fake_ds::BuffersOutlivingTheirDevice(), 0);
        EXPECT_FALSE(first.playing) << "the first file must not play on";
        EXPECT_EQ(sound->Zaladowany(), !*failing);
        sound.reset();
        EXPECT_EQ(fake_ds::BuffersOutlivingTheirDevice(), 0);
    }
}

TEST_F(SoundTest, FailedLoadLeavesTheFlagsAsTheyWere)
{
    sound->pauza = true;
    fake_ds::FailNext("Lock");
    EXPECT_FALSE(sound->Inicjuj(TestWindow(), file, device));
    EXPECT_TRUE(sound->pauza);
}

TEST_F(SoundTest, CommandRulesDoNothingWithoutASound)
{
    EXPECT_EQ(PolecenieOdtwarzaj(nullptr), Wybor::Nic);
    EXPECT_EQ(PoleceniePauza(nullptr), Wybor::Nic);
    EXPECT_EQ(PolecenieZatrzymaj(nullptr), Wybor::Nic);
    EXPECT_EQ(PolecenieOdtwarzaj(sound.get()), Wybor::Nic);
    EXPECT_TRUE(fake_ds::Calls().empty());
}

TEST_F(SoundTest, DestroyingAPlayingSoundHaltsIt)
{
    Load();
    PolecenieOdtwarzaj(sound.get());
    fake_ds::BufferState& b = Buffer();
    ASSERT_TRUE(b.playing);
    sound.reset();
    EXPECT_FALSE(b.playing);
}

// The three states of a loaded sound and how each control moves between them.
enum class State { Ready, Paused, Stopped };
enum class Control { Play, Pause, Stop };

const char* Name(State s)
{
    return s == State::Ready ? "Ready" : s == State::Paused ? "Paused" : "Stopped";
}
const char* Name(Control c)
{
    return c == Control::Play ? "Play" : c == Control::Pause ? "Pause" : "Stop";
}

Wybor Press(Control c, Dzwiek* d)
{
    switch (c) {
    case Control::Play:
        return PolecenieOdtwarzaj(d);
    case Control::Pause:
        return PoleceniePauza(d);
    case Control::Stop:
        return PolecenieZatrzymaj(d);
    }
    return Wybor::Nic;
}

State StateOf(const Dzwiek& d)
{
    EXPECT_FALSE(d.pauza && d.zatrzymany) << "the fourth combination of the flags must never arise";
    return d.pauza ? State::Paused : d.zatrzymany ? State::Stopped : State::Ready;
}

struct Transition {
    State from;
    Control control;
    Wybor chosen;
    Calls calls;
    State to;
    bool rewinds;  // the buffer starts again from frame 0
};

std::ostream& operator<<(std::ostream& os, const Transition& t)
{
    return os << Name(t.from) << "_" << Name(t.control);
}

const Calls kPlayFromStart{"SetCurrentPosition(0)", "SetVolume(0)", "Play(0,0,0)"};
const Calls kResume{"Play(0,0,0)"};
const Calls kHalt{"Stop()"};

const Transition kTransitions[] = {
    {State::Ready, Control::Play, Wybor::Odtwarzanie, kPlayFromStart, State::Ready, true},
    {State::Ready, Control::Pause, Wybor::Pauzowanie, kHalt, State::Paused, false},
    {State::Ready, Control::Stop, Wybor::Zatrzymanie, kHalt, State::Stopped, false},
    {State::Paused, Control::Play, Wybor::Wznowienie, kResume, State::Ready, false},
    {State::Paused, Control::Pause, Wybor::Wznowienie, kResume, State::Ready, false},
    {State::Paused, Control::Stop, Wybor::Zatrzymanie, {}, State::Stopped, false},
    {State::Stopped, Control::Play, Wybor::Odtwarzanie, kPlayFromStart, State::Ready, true},
    {State::Stopped, Control::Pause, Wybor::Pauzowanie, kHalt, State::Stopped, false},
    {State::Stopped, Control::Stop, Wybor::Nic, {}, State::Stopped, false},
};

class TransitionTest : public SoundTest, public ::testing::WithParamInterface<Transition> {
protected:
    // Loads, plays a little and brings the sound into the given state.
    void Enter(State s)
    {
        Load();
        PolecenieOdtwarzaj(sound.get());
        fake_ds::Advance(400);
        if (s == State::Paused)
            PoleceniePauza(sound.get());
        if (s == State::Stopped)
            PolecenieZatrzymaj(sound.get());
        ASSERT_EQ(StateOf(*sound), s);
        fake_ds::ClearCalls();
    }
};

TEST_P(TransitionTest, ControlChoosesTheOperationOfTheTable)
{
    const Transition& t = GetParam();
    Enter(t.from);
    const bool wasPlaying = Buffer().playing;

    EXPECT_EQ(Press(t.control, sound.get()), t.chosen);

    EXPECT_EQ(fake_ds::Calls(), t.calls);
    EXPECT_EQ(StateOf(*sound), t.to);
    EXPECT_EQ(Buffer().position, t.rewinds ? 0u : 400u) << "the position is kept unless the rule rewinds";
    if (!t.calls.empty())
        EXPECT_EQ(Buffer().playing, t.calls.back() == "Play(0,0,0)");
    else
        EXPECT_EQ(Buffer().playing, wasPlaying);
}

TEST_P(TransitionTest, FailingCallLeavesTheStateAsItWas)
{
    const Transition& t = GetParam();
    for (size_t k = 1; k <= t.calls.size(); ++k) {
        SCOPED_TRACE("failing call " + t.calls[k - 1]);
        sound = std::make_unique<Dzwiek>();
        Enter(t.from);
        fake_ds::FailNth(static_cast<int>(k));
        Press(t.control, sound.get());
        EXPECT_EQ(fake_ds::Calls().size(), k) << "nothing may follow a failing call";
        EXPECT_EQ(StateOf(*sound), t.from);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TransitionTest, ::testing::ValuesIn(kTransitions),
                         [](const ::testing::TestParamInfo<Transition>& info) {
                             return std::string(Name(info.param.from)) + "_" + Name(info.param.control);
                         });

TEST_F(SoundTest, SoundThatPlayedToItsEndIsStillReady)
{
    Load();
    PolecenieOdtwarzaj(sound.get());
    fake_ds::Advance(kBytes);
    ASSERT_FALSE(Buffer().playing);
    EXPECT_EQ(StateOf(*sound), State::Ready);
    EXPECT_EQ(PoleceniePauza(sound.get()), Wybor::Pauzowanie);
    EXPECT_EQ(StateOf(*sound), State::Paused);
}

}  // namespace
