// The sink a player's sound uses disappears, once while the sound is only
// loaded and once while it plays: the player must neither crash nor hang,
// its transport presses fail silently, a load on the lost device is refused,
// and the default device still plays. The sink comes back after each test.

#include "DeviceList.h"
#include "DriverChecks.h"
#include "PlayTimes.h"
#include "Player.h"
#include "Recording.h"
#include "SinkControl.h"
#include "SinkRecording.h"
#include "Text.h"
#include "Wait.h"
#include "WavFile.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <dsound.h>

#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace robust {

using driver::Control;
using driver::NameOf;
using driver::Program;

namespace {

const char kLost[] = "sluchawki";
const char kLostDescription[] = "Słuchawki testowe";
const char kDefault[] = "glosniki";
const char kDefaultDescription[] = "Głośniki testowe";
// Longer than a test plays, so that nothing ends on its own.
constexpr std::uint32_t kFrames = 44100 * 3;
using test::kLeastFrames;
using test::kLoadSettleMs;
using test::kPlayMs;
// How long the process's DirectSound may take to find the removed sink gone.
constexpr DWORD kGoneMs = 5000;
// How long a returned sink may take to be listed by a player started anew.
constexpr DWORD kBackMs = 15000;

enum class Moment { Loaded, Playing };

const char* NameOf(Moment moment)
{
    return moment == Moment::Loaded ? "WhileLoaded" : "WhilePlaying";
}

void PrintTo(Moment moment, std::ostream* out)
{
    *out << NameOf(moment);
}

std::vector<std::string> Enumerated()
{
    std::vector<std::string> descriptions;
    for (const std::wstring& description : test::DirectSoundDescriptions())
        descriptions.push_back(driver::Utf8(description));
    return descriptions;
}

std::string Hex(HRESULT hr)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(hr));
    return text;
}

// What a new device object for the GUID gets from this process's DirectSound.
std::string CreateResult(const GUID& guid)
{
    IDirectSound8* device = nullptr;
    const HRESULT hr = DirectSoundCreate8(&guid, &device, nullptr);
    if (device)
        device->Release();
    return Hex(hr);
}

std::vector<std::string> ListOfANewPlayer(Program program)
{
    driver::Player other(program);
    std::vector<std::wstring> items;
    std::vector<std::string> shown;
    if (!other.Start(test::WorkDir()) || !other.ReadDevices(items))
        return {"(no answer)"};
    for (const std::wstring& item : items)
        shown.push_back(driver::Utf8(item));
    other.Close();
    return shown;
}

std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

int PositionIn(const std::vector<std::string>& list, const std::string& description)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == description)
            return static_cast<int>(i);
    return -1;
}

const std::wstring& PatternFile()
{
    static const std::wstring path = [] {
        const std::wstring dir = test::WorkDir() + L"device-loss\\";
        CreateDirectoryW(dir.c_str(), nullptr);
        const std::wstring file = dir + L"wzorzec.wav";
        test::WriteBytes(file, test::PatternWav(kFrames));
        return file;
    }();
    return path;
}

using test::Did;

class DeviceLossTest : public ::testing::TestWithParam<std::tuple<Program, Moment>> {
protected:
    void SetUp() override
    {
        // A run that died before its TearDown may have left the sink away.
        std::string why;
        ASSERT_TRUE(RestoreSink(kLost, why)) << why;
        const std::vector<test::DirectSoundDevice> devices = test::DirectSoundDevices();
        for (const test::DirectSoundDevice& d : devices)
            devices_.push_back(driver::Utf8(d.description));
        lost_ = PositionIn(devices_, kLostDescription);
        default_ = PositionIn(devices_, kDefaultDescription);
        ASSERT_GE(lost_, 0) << "DirectSound does not list '" << kLostDescription << "'";
        ASSERT_GE(default_, 0) << "DirectSound does not list '" << kDefaultDescription << "'";
        lostGuid_ = devices[lost_].guid;
        // Recording starts before the player opens a device: one begun under
        // a playing stream makes Wine's mixer drop frames.
        recorder_ = std::make_unique<test::Recorder>(kDefault);
        ASSERT_TRUE(recorder_->Started()) << "no recording of " << kDefault;
        ASSERT_TRUE(Did(window_.Start(test::WorkDir())));
    }

    // Whatever happened, the next test finds both sinks again, and a new
    // player lists the sink once more.
    void TearDown() override
    {
        EXPECT_TRUE(Did(window_.NotCrashed()));
        std::string why;
        EXPECT_TRUE(RestoreSink(kLost, why)) << why;
        std::vector<std::string> listed;
        EXPECT_TRUE(driver::WaitUntil(
            [&] {
                listed = ListOfANewPlayer(program_);
                return PositionIn(listed, kLostDescription) >= 0;
            },
            kBackMs, 0))
            << "within " << kBackMs << " ms of its return a new player lists only: " << Joined(listed);
    }

    std::string Status()
    {
        std::wstring text;
        EXPECT_TRUE(Did(window_.ReadStatus(text)));
        return driver::Utf8(text);
    }

