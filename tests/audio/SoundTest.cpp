// The sound object and the command rules against the DirectSound double.

#include "Dzwiek.h"
#include "FakeDsound.h"
#include "Fixtures.h"
#include "HiddenWindow.h"
#include "Polecenia.h"
#include "TransportRules.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using test::Calls;
using test::Press;
using test::Rule;
using test::State;

constexpr std::uint32_t kFrames = 1000;
// Four bytes to a frame, so the file's samples take 4000 bytes.
constexpr DWORD kBytes = kFrames * 4;

// Gives each test a reset double, a WAV file on disk and a sound that has not been loaded. Tests
// that need a loaded one call Load, which empties the log so that only later calls are compared.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake_ds::Reset();
        file = folder.Write(L"a.wav", test::PatternWav(kFrames));
    }
    void TearDown() override
    {
        // The sound holds the DirectSound objects, so it has to go before the live ones are
        // counted.
        sound.reset();
        EXPECT_EQ(fake_ds::LiveObjects(), 0) << "a destroyed sound must release its DirectSound objects";
    }

    // A loaded sound with the call log cleared.
    void Load()
    {
        ASSERT_TRUE(sound->Inicjuj(test::HiddenWindow(), file, device));
        fake_ds::ClearCalls();
    }
    // Looks up the newest secondary buffer at each call, so a reference kept from before a second
    // load still means the older one. It needs a buffer to have been made.
    fake_ds::BufferState& Buffer() { return *fake_ds::LastSecondaryBuffer(); }

    test::TempFolder folder;
    std::wstring file;
    UrzadzenieAudio device;
    std::unique_ptr<Dzwiek> sound = std::make_unique<Dzwiek>();
};

TEST_F(SoundTest, InicjujOpensTheDeviceThenLoads)
{
    ASSERT_TRUE(sound->Inicjuj(test::HiddenWindow(), file, device));
    Calls expected = test::OpenDeviceCalls();
    const Calls load = test::LoadCalls(kBytes);
    // The whole log is compared in order: the device is opened completely before the first call of
    // the load.
    expected.insert(expected.end(), load.begin(), load.end());
    EXPECT_EQ(fake_ds::Calls(), expected);
    EXPECT_EQ(fake_ds::LastCooperativeWindow(), test::HiddenWindow());
    EXPECT_FALSE(sound->pauza);
    EXPECT_FALSE(sound->zatrzymany);
    EXPECT_TRUE(sound->Zaladowany());
}

TEST_F(SoundTest, DeviceRecordGuidChoosesTheDevice)
{
    GUID guid = {0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 8}};
    device.guid = &guid;
    ASSERT_TRUE(sound->Inicjuj(test::HiddenWindow(), file, device));
    // The first two bytes of the GUID's last array form the fourth group, 0102, and the other six
    // the fifth.
    EXPECT_EQ(fake_ds::Calls()[0], "DirectSoundCreate8({12345678-9ABC-DEF0-0102-030405060708})");
}

struct OpenStep {
    const char* call;
    bool device, primary;  // which fields stay filled after the failure
};

// Printed by the call that fails.
void PrintTo(const OpenStep& step, std::ostream* out)
{
    *out << step.call;
}

class SoundOpenTest : public SoundTest, public ::testing::WithParamInterface<OpenStep> {};

// Fails one step of opening the device at a time and checks which objects the sound still holds.
// The failing call must be the last in the log, which shows that the load stopped there.
TEST_P(SoundOpenTest, FailingStepStopsTheLoadKeepingEarlierObjects)
{
    fake_ds::FailNext(GetParam().call);
    EXPECT_FALSE(sound->Inicjuj(test::HiddenWindow(), file, device));
    EXPECT_EQ(sound->obiektDS != nullptr, GetParam().device);
    EXPECT_EQ(sound->buforGlowny != nullptr, GetParam().primary);
    EXPECT_FALSE(sound->Zaladowany());
    // A logged call carries its arguments after the name, so only its beginning is compared: rfind
    // from position 0 gives 0 for a match there.
    EXPECT_EQ(fake_ds::Calls().back().rfind(GetParam().call, 0), 0u) << "no step may follow the failing one";

    // Without a buffer the controls do nothing at all.
    fake_ds::ClearCalls();
    EXPECT_EQ(PolecenieOdtwarzaj(sound.get()), Wybor::Nic);
    EXPECT_EQ(PoleceniePauza(sound.get()), Wybor::Nic);
    EXPECT_EQ(PolecenieZatrzymaj(sound.get()), Wybor::Nic);
    // Each call has to return false for the next to be reached, so a passing line has tried all
    // four.
    EXPECT_FALSE(sound->Odtwarzaj() || sound->Wznow() || sound->Pauzuj() || sound->Zatrzymaj());
    EXPECT_TRUE(fake_ds::Calls().empty());
}

