#include "SinkControl.h"

#include "Recording.h"
#include "WavFile.h"

#include <windows.h>

#include <vector>

namespace robust {

namespace {

constexpr DWORD kAnswerMs = 10000;

bool Ask(const std::wstring& action, const std::string& sink, std::string& why)
{
    static int counter = 0;
    const std::wstring base = test::WorkDir() + L"sink-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                              std::to_wstring(++counter);
    const std::wstring done = base + L".done";
    DeleteFileW(done.c_str());
    // Written under another name first, so that the service never reads half a request.
    const std::wstring request = base + L"." + action;
    if (!test::WriteBytes(request + L".tmp", std::vector<std::uint8_t>(sink.begin(), sink.end())) ||
        !MoveFileW((request + L".tmp").c_str(), request.c_str())) {
        why = "could not write the request";
        return false;
    }
    const DWORD start = GetTickCount();
    std::vector<std::uint8_t> answer;
    while (!test::ReadBytes(done, answer) || answer.empty()) {
        if (GetTickCount() - start > kAnswerMs) {
            DeleteFileW(request.c_str());
            why = "the recorder service did not answer within " + std::to_string(kAnswerMs) + " ms";
            return false;
        }
        Sleep(20);
    }
    DeleteFileW(done.c_str());
    DeleteFileW((base + L".log").c_str());
    if (answer[0] != '0') {
        why = "the recorder service failed with status " + std::string(answer.begin(), answer.end());
        return false;
    }
    return true;
}

}  // namespace

bool RemoveSink(const std::string& sink, std::string& why)
{
    return Ask(L"unload", sink, why);
}

bool RestoreSink(const std::string& sink, std::string& why)
{
    return Ask(L"reload", sink, why);
}

}  // namespace robust
