// The WAV loader against the DirectSound double: which files it takes, what
// it leaves behind when a step fails.

#include "FakeDsound.h"
#include "Fixtures.h"
#include "ReadFileCalls.h"
#include "WczytajPlik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using Microsoft::WRL::ComPtr;
using test::CanonicalHeader;
using test::PatternSamples;
using test::Put16;
using test::Put32;

namespace {

constexpr std::uint32_t kFrames = 100;
constexpr std::uint32_t kBytes = kFrames * 4;

std::vector<std::uint8_t> Concat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::uint8_t> Canonical()
{
    return Concat(CanonicalHeader(kBytes), PatternSamples(kFrames));
}

std::vector<std::uint8_t> With16(size_t at, std::uint16_t v)
{
    auto f = Canonical();
    Put16(f, at, v);
    return f;
}

std::vector<std::uint8_t> With32(size_t at, std::uint32_t v)
{
    auto f = Canonical();
    Put32(f, at, v);
    return f;
}

std::vector<std::uint8_t> WithTag(size_t at, const char* tag)
{
    auto f = Canonical();
    std::memcpy(&f[at], tag, 4);
    return f;
}

// A format chunk of fmtSize bytes, as WAVE_FORMAT_EXTENSIBLE writers produce.
std::vector<std::uint8_t> LongFormatChunk(std::uint32_t fmtSize)
{
    auto h = CanonicalHeader(kBytes);
    Put32(h, 16, fmtSize);
    std::vector<std::uint8_t> f(h.begin(), h.begin() + 36);
    f.resize(36 + (fmtSize - 16), 0);
    const std::vector<std::uint8_t> data{'d', 'a', 't', 'a', 0, 0, 0, 0};
    f = Concat(f, data);
    Put32(f, f.size() - 4, kBytes);
    return Concat(f, PatternSamples(kFrames));
}

std::vector<std::uint8_t> ChunkBetween()
{
    auto h = CanonicalHeader(kBytes);
    std::vector<std::uint8_t> f(h.begin(), h.begin() + 36);
    const std::vector<std::uint8_t> list{'L', 'I', 'S', 'T', 4, 0, 0, 0, 'I', 'N', 'F', 'O'};
    f = Concat(f, list);
    f = Concat(f, std::vector<std::uint8_t>(h.begin() + 36, h.end()));
    return Concat(f, PatternSamples(kFrames));
}

std::vector<std::uint8_t> Truncated(size_t length)
{
    auto f = Canonical();
    f.resize(length);
    return f;
}

std::vector<std::uint8_t> WithDataSize(std::uint32_t n)
{
    return With32(40, n);
}

enum class Outcome {
    Refused,             // no DirectSound call at all
    RefusedNoBuffer,     // DirectSound refused the buffer itself
    Loaded,
};

struct LoaderCase {
    const char* name;
    std::vector<std::uint8_t> (*file)();
    Outcome outcome;
    std::uint32_t loadedBytes = kBytes;  // sample bytes expected in the buffer
};

std::ostream& operator<<(std::ostream& os, const LoaderCase& c)
{
    return os << c.name;
}

const LoaderCase kCases[] = {
    {"canonical", [] { return Canonical(); }, Outcome::Loaded},
    {"riff_size_wrong", [] { return With32(4, 12345); }, Outcome::Loaded},
    {"fmt_size_field_wrong", [] { return With32(16, 99); }, Outcome::Loaded},
    {"bytes_per_second_wrong", [] { return With32(28, 1); }, Outcome::Loaded},
    {"block_align_wrong", [] { return With16(32, 7); }, Outcome::Loaded},
    {"trailing_bytes_ignored", [] { return Concat(Canonical(), {1, 2, 3, 4, 5, 6, 7, 8}); }, Outcome::Loaded},
    {"odd_data_size",
     [] { return With32(40, kBytes - 1); }, Outcome::Loaded, kBytes - 1},
    {"riff_tag", [] { return WithTag(0, "RIFX"); }, Outcome::Refused},
    {"wave_tag", [] { return WithTag(8, "AVI "); }, Outcome::Refused},
    {"fmt_tag_case", [] { return WithTag(12, "FMT "); }, Outcome::Refused},
    {"data_tag", [] { return WithTag(36, "fact"); }, Outcome::Refused},
    {"float_format", [] { return With16(20, 3); }, Outcome::Refused},
    {"extensible_format", [] { return With16(20, 0xFFFE); }, Outcome::Refused},
    {"mono", [] { return With16(22, 1); }, Outcome::Refused},
    {"rate_48000", [] { return With32(24, 48000); }, Outcome::Refused},
    {"rate_22050", [] { return With32(24, 22050); }, Outcome::Refused},
    {"bits_8", [] { return With16(34, 8); }, Outcome::Refused},
    {"bits_24", [] { return With16(34, 24); }, Outcome::Refused},
    {"fmt_chunk_18_bytes", [] { return LongFormatChunk(18); }, Outcome::Refused},
    {"fmt_chunk_40_bytes", [] { return LongFormatChunk(40); }, Outcome::Refused},
    {"list_chunk_before_data", [] { return ChunkBetween(); }, Outcome::Refused},
    {"empty_file", [] { return Truncated(0); }, Outcome::Refused},
    {"one_byte", [] { return Truncated(1); }, Outcome::Refused},
    {"43_bytes", [] { return Truncated(43); }, Outcome::Refused},
    // The file's length is checked against the data size before any buffer
    // is made, so a file holding less than it claims creates nothing: no
    // buffer is kept, none is locked. (The loader used to create and keep one
    // and fail at the read.)
    {"header_only", [] { return Truncated(44); }, Outcome::Refused},
    {"ends_inside_data", [] { return Truncated(44 + kBytes / 2); }, Outcome::Refused},
    {"ends_one_byte_short", [] { return Truncated(44 + kBytes - 1); }, Outcome::Refused},
    {"data_size_max", [] { return WithDataSize(0xFFFFFFFF); }, Outcome::Refused},
    {"data_size_zero", [] { return WithDataSize(0); }, Outcome::RefusedNoBuffer},
};

class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake_ds::Reset();
        ASSERT_EQ(DirectSoundCreate8(nullptr, device.GetAddressOf(), nullptr), DS_OK);
        fake_ds::ClearCalls();
    }
    void TearDown() override
    {
        bufor.Reset();
        device.Reset();
        EXPECT_EQ(fake_ds::LiveObjects(), 0) << "a DirectSound object was leaked";
    }

    bool Load(const std::wstring& path) { return WczytajPlik(path, device.Get(), bufor); }

    test::TempFolder folder;
    ComPtr<IDirectSound8> device;
    ComPtr<IDirectSoundBuffer8> bufor;
};