// SetFormat works on the primary buffer, which therefore exists already when that step fails; a
// failing CreateSoundBuffer leaves the device alone.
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
        // A new sound for each step, so that nothing from the previous load can decide the result.
        sound = std::make_unique<Dzwiek>();
        fake_ds::FailNext(step);
        const bool loaded = sound->Inicjuj(test::HiddenWindow(), file, device);
        fake_ds::ClearCalls();
        if (std::string(step) == "Lock") {
            ASSERT_FALSE(loaded);
            // The buffer pointer is set although the load failed, so a null check on it alone
            // could not keep the controls from playing.
            ASSERT_NE(sound->bufor, nullptr);
            EXPECT_EQ(PolecenieOdtwarzaj(sound.get()), Wybor::Nic);
            EXPECT_TRUE(fake_ds::Calls().empty()) << fake_ds::Calls()[0];
        } else {
            ASSERT_TRUE(loaded) << "Unlock's result is not examined";
            EXPECT_EQ(PolecenieOdtwarzaj(sound.get()), Wybor::Odtwarzanie);
        }
    }
}

// Loads twice into one sound, with the second load failing at a different step in each round. The
// double counts buffers that outlive their device, both after the second load and after the sound
// is destroyed.
TEST_F(SoundTest, SecondLoadGivesUpTheFirstFilesBuffersBeforeTheirDevice)
{
    // DirectSound frees a device's buffers with the device: a buffer kept
    // past it points into freed memory. The second load may work or fail at
    // any step; either way the first file is halted and gone.
    for (const char* failing : {"", "DirectSoundCreate8", "SetCooperativeLevel", "CreateSoundBuffer", "SetFormat",
                                "QueryInterface", "Lock"}) {
        SCOPED_TRACE(*failing ? std::string("failing ") + failing : std::string("no failure"));
        // The old sound releases its objects before the double is reset, so each round starts with
        // none left over.
        sound.reset();
        fake_ds::Reset();
        sound = std::make_unique<Dzwiek>();
        Load();
        PolecenieOdtwarzaj(sound.get());
        // Taken before the second load, since Buffer() may then give the newer buffer.
        fake_ds::BufferState& first = Buffer();
        if (*failing)
            fake_ds::FailNext(failing);

        EXPECT_EQ(sound->Inicjuj(test::HiddenWindow(), file, device), !*failing);
        EXPECT_EQ(fake_ds::BuffersOutlivingTheirDevice(), 0);
        EXPECT_FALSE(first.playing) << "the first file must not play on";
        EXPECT_EQ(sound->Zaladowany(), !*failing);
        sound.reset();
        EXPECT_EQ(fake_ds::BuffersOutlivingTheirDevice(), 0);
    }
}

// The flag is set by hand before the load, so a load that cleared it before reaching the failing
// Lock would be caught.
TEST_F(SoundTest, FailedLoadLeavesTheFlagsAsTheyWere)
{
    sound->pauza = true;
    fake_ds::FailNext("Lock");
    EXPECT_FALSE(sound->Inicjuj(test::HiddenWindow(), file, device));
    EXPECT_TRUE(sound->pauza);
}

// Covers both a null pointer and a sound that exists but has loaded nothing.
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
    // Read again after the sound is gone, so the test relies on the double keeping its record of a
    // released buffer.
    fake_ds::BufferState& b = Buffer();
    ASSERT_TRUE(b.playing);
    sound.reset();
    EXPECT_FALSE(b.playing);
}

