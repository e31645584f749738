// A shown match paused by a person, as a process: the built program under Xvfb plays a match of
// computer seats in its window (20 updates a frame, so that its chapters pass quickly), and Esc, clicks and a right click go to that window with xdotool.
// The pause menu opens its settings, whose sound page takes a new music volume, and closes again;
// the give-up question is asked and declined; the menu closes and the match goes on; config.dat
// then holds the new volume. Each step is given again until the log (or, inside the settings, the
// picture) says it was taken. Frames: build/frames/PauseSettings.png and PauseGiveUp.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "shell/base/settings_record.h"
#include "shell/settings_file.h"
#include "tests/shell_run/display/screen_grab.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

namespace {

using namespace std::chrono_literals;

// 1280 x 720: the middle of the screen.
constexpr int kCx = 640, kCy = 360;

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The lines of the match run's standard output that end a chapter.
size_t ChaptersPlayed(const std::string& stdoutText)
{
    size_t n = 0;
    std::istringstream lines(stdoutText);
    for (std::string l; std::getline(lines, l);)
        n += l.rfind("chapter=", 0) == 0 ? 1 : 0;
    return n;
}

struct SFrame {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    uint32_t Rgb(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return 0;
        const uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
        return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
    // Pixels of the rectangle [l, r) x [t, b) that `is` holds of.
    template <typename Is>
    int Pixels(int l, int t, int r, int b, Is is) const
    {
        int n = 0;
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x)
                n += is(Rgb(x, y)) ? 1 : 0;
        return n;
    }
};

int Channel(uint32_t c, int shift)
{
    return int((c >> shift) & 0xFF);
}

bool Near(uint32_t a, uint32_t b, int tolerance)
{
    for (int s = 0; s < 24; s += 8)
        if (std::abs(Channel(a, s) - Channel(b, s)) > tolerance)
            return false;
    return true;
}

// The pause menu's strips.
constexpr uint32_t kBand = 0xFFBE64;

class PauseSettingsProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (screengrab::CommandOutput("command -v xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        display = screengrab::OpenDisplay();
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override
    {
        if (run.process.Running()) {
            run.process.Signal(SIGKILL);
            run.process.Wait(5000);
        }
        screengrab::CloseDisplay(display);
    }
    std::string Log() const { return testsupport::ReadTextFile(run.logFile); }
    void Key(const std::string& key)
    {
        screengrab::CommandOutput("xdotool key --window " + window + " " + key);
    }
    void Click(int x, int y, int button = 1)
    {
        const std::string b = std::to_string(button);
        screengrab::CommandOutput("xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                                  std::to_string(y));
        std::this_thread::sleep_for(100ms);
        screengrab::CommandOutput("xdotool mousedown " + b);
        std::this_thread::sleep_for(100ms);
        screengrab::CommandOutput("xdotool mouseup " + b);
    }
    // Does `act` until the log holds `text` n times (a busy machine may drop a key or a click).
    template <typename Act>
    bool UntilLog(Act act, const std::string& text, size_t n = 1)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            act();
            for (int waited = 0; waited < 1500; waited += 100) {
                if (Count(Log(), text) >= n)
                    return true;
                std::this_thread::sleep_for(100ms);
            }
        }
        return false;
    }
    SFrame Grab()
    {
        SFrame f;
        f.rgba = screengrab::Grab(display, std::stoul(window), f.w, f.h);
        return f;
    }
    // Grabs until `shows` holds of the window's pixels, 15 s at most; the last grab.
    template <typename Shows>
    SFrame GrabUntil(Shows shows)
    {
        SFrame f;
        const auto end = std::chrono::steady_clock::now() + 15s;
        do {
            f = Grab();
            if (!f.rgba.empty() && shows(f))
                break;
            std::this_thread::sleep_for(50ms);
        } while (std::chrono::steady_clock::now() < end);
        return f;
    }
    // Clicks at (x, y) until the pixel (px, py) changes.
    bool ClickUntilChanged(int x, int y, int px, int py)
    {
        const uint32_t before = Grab().Rgb(px, py);
        for (int attempt = 0; attempt < 20; ++attempt) {
            Click(x, y);
            for (int waited = 0; waited < 1500; waited += 100) {
                if (!Near(Grab().Rgb(px, py), before, 40))
                    return true;
                std::this_thread::sleep_for(100ms);
            }
        }
        return false;
    }

    std::string dir, window;
    void* display = nullptr;
    SGameRun run;
};

// The settings at 1280 x 720 (positions from the middle): the sound tab at (+91, -170); the music
// row's box j hit at (25 j - 80, -48) and drawn round (25 j - 85, -50); back at (+282, +267). The
// pause menu: settings at (0, -5), give up at (0, +115); the question's band from +56 to +96, its
// yes at (-150, +165) and no at (+150, +165).
TEST_F(PauseSettingsProcess, SettingsChangeTheMusicVolumeAndTheMatchGoesOnAfterTheQuestionIsDeclined)
{
    SSettings defaults;
    ASSERT_TRUE(Game_DecodeSettings(TestSettingsFile(), defaults));
    const int before = defaults.musicVolume, volume = before >= 5 ? 2 : 8;
    // The box whose look the change turns (filled up to the level).
    const int turned = before > volume ? before : volume;

    ASSERT_TRUE(StartGame(run, dir, "game",
                          {"--audio=null", "--seed=7", "--field=0", "--seats=auto,auto,auto,auto", "--updates=1000000",
                           "--speed=20"}));
    ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Match run: seed", 60000))
        << testsupport::ReadTextFile(run.stderrFile);
    window = screengrab::ProgramWindow(run.process.Pid());
    ASSERT_FALSE(window.empty());
    screengrab::CommandOutput("xdotool windowfocus --sync " + window);
    // The match plays: its first chapter is over.
    for (int waited = 0; waited < 240000 && ChaptersPlayed(testsupport::ReadTextFile(run.stdoutFile)) < 1;
         waited += 100)
        std::this_thread::sleep_for(100ms);
    ASSERT_GE(ChaptersPlayed(testsupport::ReadTextFile(run.stdoutFile)), 1u) << Log();

    ASSERT_TRUE(UntilLog([&] { Key("Escape"); }, "Pause menu: open\n")) << Log();
    const size_t chaptersPaused = ChaptersPlayed(testsupport::ReadTextFile(run.stdoutFile));
    ASSERT_TRUE(UntilLog([&] { Click(kCx, kCy - 5); }, "Pause menu: opens the settings")) << Log();

    // The settings panel over the dimmed match: the panel's light face across its middle, under
    // the pause menu's strip.
    const auto light = [](uint32_t c) { return Channel(c, 16) > 200 && Channel(c, 8) > 200 && Channel(c, 0) > 180; };
    const auto panel = [&](const SFrame& f) { return f.Pixels(kCx - 330, kCy - 100, kCx + 330, kCy + 200, light); };
    const SFrame settings = GrabUntil([&](const SFrame& f) { return panel(f) > 660 * 300 / 2; });
    ASSERT_FALSE(settings.rgba.empty());
    testsupport::SaveFramePng("PauseSettings", settings.w, settings.h, settings.rgba);
    EXPECT_GT(panel(settings), 660 * 300 / 2) << "the settings panel";
    EXPECT_TRUE(Near(settings.Rgb(20, kCy - 245), kBand, 8)) << "the pause menu's strip";
    EXPECT_LT(Channel(settings.Rgb(20, kCy + 300), 8), 140) << "the match dimmed beside the panel";

    // The sound page, then the music volume.
    ASSERT_TRUE(ClickUntilChanged(kCx + 91, kCy - 170, kCx - 80, kCy - 50)) << "the sound page";
    ASSERT_TRUE(ClickUntilChanged(kCx + 25 * volume - 80, kCy - 48, kCx + 25 * turned - 85, kCy - 50))
        << "the music volume";
    ASSERT_TRUE(UntilLog([&] { Click(kCx + 282, kCy + 267); }, "Pause menu: back from the settings")) << Log();

    // The give-up question: its text on its band, its answers under it, the other entries clear.
    ASSERT_TRUE(UntilLog([&] { Click(kCx, kCy + 115); }, "Pause menu: asks whether to give up the match")) << Log();
    const auto asking = [&](const SFrame& f) { return Near(f.Rgb(20, kCy + 76), kBand, 8); };
    const SFrame giveUp = GrabUntil(asking);
    ASSERT_FALSE(giveUp.rgba.empty());
    testsupport::SaveFramePng("PauseGiveUp", giveUp.w, giveUp.h, giveUp.rgba);
    EXPECT_TRUE(asking(giveUp)) << "the question's band";
    const auto dark = [](uint32_t c) { return Channel(c, 16) < 110 && Channel(c, 8) < 110 && Channel(c, 0) < 110; };
    EXPECT_GT(giveUp.Pixels(kCx - 200, kCy + 62, kCx + 200, kCy + 90, dark), 150) << "the question's text";
    EXPECT_EQ(giveUp.Pixels(kCx - 400, kCy + 100, kCx + 400, kCy + 230, [](uint32_t c) { return Near(c, kBand, 8); }),
              0)
        << "the answers stand under the band";
    // The settings entry whole, in its half-bright brown, with no answer's green or red over it;
    // yes green and no red under the band.
    const auto brown = [](uint32_t c) {
        const int r = Channel(c, 16), g = Channel(c, 8), b = Channel(c, 0);
        return r >= g && g >= b && r >= 35 && r <= 120 && r - b >= 12 && r - b <= 60;
    };
    const auto green = [](uint32_t c) {
        return Channel(c, 8) >= 35 && Channel(c, 8) > Channel(c, 16) + 15 && Channel(c, 8) > Channel(c, 0) + 10;
    };
    // No's rose: red over green and blue alike (the board's browns and golds fall off in blue).
    const auto red = [](uint32_t c) {
        const int r = Channel(c, 16), g = Channel(c, 8), b = Channel(c, 0);
        return r > g + 12 && r > b + 12 && std::abs(g - b) <= 12;
    };
    const auto answer = [&](uint32_t c) { return green(c) || red(c); };
    EXPECT_GT(giveUp.Pixels(kCx - 120, kCy - 35, kCx + 120, kCy + 25, brown), 240 * 60 * 3 / 4) << "the settings entry";
    EXPECT_EQ(giveUp.Pixels(kCx - 145, kCy - 42, kCx + 145, kCy + 35, answer), 0) << "an answer over the settings entry";
    EXPECT_GT(giveUp.Pixels(kCx - 200, kCy + 135, kCx - 100, kCy + 195, green), 100 * 60 * 3 / 4) << "yes";
    EXPECT_GT(giveUp.Pixels(kCx + 100, kCy + 135, kCx + 200, kCy + 195, red), 100 * 60 * 3 / 4) << "no";
    ASSERT_TRUE(UntilLog([&] { Click(kCx + 150, kCy + 165); }, "Pause menu: does not give up")) << Log();

    ASSERT_TRUE(UntilLog([&] { Key("Escape"); }, "Pause menu: closed")) << Log();
    EXPECT_EQ(ChaptersPlayed(testsupport::ReadTextFile(run.stdoutFile)), chaptersPaused)
        << "the match stood still while paused";
    // The match goes on: another chapter ends.
    bool goesOn = false;
    for (int waited = 0; waited < 240000 && !goesOn; waited += 100) {
        goesOn = ChaptersPlayed(testsupport::ReadTextFile(run.stdoutFile)) > chaptersPaused;
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(goesOn) << testsupport::ReadTextFile(run.stdoutFile);

    run.process.Signal(SIGTERM);
    ASSERT_TRUE(run.process.Wait(20000));
    SSettings saved;
    ASSERT_TRUE(Game_DecodeSettings(testsupport::ReadTextFile(run.programDir + "/config.dat"), saved));
    EXPECT_EQ(int(saved.musicVolume), volume);
}

} // namespace