class LoaderFileTest : public LoaderTest, public ::testing::WithParamInterface<LoaderCase> {};

TEST_P(LoaderFileTest, TakesOnlyTheCanonicalLayout)
{
    const LoaderCase& c = GetParam();
    const auto bytes = c.file();
    const std::wstring path = folder.Write(L"case.wav", bytes);

    const bool loaded = Load(path);

    EXPECT_EQ(loaded, c.outcome == Outcome::Loaded);
    EXPECT_TRUE(test::NobodyHoldsOpen(path)) << "the file was left open";
    const auto& calls = fake_ds::Calls();
    switch (c.outcome) {
    case Outcome::Refused:
        EXPECT_TRUE(calls.empty()) << "DirectSound was called before the file was checked: " << calls[0];
        EXPECT_EQ(bufor, nullptr);
        EXPECT_EQ(fake_ds::LastSecondaryBuffer(), nullptr) << "no buffer may be made, so none can stay locked";
        break;
    case Outcome::RefusedNoBuffer:
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].rfind("CreateSoundBuffer(", 0), 0u) << calls[0];
        EXPECT_EQ(bufor, nullptr);
        break;
    case Outcome::Loaded: {
        ASSERT_NE(bufor, nullptr);
        const fake_ds::BufferState* b = fake_ds::LastSecondaryBuffer();
        EXPECT_EQ(b->size, c.loadedBytes);
        EXPECT_FALSE(b->locked);
        const std::vector<std::uint8_t> expected(bytes.begin() + 44, bytes.begin() + 44 + c.loadedBytes);
        EXPECT_EQ(b->memory, expected) << "the samples must arrive unchanged";
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, LoaderFileTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LoaderCase>& info) { return std::string(info.param.name); });

TEST_F(LoaderTest, MakesExactlyTheDirectSoundCallsOfALoad)
{
    ASSERT_TRUE(Load(folder.Write(L"a.wav", Canonical())));
    const std::vector<std::string> expected{
        "CreateSoundBuffer(size=36,flags=0x8080,bytes=400,reserved=0,format=1,2,44100,176400,4,16,0,alg=null,"
        "outer=none)",
        "QueryInterface(IDirectSoundBuffer8)",
        "Lock(0,400,second=none,flags=0)",
        "Unlock(400,second=none)",
    };
    EXPECT_EQ(fake_ds::Calls(), expected);
}

