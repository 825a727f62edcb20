#include "WindowLoadBench.h"

#include "FileDialog.h"
#include "Input.h"
#include "BenchFiles.h"
#include "Measure.h"
#include "Player.h"
#include "Process.h"
#include "Wait.h"
#include "Windows.h"

#include <windows.h>

#include <vector>

namespace {

constexpr DWORD kLoadMs = 60000;
constexpr DWORD kExitMs = 10000;

// Milliseconds the floor reported, or a negative value.
double FloorOnce(const std::wstring& floorExe, const std::wstring& wavPath)
{
    driver::Process floor;
    if (!floor.Start(floorExe, FolderOf(floorExe), L"\"" + wavPath + L"\"") || !floor.WaitForExit(kLoadMs))
        return -1;  // one that hangs is ended with the process object
    const DWORD microseconds = floor.ExitCode();
    return microseconds == 0 ? -1 : microseconds / 1000.0;
}

// The player is started, its Wczytaj clicked and the path typed into the
// file dialog unmeasured; the clock runs from the release of OK until a read
// of the status line, which the player answers only once its load is over,
// shows the path.
double PlayerOnce(driver::Program program, const std::wstring& exe, const std::wstring& wavPath)
{
    using namespace driver;
    Player player(program, {exe, {}});
    FileDialog dialog;
    if (!player.Start(FolderOf(exe)) || !player.OpenFileDialog(dialog) || !EnterFileName(dialog, wavPath))
        return -1;
    HWND ok = DialogButton(dialog, IDOK);
    const POINT centre = ok ? CentreOf(ok) : POINT{};
    bool pushed = false;
    if (!ok || !MoveMouseTo(centre) || !MouseAt(centre, MOUSEEVENTF_LEFTDOWN) ||
        !WaitUntil([&] { return Pushed(ok, pushed) && pushed; }, kAnswerMs))
        return -1;

    const Stopwatch clock;
    if (!MouseAt(centre, MOUSEEVENTF_LEFTUP))
        return -1;
    std::wstring status;
    const bool answered =
        WaitUntil([&] { return ReadText(player.StatusLine(), status) && status == wavPath; }, kLoadMs, 1);
    const double ms = clock.Seconds() * 1000;

    player.Close(kExitMs);
    return answered ? ms : -1;
}

}  // namespace

std::vector<WindowLoadFigures> MeasureWindowLoad(const std::vector<LoadedPlayer>& players,
                                                 const std::wstring& floorExe, const std::wstring& wavPath,
                                                 int rounds)
{
    FloorOnce(floorExe, wavPath);
    for (const LoadedPlayer& p : players)
        PlayerOnce(p.program, p.exe, wavPath);

    struct Times {
        std::vector<double> player, floor;
        bool measured = true;
    };
    std::vector<Times> times(players.size());
    // Each round begins one player further on, as the start-up does.
    for (int i = 0; i < rounds; ++i) {
        for (size_t k = 0; k < players.size(); ++k) {
            const size_t p = (k + static_cast<size_t>(i)) % players.size();
            const bool floorFirst = (i + p) % 2 == 1;
            const double floorBefore = floorFirst ? FloorOnce(floorExe, wavPath) : 0;
            const double playerMs = PlayerOnce(players[p].program, players[p].exe, wavPath);
            const double floorMs = floorFirst ? floorBefore : FloorOnce(floorExe, wavPath);
            if (playerMs < 0 || floorMs < 0) {
                times[p].measured = false;
                continue;
            }
            times[p].player.push_back(playerMs);
            times[p].floor.push_back(floorMs);
        }
    }
    std::vector<WindowLoadFigures> figures;
    for (const Times& t : times)
        figures.push_back(SummariseWindowLoad(t.player, t.floor, t.measured));
    return figures;
}
