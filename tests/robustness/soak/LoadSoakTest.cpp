// A thousand loads of a 20 MiB file through the real file dialog, each of
// another name than the one before and on the other sink, with a play and a
// stop after each. The program must keep answering, every load must show,
// and its memory and handles must not grow with the loads.
//
// Wine 10's item-based file dialog keeps a block of about 1 KB on the
// process's heap each time it is shown, chosen or cancelled, in any program:
// its controls' theme properties, parsed again each time (Wine 8 has no
// theme to parse). So when Wavolet, whose dialog that is, grew by more than
// its 5 %, a program that does nothing but open and close the same dialog
// (DialogOnly.cpp) goes through as many dialogs, driven the same way in the
// same run, and what its memory grows by is the dialog's own: Wavolet may
// grow by that plus its 5 %. A Wavolet within its 5 % is within that too
// (the dialog's growth counts as nothing when it shrank), so the dialogs,
// about four minutes under Wine 10, are gone through only when they can
// change the verdict: never under Wine 8, now and then under Wine 10.
// The dialog's memory also takes a step of about a MiB once, at some dialog
// within the first hundred, sooner or later from run to run, in Wavolet as in
// that program: whether Wavolet's figure from its tenth load holds the step is
// chance, so that program's growth is taken from its first dialog on, with
// the step always in it.

#include "DialogOnlyProgram.h"
#include "ProcessFigures.h"
#include "SoakFixtures.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace soak {

