// The road a player walks from the start, as a process: the built program under Xvfb with a
// fixture user.dat, clicks sent to its window with xdotool, the screens followed through the log
// and a frame of each captured on the way (build/frames/RoadToTheTitle.*).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <thread>

#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/base/save_keys.h"
#include "shell/base/user_folder.h"
#include "tests/support/frame_capture.h"
#include "tests/support/campaign_figure_log.h"
#include "tests/support/game_process.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/window_capture.h"
#include "text/text_format.h"
#include "rules/starting_decks.h"
#include "tests/shell_run/display/road_driver.h"
#include "tests/shell_run/display/screen_grab.h"

namespace {

using namespace std::chrono_literals;
using road::Count;

class RoadToTheTitle : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (screengrab::CommandOutput("command -v xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    }

    // Starts the program in the folder `road` (made on the first start) and finds its window.
    void Start(SGameRun& run, const std::vector<std::string>& args = {})
    {
        std::remove((dir + "/road.log").c_str()); // each start writes a log of its own
        ASSERT_TRUE(StartGame(run, dir, "road", args));
        ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Scene 0", 30000))
            << testsupport::ReadTextFile(run.stderrFile);
        ASSERT_TRUE(driver.FindWindow(run.process.Pid()));
        driver.Command("xdotool windowfocus --sync " + std::to_string(driver.window) + " 2>/dev/null");
        driver.log = log = run.logFile;
    }
    bool WaitForScene(int scene, size_t n = 1, int timeoutMs = 60000)
    {
        return driver.WaitForScene(scene, n, timeoutMs);
    }
    // Waits until the log holds `text` n times; the line a screen logs once it is shown and takes
    // clicks or keys.
    bool WaitForLog(const std::string& text, size_t n = 1, int timeoutMs = 60000)
    {
        return driver.WaitForLog(text, n, timeoutMs);
    }
    void Click(int x, int y) { driver.Click(x, y); }
    bool ClickUntilScene(int x, int y, int scene, size_t n) { return driver.ClickUntilScene(x, y, scene, n); }
    bool ClickUntilLog(int x, int y, const std::string& text, size_t n) { return driver.ClickUntilLog(x, y, text, n); }
    bool Grab(std::vector<uint8_t>& rgba, int& w, int& h)
    {
        return testsupport::CaptureXWindow(driver.window, rgba, w, h);
    }
    // The scene the log entered last before it first entered `scene`, -1 when none.
    static int SceneBefore(const std::string& all, int scene)
    {
        const size_t at = all.find("Scene " + std::to_string(scene) + "\n");
        if (at == std::string::npos || at == 0)
            return -1;
        const size_t before = all.rfind("Scene ", at - 1);
        return before == std::string::npos ? -1 : std::atoi(all.c_str() + before + 6);
    }
    // Saves the window as build/frames/RoadToTheTitle.<name>.png and returns the pixel at (x, y).
    uint32_t Capture(const std::string& name, int x = 0, int y = 0)
    {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (!Grab(rgba, w, h) || x >= w || y >= h)
            return 0;
        testsupport::SaveFramePng("RoadToTheTitle." + name, w, h, rgba);
        return Pixel(rgba, w, x, y);
    }
    // The same once the window holds still: two grabs in a row differ in less than one pixel in a
    // hundred (what a click started has played out), or after five seconds of animation.
    uint32_t CaptureWhenStill(const std::string& name, int x = 0, int y = 0)
    {
        std::vector<uint8_t> before, now;
        int w = 0, h = 0;
        road::CRoadDriver::PollFor(5000, [&] {
            const bool still = Grab(now, w, h) && !before.empty() && screengrab::ChangedShare(before, now) < 0.01;
            before.swap(now);
            return still;
        });
        return Capture(name, x, y);
    }
    static uint32_t Pixel(const std::vector<uint8_t>& rgba, int w, int x, int y)
    {
        const uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
        return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
    // Clicks at (x, y) until the pixel (px, py) of the window shows `rgb`.
    bool ClickUntilPixel(int x, int y, int px, int py, uint32_t rgb)
    {
        return driver.ClickUntil(x, y, [&] { return Near(Peek(px, py), rgb, 6); });
    }
    // Pixels of the window inside [l, r) x [t, b) darker than mid-grey.
    int DarkPixels(int l, int t, int r, int b)
    {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (!Grab(rgba, w, h) || r > w || b > h)
            return 0;
        int n = 0;
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x) {
                const uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
                n += p[0] < 120 && p[1] < 120 && p[2] < 120;
            }
        return n;
    }
    // Clicks the name key at (x, y) until its letter shows in place `slot` of the name field.
    bool TypeKey(int x, int y, int slot)
    {
        const int l = 640 - 209 + 42 * slot, t = 360 - 192;
        return driver.ClickUntil(x, y, [&] { return DarkPixels(l, t, l + 40, t + 40) > 12; });
    }
    // Clicks at (x, y) until the pixel (px, py) of the window changes.
    // Clicks a used slot until its confirmation's OK, dark green beside the plate, shows (the page
    // may still be fading in, so a pixel that merely changes says nothing).
    bool ClickUntilSlotConfirmation(int x, int y)
    {
        return driver.ClickUntil(x, y, [&] {
            const uint32_t c = Peek(640 - 322, y + 25);
            const int r = int((c >> 16) & 0xFF), g = int((c >> 8) & 0xFF), b = int(c & 0xFF);
            return g < 120 && g > r + 15 && g > b + 10;
        });
    }
    bool ClickUntilChanged(int x, int y, int px, int py, int tolerance = 40)
    {
        const uint32_t before = Peek(px, py);
        return driver.ClickUntil(x, y, [&] { return !Near(Peek(px, py), before, tolerance); });
    }
    // Waits until the pixel (x, y) of the window shows `rgb`.
    bool WaitForPixel(int x, int y, uint32_t rgb, int timeoutMs = 60000)
    {
        return road::CRoadDriver::PollFor(timeoutMs, [&] { return Near(Peek(x, y), rgb, 6); });
    }
    // The notice's veil darkens the menu's top bar (the frame that shows it comes after the log
    // line of the update that opened it).
    bool WaitForNoticeVeil()
    {
        return road::CRoadDriver::PollFor(60000, [&] { return !Near(Peek(640, 5), kBar, 6); });
    }
    // The title's menu shows once its top bar has faded in.
    bool OpenTitleMenu() { return ClickUntilPixel(640, 600, 200, 30, kBar); }
    uint32_t Peek(int x, int y)
    {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (!Grab(rgba, w, h) || x >= w || y >= h)
            return 0;
        return Pixel(rgba, w, x, y);
    }
    static constexpr uint32_t kBar = 0xFFBE64;
    static bool Near(uint32_t rgb, uint32_t expected, int tolerance)
    {
        for (int shift = 0; shift < 24; shift += 8) {
            const int a = int((rgb >> shift) & 0xFF), b = int((expected >> shift) & 0xFF);
            if (a - b > tolerance || b - a > tolerance)
                return false;
        }
        return true;
    }
    // A program folder whose user.dat holds one used slot (Anna, unit 100, no home marks), started
    // with Steam off.
    void StartWithOneSlotWithoutSteam(SGameRun& run)
    {
        std::vector<testsupport::SFixtureSlot> slots(3);
        slots[0].used = true;
        slots[0].name = "Anna";
        slots[0].unit = 100;
        ASSERT_TRUE(MakeProgramFolder(dir + "/road", TestSettingsFile()));
        ASSERT_TRUE(testsupport::WriteSaveFile(dir + "/road/user.dat", slots, -1));
        Start(run, {"--steam=off"});
    }
    void Stop(SGameRun& run)
    {
        run.process.Signal(SIGTERM);
        ASSERT_TRUE(run.process.Wait(20000));
        EXPECT_EQ(0, run.process.ExitCode()) << testsupport::ReadTextFile(run.stderrFile);
    }

    std::string dir, log;
    road::CRoadDriver driver;
};

// 1280 x 720: strip i of the title at y 360 + 100 i - 150; the save slots at y 230, 360, 490.
TEST_F(RoadToTheTitle, SplashTitleSettingsSaveSlotsAndTheMainMenu)
{
    std::vector<testsupport::SFixtureSlot> slots(3);
    slots[0].used = true;
    slots[0].name = "Anna";
    slots[0].unit = 100;
    slots[0].stars = 120;
    slots[0].cards = 42;
    slots[0].homeMarks = {18}; // the anniversary gift had: the menu opens without a notice
    slots[2].used = true;
    slots[2].name = "Bo";
    slots[2].unit = 20018;
    ASSERT_TRUE(MakeProgramFolder(dir + "/road", TestSettingsFile()));
    ASSERT_TRUE(testsupport::WriteSaveFile(dir + "/road/user.dat", slots, -1));

    SGameRun first;
    Start(first);
    // The first logo on white, once the opening fade is over; a click skips the logos.
    EXPECT_TRUE(WaitForPixel(5, 5, 0xFFFFFF));
    EXPECT_TRUE(Near(Capture("splash", 5, 5), 0xFFFFFF, 4));
    ASSERT_TRUE(ClickUntilScene(640, 360, 1, 1)) << testsupport::ReadTextFile(log);
    ASSERT_TRUE(WaitForLog("Title: shown\n")) << testsupport::ReadTextFile(log);
    Capture("title_logo");
    ASSERT_TRUE(OpenTitleMenu());
    EXPECT_TRUE(Near(Capture("title_menu", 200, 30), kBar, 6));
    ASSERT_TRUE(ClickUntilScene(640, 410, 3, 1)); // settings
    ASSERT_TRUE(WaitForLog("Settings: shown\n")) << testsupport::ReadTextFile(log);
    Capture("settings");
    ASSERT_TRUE(ClickUntilScene(640 + 280, 360 + 266, 1, 2)); // back
    ASSERT_TRUE(OpenTitleMenu());
    ASSERT_TRUE(ClickUntilScene(640, 310, 2, 1)); // load game
    ASSERT_TRUE(WaitForLog("Save select: shown\n")) << testsupport::ReadTextFile(log);
    // The first slot's used plate: cream, not the backdrop's gradient, once the page has faded in
    // (the plate alike in two grabs in a row: mid-fade the two can differ for a moment and then
    // meet again).
    uint32_t before = 0;
    const bool plate = road::CRoadDriver::PollFor(60000, [&] {
        const uint32_t now = Peek(640 - 200, 230 + 50);
        const bool shown = Near(now, before, 2) && !Near(now, Peek(100, 230 + 50), 10);
        before = now;
        return shown;
    });
    Capture("save_slots");
    EXPECT_TRUE(plate);
    ASSERT_TRUE(ClickUntilScene(1280 - 16 - 70, 720 - 12 - 27, 1, 3)); // BACK
    ASSERT_TRUE(OpenTitleMenu());
    ASSERT_TRUE(ClickUntilScene(640, 310, 2, 2));
    // Slot 0 asks for confirmation: its OK button shows left of the first row.
    ASSERT_TRUE(ClickUntilSlotConfirmation(640, 230));
    CaptureWhenStill("save_slots_confirm");
    ASSERT_TRUE(ClickUntilScene(640 - 322, 230, 5, 1)) << testsupport::ReadTextFile(log); // OK
    EXPECT_TRUE(WaitForPixel(640, 5, kBar)) << "the main menu's top bar";
    Capture("main_menu");
    // Back to the title: leaving the menu writes the slot, so the next start remembers it.
    ASSERT_TRUE(ClickUntilScene(640 - 12, 360 + 67, 1, 4)) << testsupport::ReadTextFile(log);
    Stop(first);

    // The slot used last is remembered: the splash goes straight to the main menu.
    SGameRun second;
    Start(second);
    ASSERT_TRUE(ClickUntilScene(640, 360, 5, 1)) << testsupport::ReadTextFile(log);
    EXPECT_EQ(0u, Count(testsupport::ReadTextFile(log), "Scene 1\n"));
    CaptureWhenStill("main_menu_again");
    Stop(second);

    // Without the slot used last the splash leads to the title; its exit ends the program with
    // code 0.
    ASSERT_TRUE(testsupport::WriteSaveFile(dir + "/road/user.dat", slots, -1));
    SGameRun third;
    Start(third);
    ASSERT_TRUE(ClickUntilScene(640, 360, 1, 1));
    ASSERT_TRUE(OpenTitleMenu());
    bool ended = false;
    for (int attempt = 0; attempt < 20 && !ended; ++attempt) {
        Click(640, 510); // exit
        ended = third.process.Wait(1500);
    }
    ASSERT_TRUE(ended || third.process.Wait(20000)) << testsupport::ReadTextFile(log);
    EXPECT_EQ(0, third.process.ExitCode()) << testsupport::ReadTextFile(third.stderrFile);
    EXPECT_TRUE(WaitForScene(14, 1, 100));
}

// 1280 x 720, a new game: the title's first strip at y 210; the character select's slots at y 230,
// 360, 490 with their yes button left of the plate at (318, slot y) and no right of it at (962, slot y), the keys of 'A' and 'B' at (580, 260) and
// (620, 260), its done button at (920, 560), character 2 at x 700 with yes at (520, 510). The main
// menu's figure at (863, 439), free battle at (448, 224), back to the title at (628, 427).
TEST_F(RoadToTheTitle, ANewGameToTheMainMenuAndBackByLoadGame)
{
    SGameRun run;
    StartWithOneSlotWithoutSteam(run);
    ASSERT_TRUE(ClickUntilScene(640, 360, 1, 1)) << testsupport::ReadTextFile(log);
    ASSERT_TRUE(OpenTitleMenu());
    ASSERT_TRUE(ClickUntilScene(640, 210, 4, 1)) << testsupport::ReadTextFile(log); // new game
    ASSERT_TRUE(WaitForLog("Character select: the slots page takes clicks\n")) << testsupport::ReadTextFile(log);
    CaptureWhenStill("new_game_slots");
    // The empty slot 1, then yes: the name page's keyboard panel.
    const bool asked = ClickUntilChanged(640, 360, 962, 380, 15); // the dimmed no button
    Capture("new_game_overwrite");
    ASSERT_TRUE(asked);
    ASSERT_TRUE(ClickUntilChanged(318, 360, 275, 540));
    ASSERT_TRUE(WaitForLog("Character select: the name page takes keys\n")) << testsupport::ReadTextFile(log);
    ASSERT_TRUE(TypeKey(580, 260, 0));
    ASSERT_TRUE(TypeKey(620, 260, 1));
    Capture("new_game_name");
    // Done: the characters' light-green band; character 2, yes: the main menu.
    ASSERT_TRUE(ClickUntilPixel(920, 560, 8, 270, 0xC0FFC0));
    ASSERT_TRUE(WaitForLog("Character select: the characters page takes clicks\n"))
        << testsupport::ReadTextFile(log);
    ASSERT_TRUE(ClickUntilChanged(700, 360, 520, 510));
    Capture("new_game_character");
    ASSERT_TRUE(ClickUntilScene(520, 510, 5, 1)) << testsupport::ReadTextFile(log);

    // The file holds the new game in slot 1.
    g_SaveFolder = dir + "/road";
    SSaveSlotHeader headers[3];
    ASSERT_TRUE(Game_ReadSaveSlotHeaders(headers));
    g_SaveFolder.clear();
    ASSERT_TRUE(headers[1].Used());
    EXPECT_EQ(102, headers[1].StartingUnit());
    EXPECT_EQ("AB", Text_DecodePlayerName(headers[1].Name()));
    EXPECT_TRUE(headers[0].Used());

    // The figure slides in and greets, then speaks a line of its own when clicked, with its
    // subtitle bubble beside it.
    const std::string speaks = "Menu figure speaks: unit 102";
    WaitForLog(speaks);
    ASSERT_EQ(1u, Count(testsupport::ReadTextFile(log), speaks + ", category 41")) << testsupport::ReadTextFile(log);
    // A new save has not had the anniversary gift: the menu grants it and shows its notice, which
    // a click closes once its guard of 100 updates is over.
    ASSERT_TRUE(WaitForLog("Main menu: rewards checked, 1 notices queued\n")) << testsupport::ReadTextFile(log);
    ASSERT_TRUE(WaitForLog("Notice: takes a click\n")) << testsupport::ReadTextFile(log);
    EXPECT_TRUE(WaitForNoticeVeil()) << "the notice's veil over the top bar";
    Capture("main_menu_anniversary");
    ASSERT_TRUE(ClickUntilLog(640, 690, "Notice: closed\n", 1)) << testsupport::ReadTextFile(log);
    EXPECT_TRUE(WaitForPixel(640, 5, kBar));
    ASSERT_TRUE(ClickUntilLog(863, 440, speaks, 2)) << testsupport::ReadTextFile(log);
    CaptureWhenStill("main_menu_speaking");

    // Free battle without Steam: the notice; its OK button closes it.
    const uint32_t backdrop = Peek(20, 360);
    ASSERT_TRUE(ClickUntilChanged(448, 224, 20, 360));
    Capture("main_menu_steam_notice");
    ASSERT_TRUE(ClickUntilPixel(640, 496, 20, 360, backdrop));
    // Back to the title, load game, the new slot: the main menu again.
    ASSERT_TRUE(ClickUntilScene(628, 427, 1, 2)) << testsupport::ReadTextFile(log);
    ASSERT_TRUE(OpenTitleMenu());
    ASSERT_TRUE(ClickUntilScene(640, 310, 2, 1));
    ASSERT_TRUE(ClickUntilSlotConfirmation(640, 360));
    CaptureWhenStill("load_game_confirm");
    ASSERT_TRUE(ClickUntilScene(640 - 322, 360, 5, 2)) << testsupport::ReadTextFile(log); // OK
    EXPECT_TRUE(WaitForPixel(640, 5, kBar));
    // The gift was written to the file: no notice this time.
    ASSERT_TRUE(WaitForLog("Main menu: rewards checked, ", 2)) << testsupport::ReadTextFile(log);
    EXPECT_EQ(1u, Count(testsupport::ReadTextFile(log), "Main menu: rewards checked, 0 notices queued\n"));
    EXPECT_TRUE(Near(Capture("main_menu_loaded", 640, 5), kBar, 6));
    Stop(run);
}

// 1280 x 720, Steam off: a loaded slot that has not had the anniversary gift. The menu's reward
// check grants its home mark and opens the gift's notice; a click after its guard closes it and
// the menu takes clicks again (back to the title at (628, 427)); loading the slot again shows no
// notice, since the grant was written to user.dat at once.
TEST_F(RoadToTheTitle, TheAnniversaryGiftIsGrantedOnceWithoutSteam)
{
    SGameRun run;
    StartWithOneSlotWithoutSteam(run);
    auto loadSlotZero = [&](int times) {
        ASSERT_TRUE(OpenTitleMenu());
        ASSERT_TRUE(ClickUntilScene(640, 310, 2, times)); // load game
        ASSERT_TRUE(ClickUntilSlotConfirmation(640, 230));
        ASSERT_TRUE(ClickUntilScene(640 - 322, 230, 5, times)) << testsupport::ReadTextFile(log); // OK
    };
    ASSERT_TRUE(ClickUntilScene(640, 360, 1, 1)) << testsupport::ReadTextFile(log);
    loadSlotZero(1);
    // The check runs on the first update after the fade; the notice opens on the next.
    ASSERT_TRUE(WaitForLog("Main menu: rewards checked, 1 notices queued\n")) << testsupport::ReadTextFile(log);
    ASSERT_TRUE(WaitForLog("Notice: takes a click\n")) << testsupport::ReadTextFile(log);
    EXPECT_TRUE(WaitForNoticeVeil()) << "the notice's veil over the top bar";
    Capture("gift_notice");
    ASSERT_TRUE(ClickUntilLog(640, 690, "Notice: closed\n", 1)) << testsupport::ReadTextFile(log);
    EXPECT_TRUE(WaitForPixel(640, 5, kBar));
    Capture("gift_closed");
    ASSERT_TRUE(ClickUntilScene(628, 427, 1, 2)) << testsupport::ReadTextFile(log);
    loadSlotZero(2);
    ASSERT_TRUE(WaitForLog("Main menu: rewards checked, ", 2)) << testsupport::ReadTextFile(log);
    EXPECT_EQ(1u, Count(testsupport::ReadTextFile(log), "Main menu: rewards checked, 0 notices queued\n"));
    EXPECT_EQ(1u, Count(testsupport::ReadTextFile(log), "Notice: open, kind "));
    EXPECT_TRUE(WaitForPixel(640, 5, kBar)) << "no notice the second time";
    Capture("gift_not_again");
    Stop(run);
}

// 1280 x 720, a local free battle by clicks and keys: the title's load game (y 310), slot 0 at
// y 230 with its OK at (318, 230); the main menu's Campaign (702, 224) opens the campaign select,
// whose free-battle figure (at its logged point) opens the room's rules page. There the field's lower arrow
// (200, 440) steps to the next field, "off" (1194, 551) turns the field events off and OK
// (1194, 681) opens the deck page. On the deck page the portrait (1145, 450) opens the unit
// picker, where unit 20007 sits at (700, 480); the deck is filled from the collection
// (road_driver.h), deck slot 0 (101, 235) is emptied and the collection's first card (125, 380)
// goes into it; the save-mode button (49, 161) and saved deck 2
// (122, 158) store the deck; OK (560, 140) starts the intro, which hands over to the match. The
// match's pause menu (Escape) has quit at (640, 475) and its yes at (490, 525): the room's rules
// page again. Its BACK (1074, 681) goes to the campaign select, whose back (1170, 670) goes to the
// main menu; free battle (448, 224) opens the lobby list, whose Back (730, 583) returns.
TEST_F(RoadToTheTitle, TheCampaignsFreeBattleSetsUpAMatchThatComesBackToTheRoom)
{
    std::vector<testsupport::SFixtureSlot> slots(3);
    slots[0].used = true;
    slots[0].name = "Anna";
    slots[0].unit = 101;
    slots[0].homeMarks = {18}; // the anniversary gift had: no notice over the menu
    // The cards of unit 20007's starting deck owned twice, to build its deck from.
    int32_t start[kCardsPerDeck] = {};
    Rule_BuildStartingDeck(20007, start, kCardsPerDeck, -1);
    for (int twice = 0; twice < 2; ++twice)
        slots[0].savedDeck.insert(slots[0].savedDeck.end(), std::begin(start), std::end(start));
    ASSERT_TRUE(MakeProgramFolder(dir + "/road", TestSettingsFile()));
    ASSERT_TRUE(testsupport::WriteSaveFile(dir + "/road/user.dat", slots, -1));

    SGameRun run;
    Start(run);
    ASSERT_TRUE(ClickUntilScene(640, 360, 1, 1)) << testsupport::ReadTextFile(log);
    ASSERT_TRUE(OpenTitleMenu());
    ASSERT_TRUE(ClickUntilScene(640, 310, 2, 1)); // load game
    ASSERT_TRUE(ClickUntilSlotConfirmation(640, 230));
    ASSERT_TRUE(ClickUntilScene(640 - 322, 230, 5, 1)) << testsupport::ReadTextFile(log); // OK
    ASSERT_TRUE(WaitForLog("Main menu: shown\n")) << testsupport::ReadTextFile(log);

    ASSERT_TRUE(ClickUntilLog(702, 224, "Campaign select: takes clicks\n", 1)) << testsupport::ReadTextFile(log);
    CaptureWhenStill("campaign_select");
    int figureX = 0, figureY = 0;
    ASSERT_TRUE(testsupport::CampaignFigurePoint(testsupport::ReadTextFile(log), 9, figureX, figureY));
    ASSERT_TRUE(ClickUntilLog(figureX, figureY, "Room: the rules page takes clicks\n", 1)) << testsupport::ReadTextFile(log);
    EXPECT_EQ(9, SceneBefore(testsupport::ReadTextFile(log), 7));
    CaptureWhenStill("rules_page");

    // The rules page: the next field twice, the field events off, OK.
    ASSERT_TRUE(ClickUntilLog(200, 440, "Room: field choice ", 1)) << testsupport::ReadTextFile(log);
    ASSERT_TRUE(ClickUntilLog(200, 440, "Room: field choice ", 2)) << testsupport::ReadTextFile(log);
    ASSERT_TRUE(ClickUntilLog(1194, 551, "Room: field events off\n", 1)) << testsupport::ReadTextFile(log);
    CaptureWhenStill("rules_page_set");
    ASSERT_TRUE(ClickUntilLog(1194, 681, "Room: the deck page takes clicks\n", 1)) << testsupport::ReadTextFile(log);
    CaptureWhenStill("deck_page");

    // The deck page: unit 20007 from the picker, a collection card into slot 0, the deck stored as
    // saved deck 2.
    ASSERT_TRUE(ClickUntilLog(1145, 450, "Room: the unit picker opens\n", 1)) << testsupport::ReadTextFile(log);
    CaptureWhenStill("unit_picker");
    ASSERT_TRUE(ClickUntilLog(700, 480, "Room: the local player picked unit 20007", 1)) << testsupport::ReadTextFile(log);
    CaptureWhenStill("deck_page_picked");
    ASSERT_TRUE(driver.FillTheDeck()) << testsupport::ReadTextFile(log);
    const size_t placedBefore = Count(testsupport::ReadTextFile(log), "placed in deck slot 0");
    ASSERT_TRUE(driver.ActUntil(
        [&] {
            Click(101, 235);
            Click(125, 380);
        },
        [&] { return Count(testsupport::ReadTextFile(log), "placed in deck slot 0") > placedBefore; }))
        << testsupport::ReadTextFile(log);
    ASSERT_TRUE(driver.ActUntil(
        [&] {
            Click(49, 161);
            Click(122, 158);
        },
        [&] { return driver.LogCount("Room: saved deck 2 stored\n") >= 1; }))
        << testsupport::ReadTextFile(log);
    CaptureWhenStill("deck_page_saved");

    // OK: the intro, then the match (scene 7 to 12).
    ASSERT_TRUE(ClickUntilLog(560, 140, "Room: the intro runs\n", 1)) << testsupport::ReadTextFile(log);
    CaptureWhenStill("intro");
    ASSERT_TRUE(WaitForScene(12, 1)) << testsupport::ReadTextFile(log);
    const std::string started = testsupport::ReadTextFile(log);
    EXPECT_EQ(7, SceneBefore(started, 12)) << started;
    EXPECT_NE(std::string::npos, started.find("Room: a local match on field ")) << started;
    road::CRoadDriver::PollFor(30000, [&] { return !Near(Peek(640, 360), 0, 16) && !Near(Peek(640, 200), 0, 16); });
    Capture("match");

    // Pause, quit, yes: back in the room's rules page. Each step is given again until the game
    // says it was taken (the match takes keys once its opening is over).
    ASSERT_TRUE(driver.ActUntil([&] { driver.Key("Escape"); }, [&] { return driver.LogCount("Pause menu: open\n") >= 1; }))
        << testsupport::ReadTextFile(log);
    Capture("match_paused");
    ASSERT_TRUE(ClickUntilLog(640, 475, "Pause menu: asks whether to give up the match", 1))
        << testsupport::ReadTextFile(log);
    ASSERT_TRUE(ClickUntilScene(490, 525, 7, 2)) << testsupport::ReadTextFile(log);
    ASSERT_TRUE(WaitForLog("Room: the rules page takes clicks\n", 2)) << testsupport::ReadTextFile(log);
    CaptureWhenStill("rules_page_again");

    // Back through the campaign select to the main menu; its free battle opens the lobby list,
    // whose back returns to the menu.
    ASSERT_TRUE(ClickUntilLog(1074, 681, "Campaign select: takes clicks\n", 2)) << testsupport::ReadTextFile(log);
    ASSERT_TRUE(ClickUntilLog(1170, 670, "Main menu: shown\n", 2)) << testsupport::ReadTextFile(log);
    ASSERT_TRUE(ClickUntilLog(448, 224, "Room: the lobby list takes clicks\n", 1)) << testsupport::ReadTextFile(log);
    CaptureWhenStill("lobby_list");
    ASSERT_TRUE(ClickUntilLog(730, 583, "Main menu: shown\n", 3)) << testsupport::ReadTextFile(log);
    Stop(run);

    // The save holds the picked unit and its saved deck 2 with the placed card.
    const std::string all = testsupport::ReadTextFile(log);
    const size_t at = all.find("Room: card ");
    ASSERT_NE(at, std::string::npos);
    const int32_t placed = std::atoi(all.c_str() + at + 11);
    g_SaveFolder = dir + "/road";
    ASSERT_TRUE(Game_LoadSaveSlot(0));
    g_SaveFolder.clear();
    const SUnitDeckRecord* record = nullptr;
    for (const SUnitDeckRecord& r : g_SaveData.UnitDecks)
        if (r.unitId == 20007)
            record = &r;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(placed, record->cards[1][0]);
    for (int i = 0; i < kCardsPerDeck; ++i)
        EXPECT_NE(0, record->cards[1][i]) << "card " << i << " of saved deck 2";
}

} // namespace
