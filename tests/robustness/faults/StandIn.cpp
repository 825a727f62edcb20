#include "StandIn.h"
#include "UnixPath.h"

#include "Recording.h"
#include "Text.h"
#include "WavFile.h"

#include <windows.h>

namespace robust {

namespace {

std::wstring ExeName(Program program)
{
    return program == Program::Kestrum ? L"Kestrum.exe" : L"Wavolet.exe";
}

StandInFolder MakeFolder()
{
    StandInFolder f;
    f.dir = test::WorkDir() + L"faults\\";
    f.wav = f.dir + L"wzorzec.wav";
    // The result is not checked because a folder left by an earlier run also makes this fail. If
    // the folder is really missing, the copy below fails instead.
    CreateDirectoryW(f.dir.c_str(), nullptr);
#ifdef FAKE_DSOUND_DLL
    // FALSE lets the copy replace an older file, so a rebuilt DLL is picked up. Without
    // FAKE_DSOUND_DLL this is not compiled and ready keeps its default of false.
    f.ready = CopyFileW(driver::FromUnix(FAKE_DSOUND_DLL).c_str(), (f.dir + L"dsound.dll").c_str(), FALSE) &&
              test::WriteBytes(f.wav, test::PatternWav(kStandInFrames));
#endif
    // Once ready is false the && skips the remaining copies and it stays false.
    for (Program p : {Program::Kestrum, Program::Wavolet})
        f.ready = f.ready && CopyFileW(BuiltExecutable(p).c_str(), (f.dir + ExeName(p)).c_str(), FALSE);
    return f;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n    " + line;
    return text.empty() ? " (none)" : text;
}

}  // namespace

const StandInFolder& TheStandInFolder()
{
    // Built on the first call and kept for the whole process, so a failed setup is not tried
    // again.
    static const StandInFolder folder = MakeFolder();
    return folder;
}

std::wstring CopiedExecutable(Program program)
{
    return TheStandInFolder().dir + ExeName(program);
}

Environment StandInSettings(const std::wstring& devices, const std::wstring& log, const Environment& more)
{
    Environment settings = {{L"FAKE_DSOUND_DEVICES", devices}, {L"FAKE_DSOUND_LOG", log}};
    settings.insert(settings.end(), more.begin(), more.end());
    return settings;
}

::testing::AssertionResult OverrideInEffect()
{
    // Wine takes DLL overrides from the Unix environment it was started in,
    // not from the block a Windows process hands its child.
    wchar_t value[64] = {};
    GetEnvironmentVariableW(L"WINEDLLOVERRIDES", value, 64);
    // The match is exact: "dsound=n,b" is refused, as it would let Wine fall back on its own DLL.
    // An unset variable leaves the buffer empty and fails too.
    if (std::wstring(value) == L"dsound=n")
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the players load the stand-in only when the test runs with "
                                            "WINEDLLOVERRIDES=dsound=n, here it is '"
                                         << driver::Utf8(value) << "'";
}

std::vector<std::string> ReadCallLog(const std::wstring& path)
{
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> lines;
    // A log that cannot be read gives an empty list, the same as a run that made no calls.
    if (!test::ReadBytes(path, bytes))
        return lines;
    std::string line;
    for (std::uint8_t b : bytes) {
        if (b == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(b);
        }
    }
    // Only lines ended by a newline are returned: "a\nb" gives just "a".
    return lines;
}

::testing::AssertionResult SameCalls(const std::vector<std::string>& logged, const std::vector<std::string>& expected)
{
    // Order and number both count, so an extra, missing or swapped call fails.
    if (logged == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "DirectSound calls expected:" << Joined(expected)
                                         << "\n  logged by the stand-in:" << Joined(logged);
}

std::vector<std::string> Utf8(const std::vector<std::wstring>& texts)
{
    std::vector<std::string> out;
    for (const std::wstring& text : texts)
        out.push_back(driver::Utf8(text));
    return out;
}

}  // namespace robust
