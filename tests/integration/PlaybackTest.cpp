// The audio core on Wine's real DirectSound, heard at the PulseAudio null
// sinks that the test command sets up.

#include "DeviceList.h"
#include "Dzwiek.h"
#include "HiddenWindow.h"
#include "PlayTimes.h"
#include "Polecenia.h"
#include "Recording.h"
#include "SinkRecording.h"
#include "UrzadzenieAudio.h"
#include "WavFile.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using test::Recorder;
using test::Run;

// Each playback test starts its recorders, writes a numbered test pattern to a WAV file, loads it
// on a device and sends play, pause or stop commands with sleeps between them. The recording is
// then reduced to runs, stretches of consecutive pattern frames with a first, a last and a largest
// sample error. Comparing the runs' ends shows whether sound was lost, repeated or rewound.
// Recorders start before Load, so nothing played can precede the recording.
constexpr std::uint32_t kRate = 44100;
// How long a pause or a stop is held before the next Play: long enough that
// half of it bridges the longer times a busy machine's output runs dry.
constexpr DWORD kHaltMs = 1000;

std::vector<Run> Heard(const std::vector<std::int16_t>& samples)
{
    return test::HeardRuns(samples, test::BridgeBelowPause(kHaltMs));
}

std::vector<Run> Heard(Recorder& sink)
{
    return Heard(sink.Stop());
}

DWORD Ms(std::uint32_t frames)
{
    return frames * 1000 / kRate;
}

// Waits until the (first) sink has heard the file's last frame and then
// every sink has fallen quiet: the play has run to its end, and nothing
// follows it.
template <class Recording>
void UntilPlayedToTheEnd(const Recording& sink, std::uint32_t frames)
{
    const driver::Outcome heard = sink.UntilHeard(frames - 1, Ms(frames) + test::kHearingMs);
    EXPECT_TRUE(heard) << heard.Why();
    const driver::Outcome quiet = sink.UntilQuiet(test::kHearingMs);
    EXPECT_TRUE(quiet) << quiet.Why() << " after the file's end";
}

class PlaybackTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(WyliczUrzadzenia(devices)); }
    void TearDown() override { DeleteFileW(file.c_str()); }

    // The match must be exact. The pointer returned belongs to the devices list and is null when
    // no entry fits.
    const UrzadzenieAudio* Device(const std::wstring& description)
    {
        for (const auto& d : devices)
            if (d->opis == description)
                return d.get();
        return nullptr;
    }

    // Loads frames of the pattern onto the device, then lets the load settle.
    void Load(std::uint32_t frames, const UrzadzenieAudio& device)
    {
        file = test::WorkDir() + L"integration-" + std::to_wstring(GetCurrentProcessId()) + L".wav";
        ASSERT_TRUE(test::WriteBytes(file, test::PatternWav(frames)));
        sound = std::make_unique<Dzwiek>();
        ASSERT_TRUE(sound->Inicjuj(test::HiddenWindow(), file, device));
        Sleep(test::kLoadSettleMs);
    }

    // Members are destroyed in reverse order, so the sound goes before the list its device came
    // from.
    UrzadzeniaAudio devices;
    std::wstring file;
    std::unique_ptr<Dzwiek> sound;
};

void ExpectExact(const std::vector<Run>& runs)
{
    for (const Run& r : runs)
        EXPECT_LE(r.maxError, 1) << "samples changed on the way: " << test::Describe(runs);
}

TEST_F(PlaybackTest, ListHoldsWhatDirectSoundReportsInItsOrder)
{
    HRESULT enumerated = E_FAIL;
    std::vector<std::pair<bool, std::wstring>> reported;
    for (const test::DirectSoundDevice& d : test::DirectSoundDevices(&enumerated))
        reported.emplace_back(d.hasGuid, d.description);
    ASSERT_EQ(enumerated, DS_OK);
    std::vector<std::pair<bool, std::wstring>> listed;
    for (const auto& d : devices)
        listed.emplace_back(d->guid != nullptr, d->opis);
    EXPECT_EQ(listed, reported);

    // Wine reports the primary driver without a GUID, then one entry per sink.
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed[0], std::make_pair(false, std::wstring(L"Primary Sound Driver")));
    for (const wchar_t* sink : {L"Głośniki testowe", L"Słuchawki testowe"})
        EXPECT_NE(Device(sink), nullptr) << "no device described exactly as the sink";
}