struct FailingStep {
    const char* call;
    bool bufferKept;
};

class LoaderStepTest : public LoaderTest, public ::testing::WithParamInterface<FailingStep> {};

TEST_P(LoaderStepTest, FailingCallEndsTheLoadAndCleansUp)
{
    const std::wstring path = folder.Write(L"a.wav", Canonical());
    fake_ds::FailNext(GetParam().call);

    EXPECT_FALSE(Load(path));

    EXPECT_EQ(bufor != nullptr, GetParam().bufferKept);
    EXPECT_TRUE(test::NobodyHoldsOpen(path));
    bufor.Reset();
    EXPECT_EQ(fake_ds::LiveObjects(), 1) << "only the device may be alive: the plain buffer reference leaked";
}

INSTANTIATE_TEST_SUITE_P(Steps, LoaderStepTest,
                         ::testing::Values(FailingStep{"CreateSoundBuffer", false}, FailingStep{"QueryInterface", false},
                                           FailingStep{"Lock", true}),
                         [](const ::testing::TestParamInfo<FailingStep>& info) { return std::string(info.param.call); });

// The length check passed, but the read into the locked buffer fails, as it
// would on a file that broke off while being read.
TEST_F(LoaderTest, ReadFailingInsideTheDataStillUnlocks)
{
    const std::wstring path = folder.Write(L"a.wav", Canonical());
    fake_ds::LockNextReadOnly();

    EXPECT_FALSE(Load(path));

    ASSERT_NE(bufor, nullptr) << "the buffer stored before the failing step must stay";
    EXPECT_FALSE(fake_ds::LastSecondaryBuffer()->locked) << "a failed read must not leave the buffer locked";
    ASSERT_FALSE(fake_ds::Calls().empty());
    EXPECT_EQ(fake_ds::Calls().back(), "Unlock(400,second=none)");
    EXPECT_TRUE(test::NobodyHoldsOpen(path));
}

// One read of hundreds of megabytes can fail on a network share: the samples
// go into the locked buffer a few megabytes at a time, still in one pass.
TEST_F(LoaderTest, LargeFileIsReadInPiecesOfOneToFourMegabytes)
{
    constexpr DWORD kMiB = 1u << 20;
    constexpr std::uint32_t kFrames = (9 * kMiB + 4) / 4;  // two full pieces and a short one, or more
    const auto bytes = test::PatternWav(kFrames);
    const std::wstring path = folder.Write(L"large.wav", bytes);
    ReadFileCalls reads;
    ASSERT_TRUE(reads.Watching()) << "the test program's import of ReadFile was not found";

    ASSERT_TRUE(Load(path));

    const std::vector<DWORD> asked = reads.Asked();
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[0], 44u) << "the header first";
    DWORD total = 0;
    for (size_t i = 1; i < asked.size(); ++i) {
        EXPECT_LE(asked[i], 4 * kMiB) << "read " << i;
        if (i + 1 < asked.size()) {
            EXPECT_GE(asked[i], kMiB) << "only the last piece may be short: read " << i;
        }
        total += asked[i];
    }
    EXPECT_EQ(total, kFrames * 4u) << "each sample byte asked for once";
    const fake_ds::BufferState* b = fake_ds::LastSecondaryBuffer();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(std::equal(b->memory.begin(), b->memory.end(), bytes.begin() + 44) && b->memory.size() == kFrames * 4u)
        << "the samples must arrive unchanged";
}

TEST_F(LoaderTest, UnlockResultIsNotExamined)
{
    fake_ds::FailNext("Unlock");
    EXPECT_TRUE(Load(folder.Write(L"a.wav", Canonical())));
}

TEST_F(LoaderTest, RefusesWhatCannotBeOpened)
{
    EXPECT_FALSE(Load(folder.Path(L"missing.wav")));
    CreateDirectoryW(folder.Path(L"x.wav").c_str(), nullptr);
    EXPECT_FALSE(Load(folder.Path(L"x.wav")));
    EXPECT_TRUE(fake_ds::Calls().empty());
}

TEST_F(LoaderTest, OpensPathsWithAnyLetters)
{
    const std::wstring path = folder.Write(L"Głośniki – 音楽 test.wav", Canonical());
    EXPECT_TRUE(Load(path));
}

}  // namespace
