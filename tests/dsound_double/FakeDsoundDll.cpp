// The double as a stand-in dsound.dll, for running a real program against
// it. Configured once, when the DLL loads, from the process's environment:
//   FAKE_DSOUND_DEVICES           descriptions separated by '|'; the first is
//                                 reported without a GUID, as the default
//                                 device is (unset: two devices)
//   FAKE_DSOUND_FAIL_AT=k         the k-th call (1 = the first) fails
//   FAKE_DSOUND_ENUM_FAILS_AFTER=n enumeration reports n devices, then fails
//   FAKE_DSOUND_LOG               file to which each call is appended as it
//                                 is made, one a line, " FAILED" after a
//                                 call made to fail
//   FAKE_DSOUND_FREE_LOG          file to which each freed object is appended,
//                                 "device freed" or "buffer freed", then
//                                 " with k buffers alive" for a device that
//                                 went before its buffers and " after its COM
//                                 apartment ended" for an object made inside
//                                 an apartment that was left before it went

#include "FakeDsound.h"
#include "FakeDsoundLog.h"
#include "ScopedWin.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

constexpr wchar_t kDefaultDevices[] = L"Atrapa domyślna|Atrapa druga";

std::wstring Env(const wchar_t* name)
{
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0)
        return {};
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(name, &value[0], size));
    return value;
}

std::vector<fake_ds::Device> Devices(const std::wstring& list)
{
    std::vector<fake_ds::Device> devices;
    size_t start = 0;
    for (;;) {
        const size_t end = list.find(L'|', start);
        fake_ds::Device device;
        device.description = list.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        device.module = L"fake" + std::to_wstring(devices.size());
        if (!devices.empty())
            device.guid = GUID{0xFA4E0000u + static_cast<unsigned long>(devices.size()), 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
        devices.push_back(std::move(device));
        if (end == std::wstring::npos)
            return devices;
        start = end + 1;
    }
}

// The log stays open for the life of the process; every line is written
// through at once, so a reader sees it while the program runs.
class Log {
public:
    void Open(const std::wstring& path)
    {
        file_ = UniqueHandle(CreateFileW(path.c_str(), FILE_APPEND_DATA,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    }
    void Write(const std::string& line)
    {
        DWORD written = 0;
        WriteFile(file_.Get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    }

private:
    UniqueHandle file_;
};

Log& TheLog()
{
    static Log log;
    return log;
}

Log& TheFreeLog()
{
    static Log log;
    return log;
}

void Append(const std::string& call, bool failed)
{
    TheLog().Write(call + (failed ? " FAILED\n" : "\n"));
}

void AppendFree(const char* what, int buffersLeft, bool afterApartment)
{
    std::string line = std::string(what) + " freed";
    if (buffersLeft > 0)
        line += " with " + std::to_string(buffersLeft) + " buffers alive";
    if (afterApartment)
        line += " after its COM apartment ended";
    TheFreeLog().Write(line + "\n");
}

void Configure()
{
    const std::wstring devices = Env(L"FAKE_DSOUND_DEVICES");
    fake_ds::Reset(Devices(devices.empty() ? kDefaultDevices : devices));
    if (const std::wstring k = Env(L"FAKE_DSOUND_FAIL_AT"); !k.empty())
        fake_ds::FailNth(std::stoi(k));
    if (const std::wstring n = Env(L"FAKE_DSOUND_ENUM_FAILS_AFTER"); !n.empty())
        fake_ds::FailEnumerationAfter(std::stoul(n));
    if (const std::wstring log = Env(L"FAKE_DSOUND_LOG"); !log.empty()) {
        TheLog().Open(log);
        fake_ds::ObserveCalls(Append);
    }
    if (const std::wstring log = Env(L"FAKE_DSOUND_FREE_LOG"); !log.empty()) {
        TheFreeLog().Open(log);
        fake_ds::ObserveFrees(AppendFree);
    }
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        Configure();
    return TRUE;
}