TEST_F(PlaybackTest, FilePlaysSampleForSampleOnTheChosenSinkOnly)
{
    const UrzadzenieAudio* headphones = Device(L"Słuchawki testowe");
    ASSERT_NE(headphones, nullptr);
    const std::uint32_t frames = kRate * 6 / 10;
    test::SinkRecording sinks({"sluchawki", "glosniki"});
    ASSERT_TRUE(sinks.Started());
    Load(frames, *headphones);

    PolecenieOdtwarzaj(sound.get());
    UntilPlayedToTheEnd(sinks, frames);

    const std::vector<std::vector<std::int16_t>> recorded = sinks.Stop();
    const auto heard = Heard(recorded[0]);
    EXPECT_EQ(test::Describe(heard), "[0.." + std::to_string(frames - 1) + " err 0] ");
    ExpectExact(heard);
    EXPECT_EQ(test::Describe(Heard(recorded[1])), "silence");
}

TEST_F(PlaybackTest, PlayAfterPauseContinuesAtTheNextFrame)
{
    const std::uint32_t frames = kRate * 2;
    Recorder sink("glosniki");
    ASSERT_TRUE(sink.Started());
    Load(frames, *Device(L"Głośniki testowe"));

    PolecenieOdtwarzaj(sound.get());
    Sleep(test::kPlayMs);
    PoleceniePauza(sound.get());
    Sleep(kHaltMs);
    PolecenieOdtwarzaj(sound.get());
    UntilPlayedToTheEnd(sink, frames);

    const auto runs = Heard(sink);
    ASSERT_EQ(runs.size(), 2u) << test::Describe(runs);
    EXPECT_EQ(runs[0].first, 0u);
    EXPECT_EQ(runs[1].first, runs[0].last + 1) << "the resumed sound must go on at the frame after the halt";
    EXPECT_EQ(runs[1].last, frames - 1);
    ExpectExact(runs);
}

TEST_F(PlaybackTest, PlayAfterStopStartsAgainAtFrameZero)
{
    const std::uint32_t frames = kRate;
    Recorder sink("glosniki");
    ASSERT_TRUE(sink.Started());
    Load(frames, *Device(L"Głośniki testowe"));

    PolecenieOdtwarzaj(sound.get());
    Sleep(test::kPlayMs);
    PolecenieZatrzymaj(sound.get());
    Sleep(kHaltMs);
    PolecenieOdtwarzaj(sound.get());
    UntilPlayedToTheEnd(sink, frames);

    const auto runs = Heard(sink);
    ASSERT_EQ(runs.size(), 2u) << test::Describe(runs);
    EXPECT_EQ(runs[0].first, 0u);
    EXPECT_GT(runs[0].last, 0u);
    EXPECT_EQ(runs[1].first, 0u) << "Play after Stop must rewind";
    EXPECT_EQ(runs[1].last, frames - 1);
    ExpectExact(runs);
}

TEST_F(PlaybackTest, RecordWithoutGuidPlaysOnTheDefaultDevice)
{
    UrzadzenieAudio primary;
    WybierzUrzadzenie(devices, 0, primary);
    ASSERT_EQ(primary.guid, nullptr);
    const std::uint32_t frames = kRate / 2;
    // The test command makes this sink PulseAudio's default.
    Recorder sink("glosniki");
    ASSERT_TRUE(sink.Started());
    Load(frames, primary);

    PolecenieOdtwarzaj(sound.get());
    UntilPlayedToTheEnd(sink, frames);

    const auto runs = Heard(sink);
    EXPECT_EQ(test::Describe(runs), "[0.." + std::to_string(frames - 1) + " err 0] ");
}

}  // namespace
