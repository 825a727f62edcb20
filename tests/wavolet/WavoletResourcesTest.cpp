// The resources built into Wavolet.exe, read back from the file: the dialog
// template control by control, the thirteen icon images, the version
// resource and the manifest.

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
    // The name is resolved against the current directory, so the tests must run where Wavolet.exe
    // lies. The call does not look whether the file exists; SetUp does that.
    wchar_t path[MAX_PATH] = L"";
    ::GetFullPathNameW(L"Wavolet.exe", MAX_PATH, path, nullptr);
    return path;
}

// Little-endian fields read one by one; reading past the end yields zeros
// and marks the reader as overrun.
class Reader {
public:
    // Keeps a reference, not a copy: the bytes must outlive the reader, so a temporary must not be
    // passed.
    explicit Reader(const std::vector<unsigned char>& bytes) : m_bytes(bytes) {}

    unsigned Word()
    {
        // The low byte is read in a statement of its own because the operands of | have no fixed
        // order of evaluation. Bytes 34 12 give 0x1234.
        const unsigned low = Byte();
        return low | (Byte() << 8);
    }
    unsigned long Dword()
    {
        // Split in two statements for the same reason as in Word.
        const unsigned long low = Word();
        return low | (static_cast<unsigned long>(Word()) << 16);
    }
    // The cast brings back the sign: 0xFFFF reads as -1.
    int Short() { return static_cast<short>(Word()); }
    unsigned Byte()
    {
        // The position stays put at the end, and the mark is never cleared, so a caller can read a
        // whole structure and ask Overrun once.
        if (m_at >= m_bytes.size()) {
            m_overrun = true;
            return 0;
        }
        return m_bytes[m_at++];
    }
    std::wstring Text()
    {
        std::wstring text;
        // Ends on a zero word. Past the end Word gives zero, so a text without its terminator ends
        // the loop too.
        while (const unsigned c = Word())
            text += static_cast<wchar_t>(c);
        return text;
    }
    // A name or an ordinal: 0 (none), 0xFFFF and a number, or a text.
    std::pair<unsigned, std::wstring> NameOrOrdinal()
    {
        // Only the first word tells the forms apart. In a text that word is already the first
        // character, so the position goes back before Text reads it. The words 0xFFFF 0x0080 give
        // {0x80, ""}.
        const size_t start = m_at;
        const unsigned first = Word();
        if (first == 0)
            return {0, L""};
        if (first == 0xFFFF)
            return {Word(), L""};
        m_at = start;
        return {0, Text()};
    }
    // Rounds up to a multiple of 4, counted from the start of the bytes: 29 becomes 32, and 32
    // stays.
    void AlignToDword() { m_at = (m_at + 3) & ~size_t{3}; }
    void Skip(size_t count) { m_at += count; }
    // Skip and AlignToDword can pass the end without reading, which only the position shows.
    bool Overrun() const { return m_overrun || m_at > m_bytes.size(); }

private:
    const std::vector<unsigned char>& m_bytes;
    size_t m_at = 0;
    bool m_overrun = false;
};

// The expected controls are written as brace lists, so the order of these fields is part of their
// meaning.
struct Control {
    unsigned id;
    unsigned windowClass;  // predefined class atom
    std::wstring text;
    int x, y, cx, cy;
    unsigned long style;
    unsigned long exStyle;
};

struct Dialog {
    unsigned long style = 0;
    unsigned long exStyle = 0;
    int x = -1, y = -1, cx = 0, cy = 0;
    std::wstring title;
    unsigned pointSize = 0;
    std::wstring typeface;
    std::vector<Control> controls;
    // Set only once the whole template has been read without an overrun; the other fields mean
    // nothing while it is false.
    bool complete = false;
};

