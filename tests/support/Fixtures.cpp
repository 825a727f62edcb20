#include "Fixtures.h"

#include "Text.h"
#include "WavFile.h"


namespace e2e {

namespace {

std::vector<std::uint8_t> MonoWav()
{
    const std::uint32_t frames = 44100;
    std::vector<std::uint8_t> file = test::CanonicalHeader(frames * 2);
    test::Put16(file, 22, 1);
    test::Put32(file, 28, 88200);
    test::Put16(file, 32, 2);
    file.resize(file.size() + frames * 2, 0x40);
    return file;
}

Files WriteFiles()
{
    const std::wstring dir = test::WorkDir();
    Files files{dir + L"e2e-wzorzec.wav", dir + L"e2e-źdźbło ąę.wav", dir + L"e2e-mono.wav", dir + L"e2e-tekst.wav"};
    const std::vector<std::uint8_t> pattern = test::PatternWav(kPatternFrames);
    const std::string text = "To nie jest plik WAV.\r\n";
    const bool written = test::WriteBytes(files.pattern, pattern) && test::WriteBytes(files.polish, pattern) &&
                         test::WriteBytes(files.mono, MonoWav()) &&
                         test::WriteBytes(files.notWav, std::vector<std::uint8_t>(text.begin(), text.end()));
    if (!written)
        ADD_FAILURE() << "could not write the test files into " << driver::Utf8(dir);
    return files;
}

}  // namespace

const Files& TestFiles()
{
    static const Files files = WriteFiles();
    return files;
}

Sink OtherThan(Sink sink)
{
    return sink == Sink::Glosniki ? Sink::Sluchawki : Sink::Glosniki;
}

const char* NameOf(Sink sink)
{
    return sink == Sink::Glosniki ? "Głośniki testowe" : "Słuchawki testowe";
}

void PrintTo(Sink sink, std::ostream* out)
{
    *out << NameOf(sink);
}

int PositionOf(Sink sink)
{
    static const std::vector<std::wstring> descriptions = DirectSoundDescriptions();
    for (size_t i = 0; i < descriptions.size(); ++i)
        if (driver::Utf8(descriptions[i]) == NameOf(sink))
            return static_cast<int>(i);
    ADD_FAILURE() << "DirectSound does not list '" << NameOf(sink) << "'";
    return -1;
}

void BothSinks::Stop()
{
    if (driver::Outcome quiet = recording_.UntilQuiet(test::kHearingMs); !quiet)
        ADD_FAILURE() << quiet.Why();
    const std::vector<std::vector<std::int16_t>> recorded = recording_.Stop();
    glosnikiRuns_ = test::HeardRuns(recorded[0], test::BridgeBelowPause(kQuietMs));
    sluchawkiRuns_ = test::HeardRuns(recorded[1], test::BridgeBelowPause(kQuietMs));
}

::testing::AssertionResult Silent(const std::vector<test::Run>& runs)
{
    if (runs.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected silence, heard " << test::Describe(runs);
}

::testing::AssertionResult Exact(const std::vector<test::Run>& runs)
{
    for (const test::Run& run : runs)
        if (run.maxError > 1)
            return ::testing::AssertionFailure() << "frames differ from the file by up to " << run.maxError
                                                 << " steps: " << test::Describe(runs);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult RunsAre(const std::vector<test::Run>& runs, const std::vector<Begins>& expected)
{
    if (runs.size() != expected.size())
        return ::testing::AssertionFailure() << "expected " << expected.size() << " stretch(es) of the file, heard "
                                             << test::Describe(runs);
    for (size_t i = 0; i < runs.size(); ++i) {
        const bool begins = expected[i] == Begins::AtZero ? runs[i].first == 0
                                                          : i > 0 && runs[i].first == runs[i - 1].last + 1;
        if (!begins)
            return ::testing::AssertionFailure()
                   << "stretch " << i + 1 << " should begin "
                   << (expected[i] == Begins::AtZero ? "at frame 0" : "at the frame after the previous one")
                   << ", heard " << test::Describe(runs);
        if (runs[i].last - runs[i].first + 1 < kLeastFrames)
            return ::testing::AssertionFailure() << "stretch " << i + 1 << " is shorter than " << kLeastFrames
                                                 << " frames: " << test::Describe(runs);
    }
    return Exact(runs);
}

}  // namespace e2e
