// list_devices: prints the DirectSound devices, one description a line, in
// the order DirectSound gives them. The test command runs it once in a new
// prefix: Wine lists the devices of its first enumeration in PulseAudio's
// order and stores identifiers that set every later order, so that order is
// settled before any test, or copy of the prefix, compares lists.

#include <windows.h>
#include <dsound.h>

#include <cstdio>
#include <string>

namespace {

BOOL CALLBACK Print(LPGUID, LPCWSTR description, LPCWSTR, LPVOID)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, description, -1, nullptr, 0, nullptr, nullptr);
    std::string text(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, description, -1, &text[0], size, nullptr, nullptr);
    std::printf("%s\n", text.c_str());
    return TRUE;
}

}  // namespace

int main()
{
    return SUCCEEDED(DirectSoundEnumerateW(Print, nullptr)) ? 0 : 1;
}
