// The WAV loader against the DirectSound double: which files it takes, what
// it leaves behind when a step fails, and that it only ever reads the disk.

#include "DirectSoundCalls.h"
#include "FakeDsound.h"
#include "FileOnDisk.h"
#include "Fixtures.h"
#include "MalformedTable.h"
#include "OpenCalls.h"
#include "ReadFileCalls.h"
#include "RowOnDisk.h"
#include "WczytajPlik.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using Microsoft::WRL::ComPtr;
using malformed::Expect;
using malformed::Row;

namespace {

constexpr std::uint32_t kFrames = 100;
constexpr std::uint32_t kBytes = kFrames * 4;

std::vector<std::uint8_t> Canonical()
{
    return test::PatternWav(kFrames);
}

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

class LoaderFileTest : public LoaderTest, public ::testing::WithParamInterface<Row> {};

// Every row of the malformed-file table: a header refused before DirectSound
// is asked for anything, a size DirectSound refuses, or a buffer holding the
// data chunk's n bytes unchanged; the file is closed in every case. Whatever
// the path holds, or if it holds nothing, the load opens it only to read
// what exists, and leaves it as it was: no file made, none written,
// truncated or dated anew.
TEST_P(LoaderFileTest, TakesOnlyTheCanonicalLayout)
{
    const Row& row = GetParam();
    SCOPED_TRACE(row.rule);
    malformed::RowOnDisk file(row, folder.Path(L""), test::PatternSamples(kFrames));
    ASSERT_TRUE(file.Ready()) << "could not put the row on disk";
    const std::vector<std::uint8_t>& bytes = file.Contents();
    const test::OnDisk before = test::LookAt(file.Path());

    bool loaded = false;
    std::vector<OpenCall> opens;
    {
        OpenCalls watch;
        ASSERT_TRUE(watch.Watching()) << "the test program's import of CreateFileW was not found";
        loaded = Load(file.Path());
        opens = watch.Made();
    }

    EXPECT_EQ(loaded, row.expect == Expect::Plays);
    EXPECT_EQ(test::Changes(before, test::LookAt(file.Path())), "") << "the load changed what is on disk";
    EXPECT_FALSE(opens.empty()) << "the loader opened the file by no call of CreateFileW";
    for (const OpenCall& open : opens) {
        EXPECT_EQ(open.path, file.Path());
        EXPECT_EQ(WhatItCouldChange(open), "") << "the load's open could change or make the file";
    }
    if (row.kind == malformed::Kind::Bytes) {
        EXPECT_TRUE(test::NobodyHoldsOpen(file.Path())) << "the file was left open";
    }
    const auto& calls = fake_ds::Calls();
    switch (row.expect) {
    case Expect::Refused:
        EXPECT_TRUE(calls.empty()) << "DirectSound was called before the file was checked: " << calls[0];
        EXPECT_EQ(bufor, nullptr);
        EXPECT_EQ(fake_ds::LastSecondaryBuffer(), nullptr) << "no buffer may be made, so none can stay locked";
        break;
    case Expect::RefusedByDirectSound:
        EXPECT_EQ(calls, test::Calls{test::CreateBufferCall(test::Get32(bytes, 40))});
        EXPECT_EQ(bufor, nullptr);
        break;
    case Expect::Plays: {
        ASSERT_NE(bufor, nullptr);
        const fake_ds::BufferState* b = fake_ds::LastSecondaryBuffer();
        const std::uint32_t n = test::Get32(bytes, 40);
        EXPECT_EQ(b->size, n) << "the buffer must be exactly as large as the data size";
        EXPECT_FALSE(b->locked);
        const std::vector<std::uint8_t> expected(bytes.begin() + 44, bytes.begin() + 44 + n);
        EXPECT_EQ(b->memory, expected) << "the samples must arrive unchanged";
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, LoaderFileTest, ::testing::ValuesIn(malformed::Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

TEST_F(LoaderTest, MakesExactlyTheDirectSoundCallsOfALoad)
{
    ASSERT_TRUE(Load(folder.Write(L"a.wav", Canonical())));
    EXPECT_EQ(fake_ds::Calls(), test::LoadCalls(kBytes));
}

struct FailingStep {
    const char* call;
    bool bufferKept;
};

// Printed by the call that fails.
void PrintTo(const FailingStep& step, std::ostream* out)
{
    *out << step.call;
}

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
    EXPECT_EQ(fake_ds::Calls().back(), test::UnlockCall(kBytes));
    EXPECT_TRUE(test::NobodyHoldsOpen(path));
}

// A buffer locked whole from its start comes as one region of its size; a
// lock that hands out less leaves samples with nowhere to go, and the load
// fails instead of making a shorter sound, unlocking what it was given.
struct ShortLock {
    const char* name;
    DWORD firstBytes;
    bool restInSecondRegion;
};

class LoaderShortLockTest : public LoaderTest, public ::testing::WithParamInterface<ShortLock> {};

TEST_P(LoaderShortLockTest, LockHandingOutLessThanTheDataFailsTheLoad)
{
    const std::wstring path = folder.Write(L"a.wav", Canonical());
    fake_ds::ShortenNextLock(GetParam().firstBytes, GetParam().restInSecondRegion);

    EXPECT_FALSE(Load(path));

    ASSERT_NE(bufor, nullptr) << "the buffer stored before the failing step must stay";
    EXPECT_FALSE(fake_ds::LastSecondaryBuffer()->locked) << "every region handed out must be unlocked";
    EXPECT_TRUE(test::NobodyHoldsOpen(path));
}

INSTANTIATE_TEST_SUITE_P(Locks, LoaderShortLockTest,
                         ::testing::Values(ShortLock{"HalfAndTheRestInASecondRegion", kBytes / 2, true},
                                           ShortLock{"OneFrameShortAndNoMore", kBytes - 4, false}),
                         [](const ::testing::TestParamInfo<ShortLock>& info) { return std::string(info.param.name); });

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

    const std::vector<DWORD> asked = reads.Made();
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
    EXPECT_EQ(b->memory, std::vector<std::uint8_t>(bytes.begin() + 44, bytes.end()))
        << "the samples must arrive unchanged";
}

TEST_F(LoaderTest, UnlockResultIsNotExamined)
{
    fake_ds::FailNext("Unlock");
    EXPECT_TRUE(Load(folder.Write(L"a.wav", Canonical())));
}

TEST_F(LoaderTest, OpensPathsWithAnyLetters)
{
    const std::wstring path = folder.Write(L"Głośniki – 音楽 test.wav", Canonical());
    EXPECT_TRUE(Load(path));
}

}  // namespace
