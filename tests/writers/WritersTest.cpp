// Files as the writers a user has at hand make them (pisz.sh), through the
// loader against the DirectSound double: which writers' files load, and that
// the conversions the read-mes give make a file of any kind load.

#include "FakeDsound.h"
#include "Recording.h"
#include "WavFile.h"
#include "WczytajPlik.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using Microsoft::WRL::ComPtr;

namespace {

struct WriterCase {
    const char* file;  // as pisz.sh names it, without ".wav"
    bool loads;
};

std::ostream& operator<<(std::ostream& os, const WriterCase& c)
{
    return os << c.file;
}

const WriterCase kCases[] = {
    // Each writer at 44100 Hz, stereo, 16 bits.
    {"sox", true},
    {"python-wave", true},
    {"libsndfile", true},
    {"ffmpeg-bitexact", true},
    // ffmpeg names itself in a LIST chunk; both it and libsndfile copy a
    // source's tags into one.
    {"ffmpeg-plain", false},
    {"ffmpeg-bitexact-tagged", false},
    {"libsndfile-tagged", false},
    // Other layouts.
    {"sox-mono", false},
    {"sox-48k", false},
    {"sox-24bit", false},
    {"sox-float", false},
    // The read-mes' conversions: a tagged 48 kHz mono FLAC, ffmpeg's own WAV,
    // a tagged 48 kHz mono MP3.
    {"sox-z-flac", true},
    {"sox-z-ffmpeg", true},
    {"ffmpeg-z-mp3", true},
    {"ffmpeg-z-flac", true},
};

class WritersTest : public ::testing::TestWithParam<WriterCase> {
protected:
    void SetUp() override
    {
        fake_ds::Reset();
        ASSERT_EQ(DirectSoundCreate8(nullptr, device.GetAddressOf(), nullptr), DS_OK);
    }
    void TearDown() override
    {
        bufor.Reset();
        device.Reset();
    }

    ComPtr<IDirectSound8> device;
    ComPtr<IDirectSoundBuffer8> bufor;
};

TEST_P(WritersTest, LoadsWhatTheReadMeSaysLoads)
{
    const std::string name = GetParam().file;
    const std::wstring path = test::WorkDir() + L"writers\\" + std::wstring(name.begin(), name.end()) + L".wav";
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(test::ReadBytes(path, bytes) && bytes.size() > 44u) << "pisz.sh wrote no such file";

    EXPECT_EQ(WczytajPlik(path, device.Get(), bufor), GetParam().loads);

    if (GetParam().loads) {
        ASSERT_NE(bufor, nullptr);
        const std::vector<std::uint8_t> samples(bytes.begin() + 44, bytes.end());
        EXPECT_EQ(fake_ds::LastSecondaryBuffer()->memory, samples) << "every byte after the header is a sample";
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, WritersTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WriterCase>& info) {
                             std::string name = info.param.file;
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

}  // namespace
