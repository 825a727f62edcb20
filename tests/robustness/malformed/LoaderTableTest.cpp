// Every row of the malformed-file table through the loader on the platform's
// own DirectSound, which the unit tests' double stands in for: the rows the
// double refuses are refused here too, and a file that plays gets a buffer
// that reads back as its n sample bytes.

#include "Dzwiek.h"
#include "HiddenWindow.h"
#include "MalformedTable.h"
#include "Recording.h"
#include "RowOnDisk.h"
#include "WavFile.h"
#include "WczytajPlik.h"

#include <gtest/gtest.h>


using Microsoft::WRL::ComPtr;

namespace malformed {

namespace {

constexpr std::uint32_t kFrames = 1000;

// The buffer's first n bytes, as DirectSound gives them back.
bool ReadBack(IDirectSoundBuffer8* buffer, std::uint32_t n, Bytes& bytes)
{
    void* first = nullptr;
    void* second = nullptr;
    DWORD firstBytes = 0, secondBytes = 0;
    if (FAILED(buffer->Lock(0, n, &first, &firstBytes, &second, &secondBytes, 0)))
        return false;
    const auto* begin = static_cast<const std::uint8_t*>(first);
    bytes.assign(begin, begin + firstBytes);
    buffer->Unlock(first, firstBytes, second, secondBytes);
    return true;
}

class LoaderTableTest : public ::testing::TestWithParam<Row> {
protected:
    static void SetUpTestSuite()
    {
        folder_ = test::WorkDir() + L"robust-malformed-unit-" + std::to_wstring(GetCurrentProcessId()) + L"\\";
        CreateDirectoryW(folder_.c_str(), nullptr);
    }
    static void TearDownTestSuite() { RemoveDirectoryW(folder_.c_str()); }

    // The default device, opened as the players open it.
    void SetUp() override { ASSERT_TRUE(device_.UtworzUrzadzenie(test::HiddenWindow(), UrzadzenieAudio{})); }

    static std::wstring folder_;
    Dzwiek device_;
    ComPtr<IDirectSoundBuffer8> bufor_;
};

std::wstring LoaderTableTest::folder_;

TEST_P(LoaderTableTest, FollowsTheHeaderRules)
{
    const Row& row = GetParam();
    const Bytes samples = test::PatternSamples(kFrames);
    Bytes bytes;
    bool loaded = false;
    {
        RowOnDisk file(row, folder_, samples);
        ASSERT_TRUE(file.Ready()) << "could not put the row on disk";
        bytes = file.Contents();
        loaded = WczytajPlik(file.Path(), device_.obiektDS.Get(), bufor_);
    }
    SCOPED_TRACE(row.rule);
    if (row.expect != Expect::Plays) {
        EXPECT_FALSE(loaded) << "the loader took a file it must refuse";
        EXPECT_EQ(bufor_, nullptr) << "a refused file kept a buffer";
        return;
    }
    ASSERT_TRUE(loaded) << "the loader refused a file it must play";
    ASSERT_NE(bufor_, nullptr);
    const std::uint32_t n = Get32(bytes, 40);
    DSBCAPS caps{};
    caps.dwSize = sizeof caps;
    ASSERT_EQ(bufor_->GetCaps(&caps), DS_OK);
    EXPECT_GE(caps.dwBufferBytes, n) << "the buffer must hold the data size";
    Bytes held;
    ASSERT_TRUE(ReadBack(bufor_.Get(), n, held)) << "the loaded buffer could not be locked again";
    const Bytes expected(bytes.begin() + 44, bytes.begin() + 44 + n);
    ASSERT_GE(held.size(), n);
    held.resize(n);
    EXPECT_TRUE(held == expected) << "the buffer does not hold the file's " << n << " sample bytes";
}

std::string RowName(const ::testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Table, LoaderTableTest, ::testing::ValuesIn(Rows()), RowName);

}  // namespace

}  // namespace malformed
