// The resources built into Wavolet.exe, read back from the file: the
// thirteen icon images, the version resource and the manifest. What its
// dialog template makes on the screen is the dialog's inventory (tests/dpi).

#include "ProgramResource.h"
#include "resource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

std::wstring ProgramPath()
{
    wchar_t path[MAX_PATH] = L"";
    ::GetFullPathNameW(L"Wavolet.exe", MAX_PATH, path, nullptr);
    return path;
}

// Little-endian fields read one by one; reading past the end yields zeros
// and marks the reader as overrun.
class Reader {
public:
    explicit Reader(const std::vector<unsigned char>& bytes) : m_bytes(bytes) {}

    unsigned Word()
    {
        const unsigned low = Byte();
        return low | (Byte() << 8);
    }
    unsigned long Dword()
    {
        const unsigned long low = Word();
        return low | (static_cast<unsigned long>(Word()) << 16);
    }
    unsigned Byte()
    {
        if (m_at >= m_bytes.size()) {
            m_overrun = true;
            return 0;
        }
        return m_bytes[m_at++];
    }
    bool Overrun() const { return m_overrun || m_at > m_bytes.size(); }

private:
    const std::vector<unsigned char>& m_bytes;
    size_t m_at = 0;
    bool m_overrun = false;
};

// What an icon image says of itself: its size in pixels and bits per pixel,
// from a PNG's header (8-bit RGBA counts as 32) or a DIB's, whose height
// covers the colour rows and the mask; {0, 0} when it is neither.
std::pair<unsigned, unsigned> FrameSizeAndDepth(const std::vector<unsigned char>& image)
{
    static const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (image.size() >= 33 && std::equal(kPngSignature, kPngSignature + 8, image.begin())) {
        const auto bigEndian = [&](size_t at) {
            return static_cast<unsigned>(image[at]) << 24 | image[at + 1] << 16 | image[at + 2] << 8 | image[at + 3];
        };
        if (std::string(image.begin() + 12, image.begin() + 16) != "IHDR")
            return {0, 0};
        const unsigned width = bigEndian(16);
        const unsigned height = bigEndian(20);
        const unsigned bitDepth = image[24];
        const unsigned colourType = image[25];
        if (width != height || bitDepth != 8 || colourType != 6)
            return {0, 0};
        return {width, 32};
    }
    Reader in(image);
    if (in.Dword() != sizeof(BITMAPINFOHEADER))
        return {0, 0};
    const unsigned long width = in.Dword();
    const unsigned long height = in.Dword();
    in.Word();  // planes
    const unsigned bits = in.Word();
    if (in.Overrun() || height != 2 * width)
        return {0, 0};
    return {static_cast<unsigned>(width), bits};
}

class WavoletResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(::GetFileAttributesW(ProgramPath().c_str()), INVALID_FILE_ATTRIBUTES)
            << "cannot find " << testing::PrintToString(ProgramPath());
    }
};

TEST_F(WavoletResourcesTest, IconHoldsThirteenImagesOfTheThreeDepths)
{
    const std::vector<unsigned char> group = ProgramResource(ProgramPath(), RT_GROUP_ICON, MAKEINTRESOURCEW(IDR_MAINFRAME));
    Reader in(group);
    in.Word();  // reserved
    ASSERT_EQ(in.Word(), 1U) << "group icon 128 missing";
    const unsigned count = in.Word();

    std::multiset<std::pair<unsigned, unsigned>> images;  // size in pixels, bits per pixel
    for (unsigned i = 0; i < count; ++i) {
        const unsigned width = in.Byte();
        in.Byte();  // height
        in.Byte();  // colours
        in.Byte();  // reserved
        in.Word();  // planes
        const unsigned bits = in.Word();
        const unsigned long bytes = in.Dword();
        const unsigned id = in.Word();
        const std::pair<unsigned, unsigned> listed{width ? width : 256, bits};
        images.insert(listed);
        const std::vector<unsigned char> image = ProgramResource(ProgramPath(), RT_ICON, MAKEINTRESOURCEW(id));
        EXPECT_FALSE(image.empty()) << "image " << id << " missing";
        EXPECT_EQ(image.size(), bytes) << "image " << id;
        EXPECT_EQ(FrameSizeAndDepth(image), listed) << "image " << id << " is not what the group lists";
    }
    ASSERT_FALSE(in.Overrun());

    const std::multiset<std::pair<unsigned, unsigned>> expected = {
        {16, 4}, {24, 4}, {32, 4}, {48, 4},
        {16, 8}, {24, 8}, {32, 8}, {48, 8},
        {16, 32}, {24, 32}, {32, 32}, {48, 32}, {256, 32},
    };
    EXPECT_EQ(images, expected);
}