// Walks the extended dialog template field by field. The layout has variable-length parts, so each
// field must be consumed, even the ignored ones, or those after it are read from the wrong place.
// Empty bytes give 0 for the first word and return an incomplete dialog.
Dialog ReadDialogTemplate(const std::vector<unsigned char>& bytes)
{
    Dialog dialog;
    Reader in(bytes);
    // Version 1, then the signature 0xFFFF. The || keeps the two reads in order.
    if (in.Word() != 1 || in.Word() != 0xFFFF)  // DLGTEMPLATEEX
        return dialog;
    in.Dword();  // help id
    dialog.exStyle = in.Dword();
    dialog.style = in.Dword();
    const unsigned count = in.Word();
    dialog.x = in.Short();
    dialog.y = in.Short();
    dialog.cx = in.Short();
    dialog.cy = in.Short();
    in.NameOrOrdinal();  // menu
    in.NameOrOrdinal();  // window class
    dialog.title = in.Text();
    // The font fields are in the template only when this style is set; reading them without it
    // would eat into the first control.
    if (dialog.style & DS_SETFONT) {
        dialog.pointSize = in.Word();
        in.Word();  // weight
        in.Byte();  // italic
        in.Byte();  // character set
        dialog.typeface = in.Text();
    }
    // The count is a 16-bit word, so even a damaged template ends the loop after at most 65535
    // controls.
    for (unsigned i = 0; i < count; ++i) {
        // Each control starts on a 4-byte boundary, whatever the length of the texts before it.
        in.AlignToDword();
        Control control{};
        in.Dword();  // help id
        control.exStyle = in.Dword();
        control.style = in.Dword();
        control.x = in.Short();
        control.y = in.Short();
        control.cx = in.Short();
        control.cy = in.Short();
        // The extended template stores the id in 32 bits, not 16.
        control.id = in.Dword();
        control.windowClass = in.NameOrOrdinal().first;
        control.text = in.NameOrOrdinal().second;
        // The word holds the number of bytes that follow it. It is read before Skip moves the
        // position, so the move starts after the word itself.
        in.Skip(in.Word());  // creation data
        dialog.controls.push_back(control);
    }
    dialog.complete = !in.Overrun();
    return dialog;
}

// What an icon image says of itself: its size in pixels and bits per pixel,
// from a PNG's header (8-bit RGBA counts as 32) or a DIB's, whose height
// covers the colour rows and the mask; {0, 0} when it is neither.
std::pair<unsigned, unsigned> FrameSizeAndDepth(const std::vector<unsigned char>& image)
{
    static const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 33 bytes hold the signature (8) and the whole first chunk: length 4, tag 4, data 13 and
    // checksum 4. The fixed offsets below, up to 25, therefore stay inside the image.
    if (image.size() >= 33 && std::equal(kPngSignature, kPngSignature + 8, image.begin())) {
        const auto bigEndian = [&](size_t at) {
            return static_cast<unsigned>(image[at]) << 24 | image[at + 1] << 16 | image[at + 2] << 8 | image[at + 3];
        };
        // The tag follows 8 bytes of signature and 4 of chunk length; PNG requires this chunk
        // first.
        if (std::string(image.begin() + 12, image.begin() + 16) != "IHDR")
            return {0, 0};
        const unsigned width = bigEndian(16);
        const unsigned height = bigEndian(20);
        const unsigned bitDepth = image[24];
        const unsigned colourType = image[25];
        // Colour type 6 is RGB with alpha, so four channels of 8 bits make the 32 returned below.
        // An image that is not square is refused, as one number stands for its size.
        if (width != height || bitDepth != 8 || colourType != 6)
            return {0, 0};
        return {width, 32};
    }
    Reader in(image);
    // An empty image reads as 0 here and ends as {0, 0}.
    if (in.Dword() != sizeof(BITMAPINFOHEADER))
        return {0, 0};
    const unsigned long width = in.Dword();
    const unsigned long height = in.Dword();
    in.Word();  // planes
    const unsigned bits = in.Word();
    // A 32-pixel icon has a DIB height of 64: 32 colour rows and 32 mask rows.
    if (in.Overrun() || height != 2 * width)
        return {0, 0};
    return {static_cast<unsigned>(width), bits};
}