    // Kestrum's status line never changes on a transport press.
    void Press(Control control, const std::string& wavoletText, const std::string& kestrumText)
    {
        ASSERT_TRUE(Did(window_.Press(control))) << "pressing '" << NameOf(control) << "'";
        ASSERT_TRUE(window_.Answers()) << "no answer after '" << NameOf(control) << "'";
        EXPECT_EQ(Status(), program_ == Program::Wavolet ? wavoletText : kestrumText)
            << "after '" << NameOf(control) << "' on the lost device";
    }

    const Program program_ = std::get<0>(GetParam());
    const Moment moment_ = std::get<1>(GetParam());
    std::vector<std::string> devices_;
    int lost_ = -1;
    int default_ = -1;
    GUID lostGuid_ = GUID_NULL;
    std::unique_ptr<test::Recorder> recorder_;
    driver::Player window_{program_};
};

TEST_P(DeviceLossTest, TheLostDeviceFailsQuietlyAndTheDefaultDeviceStillPlays)
{
    ASSERT_TRUE(Did(window_.ChooseDevice(lost_)));
    ASSERT_TRUE(Did(window_.Load(PatternFile())));
    ASSERT_EQ(Status(), driver::Utf8(PatternFile()));
    Sleep(kLoadSettleMs);
    if (moment_ == Moment::Playing) {
        ASSERT_NO_FATAL_FAILURE(Press(Control::Play, "Odtwarzanie", driver::Utf8(PatternFile())));
        Sleep(kPlayMs);
    }

    std::string why;
    ASSERT_TRUE(RemoveSink(kLost, why)) << why;
    // A process that enumerated before keeps listing the sink, but can no
    // longer open it; a process started now does not list it.
    std::string created;
    EXPECT_TRUE(driver::WaitUntil([&] { return (created = CreateResult(lostGuid_)) != "0x00000000"; }, kGoneMs))
        << "DirectSoundCreate8 on the lost device still succeeds " << kGoneMs << " ms after the sink went";
    ASSERT_TRUE(window_.Answers()) << "no answer after the sink went";
    EXPECT_GE(PositionIn(Enumerated(), kLostDescription), 0);
    std::printf("[ OBSERVED ] DirectSoundCreate8 on the lost device: %s\n", created.c_str());
    const std::vector<std::string> fresh = ListOfANewPlayer(program_);
    EXPECT_LT(PositionIn(fresh, kLostDescription), 0) << "a new player lists: " << Joined(fresh);

    const std::string path = driver::Utf8(PatternFile());
    ASSERT_NO_FATAL_FAILURE(Press(Control::Pause, "Pauza", path));
    ASSERT_NO_FATAL_FAILURE(Press(Control::Pause, "Odtwarzanie", path));
    ASSERT_NO_FATAL_FAILURE(Press(Control::Stop, "Zatrzymane", path));
    ASSERT_NO_FATAL_FAILURE(Press(Control::Play, "Odtwarzanie", path));
    ASSERT_NO_FATAL_FAILURE(Press(Control::Stop, "Zatrzymane", path));

    // The list still offers the lost device, as enumerated at start.
    ASSERT_TRUE(Did(window_.Load(PatternFile())));
    ASSERT_TRUE(window_.Answers()) << "no answer after a load on the lost device";
    const std::string refused = "Inicjacja nie powiodła się!";
    EXPECT_EQ(Status(), refused) << "a load on the lost device";
    // A refused load leaves no sound for the controls.
    ASSERT_NO_FATAL_FAILURE(Press(Control::Play, refused, refused));
    Sleep(kPlayMs);
    ASSERT_NO_FATAL_FAILURE(Press(Control::Stop, refused, refused));

    ASSERT_TRUE(Did(window_.ChooseDevice(default_)));
    ASSERT_TRUE(Did(window_.Load(PatternFile())));
    EXPECT_EQ(Status(), driver::Utf8(PatternFile())) << "a load on the default device";
    Sleep(kLoadSettleMs);
    ASSERT_NO_FATAL_FAILURE(Press(Control::Play, "Odtwarzanie", path));
    Sleep(kPlayMs);
    ASSERT_NO_FATAL_FAILURE(Press(Control::Stop, "Zatrzymane", path));
    EXPECT_TRUE(Did(recorder_->UntilQuiet(test::kHearingMs)));
    // One stretch from frame 0: the lost device's sound never moved over
    // to the default device, which plays the file exactly.
    const std::vector<test::Run> runs = test::HeardRuns(recorder_->Stop(), test::BridgeBelowPause(kPlayMs));
    ASSERT_EQ(runs.size(), 1u) << kDefault << " heard " << test::Describe(runs);
    EXPECT_EQ(runs[0].first, 0u) << test::Describe(runs);
    EXPECT_GE(runs[0].last - runs[0].first + 1, kLeastFrames) << test::Describe(runs);
    EXPECT_LE(runs[0].maxError, 1) << test::Describe(runs);
    EXPECT_TRUE(Did(window_.Close()));
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Program, Moment>>& info)
{
    return std::string(NameOf(std::get<0>(info.param))) + "_" + NameOf(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Players, DeviceLossTest,
                         ::testing::Combine(::testing::Values(Program::Kestrum, Program::Wavolet),
                                            ::testing::Values(Moment::Loaded, Moment::Playing)),
                         CaseName);

}  // namespace

}  // namespace robust