class VersionInfo {
public:
    explicit VersionInfo(const std::wstring& path)
    {
        const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), nullptr);
        m_data.resize(size);
        m_present = size && ::GetFileVersionInfoW(path.c_str(), 0, size, m_data.data());
    }

    bool Present() const { return m_present; }

    const VS_FIXEDFILEINFO* Fixed() { return static_cast<const VS_FIXEDFILEINFO*>(Query(L"\\")); }
    const WORD* Translation() { return static_cast<const WORD*>(Query(L"\\VarFileInfo\\Translation")); }
    std::wstring Text(const std::wstring& name)
    {
        const auto* text = static_cast<const wchar_t*>(Query(L"\\StringFileInfo\\040904B0\\" + name));
        return text ? text : L"(none)";
    }

private:
    const void* Query(const std::wstring& what)
    {
        void* value = nullptr;
        UINT length = 0;
        if (!m_present || !::VerQueryValueW(m_data.data(), what.c_str(), &value, &length) || !length)
            return nullptr;
        return value;
    }

    std::vector<unsigned char> m_data;
    bool m_present = false;
};

// The build gives the project's version as PROJECT_VERSION_*.
TEST_F(WavoletResourcesTest, VersionIsTheProjectsInUsEnglish)
{
    VersionInfo version(ProgramPath());
    ASSERT_TRUE(version.Present());

    const DWORD high = MAKELONG(PROJECT_VERSION_MINOR, PROJECT_VERSION_MAJOR);
    const DWORD low = MAKELONG(PROJECT_VERSION_TWEAK, PROJECT_VERSION_PATCH);
    const VS_FIXEDFILEINFO* fixed = version.Fixed();
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->dwFileVersionMS, high);
    EXPECT_EQ(fixed->dwFileVersionLS, low);
    EXPECT_EQ(fixed->dwProductVersionMS, high);
    EXPECT_EQ(fixed->dwProductVersionLS, low);
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    const WORD* translation = version.Translation();
    ASSERT_NE(translation, nullptr);
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 1200);

    EXPECT_EQ(version.Text(L"FileDescription"), L"Wavolet");
    EXPECT_EQ(version.Text(L"InternalName"), L"Wavolet.exe");
    EXPECT_EQ(version.Text(L"OriginalFilename"), L"Wavolet.exe");
    EXPECT_EQ(version.Text(L"FileVersion"), PROJECT_VERSION_TEXT);
    EXPECT_EQ(version.Text(L"ProductVersion"), PROJECT_VERSION_TEXT);
}

TEST_F(WavoletResourcesTest, ManifestAsksForTheInvokersLevelAndDpiAwareness)
{
    const std::vector<unsigned char> bytes =
        ProgramResource(ProgramPath(), RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
    const std::string manifest(bytes.begin(), bytes.end());
    ASSERT_FALSE(manifest.empty()) << "manifest 1 missing";

    EXPECT_NE(manifest.find(R"(level="asInvoker")"), std::string::npos) << manifest;
    EXPECT_NE(manifest.find(R"(uiAccess="false")"), std::string::npos) << manifest;
    EXPECT_NE(manifest.find(">true</dpiAware>"), std::string::npos) << manifest;
    EXPECT_EQ(manifest.find("dependentAssembly"), std::string::npos) << manifest;
}

}  // namespace
