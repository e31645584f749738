/*
 * Drives the launcher dialog without a screen and checks what it shows, what it stores and when it
 * writes config.dat. The fixture puts two languages, a list of display modes and default settings
 * into the globals and moves to a scratch folder; Open then creates the dialog, and the Win32_User
 * calls act as the user's clicks and keys. Settings must be in place before Open, as the dialog
 * takes its first choices from them. A modal box is handled by a driver function that runs while
 * the box is open. The last two tests need no dialog: one compares speed names, the other picks a
 * first resolution.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/archive/qza_file_op.h"
#include "engine/utf8.h"
#include "platform/win32/dialog_font.h"
#include "platform/win32/dialog.h"
#include "platform/win32/headless.h"
#include "shell/base/display_state.h"
#include "shell/startup/launcher_dialog.h"
#include "shell/settings_file.h"
#include "shell/screens/settings_screen.h"
#include "tests/support/test_paths.h"
#include "text/language.h"
#include "text/launcher_languages.h"
#include "text/text_table.h"

namespace {

// Makes a language whose texts tell which control and which language they belong to: "TITLE" with
// the suffix "_zt" shows up as the title "TITLE_zt". The index is the language's own number and
// need not match its place in the list.
SLauncherLanguage Language(int index, const std::string& name, const std::string& suffix,
                           const std::string& folder = "")
{
    SLauncherLanguage l;
    l.language = index;
    l.folder = folder;
    l.displayName = name;
    const char* keys[] = {"FONTNAME", "TITLE", "LANG", "NAME", "COLOR", "FCS", "FCT", "MODE",
                          "WINDOWED", "FULL", "BORDERLESS", "RES", "SPEED", "SLOW", "NORMAL",
                          "FAST", "SUPER", "INFO", "PLAY"};
    // The 19 texts take the ids 562 to 580 in the order of the keys, so 563 is the title and 575
    // to 578 are the four speeds.
    for (int i = 0; i < 19; ++i)
        l.texts[562 + i] = std::string(keys[i]) + suffix;
    // The language's own name has no suffix, so it overwrites the text the loop stored for "NAME".
    l.texts[565] = name;
    return l;
}

// Two languages (English and a user language folder), six display modes, settings defaults, and
// a scratch program folder for config.dat.
class Launcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        Win32_SetHeadless(true);
        Win32_SetSystemVersionForTest(6, 1, 0);
        // The list mixes modes to keep with modes to drop: one size at two refresh rates, one
        // below 800 x 600, one with 16 bits and one as large as 2560 x 1440. It is also out of
        // order, so that sorting can be seen.
        Win32_SetDisplayModesForTest({{1280, 720, 32, 0, 60},
                                      {1920, 1080, 32, 0, 60},
                                      {1280, 720, 32, 0, 75},
                                      {800, 600, 32, 0, 60},
                                      {1024, 768, 16, 0, 60},
                                      {2560, 1440, 32, 0, 60},
                                      {1280, 1024, 32, 0, 60},
                                      {640, 480, 32, 0, 60}});
        // The second language has number 7 but place 1. Code that confused the two would store or
        // select the wrong one, and the tests would notice.
        g_LauncherLanguages = {Language(0, "English", "_en"),
                               Language(7, "Zeta", "_zt", "languages/zeta")};
        g_Settings = Game_DefaultSettings();
        g_ScreenMode = 0;
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        // The old folder is kept so that TearDown can go back to it. The launcher writes
        // config.dat relative to the current folder, and without the change it would land wherever
        // the tests were started.
        cwd = std::filesystem::current_path();
        ASSERT_EQ(chdir(dir.c_str()), 0);
    }
    void TearDown() override
    {
        // Some tests never open the dialog, so there may be nothing to destroy.
        if (dialog)
            Win32_DestroyDialogModel(dialog);
        Win32_SetDisplayModesForTest({});
        Win32_SetSystemVersionForTest(6, 1, 0);
        // The drivers capture locals of the test by reference and would point to dead variables if
        // one stayed installed.
        Win32_SetModalDialogDriver(nullptr);
        g_LauncherLanguages.clear();
        g_Settings = Game_DefaultSettings();
        g_UserLanguageFolder.clear();
        g_ScreenMode = 0;
        g_BorderlessMode = 0;
        ASSERT_EQ(chdir(cwd.c_str()), 0);
    }
    // Builds the dialog from the launcher's real template and procedure. It returns at once, so
    // the test goes on while the dialog is open.
    void Open() { dialog = Win32_CreateDialogModel(Game_LauncherTemplate(), Game_LauncherDialogProc); }
    HWND Item(int id) { return GetDlgItem(dialog, id); }
    std::vector<std::string> Items(int id)
    {
        std::vector<std::string> out;
        for (int i = 0; i < ComboBox_GetCount(Item(id)); ++i)
            out.push_back(ComboBox_GetItemText(Item(id), i));
        return out;
    }
    // Stays at -99 when the dialog is still open, so a missing end fails here and cannot be
    // mistaken for a real result.
    int32_t Result()
    {
        int32_t result = -99;
        EXPECT_TRUE(Win32_DialogEnded(dialog, &result));
        return result;
    }
    // The scratch folder is expected to start without the file, so its existence tells whether the
    // launcher saved.
    bool SettingsWritten() { return std::filesystem::exists(dir + "/config.dat"); }

    HWND dialog = nullptr;
    std::string dir, cwd;
};

} // namespace

TEST_F(Launcher, OffersEachLargeEnough32BitModeOnceInOrder)
{
    Game_BuildDisplayModeList();
    std::vector<std::pair<int, int>> modes;
    for (const auto& m : g_DisplayModes)
        modes.push_back({m.width, m.height});
    // Sorted by width, then by height, so 1280 x 720 comes before 1280 x 1024. The 75 Hz entry
    // adds no second 1280 x 720.
    EXPECT_EQ(modes, (std::vector<std::pair<int, int>>{
                         {800, 600}, {1280, 720}, {1280, 1024}, {1920, 1080}}));

    // Neither mode qualifies, one being too small and the other having 24 bits. The list still
    // gets one entry, 800 x 600, so the resolution box is never empty.
    Win32_SetDisplayModesForTest({{640, 480, 32, 0, 60}, {1920, 1080, 24, 0, 60}});
    Game_BuildDisplayModeList();
    ASSERT_EQ(g_DisplayModes.size(), 1u);
    EXPECT_EQ(g_DisplayModes[0].width, 800);
    EXPECT_EQ(g_DisplayModes[0].height, 600);
}

TEST_F(Launcher, OpensWithTheSettingsChoicesInTheLanguageOfTheSettings)
{
    const std::u16string zeta = u"Zeta";
    // The name is a fixed array of UTF-16 units. Filling it with zeros first ends the new name
    // properly and removes the rest of a longer one.
    std::fill(std::begin(g_Settings.languageName), std::end(g_Settings.languageName), u'\0');
    std::copy(zeta.begin(), zeta.end(), g_Settings.languageName);
    g_Settings.language = 7;
    g_Settings.screenMode = 2;
    // Speeds are stored from 1 and listed from 0, so the stored 4 selects entry 3.
    g_Settings.gameSpeed = 4;
    g_Settings.fullColourTextures = 0;
    Open();
    EXPECT_EQ(Items(IDC_LANGUAGE_LIST), (std::vector<std::string>{"English", "Zeta"}));
    EXPECT_EQ(ComboBox_GetCurSel(Item(IDC_LANGUAGE_LIST)), 1);
    EXPECT_EQ(GetWindowTextUtf8(dialog), "TITLE_zt");
    EXPECT_EQ(GetWindowTextUtf8(Item(IDC_PLAY_BUTTON)), "PLAY_zt");
    // The place in this list is the stored screen mode: 0 full screen, 1 windowed, 2 borderless.
    EXPECT_EQ(Items(IDC_SCREENMODE_LIST),
              (std::vector<std::string>{"FULL_zt", "WINDOWED_zt", "BORDERLESS_zt"}));
    EXPECT_EQ(ComboBox_GetCurSel(Item(IDC_SCREENMODE_LIST)), 2);
    EXPECT_EQ(ComboBox_GetCurSel(Item(IDC_GAMESPEED_LIST)), 3);
    EXPECT_EQ(Items(IDC_RESOLUTION_LIST)[ComboBox_GetCurSel(Item(IDC_RESOLUTION_LIST))], "1280x720");
    EXPECT_TRUE(Button_GetCheck(Item(IDC_FULLCOLOR_SCREEN)));
    EXPECT_FALSE(Button_GetCheck(Item(IDC_FULLCOLOR_TEXTURES)));
    // The font of the language goes to every control but the language list.
    const SFontDesc* font = Win32_GetFontDesc(Win32_GetWindowFont(Item(IDC_PLAY_BUTTON)));
    // ASSERT because the next lines read the font through the pointer.
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->face, "FONTNAME_zt");
    EXPECT_EQ(font->height, 12);
    EXPECT_EQ(Win32_GetWindowFont(Item(IDC_LANGUAGE_LIST)), nullptr);
}

TEST_F(Launcher, PickingALanguageSwitchesTextsAndKeepsTheOtherChoices)
{
    Open();
    EXPECT_EQ(GetWindowTextUtf8(dialog), "TITLE_en");
    // Both choices are made before the language changes. The switch fills these lists with new
    // texts, so the selections have to be carried over or they would be lost.
    Win32_UserSelect(dialog, IDC_SCREENMODE_LIST, 0);
    Win32_UserSelect(dialog, IDC_GAMESPEED_LIST, 0);
    Win32_UserSelect(dialog, IDC_LANGUAGE_LIST, 1);
    EXPECT_EQ(GetWindowTextUtf8(dialog), "TITLE_zt");
    EXPECT_EQ(GetWindowTextUtf8(Item(IDC_COLOR_GROUP)), "COLOR_zt");
    EXPECT_EQ(ComboBox_GetCurSel(Item(IDC_SCREENMODE_LIST)), 0);
    EXPECT_EQ(ComboBox_GetCurSel(Item(IDC_GAMESPEED_LIST)), 0);
    EXPECT_EQ(ComboBox_GetItemText(Item(IDC_GAMESPEED_LIST), 0), "SLOW_zt");
    EXPECT_EQ(Win32_GetFontDesc(Win32_GetWindowFont(dialog))->face, "FONTNAME_zt");
    // The settings hold the language of the entry, not its place in the list.
    EXPECT_EQ(g_Settings.language, 7);
    // Picking a language changes the settings in memory at once, but the file is left to the Play
    // button.
    EXPECT_FALSE(SettingsWritten());
}

TEST_F(Launcher, PlayStoresTheChoicesAndWritesTheSettings)
{
    // Each choice differs from its neighbours in number, so a mixed-up list shows: place 1 of the
    // languages is stored as 7, place 1 of the speeds as 2, and mode 2 also sets the borderless
    // flag.
    Open();
    Win32_UserSelect(dialog, IDC_LANGUAGE_LIST, 1);
    Win32_UserSelect(dialog, IDC_SCREENMODE_LIST, 2);
    Win32_UserSelect(dialog, IDC_RESOLUTION_LIST, 3); // 1920x1080
    Win32_UserSelect(dialog, IDC_GAMESPEED_LIST, 1);
    Win32_UserClick(dialog, IDC_FULLCOLOR_SCREEN);    // off
    Win32_UserPressEscape(dialog);                    // does nothing
    EXPECT_FALSE(Win32_DialogEnded(dialog, nullptr));
    Win32_UserPressEnter(dialog);                     // Play is the default button
    EXPECT_EQ(Result(), 0);
    EXPECT_EQ(g_Settings.language, 7);
    EXPECT_EQ(std::u16string(g_Settings.languageName), u"Zeta");
    EXPECT_EQ(g_UserLanguageFolder, "languages/zeta");
    EXPECT_EQ(g_Settings.screenMode, 2);
    EXPECT_EQ(g_ScreenMode, 2);
    EXPECT_EQ(g_BorderlessMode, 1);
    EXPECT_EQ(g_Settings.resolutionWidth, 1920);
    EXPECT_EQ(g_Settings.resolutionHeight, 1080);
    EXPECT_EQ(g_Settings.gameSpeed, 2u);
    EXPECT_EQ(g_Settings.fullColourScreen, 0);
    EXPECT_EQ(g_Settings.showLauncher, 1);
    ASSERT_TRUE(SettingsWritten());
    // The file is decoded again to show that the choices reached the disk and not just the global
    // settings.
    std::ifstream in(dir + "/config.dat", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    SSettings read;
    ASSERT_TRUE(Game_DecodeSettings(bytes, read));
    EXPECT_EQ(read.resolutionWidth, 1920);
}

TEST_F(Launcher, OlderSystemsGetNoBorderlessModeAndPlayFallsBackToWindowed)
{
    // As version 5.1 the system is offered two screen modes. The stored mode 2 then has no entry
    // and nothing is selected, which is -1; Play turns that into mode 1 instead of storing it.
    Win32_SetSystemVersionForTest(5, 1, 3);
    g_Settings.screenMode = 2;
    Open();
    EXPECT_EQ(Items(IDC_SCREENMODE_LIST).size(), 2u);
    EXPECT_EQ(ComboBox_GetCurSel(Item(IDC_SCREENMODE_LIST)), -1);
    Win32_UserClick(dialog, IDC_PLAY_BUTTON);
    EXPECT_EQ(Result(), 0);
    EXPECT_EQ(g_Settings.screenMode, 1);
    EXPECT_EQ(g_ScreenMode, 1);
    EXPECT_EQ(g_BorderlessMode, 0);
}

TEST_F(Launcher, TheCloseBoxEndsWithoutSaving)
{
    Open();
    // Leaves a changed choice behind, so that there is something the close box could wrongly save.
    // It ends the dialog with 2, whereas Play ends it with 0.
    Win32_UserSelect(dialog, IDC_GAMESPEED_LIST, 0);
    Win32_UserClose(dialog);
    EXPECT_EQ(Result(), 2);
    EXPECT_FALSE(SettingsWritten());
}

TEST_F(Launcher, GameInfoDisablesTheLauncherUntilItsOkIsPressed)
{
    Open();
    // Starts as true, so the check below fails if the driver never ran.
    bool launcherEnabledMeanwhile = true;
    std::string credits, picture;
    int px = 0, py = 0;
    // Runs in the user's place while the game info box is modal. The click on the info button
    // therefore returns only after the driver has closed the box, and the values read inside can
    // be checked afterwards.
    Win32_SetModalDialogDriver([&](HWND info) {
        launcherEnabledMeanwhile = IsWindowEnabled(dialog);
        credits = GetWindowTextUtf8(GetDlgItem(info, IDC_GAMEINFO_CREDITS));
        Win32_GetDrawnBitmap(info, &picture, &px, &py);
        Win32_UserClick(dialog, IDC_PLAY_BUTTON); // the launcher takes no input meanwhile
        Win32_UserClick(info, IDC_GAMEINFO_OK);
    });
    // The driver must be installed before this click, which opens the box and runs it. The dialog
    // being still open at the end shows that the Play click made meanwhile was ignored.
    Win32_UserClick(dialog, IDC_GAMEINFO_BUTTON);
    EXPECT_FALSE(launcherEnabledMeanwhile);
    EXPECT_FALSE(credits.empty());
    EXPECT_EQ(picture, "IDB_GAMEINFO");
    EXPECT_EQ(px, 10);
    EXPECT_EQ(py, 10);
    EXPECT_TRUE(IsWindowEnabled(dialog));
    EXPECT_FALSE(Win32_DialogEnded(dialog, nullptr));
}

TEST_F(Launcher, WhileGameInfoIsOpenTheLauncherPassesActivationOnAndTheCloseBoxClosesGameInfo)
{
    Open();
    HWND info = nullptr;
    HWND activeAfterLauncherActivated = nullptr;
    // The active window is noted inside the driver, as the state in question exists only while the
    // box is open.
    Win32_SetModalDialogDriver([&](HWND shown) {
        info = shown;
        Win32_UserActivate(dialog);
        activeAfterLauncherActivated = GetActiveWindow();
        Win32_UserClose(shown);
    });
    Win32_UserClick(dialog, IDC_GAMEINFO_BUTTON);
    EXPECT_EQ(activeAfterLauncherActivated, info);
    EXPECT_TRUE(IsWindowEnabled(dialog)); // the close box ended game info as OK does
    // With the box gone, the launcher must keep the activation for itself. A handle to the closed
    // box left behind would send it to the wrong window.
    Win32_UserActivate(dialog);
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_FALSE(Win32_DialogEnded(dialog, nullptr));
}

// With the kit's dialog font and a display of many modes, every drop-down list opens inside the
// dialog (the speed list at the bottom opens upwards, a list too long for the dialog scrolls), and
// a click on an entry where it is drawn picks that entry.
TEST_F(Launcher, EveryListOpensInsideTheDialogAndAClickPicksTheEntryDrawnThere)
{
    QZAFileOp files;
    ASSERT_EQ(files.Init(), 1);
    ASSERT_NE(files.Mount(testsupport::GameDir() + "/data/define.pak", "define", false), 0);
    // Has to follow the mount, as the font comes from the archive. It replaces the dialog font for
    // the whole process, which is why the test sets an empty one at the end.
    ASSERT_TRUE(Game_LoadLauncherFont());
    std::vector<SDisplayModeInfo> modes;
    // Widths from 800 to 1920 in steps of 80 make 15 modes, and the heights run from 600 to 1160.
    // The settings below choose the last one, so the list must open scrolled to show the
    // selection.
    for (int w = 800; w <= 1920; w += 80)
        modes.push_back({w, 600 + (w - 800) / 2, 32, 0, 60});
    Win32_SetDisplayModesForTest(modes);
    g_Settings.resolutionWidth = 1920;
    g_Settings.resolutionHeight = 1160;
    Open();
    int width = 0, height = 0;
    Win32_GetDialogSize(dialog, &width, &height);
    // Turns a control's place in the template from dialog units into pixels and adds 4, so that
    // the click lands inside the control and not on its edge. An unknown id gives (-1, -1).
    const auto box = [](int id) {
        for (const SControlTemplate& c : Game_LauncherTemplate().controls)
            if (c.id == id)
                return std::pair<int, int>{int(float(c.x) * kDialogUnitX) + 4,
                                           int(float(c.y) * kDialogUnitY) + 4};
        return std::pair<int, int>{-1, -1};
    };
    for (int id : {IDC_LANGUAGE_LIST, IDC_SCREENMODE_LIST, IDC_RESOLUTION_LIST, IDC_GAMESPEED_LIST}) {
        auto [x, y] = box(id);
        Win32_UserClickAt(dialog, x, y);
        SOpenListLayout open;
        ASSERT_TRUE(Win32_GetOpenList(dialog, &open)) << id;
        EXPECT_EQ(open.id, id);
        EXPECT_GE(open.y, 0) << id;
        EXPECT_LE(open.y + open.height, height) << id;
        // At least four entries must be visible, or the whole list if it is shorter, as with the
        // two languages.
        EXPECT_GE(open.count, std::min(ComboBox_GetCount(Item(id)), 4)) << id;
        // The selected entry is among those shown.
        int selected = ComboBox_GetCurSel(Item(id));
        EXPECT_GE(selected, open.first) << id;
        EXPECT_LT(selected, open.first + open.count) << id;
        // Pick the first entry shown, where it is drawn.
        Win32_UserClickAt(dialog, open.x + 5, open.y + 1 + open.lineHeight / 2);
        // The pick also closes the list, so there is no open one left to report.
        EXPECT_FALSE(Win32_GetOpenList(dialog, &open));
        EXPECT_EQ(ComboBox_GetCurSel(Item(id)), open.first) << id;
    }

    // The speed list lies below the middle: it opens upwards, and its last entry is Super fast.
    auto [sx, sy] = box(IDC_GAMESPEED_LIST);
    Win32_UserClickAt(dialog, sx, sy);
    SOpenListLayout speeds;
    ASSERT_TRUE(Win32_GetOpenList(dialog, &speeds));
    EXPECT_LT(speeds.y, sy);
    EXPECT_EQ(speeds.count, 4);
    // Half a line up from the bottom edge, with 2 pixels for the border, is the middle of the last
    // line. All four speeds are shown, so this is entry 3.
    Win32_UserClickAt(dialog, speeds.x + 5, speeds.y + speeds.height - 2 - speeds.lineHeight / 2);
    EXPECT_EQ(ComboBox_GetCurSel(Item(IDC_GAMESPEED_LIST)), 3);

    // Fifteen resolutions do not fit: the list scrolls by the wheel, within its ends.
    auto [rx, ry] = box(IDC_RESOLUTION_LIST);
    Win32_UserClickAt(dialog, rx, ry);
    SOpenListLayout resolutions;
    ASSERT_TRUE(Win32_GetOpenList(dialog, &resolutions));
    ASSERT_LT(resolutions.count, 15);
    // 100 steps are far more than the list has, so both directions must stop at an end: first at
    // entry 0, then where the first entry shown plus the number shown makes 15.
    Win32_UserScrollList(dialog, 100);
    ASSERT_TRUE(Win32_GetOpenList(dialog, &resolutions));
    EXPECT_EQ(resolutions.first, 0);
    Win32_UserScrollList(dialog, -100);
    ASSERT_TRUE(Win32_GetOpenList(dialog, &resolutions));
    EXPECT_EQ(resolutions.first + resolutions.count, 15);
    // The result tells whether a list was open, so the second call returns false.
    EXPECT_TRUE(Win32_CloseOpenList(dialog));
    EXPECT_FALSE(Win32_CloseOpenList(dialog));
    Win32_SetDialogFont(SDialogFont{});
    files.Deinit();
}

// The kit's launcher and settings screen call the four game speeds by the same names.
TEST(LauncherTexts, TheKitsLauncherAndSettingsScreenNameTheSpeedsAlike)
{
    // This test has no fixture, so it clears the languages and settings itself. Entries left by
    // another test would otherwise be compared in place of the kit's.
    g_LauncherLanguages.clear();
    g_Settings = Game_DefaultSettings();
    QZAFileOp files;
    ASSERT_EQ(files.Init(), 1);
    ASSERT_NE(files.Mount(testsupport::GameDir() + "/data/define.pak", "define", false), 0);
    g_CurrentLanguage = 0;
    Text_BuildLauncherLanguages();
    // ASSERT because the first entry is read next.
    ASSERT_FALSE(Text_GetLauncherLanguages().empty());
    const SLauncherLanguage& english = Text_GetLauncherLanguages()[0];
    TextStringTable config = Text_LoadStringTable("config", Game_GetSettingsKeys(), "", false);
    // The same four names have ids from 575 in the launcher and from 397 in the settings screen,
    // so i = 3 compares 578 with 400. The count is checked first, because at() throws on a missing
    // id.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(english.texts.count(575 + i)) << i;
        EXPECT_EQ(english.texts.at(575 + i), config[397 + i]) << i;
    }
    EXPECT_EQ(config[400], "Super fast");
    files.Deinit();
    g_LauncherLanguages.clear();
}

// A first run starts with the largest resolution whose window, frame and title bar included,
// fits the usable screen: of the launcher's resolutions and the default 1280 x 720, else 800 x 600.
TEST(FirstRunResolution, TakesTheLargestResolutionWhoseWindowFitsTheUsableScreen)
{
    const std::vector<SDisplayModeSize> desktop = {{800, 600},   {1024, 768},  {1280, 720},
                                                   {1600, 900},  {1680, 1050}, {1920, 1080}};
    struct Row {
        std::vector<SDisplayModeSize> modes;
        int usableWidth, usableHeight;
        SDisplayModeSize chosen;
    };
    // The frame and title bar add to the window, so a resolution as large as the usable screen
    // does not fit. On 1280 x 720 the default is therefore too big, 1024 x 768 is too tall, and
    // 800 x 600 is left. With 1920 x 1200 as the only mode on a screen of that size, the default
    // 1280 x 720 is taken though the list does not have it.
    const Row rows[] = {
        {desktop, 1920, 1053, {1600, 900}},           // 1080 less a panel: 1680 x 1050 is too tall
        {desktop, 1280, 720, {800, 600}},             // a screen as large as the default
        {{{1920, 1200}}, 1920, 1200, {1280, 720}},    // only the screen's own size is reported
        {{{1920, 1200}, {1600, 1200}}, 2560, 1440, {1920, 1200}},
        {{{800, 600}}, 640, 480, {800, 600}},         // nothing fits: the smallest
    };
    for (const Row& r : rows) {
        SDisplayModeSize s = Game_ChooseFirstRunResolution(r.modes, r.usableWidth, r.usableHeight);
        EXPECT_EQ(s.width, r.chosen.width) << r.usableWidth << "x" << r.usableHeight;
        EXPECT_EQ(s.height, r.chosen.height) << r.usableWidth << "x" << r.usableHeight;
    }
}