// Numbers the template stores in place of the class names; NameOrOrdinal returns them as the first
// of its pair.
constexpr unsigned kButton = 0x0080;
constexpr unsigned kEdit = 0x0081;
constexpr unsigned kComboBox = 0x0085;
constexpr unsigned long kChild = WS_CHILD | WS_VISIBLE;

class WavoletResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a missing program gives
        // this one message instead of a failure per field.
        ASSERT_NE(::GetFileAttributesW(ProgramPath().c_str()), INVALID_FILE_ATTRIBUTES)
            << "cannot find " << testing::PrintToString(ProgramPath());
    }
};

TEST_F(WavoletResourcesTest, DialogTemplateIsAModalFrameWithCaptionOnly)
{
    const Dialog dialog = ReadDialogTemplate(ProgramResource(ProgramPath(), RT_DIALOG, MAKEINTRESOURCEW(IDD_WAVOLET_DIALOG)));
    ASSERT_TRUE(dialog.complete) << "template 102 missing or cut short";

    // Compared whole, so an extra style bit fails too. DS_SHELLFONT contains DS_SETFONT, which
    // makes the reader take the font fields.
    EXPECT_EQ(dialog.style, static_cast<unsigned long>(DS_SHELLFONT | DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION));
    EXPECT_EQ(dialog.style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0UL);
    EXPECT_EQ(dialog.exStyle, static_cast<unsigned long>(WS_EX_APPWINDOW));
    EXPECT_EQ(dialog.x, 0);
    EXPECT_EQ(dialog.y, 0);
    // Dialog units, which scale with the font, not pixels.
    EXPECT_EQ(dialog.cx, 290);
    EXPECT_EQ(dialog.cy, 68);
    EXPECT_EQ(dialog.title, L"Wavolet");
    EXPECT_EQ(dialog.pointSize, 8U);
    EXPECT_EQ(dialog.typeface, L"MS Shell Dlg");
}

TEST_F(WavoletResourcesTest, DialogControlsComeInTabOrderAsLaidOut)
{
    const Dialog dialog = ReadDialogTemplate(ProgramResource(ProgramPath(), RT_DIALOG, MAKEINTRESOURCEW(IDD_WAVOLET_DIALOG)));
    ASSERT_TRUE(dialog.complete) << "template 102 missing or cut short";

    const unsigned long button = kChild | WS_TABSTOP | BS_PUSHBUTTON;
    // The order of the rows is the order of the controls in the template, which Windows follows
    // for the Tab key. The combo box's height of 30 takes in its dropped list, so its rectangle
    // reaches below the top of the edit field at 25.
    const std::vector<Control> expected = {
        {IDCANCEL, kButton, L"Zamknij", 233, 47, 50, 14, button, 0},
        {IDC_URZADZENIA, kComboBox, L"", 7, 7, 276, 30, kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0},
        {IDC_STAN, kEdit, L"", 7, 25, 276, 13,
         kChild | ES_LEFT | ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0},
        {IDC_WCZYTAJ, kButton, L"Wczytaj", 7, 47, 50, 14, button, 0},
        {IDC_ODTWARZAJ, kButton, L"Odtwarzaj", 62, 47, 50, 14, button, 0},
        {IDC_PAUZA, kButton, L"Pauza", 118, 47, 50, 14, button, 0},
        {IDC_ZATRZYMAJ, kButton, L"Zatrzymaj", 173, 47, 50, 14, button, 0},
    };
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(dialog.controls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const Control& want = expected[i];
        const Control& got = dialog.controls[i];
        SCOPED_TRACE("control " + std::to_string(i) + ", id " + std::to_string(want.id));
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.windowClass, want.windowClass);
        EXPECT_EQ(got.text, want.text);
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.cx, want.cx);
        EXPECT_EQ(got.cy, want.cy);
        EXPECT_EQ(got.style, want.style) << std::hex << "style " << got.style << ", expected " << want.style;
        EXPECT_EQ(got.exStyle, want.exStyle);
    }
}

