// Each player's file dialog as the user meets it, one row per property:
// its kind, title, file types, what it shows of its options; then a name
// typed without its extension, and Enter, loads the .wav file and plays.
// A typed name of a file that does not exist is MissingFileTest's table.

#include "FileDialog.h"
#include "Fixtures.h"
#include "Folder.h"
#include "Input.h"
#include "Player.h"
#include "Text.h"
#include "WavFile.h"
#include "Windows.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <shobjidl.h>
#include <wrl/client.h>

#include <string>
#include <thread>
#include <vector>

namespace e2e {

namespace {

// What the dialog shows, each property as text, so that one table of rows
// compares them all.
struct Shown {
    std::string kind;
    std::string title;
    std::string fileTypes;
    std::string typeShown;
    std::string checkBoxes;
    std::string helpButton;
    std::string resizable;
};

const struct {
    const char* property;
    std::string Shown::*field;
} kRows[] = {
    {"kind", &Shown::kind},
    {"title", &Shown::title},
    {"file types offered", &Shown::fileTypes},
    {"file type shown", &Shown::typeShown},
    {"check boxes shown (the read-only box among them)", &Shown::checkBoxes},
    {"help button", &Shown::helpButton},
    {"resizable by its border", &Shown::resizable},
};

std::string Joined(const std::vector<std::wstring>& texts)
{
    if (texts.empty())
        return "none";
    std::string joined;
    for (const std::wstring& text : texts)
        joined += (joined.empty() ? "'" : ", '") + driver::Utf8(text) + "'";
    return joined;
}

std::string YesNo(bool yes)
{
    return yes ? "yes" : "no";
}

driver::Outcome Read(const driver::FileDialog& dialog, Shown& shown)
{
    driver::FileTypes types;
    if (driver::Outcome read = driver::ReadFileTypes(dialog, types); !read)
        return read;
    driver::FileDialogLook look;
    if (driver::Outcome read = driver::ReadLook(dialog, look); !read)
        return read;
    shown.kind = dialog.style == driver::FileDialogStyle::Item ? "newer (item)" : "classic";
    shown.title = driver::Utf8(look.title);
    shown.fileTypes = types.visible ? Joined(types.entries) : "hidden";
    shown.typeShown = types.shown >= 0 && types.shown < static_cast<int>(types.entries.size())
                          ? driver::Utf8(types.entries[static_cast<size_t>(types.shown)])
                          : "none";
    shown.checkBoxes = Joined(look.checkBoxes);
    shown.helpButton = YesNo(look.helpButton);
    shown.resizable = YesNo(look.resizable);
    return driver::Outcome::Ok();
}

// The system's own title of an open dialog that is given none: a newer
// dialog of this process's own, shown without a title, says it.
std::string SystemOpenDialogTitle()
{
    std::thread shower([] {
        const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        {
            Microsoft::WRL::ComPtr<IFileOpenDialog> reference;
            if (SUCCEEDED(CoCreateInstance(__uuidof(FileOpenDialog), nullptr, CLSCTX_INPROC_SERVER,
                                           IID_PPV_ARGS(&reference))))
                reference->Show(nullptr);
        }
        if (SUCCEEDED(com))
            CoUninitialize();
    });
    driver::FileDialog dialog;
    const driver::Outcome found = driver::WaitForFileDialog(GetCurrentProcessId(), nullptr, 10000, dialog);
    const std::string title = found ? driver::Utf8(driver::CaptionOf(dialog.window)) : std::string();
    if (found)
        PostMessageW(dialog.window, WM_COMMAND, IDCANCEL, 0);
    shower.join();
    EXPECT_TRUE(Did(found)) << "the reference dialog made here";
    return title;
}

struct DialogCase {
    const char* name;
    Program program;
    Shown expected;
    // Where the dialog opens in the program's current folder, the bare name
    // is typed; elsewhere the folder goes before it.
    bool opensInTheProgramsFolder;
};

void PrintTo(const DialogCase& c, std::ostream* out)
{
    *out << c.name;
}

const char kWavFiles[] = "'Wav files (*.wav)'";

const DialogCase kDialogCases[] = {
    // The form's dialog: its title, its one filter, the extension "wav" and
    // the program's folder "."; at the default options, which hide the
    // read-only box and let the border resize it.
    {"Kestrum", Program::Kestrum,
     {"classic", "Wybierz plik WAV", kWavFiles, "Wav files (*.wav)", "none", "no", "yes"}, true},
    // The newer dialog with no title or folder of its own: the system's.
    // Its title is filled in from a reference dialog.
    {"Wavolet", Program::Wavolet, {"newer (item)", "", kWavFiles, "Wav files (*.wav)", "none", "no", "yes"}, false},
};

class FileDialogTest : public PlayerCaseTest<DialogCase> {
protected:
    BothSinks sinks_;
};

TEST_P(FileDialogTest, ShowsWhatItsOptionsSayAndCompletesATypedName)
{
    const DialogCase& c = GetParam();
    Shown expected = c.expected;
    if (expected.title.empty())
        expected.title = SystemOpenDialogTitle();

    // A folder of the program's own, holding the one file the name names.
    const std::wstring folder = test::WorkDir() + L"e2e-okno-pliku-" + driver::Wide(c.name) + L"\\";
    test::RemoveFolder(folder);
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    ASSERT_TRUE(test::WriteBytes(folder + L"probka.wav", test::PatternWav(kPatternFrames)));

    ASSERT_TRUE(sinks_.Started());
    ASSERT_TRUE(Did(player_.Start(folder)));
    ASSERT_TRUE(Did(player_.ChooseDevice(PositionOf(Sink::Glosniki))));
    driver::FileDialog dialog;
    ASSERT_TRUE(Did(player_.OpenFileDialog(dialog)));

    Shown shown;
    const driver::Outcome read = Read(dialog, shown);
    EXPECT_TRUE(Did(read)) << c.name << "'s file dialog";
    if (read) {
        for (const auto& row : kRows)
            EXPECT_EQ(shown.*row.field, expected.*row.field) << c.name << "'s file dialog: " << row.property;
    }

    // The user types the name without its extension and presses Enter: the
    // dialog's default extension completes it.
    const std::wstring typed = c.opensInTheProgramsFolder ? L"probka" : folder + L"probka";
    const driver::Outcome entered = driver::TypeFileName(dialog, typed);
    if (!entered)
        driver::Cancel(dialog);
    ASSERT_TRUE(Did(entered)) << c.name << "'s file dialog";
    ASSERT_TRUE(Did(driver::PressKey(VK_RETURN)));
    ASSERT_TRUE(Did(driver::WaitUntilGone(dialog, "'" + driver::Utf8(typed) + "' typed and Enter")))
        << c.name << "'s file dialog: default extension";
    std::wstring status;
    driver::WaitUntil([&] { return player_.ReadStatus(status) && status != L"" && status != typed; }, 5000);
    EXPECT_EQ(driver::Utf8(status), driver::Utf8(folder + L"probka.wav"))
        << c.name << "'s file dialog: default extension" << (c.opensInTheProgramsFolder ? " and folder it opens in" : "")
        << ": the status line after '" << driver::Utf8(typed) << "' typed and Enter";

    Sleep(kLoadSettleMs);
    ASSERT_TRUE(Did(player_.Press(Control::Play)));
    Sleep(kPlayMs);
    ASSERT_TRUE(Did(player_.Press(Control::Stop)));
    sinks_.Stop();
    EXPECT_TRUE(RunsAre(sinks_.On(Sink::Glosniki), {Begins::AtZero}))
        << c.name << ": the file loaded through the typed name, played";
    EXPECT_TRUE(Silent(sinks_.On(Sink::Sluchawki)));
    test::RemoveFolder(folder);
}

INSTANTIATE_TEST_SUITE_P(Players, FileDialogTest, ::testing::ValuesIn(kDialogCases), CaseName<DialogCase>);

}  // namespace

}  // namespace e2e