namespace {

constexpr int kLoads = 1000;
// The load after which the program counts as settled: by then every path
// of a load has run, and what stays allocated is what stays for good.
constexpr int kSettledLoad = 10;
constexpr double kMemoryTolerance = 0.05;
// Room for a few handles that the system's libraries open once, on first
// use, after the tenth load (none seen so far); a leak of one per load
// shows as a thousand.
constexpr DWORD kHandleSlack = 8;
// Loads take turns with these names, so that a load that did nothing leaves
// the name before it in the status line.
constexpr int kNames = 3;

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

double Mib(std::size_t bytes)
{
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// Wine's classic file dialog opens the key of its last-visited folders
// each time a file is chosen and leaves it open: one handle more per load in
// any program that uses that dialog under Wine (Kestrum does; Wavolet's
// newer dialog does not), none of the program's own. Counted and shown, but
// not held against the program.
bool IsWineDialogKey(const std::wstring& kind)
{
    const std::wstring suffix = L"\\ComDlg32\\LastVisitedMRU";
    return kind.rfind(L"Key ", 0) == 0 && kind.size() > suffix.size() &&
           kind.compare(kind.size() - suffix.size(), suffix.size(), suffix) == 0;
}

int GrowthOfWineDialogKey(const std::map<std::wstring, int>& before, const std::map<std::wstring, int>& after)
{
    int grown = 0;
    for (const auto& [kind, count] : after)
        if (IsWineDialogKey(kind)) {
            const auto was = before.find(kind);
            grown += count - (was == before.end() ? 0 : was->second);
        }
    return grown > 0 ? grown : 0;
}

// The kinds of handle that became more, with how many more.
std::string Growth(const std::map<std::wstring, int>& before, const std::map<std::wstring, int>& after)
{
    std::string text;
    for (const auto& [kind, count] : after) {
        const auto was = before.find(kind);
        const int grown = count - (was == before.end() ? 0 : was->second);
        if (grown > 0)
            text += driver::Utf8(kind) + " +" + std::to_string(grown) + "; ";
    }
    return text.empty() ? "no kind of handle grew" : text;
}

class LoadSoak : public ::testing::TestWithParam<Program> {};

TEST_P(LoadSoak, EveryLoadShowsAndMemoryAndHandlesStayLevel)
{
    const Program program = GetParam();
    const int loads = Number("SOAK_LOADS", kLoads);
    ASSERT_GE(loads, kSettledLoad) << "SOAK_LOADS must be at least " << kSettledLoad;
    const std::vector<Sink> sinks = Sinks();
    for (const Sink& sink : sinks)
        ASSERT_GE(sink.position, 0) << "DirectSound does not list " << driver::Utf8(sink.described);
    const SoakFolder folder(L"soak-loads-" + driver::Wide(NameOf(program)), kNames);
    ASSERT_TRUE(folder.Ready()) << "could not write the files to load into " << driver::Utf8(folder.Path());

    Player player(program, QuickHands());
    ASSERT_TRUE(Did(player.Start(folder.Path())));
    const DWORD pid = player.Process().Id();
    ProcessFigures settled, last;
    std::map<std::wstring, int> settledKinds;

    const auto begin = std::chrono::steady_clock::now();
    for (int load = 1; load <= loads; ++load) {
        const std::string when = std::string(NameOf(program)) + ", load " + std::to_string(load);
        const Sink& sink = sinks[load % 2];
        const std::wstring& file = folder.File(load);
        ASSERT_TRUE(Did(player.ChooseDevice(sink.position))) << when << ", choosing " << sink.name;
        ASSERT_TRUE(Did(player.Load(file))) << when;
        ASSERT_TRUE(StatusIs(player, file)) << when;
        ASSERT_TRUE(Did(player.Press(driver::Control::Play))) << when << ", Odtwarzaj";
        ASSERT_TRUE(StatusIs(player, program == Program::Wavolet ? L"Odtwarzanie" : file)) << when << ", Odtwarzaj";
        ASSERT_TRUE(Did(player.Press(driver::Control::Stop))) << when << ", Zatrzymaj";
        ASSERT_TRUE(StatusIs(player, program == Program::Wavolet ? L"Zatrzymane" : file)) << when << ", Zatrzymaj";
        if (load == kSettledLoad) {
            ASSERT_TRUE(Did(Measure(pid, settled))) << when << ", measuring";
            settledKinds = HandleKinds(pid);
        }
    }
    const double seconds = Seconds(std::chrono::steady_clock::now() - begin);
    ASSERT_TRUE(Did(Measure(pid, last))) << "after the last load, measuring";
    const double settledBytes = static_cast<double>(settled.privateBytes);
    const bool pastTolerance = static_cast<double>(last.privateBytes) > settledBytes * (1 + kMemoryTolerance);

    // The dialog's own share of Wavolet's growth, while Wavolet waits.
    const bool dialogBeside = program == Program::Wavolet && pastTolerance;
    ProcessFigures dialogFirst, dialogSettled, dialogLast;
    std::chrono::steady_clock::duration dialogTime{};
    DialogOnlyProgram dialogOnly(QuickHands().pollMs);
    if (dialogBeside) {
        ASSERT_TRUE(Did(dialogOnly.Start(folder.Path()))) << "the dialog-only program";
        const auto dialogBegin = std::chrono::steady_clock::now();
        for (int dialog = 1; dialog <= loads; ++dialog) {
            ASSERT_TRUE(Did(dialogOnly.Choose(folder.File(dialog)))) << "the dialog-only program, dialog " << dialog;
            if (dialog == 1 || dialog == kSettledLoad) {
                ASSERT_TRUE(Did(Measure(dialogOnly.Id(), dialog == 1 ? dialogFirst : dialogSettled)))
                    << "the dialog-only program, measuring";
            }
        }
        dialogTime = std::chrono::steady_clock::now() - dialogBegin;
        ASSERT_TRUE(Did(Measure(dialogOnly.Id(), dialogLast))) << "the dialog-only program after its last dialog";
    }
    const std::map<std::wstring, int> lastKinds = HandleKinds(pid);
    const int wineDialogKeys = GrowthOfWineDialogKey(settledKinds, lastKinds);

    std::printf("%s: %d loads in %.1f s (%.1f ms each, %d device picks repeated)\n", NameOf(program), loads, seconds,
                1000 * seconds / loads, player.RepeatedPicks());
    std::printf("%s: private memory (%s) %.2f MiB after load %d, %.2f MiB after load %d (%+.2f %%)\n",
                NameOf(program), last.memoryField, Mib(settled.privateBytes), kSettledLoad, Mib(last.privateBytes),
                loads, 100.0 * (static_cast<double>(last.privateBytes) / settled.privateBytes - 1));
    std::printf("%s: handles (%s) %lu after load %d, %lu after load %d\n", NameOf(program), last.handleSource,
                static_cast<unsigned long>(settled.handles), kSettledLoad, static_cast<unsigned long>(last.handles),
                loads);
    if (wineDialogKeys > 0)
        std::printf("%s: of those, %d more are Wine's file dialog's own key of last-visited folders, left open by it\n",
                    NameOf(program), wineDialogKeys);
    // What the dialog alone grew by from its first dialog on; nothing when
    // it did not grow.
    double dialogGrowth = 0;
    if (program == Program::Wavolet && !dialogBeside)
        std::printf("%s: within its 5 %%, so the dialog alone was not gone through\n", NameOf(program));
    if (dialogBeside) {
        const double fromSettled =
            static_cast<double>(dialogLast.privateBytes) - static_cast<double>(dialogSettled.privateBytes);
        dialogGrowth = static_cast<double>(dialogLast.privateBytes) - static_cast<double>(dialogFirst.privateBytes);
        std::printf("the dialog alone: %d dialogs in %.1f s (%.1f ms each); private memory %.2f MiB after dialog 1, "
                    "%.2f MiB after dialog %d, %.2f MiB after dialog %d (%+.1f KiB from dialog %d, %+.2f KB a dialog; "
                    "%+.1f KiB from dialog 1); handles %lu and %lu\n",
                    loads, Seconds(dialogTime), 1000 * Seconds(dialogTime) / loads, Mib(dialogFirst.privateBytes),
                    Mib(dialogSettled.privateBytes), kSettledLoad, Mib(dialogLast.privateBytes), loads,
                    fromSettled / 1024, kSettledLoad, fromSettled / 1000 / (loads - kSettledLoad), dialogGrowth / 1024,
                    static_cast<unsigned long>(dialogSettled.handles), static_cast<unsigned long>(dialogLast.handles));
        const double grown = static_cast<double>(last.privateBytes) - static_cast<double>(settled.privateBytes);
        std::printf("%s: %+.1f KiB (%+.2f KB a load); the dialog's own, allowed beside the 5 %%: %+.1f KiB\n",
                    NameOf(program), grown / 1024, grown / 1000 / (loads - kSettledLoad), dialogGrowth / 1024);
        if (dialogGrowth < 0)
            dialogGrowth = 0;
    }
    std::fflush(stdout);

    // The loaded sound's buffer alone holds the file's samples.
    EXPECT_GE(settled.privateBytes, kFrames * 4u) << "the private memory reported looks wrong";
    EXPECT_LE(static_cast<double>(last.privateBytes), settledBytes * (1 + kMemoryTolerance) + dialogGrowth)
        << "private memory grew by more than 5 % between load " << kSettledLoad << " and load " << loads
        << (dialogBeside ? " beyond the " + std::to_string(static_cast<long>(dialogGrowth / 1024)) +
                               " KiB by which the same dialogs grew a program that only opens and closes them, "
                               "from its first dialog on"
                         : std::string());
    EXPECT_GE(static_cast<double>(last.privateBytes), settledBytes * (1 - kMemoryTolerance))
        << "private memory shrank by more than 5 % between load " << kSettledLoad << " and load " << loads;
    EXPECT_LE(last.handles - static_cast<DWORD>(wineDialogKeys), settled.handles + kHandleSlack)
        << "handles grew between load " << kSettledLoad << " and load " << loads << ": "
        << Growth(settledKinds, lastKinds);
    // What the long run has built up is taken down as at any other close.
    EXPECT_TRUE(Did(player.Close())) << "Zamknij after the loads";
    if (dialogBeside) {
        EXPECT_TRUE(Did(dialogOnly.Close())) << "the dialog-only program after its dialogs";
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, LoadSoak, ::testing::Values(Program::Kestrum, Program::Wavolet), test::ProgramName);

}  // namespace

}  // namespace soak
