// Every row of the malformed-file table through the loader, against the
// DirectSound double: a file that plays gets all n sample bytes unchanged,
// any other is refused and leaves no buffer behind.

#include "FakeDsound.h"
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

class LoaderTableTest : public ::testing::TestWithParam<Row> {
protected:
    static void SetUpTestSuite()
    {
        folder_ = test::WorkDir() + L"robust-malformed-unit-" + std::to_wstring(GetCurrentProcessId()) + L"\\";
        CreateDirectoryW(folder_.c_str(), nullptr);
    }
    static void TearDownTestSuite() { RemoveDirectoryW(folder_.c_str()); }

    void SetUp() override
    {
        fake_ds::Reset();
        ASSERT_EQ(DirectSoundCreate8(nullptr, device_.GetAddressOf(), nullptr), DS_OK);
        fake_ds::ClearCalls();
    }
    void TearDown() override
    {
        bufor_.Reset();
        device_.Reset();
        EXPECT_EQ(fake_ds::LiveObjects(), 0) << "a DirectSound object outlived its owner";
    }

    static std::wstring folder_;
    ComPtr<IDirectSound8> device_;
    ComPtr<IDirectSoundBuffer8> bufor_;
};

std::wstring LoaderTableTest::folder_;

TEST_P(LoaderTableTest, FollowsTheHeaderRules)
{
    const Row& row = GetParam();
    const Bytes samples = test::PatternSamples(kFrames);
    std::wstring path;
    bool loaded = false;
    Bytes bytes;
    {
        RowOnDisk file(row, folder_, samples);
        ASSERT_TRUE(file.Ready()) << "could not put the row on disk";
        path = file.Path();
        bytes = file.Contents();
        loaded = WczytajPlik(path, device_.Get(), bufor_);
    }
    SCOPED_TRACE(row.rule);
    if (row.expect == Expect::Refused) {
        EXPECT_FALSE(loaded) << "the loader took a file it must refuse";
        EXPECT_EQ(bufor_, nullptr) << "a refused file kept a buffer";
        return;
    }
    ASSERT_TRUE(loaded) << "the loader refused a file it must play";
    const fake_ds::BufferState* buffer = fake_ds::LastSecondaryBuffer();
    ASSERT_NE(buffer, nullptr);
    const std::uint32_t n = Get32(bytes, 40);
    EXPECT_EQ(buffer->size, n) << "the buffer must be exactly as large as the data size";
    EXPECT_FALSE(buffer->locked);
    const Bytes expected(bytes.begin() + 44, bytes.begin() + 44 + n);
    EXPECT_TRUE(buffer->memory == expected) << "the buffer does not hold the file's " << n << " sample bytes";
}

std::string RowName(const ::testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Table, LoaderTableTest, ::testing::ValuesIn(Rows()), RowName);

}  // namespace

}  // namespace malformed