TEST_F(WavoletResourcesTest, IconHoldsThirteenImagesOfTheThreeDepths)
{
    const std::vector<unsigned char> group = ProgramResource(ProgramPath(), RT_GROUP_ICON, MAKEINTRESOURCEW(IDR_MAINFRAME));
    Reader in(group);
    in.Word();  // reserved
    // Type 1 marks icons. A missing group is read as zeros and stops here.
    ASSERT_EQ(in.Word(), 1U) << "group icon 128 missing";
    const unsigned count = in.Word();

    // A multiset, so an image listed twice is counted twice and fails the comparison.
    std::multiset<std::pair<unsigned, unsigned>> images;  // size in pixels, bits per pixel
    // Each entry takes 14 bytes and ends in the 16-bit id of an RT_ICON resource, where an .ico
    // file would have an offset.
    for (unsigned i = 0; i < count; ++i) {
        const unsigned width = in.Byte();
        in.Byte();  // height
        in.Byte();  // colours
        in.Byte();  // reserved
        in.Word();  // planes
        const unsigned bits = in.Word();
        const unsigned long bytes = in.Dword();
        const unsigned id = in.Word();
        // One byte cannot hold 256, so the group stores that width as 0.
        const std::pair<unsigned, unsigned> listed{width ? width : 256, bits};
        images.insert(listed);
        const std::vector<unsigned char> image = ProgramResource(ProgramPath(), RT_ICON, MAKEINTRESOURCEW(id));
        EXPECT_FALSE(image.empty()) << "image " << id << " missing";
        EXPECT_EQ(image.size(), bytes) << "image " << id;
        // The image's own header must agree with the group's entry, so a wrong listing is caught
        // even when the image exists and has the right length.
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

// Loads the version block once and looks values up in it. The pointers from Fixed and Translation
// lead into m_data, so they are good only as long as this object lives.
class VersionInfo {
public:
    explicit VersionInfo(const std::wstring& path)
    {
        const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), nullptr);
        m_data.resize(size);
        // A size of 0 means there is no version block; the second call is then skipped.
        m_present = size && ::GetFileVersionInfoW(path.c_str(), 0, size, m_data.data());
    }

    bool Present() const { return m_present; }

    const VS_FIXEDFILEINFO* Fixed() { return static_cast<const VS_FIXEDFILEINFO*>(Query(L"\\")); }
    const WORD* Translation() { return static_cast<const WORD*>(Query(L"\\VarFileInfo\\Translation")); }
    std::wstring Text(const std::wstring& name)
    {
        // The key joins language 0409, US English, and code page 04B0, which is 1200, Unicode: the
        // same pair the test expects in Translation. A value that is not there reads as "(none)",
        // so the comparison fails with a clear text instead of using a null pointer.
        const auto* text = static_cast<const wchar_t*>(Query(L"\\StringFileInfo\\040904B0\\" + name));
        return text ? text : L"(none)";
    }

private:
    const void* Query(const std::wstring& what)
    {
        void* value = nullptr;
        UINT length = 0;
        // A value of zero length counts as missing too.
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
    // The manifest is searched as plain text, not parsed, so quotes and spacing must match
    // exactly.
    const std::string manifest(bytes.begin(), bytes.end());
    ASSERT_FALSE(manifest.empty()) << "manifest 1 missing";

    EXPECT_NE(manifest.find(R"(level="asInvoker")"), std::string::npos) << manifest;
    EXPECT_NE(manifest.find(R"(uiAccess="false")"), std::string::npos) << manifest;
    // Starts at the closing bracket of the opening tag, so attributes in that tag make no
    // difference.
    EXPECT_NE(manifest.find(">true</dpiAware>"), std::string::npos) << manifest;
    // The reverse of the checks above: the manifest must name no dependent assembly.
    EXPECT_EQ(manifest.find("dependentAssembly"), std::string::npos) << manifest;
}

}  // namespace
