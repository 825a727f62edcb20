// Both programs' executables as Windows' loader and binary checkers read
// them: the hardening flags of the PE headers, the sections, the stack
// cookie runtime, and the manifest they share.

#include "Players.h"
#include "DriverChecks.h"
#include "ProgramResource.h"
#include "WavFile.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using driver::Program;

// The headers of a PE file read from its bytes; empty when they are not there.
struct Image {
    std::vector<std::uint8_t> bytes;
    IMAGE_FILE_HEADER file{};
    IMAGE_OPTIONAL_HEADER32 optional{};
    std::vector<IMAGE_SECTION_HEADER> sections;
};

template <class T>
bool Take(const std::vector<std::uint8_t>& bytes, size_t at, T& out)
{
    if (at > bytes.size() || bytes.size() - at < sizeof(T))
        return false;
    std::memcpy(&out, &bytes[at], sizeof(T));
    return true;
}

::testing::AssertionResult ReadImage(const std::wstring& path, Image& image)
{
    if (!test::ReadBytes(path, image.bytes))
        return ::testing::AssertionFailure() << "cannot read the program's file";
    IMAGE_DOS_HEADER dos;
    DWORD signature = 0;
    if (!Take(image.bytes, 0, dos) || dos.e_magic != IMAGE_DOS_SIGNATURE ||
        !Take(image.bytes, dos.e_lfanew, signature) || signature != IMAGE_NT_SIGNATURE)
        return ::testing::AssertionFailure() << "no PE signature";
    const size_t fileHeader = dos.e_lfanew + sizeof signature;
    const size_t optionalHeader = fileHeader + sizeof(IMAGE_FILE_HEADER);
    if (!Take(image.bytes, fileHeader, image.file) || !Take(image.bytes, optionalHeader, image.optional) ||
        image.optional.Magic != IMAGE_NT_OPTIONAL_HDR32_MAGIC)
        return ::testing::AssertionFailure() << "no 32-bit optional header";
    size_t at = optionalHeader + image.file.SizeOfOptionalHeader;
    for (WORD i = 0; i < image.file.NumberOfSections; ++i, at += sizeof(IMAGE_SECTION_HEADER)) {
        IMAGE_SECTION_HEADER section;
        if (!Take(image.bytes, at, section))
            return ::testing::AssertionFailure() << "section table cut short";
        image.sections.push_back(section);
    }
    return ::testing::AssertionSuccess();
}

std::string SectionName(const IMAGE_SECTION_HEADER& section)
{
    const char* name = reinterpret_cast<const char*>(section.Name);
    return std::string(name, strnlen(name, IMAGE_SIZEOF_SHORT_NAME));
}

class ImageTest : public ::testing::TestWithParam<Program> {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(driver::BuiltExecutable(GetParam()).empty()) << "built without the programs";
        ASSERT_TRUE(ReadImage(driver::BuiltExecutable(GetParam()), image_));
    }

    Image image_;
};

TEST_P(ImageTest, HeadersAskForEveryHardeningTheLoaderOffers)
{
    EXPECT_EQ(image_.file.Machine, IMAGE_FILE_MACHINE_I386);
    struct Flag {
        WORD bit;
        const char* name;
    };
    const Flag flags[] = {
        {IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE, "DYNAMIC_BASE (ASLR)"},
        {IMAGE_DLLCHARACTERISTICS_NX_COMPAT, "NX_COMPAT (DEP)"},
        {IMAGE_DLLCHARACTERISTICS_TERMINAL_SERVER_AWARE, "TERMINAL_SERVER_AWARE"},
        // No handler of the image may be called: it registers none.
        {IMAGE_DLLCHARACTERISTICS_NO_SEH, "NO_SEH"},
    };
    for (const Flag& flag : flags)
        EXPECT_TRUE(image_.optional.DllCharacteristics & flag.bit) << flag.name << " missing";
    // ASLR moves the image only if it can be relocated.
    EXPECT_FALSE(image_.file.Characteristics & IMAGE_FILE_RELOCS_STRIPPED);
    const IMAGE_DATA_DIRECTORY& relocations = image_.optional.DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC];
    EXPECT_GT(relocations.Size, 0u) << "no base relocations";
}

TEST_P(ImageTest, NoSectionIsBothWritableAndExecutable)
{
    ASSERT_FALSE(image_.sections.empty());
    for (const IMAGE_SECTION_HEADER& section : image_.sections) {
        const DWORD c = section.Characteristics;
        EXPECT_FALSE((c & IMAGE_SCN_MEM_WRITE) && (c & (IMAGE_SCN_MEM_EXECUTE | IMAGE_SCN_CNT_CODE)))
            << SectionName(section) << " is writable and executable";
    }
}

TEST_P(ImageTest, FunctionsCheckTheirStackCookie)
{
    // GCC's cookies leave no header flag: the functions that check one call
    // the runtime's __stack_chk_fail, which is linked in only then. The
    // programs are stripped when linked, so the linker's map tells.
    std::vector<std::uint8_t> map;
    ASSERT_TRUE(test::ReadBytes(driver::BuiltExecutable(GetParam()) + L".map", map)) << "the link left no map";
    const std::string linked(map.begin(), map.end());
    EXPECT_NE(linked.find("__stack_chk_guard"), std::string::npos) << "no stack cookie in the program";
    EXPECT_NE(linked.find("__stack_chk_fail"), std::string::npos) << "no stack-protector runtime in the program";
    // Linked in, not a libssp DLL that would have to travel with it.
    const std::string text(image_.bytes.begin(), image_.bytes.end());
    EXPECT_EQ(text.find("libssp-0.dll"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Programs, ImageTest, ::testing::Values(Program::Kestrum, Program::Wavolet), test::ProgramName);

std::string Manifest(Program program)
{
    const std::vector<unsigned char> bytes = ProgramResource(driver::BuiltExecutable(program), RT_MANIFEST,
                                                             CREATEPROCESS_MANIFEST_RESOURCE_ID);
    return std::string(bytes.begin(), bytes.end());
}

TEST(ManifestTest, KestrumCarriesWavoletsSystemDpiAwareManifest)
{
    // What the manifest holds is checked with Wavolet's resources.
    const std::string kestrum = Manifest(Program::Kestrum);
    ASSERT_FALSE(kestrum.empty()) << "Kestrum has no manifest";
    EXPECT_EQ(kestrum, Manifest(Program::Wavolet));
    // Neither layer lays a window out again on WM_DPICHANGED.
    EXPECT_EQ(kestrum.find("PerMonitor"), std::string::npos) << kestrum;
    EXPECT_EQ(kestrum.find("dpiAwareness"), std::string::npos) << kestrum;
}

}  // namespace
