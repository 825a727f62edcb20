#include "XWindow.h"

#include "Text.h"
#include "UnixPath.h"
#include "Wait.h"

#include "BindOnFirstUse.h"
#include "ScopedWin.h"

#include <cstdlib>

namespace driver {

namespace {

// xprop starts and answers in well under this on a busy machine.
constexpr DWORD kXpropMs = 15000;

// Wine's X11 driver keeps the X window's id on the window, where every
// process can read it.
unsigned long XWindowOf(HWND window)
{
    return static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(GetPropW(window, L"__wine_x11_whole_window")));
}

// The Linux path of a file of this process's, for a program of the Linux side.
std::string UnixPath(const std::wstring& path)
{
    // Wine's own, in its kernel32; the buffer is the process heap's.
    static const auto convert =
        BindOnFirstUse<char* CDECL(LPCWSTR)>(L"kernel32.dll", "wine_get_unix_file_name");
    char* unixPath = convert ? convert(path.c_str()) : nullptr;
    if (!unixPath)
        return {};
    std::string result = unixPath;
    HeapFree(GetProcessHeap(), 0, unixPath);
    return result;
}

std::wstring TempFile()
{
    static int counter = 0;
    wchar_t folder[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + L"xprop-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(++counter) + L".txt";
}

std::string ReadAll(const std::wstring& path)
{
    const UniqueHandle file(
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (file.Valid() && ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    return text;
}

}  // namespace

Outcome ReadXCardinals(HWND window, const std::string& property, std::vector<std::uint32_t>& values)
{
    values.clear();
    const unsigned long id = XWindowOf(window);
    if (!id)
        return Outcome::Failed("window " + Hex(window) + " has no X window");
    const std::wstring output = TempFile();
    const std::string unixOutput = UnixPath(output);
    if (unixOutput.empty())
        return Outcome::Failed("no Linux path for " + Utf8(output));
    // Wine runs a Linux program it is given but hands back no process to
    // wait for: the shell moves the whole answer into place at the end.
    const std::string script = "xprop -id " + std::to_string(id) + " -f " + property + " 32c '=$0+' " + property +
                               " >'" + unixOutput + ".part' 2>&1; mv '" + unixOutput + ".part' '" + unixOutput + "'";
    std::wstring command = L"\"" + FromUnix("/bin/sh") + L"\" -c \"" + Wide(script) + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return Outcome::Failed("could not start xprop: error " + std::to_string(GetLastError()));
    if (pi.hProcess)
        CloseHandle(pi.hProcess);
    if (pi.hThread)
        CloseHandle(pi.hThread);
    if (!WaitUntil([&] { return GetFileAttributesW(output.c_str()) != INVALID_FILE_ATTRIBUTES; }, kXpropMs, 20))
        return Outcome::Failed("xprop gave no answer within " + std::to_string(kXpropMs) + " ms");
    const std::string answer = ReadAll(output);
    DeleteFileW(output.c_str());
    // "_NET_WM_ICON(CARDINAL)=32, 32, 4278190080, ..."
    const size_t equals = answer.find('=');
    if (answer.compare(0, property.size(), property) != 0 || equals == std::string::npos)
        return Outcome::Failed("xprop: " + answer.substr(0, answer.find('\n')));
    const char* at = answer.c_str() + equals + 1;
    for (;;) {
        char* end = nullptr;
        const unsigned long value = std::strtoul(at, &end, 10);
        if (end == at)
            break;
        values.push_back(static_cast<std::uint32_t>(value));
        at = end;
        while (*at == ',' || *at == ' ')
            ++at;
    }
    return Outcome::Ok();
}

}  // namespace driver
