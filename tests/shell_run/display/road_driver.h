// What the process tests that walk the menus' road in the built program's window share: the log
// followed line by line, the window found by the program's process id, and clicks sent with
// xdotool that are given again until the screen shows it took them (a click the screen is not
// ready for yet, in a fade on a busy machine or under Valgrind, is simply lost).
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <thread>
#include <type_traits>

#include "tests/shell_run/display/screen_grab.h"
#include "tests/support/child_process.h"
#include "tests/support/campaign_figure_log.h"
#include "tests/support/test_paths.h"

namespace road {

// How many times `what` occurs in `text`.
inline size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The pace of the clicks: how long a press is held (the game reads the button once a frame, so
// longer than a frame), how long each click's effect is waited for before it is given again, and
// how many times. A press the screen did not take may have been shorter than a frame of a slow
// run: with `growHold` each one given again is held twice as long, up to `maxHoldMs`.
struct SPace {
    int holdMs = 120;
    int settleMs = 1500;
    int attempts = 20;
    bool growHold = false;
    int maxHoldMs = 30000;
};

class CRoadDriver {
public:
    std::string log;      // the program's log file
    std::string display;  // "DISPLAY=:N " for a private server, empty for the test's own
    unsigned long window = 0;
    SPace pace;

    std::string Command(const std::string& command) const { return screengrab::CommandOutput(display + command); }

    // Finds the program's first visible window (waiting for it to show); false when there is none.
    bool FindWindow(int pid)
    {
        const std::string id = Command("xdotool search --sync --onlyvisible --pid " + std::to_string(pid) +
                                       " 2>/dev/null | head -1");
        window = id.empty() ? 0 : std::stoul(id);
        return window != 0;
    }

    size_t LogCount(const std::string& text) const { return Count(testsupport::ReadTextFile(log), text); }
    // Waits until the log holds `text` n times.
    bool WaitForLog(const std::string& text, size_t n = 1, int timeoutMs = 60000) const
    {
        return PollFor(timeoutMs, [&] { return LogCount(text) >= n; });
    }
    // Waits until the log has entered `scene` for the n-th time.
    bool WaitForScene(int scene, size_t n = 1, int timeoutMs = 60000) const
    {
        return WaitForLog(SceneLine(scene), n, timeoutMs);
    }

    // A press at the window's point (x, y), held for the pace's hold (or `holdMs`).
    void Click(int x, int y, int holdMs = 0) const
    {
        const std::string hold = std::to_string((holdMs > 0 ? holdMs : pace.holdMs) / 1000.0);
        Command("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
                std::to_string(y) + " sleep " + hold + " mousedown 1 sleep " + hold + " mouseup 1");
    }
    // A key given to the window.
    void Key(const std::string& key) const
    {
        Command("xdotool key --window " + std::to_string(window) + " " + key);
    }

    // Gives `act` again until `done` holds, each time waiting up to the pace's settle time;
    // `act` is given the press's hold for that attempt.
    template <typename Act, typename Done>
    bool ActUntil(Act act, Done done) const
    {
        int hold = pace.holdMs;
        for (int attempt = 0; attempt < pace.attempts; ++attempt) {
            if constexpr (std::is_invocable_v<Act, int>)
                act(hold);
            else
                act();
            if (PollFor(pace.settleMs, done))
                return true;
            if (pace.growHold)
                hold = std::min(2 * hold, pace.maxHoldMs);
        }
        return false;
    }
    template <typename Done>
    bool ClickUntil(int x, int y, Done done) const
    {
        return ActUntil([&](int hold) { Click(x, y, hold); }, done);
    }
    // Clicks at (x, y) until the log has entered `scene` for the n-th time.
    bool ClickUntilScene(int x, int y, int scene, size_t n) const
    {
        return ClickUntil(x, y, [&] { return LogCount(SceneLine(scene)) >= n; });
    }
    // Clicks at (x, y) until the log holds `text` n times.
    bool ClickUntilLog(int x, int y, const std::string& text, size_t n) const
    {
        return ClickUntil(x, y, [&] { return LogCount(text) >= n; });
    }

    // Clicks at (x, y) until the log holds `text` once more than now.
    bool ClickUntilMoreLog(int x, int y, const std::string& text) const
    {
        return ClickUntilLog(x, y, text, LogCount(text) + 1);
    }

    // The local free battle's road at 1280 x 720. From the main menu: Campaign at (702, 224) opens
    // the campaign select, whose free-battle figure (at its logged point) opens the room's rules page.
    bool OpenTheLocalRoom() const
    {
        int x = 0, y = 0;
        return ClickUntilMoreLog(702, 224, "Campaign select: takes clicks\n") &&
               testsupport::CampaignFigurePoint(testsupport::ReadTextFile(log), 9, x, y) &&
               ClickUntilMoreLog(x, y, "Room: the rules page takes clicks\n");
    }
    // The rules page's OK at (1194, 681) opens the deck page.
    bool LeaveTheRulesPage() const { return ClickUntilMoreLog(1194, 681, "Room: the deck page takes clicks\n"); }
    // The deck page's saved deck n (1..5) at (90 + 32 (n - 1), 158) loads it.
    bool LoadSavedDeck(int n) const
    {
        return ClickUntilMoreLog(90 + 32 * (n - 1), 158, "Room: saved deck " + std::to_string(n) + " loaded\n");
    }
    // Fills the deck page's deck from the collection: its cards (seven columns of two rows, card k
    // at (125 + 129.4 (k % 7), 379 + 179 (k / 7))) are clicked in turn, each until it gives no
    // more copies, until the page says the deck is full. False when the collection runs out first.
    bool FillTheDeck() const
    {
        const std::string placed = "Room: card ", full = "Room: the deck is full\n";
        const size_t before = LogCount(full);
        for (int k = 0; k < 14 && LogCount(full) == before; ++k) {
            const int x = 125 + int(129.4 * (k % 7)), y = 379 + 179 * (k / 7);
            for (int copy = 0; copy < 4 && LogCount(full) == before; ++copy) {
                const size_t now = LogCount(placed);
                Click(x, y);
                if (!PollFor(pace.settleMs, [&] { return LogCount(placed) > now; }))
                    break;
            }
        }
        return LogCount(full) > before;
    }
    // The deck page's OK at (560, 140) starts the match: the intro, then scene 12.
    bool StartTheMatch() const
    {
        const size_t matches = LogCount(SceneLine(12));
        return ClickUntilLog(560, 140, "Room: the intro runs\n", LogCount("Room: the intro runs\n") + 1) &&
               WaitForScene(12, matches + 1);
    }

    template <typename Done>
    static bool PollFor(int timeoutMs, Done done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            if (done())
                return true;
            if (std::chrono::steady_clock::now() >= end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

private:
    static std::string SceneLine(int scene) { return "Scene " + std::to_string(scene) + "\n"; }
};

} // namespace road