Wybor Pressed(Press p, Dzwiek* d)
{
    switch (p) {
    case Press::Play:
        return PolecenieOdtwarzaj(d);
    case Press::Pause:
        return PoleceniePauza(d);
    case Press::Stop:
        return PolecenieZatrzymaj(d);
    }
    return Wybor::Nic;
}

// Turns the two flags into one state: neither set is Ready, whether the buffer is playing or not.
// Should both be set, the expectation fails and Paused is returned.
State StateOf(const Dzwiek& d)
{
    EXPECT_FALSE(d.pauza && d.zatrzymany) << "the fourth combination of the flags must never arise";
    return d.pauza ? State::Paused : d.zatrzymany ? State::Stopped : State::Ready;
}

// Runs each rule of the transport table as a case of its own. Enter reaches the starting state
// through the commands themselves, not by setting flags, so the buffer and the flags agree.
class TransitionTest : public SoundTest, public ::testing::WithParamInterface<Rule> {
protected:
    // Loads, plays a little and brings the sound into the given state.
    void Enter(State s)
    {
        Load();
        PolecenieOdtwarzaj(sound.get());
        // Moves the position to byte 400 of 4000, which is neither the start nor the end, so a
        // rewind can be told from a kept position.
        fake_ds::Advance(400);
        if (s == State::Paused)
            PoleceniePauza(sound.get());
        if (s == State::Stopped)
            PolecenieZatrzymaj(sound.get());
        ASSERT_EQ(StateOf(*sound), s);
        // The calls that led to the state are dropped, leaving only those of the tested press.
        fake_ds::ClearCalls();
    }
};

TEST_P(TransitionTest, ControlChoosesTheOperationOfTheTable)
{
    const Rule& t = GetParam();
    Enter(t.from);

    EXPECT_EQ(Pressed(t.press, sound.get()), t.chosen);

    EXPECT_EQ(fake_ds::Calls(), t.calls);
    EXPECT_EQ(StateOf(*sound), t.to);
    EXPECT_EQ(Buffer().position, t.rewinds ? 0u : 400u) << "the position is kept unless the rule rewinds";
    EXPECT_EQ(Buffer().playing, t.sounding);
}

// Repeats the press once for every call the rule makes, failing a later one each time. For a rule
// of two calls, k = 1 must log one call and k = 2 both, and the state must stay at t.from each
// time. A rule without calls has nothing to fail, and the loop does not run.
TEST_P(TransitionTest, FailingCallLeavesTheStateAsItWas)
{
    const Rule& t = GetParam();
    for (size_t k = 1; k <= t.calls.size(); ++k) {
        SCOPED_TRACE("failing call " + t.calls[k - 1]);
        sound = std::make_unique<Dzwiek>();
        Enter(t.from);
        // Armed only after Enter, whose own calls would otherwise use up the count.
        fake_ds::FailNth(static_cast<int>(k));
        Pressed(t.press, sound.get());
        EXPECT_EQ(fake_ds::Calls().size(), k) << "nothing may follow a failing call";
        EXPECT_EQ(StateOf(*sound), t.from);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TransitionTest, ::testing::ValuesIn(test::TransportRules()),
                         [](const ::testing::TestParamInfo<Rule>& info) { return test::NameOf(info.param); });

TEST_F(SoundTest, SoundThatPlayedToItsEndIsStillReady)
{
    Load();
    PolecenieOdtwarzaj(sound.get());
    // Advancing by all 4000 bytes runs the buffer to its end. Playback stops without a command, so
    // neither flag changes and Pause is still accepted.
    fake_ds::Advance(kBytes);
    ASSERT_FALSE(Buffer().playing);
    EXPECT_EQ(StateOf(*sound), State::Ready);
    EXPECT_EQ(PoleceniePauza(sound.get()), Wybor::Pauzowanie);
    EXPECT_EQ(StateOf(*sound), State::Paused);
}

}  // namespace
