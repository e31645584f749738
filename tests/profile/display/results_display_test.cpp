// The results screen on the OpenGL device with the kit's data, at 1280 x 720 and 800 x 600: a won
// match's five score rows with their icons, the total over its separator, the experience line, the
// bar (three full cells, a fifth of the fourth, six empty ones) and the double-experience marks
// beside it. Frames go to build/frames/Results_<width>.png; pixel checks look at each row's icon
// and the place of the next one, the separator's row and the rows around it, the bar's cells and
// the marks; the reward notice's dim and box (Results_<width>_notice). The reward steps' frames:
// the notice with its figures and the daily reward, the bonus list, the exchange wait and the
// amounts beside the window.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "database/head_anchors.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "database/unit_figure_drawing.h"
#include "engine/archive/qza_file_op.h"
#include "frontend/menu_hair_layers.h"
#include "frontend/title_header.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/menu_texts.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "matchview/effect_assets.h"
#include "matchview/message_popups.h"
#include "online/session_members.h"
#include "profile/results/results_figures.h"
#include "profile/results/results_notice_draw.h"
#include "profile/results/reward_reveal.h"
#include "profile/results/results_side_amounts.h"
#include "profile/coop_icons.h"
#include "profile/coop_progression.h"
#include "profile/results/results_coop.h"
#include "profile/results/results_draw.h"
#include "profile/results/results_state.h"
#include "profile/results/results_texts.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/board_piece_textures.h"
#include "shell/community_flags.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/screen_fade.h"
#include "shell/texture_registry.h"
#include "tests/engine/display/display_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_steam.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"
#include "text/language.h"

namespace {

struct SSize {
    int w, h;
};

constexpr uint32_t kStar = 0xFFDC50;  // the row icon's star
constexpr uint32_t kDisc = 0x508CE6;  // and its disc
constexpr uint32_t kRule = 0xE6B050;  // the separator's middle
constexpr uint32_t kCell = 0x5AD26E;  // a full experience cell
constexpr uint32_t kSocket = 0x383844; // an empty one
constexpr uint32_t kMark = 0xD83838;  // the double-experience marks

// The device with the fonts, the results' texts and the three sheets the screen draws from (the
// results sheet, the heads-up display's second sheet, the shop sheet of the window frame).
class ResultsDisplay : public DisplayGraphics, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        const int w = GetParam().w, h = GetParam().h;
        StartDevice(w, h);
        QZAFileOp files;
        files.Mount(testsupport::GameDir() + "/data/font.pak", "fonts", false);
        files.Mount(testsupport::GameDir() + "/data/define.pak", "define", false);
        files.Mount(testsupport::GameDir() + "/data/qzaadd.pak", "qzaadd", false);
        // The figures' archives and shaders, with the unit tables and the figure hooks.
        for (const auto& [archive, point] : {std::pair{"units.pak", "units/"}, std::pair{"hairs.pak", "hairs/"},
                                             std::pair{"hats.pak", "hats/"}, std::pair{"face.pak", "face/"},
                                             std::pair{"alphamask.pak", "alphamasks"},
                                             std::pair{"shader.pak", "shaders"}})
            files.Mount(testsupport::GameDir() + "/data/" + archive, point, false);
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
        Db_BuildHeadAnchorTable();
        View_LoadEffectShaders();
        SFigureDrawHooks hooks;
        hooks.bodyShader = [] { return g_BodyShader; };
        hooks.drawHairLayer = Menu_DrawHairLayer;
        Db_SetFigureDrawHooks(hooks);
        g_CurrentLanguage = LANGUAGE_ENGLISH;
        g_ResolutionWidth = w;
        g_ResolutionHeight = h;
        g_ScaleX = float(w) / 800.0f;
        g_ScaleY = float(h) / 600.0f;
        g_ScreenFade = SFadeLayer();
        g_UpdatesPerFrame = 1;
        g_Fonts.clear();
        Text_LoadFonts();
        Results_LoadTexts();
        g_ResultSheet = Game_LoadRegistryTexture("system/result_system");
        g_HudPlayerSheet2 = Game_LoadRegistryTexture("system/game_sys_ply2");
        g_ShopSheets = {Game_LoadRegistryTexture("system/shop_system"), Game_LoadRegistryTexture("system/shop_pict1")};
        g_BattleSheet = Game_LoadRegistryTexture("system/battle_pic");
        g_PrepareSheets[1] = Game_LoadRegistryTexture("system/prepar_pic");
        g_PrepareSheets[5] = Game_LoadRegistryTexture("system/prepar_pic5");
        g_VornPicture = Game_LoadRegistryTexture("qzaadd/vorn");
        g_ArcadeTokenPicture = Game_LoadRegistryTexture("qzaadd/arcade_token");
        g_PresentBoxes[0] = Game_LoadRegistryTexture("qzaadd/presentbox");
        g_DiceTextures[18] = Game_LoadRegistryTexture(Game_GetDiceSkinPath(18));
        // The header with the results' title (13), swung in.
        Menu_LoadTitleHeader();
        Menu_SetMenuTitle(13);
        g_TitleHeader.currentFade = 0.0f;
        g_TitleHeader.previousTitle = -1;
        Results_ResetState();
        g_Snowfall = SSnowfall();
        testsupport::StartTestSteam();
    }
    void TearDown() override
    {
        testsupport::StopTestSteam();
        Menu_ReleaseTitleHeader();
        Results_ResetState();
        g_ResultTexts.clear();
        g_OnlineLevel = 1;
        Results_ReleaseFigureGraphics();
        Profile_ReleaseRewardReveal();
        Profile_ReleaseCoopGraphics();
        for (CTexture** t : {&g_BattleSheet, &g_PrepareSheets[1], &g_PrepareSheets[5], &g_VornPicture,
                             &g_ArcadeTokenPicture, &g_PresentBoxes[0], &g_DiceTextures[18]}) {
            Game_ReleaseRegistrySlot(*t);
            *t = nullptr;
        }
        View_ReleaseEffectShaders();
        Db_SetFigureDrawHooks({});
        Game_ReleaseRegistrySlots(g_ShopSheets);
        g_ShopSheets.clear();
        Game_ReleaseRegistrySlot(g_ResultSheet);
        Game_ReleaseRegistrySlot(g_HudPlayerSheet2);
        g_ResultSheet = g_HudPlayerSheet2 = nullptr;
        g_Fonts.clear();
        DisplayGraphics::TearDown();
    }
    // A won match of five shown rows (total 860) that earned experience: 350 of a level span of
    // 1000 gained, so three full cells and 20 px of the fourth.
    static void WonMatch()
    {
        SResultsState& r = g_Results;
        const int32_t rows[kResultScoreRows] = {120, 200, 40, 300, 0, 0, 0, 0, 0, 200, 0, 0};
        for (int k = 0; k < kResultScoreRows; ++k)
            r.rows[k] = rows[k];
        r.shownRows = 5;
        r.total = 860;
        r.expGranted = 1;
        r.levelSpan = 1000;
        r.expToNextLevel = 650;
        r.subState = RESULTS_FINAL;
        r.sceneTimer = 0;
        g_OnlineLevel = 3;
        g_ResultsPendingExperience = 0;
    }
    void Draw(const std::string& name)
    {
        Results_Draw();
        Capture("_" + name + "_" + std::to_string(GetParam().w));
    }
    // The pixels of a rectangle that differ from a frame taken before.
    int Changed(const std::vector<uint8_t>& before, int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const size_t i = (size_t(y) * size_t(frameWidth) + size_t(x)) * 4;
                const int d = std::abs(int(frame[i]) - before[i]) + std::abs(int(frame[i + 1]) - before[i + 1]) +
                              std::abs(int(frame[i + 2]) - before[i + 2]);
                n += d > 24 ? 1 : 0;
            }
        return n;
    }
    bool Is(int x, int y, uint32_t rgb, int tolerance = 60) const { return Near(Rgb(x, y), rgb, tolerance); }
    int Cx() const { return GetParam().w / 2; }
    int Cy() const { return GetParam().h / 2; }
};

TEST_P(ResultsDisplay, RowsTotalExperienceBarAndMarks)
{
    WonMatch();
    // Switch 0 of the community's statistics on: the match counts twice.
    testsupport::SetTestGlobalStat(Game_GetStatFlagIndex(0), 1);
    ASSERT_TRUE(Results_ShowsDoubleExperience());
    Draw("won");
    const int cx = Cx(), cy = Cy();

    // Each shown row's icon at (cx - 189, cy - 152 + 28k): the star in its middle, the disc at its
    // side; none where a sixth row would stand.
    for (int k = 0; k < 5; ++k) {
        const int t = Results_RowIconTop(cy, k);
        EXPECT_TRUE(Is(cx - 178, t + 11, kStar)) << "row " << k << " " << std::hex << Rgb(cx - 178, t + 11);
        EXPECT_TRUE(Is(cx - 187, t + 11, kDisc)) << "row " << k << " " << std::hex << Rgb(cx - 187, t + 11);
    }
    EXPECT_FALSE(Is(cx - 178, Results_RowIconTop(cy, 5) + 11, kStar));

    // The separator over the total (y0 = cy + 106 with experience) across its 420 px, and the
    // window's white a few rows above and below it.
    const int y0 = Results_TotalLine(cy, true, false);
    for (const int x : {cx - 170, cx - 100, cx, cx + 100, cx + 170})
        EXPECT_TRUE(Is(x, y0 - 14, kRule, 50)) << x << " " << std::hex << Rgb(x, y0 - 14);
    EXPECT_FALSE(Is(cx, y0 - 23, kRule, 80)) << std::hex << Rgb(cx, y0 - 23);
    EXPECT_FALSE(Is(cx, y0 - 5, kRule, 80)) << std::hex << Rgb(cx, y0 - 5);
    EXPECT_FALSE(Is(cx - 230, y0 - 14, kRule, 80)) << std::hex << Rgb(cx - 230, y0 - 14);

    // The experience line's words and numbers at y = cy + 182.
    int ink = 0;
    for (int y = cy + 172; y < cy + 192; ++y)
        for (int x = cx - 205; x < cx + 200; ++x)
            ink += Near(Rgb(x, y), 0x646464, 40) ? 1 : 0;
    EXPECT_GT(ink, 150);

    // The bar: cells at cx - 199 + 40k; three full, the fourth filled on its left, then empty.
    for (int k = 0; k < 10; ++k) {
        const int x = Results_BarCellLeft(cx, k);
        if (k < 3) {
            EXPECT_TRUE(Is(x + 18, cy + 150, kCell)) << "cell " << k << " " << std::hex << Rgb(x + 18, cy + 150);
        } else if (k > 3) {
            EXPECT_TRUE(Is(x + 18, cy + 148, kSocket, 50)) << "cell " << k << " " << std::hex << Rgb(x + 18, cy + 148);
        }
    }
    const int fourth = Results_BarCellLeft(cx, 3);
    EXPECT_FALSE(Is(fourth + 6, cy + 150, kSocket, 40)) << std::hex << Rgb(fourth + 6, cy + 150);
    EXPECT_TRUE(Is(fourth + 30, cy + 148, kSocket, 50)) << std::hex << Rgb(fourth + 30, cy + 148);

    // The double-experience marks either side of the bar.
    EXPECT_TRUE(Is(cx - 214, cy + 140, kMark, 70)) << std::hex << Rgb(cx - 214, cy + 140);
    EXPECT_TRUE(Is(cx + 214, cy + 140, kMark, 70)) << std::hex << Rgb(cx + 214, cy + 140);
}

// A local match earns no experience: the total stands at cy + 150, and no bar or marks are drawn.
TEST_P(ResultsDisplay, WithoutExperienceTheTotalMovesDownAndTheBarIsLeftOut)
{
    WonMatch();
    g_Results.expGranted = 0;
    Draw("local");
    const int cx = Cx(), cy = Cy();
    const int y0 = Results_TotalLine(cy, false, false);
    EXPECT_EQ(y0, cy + 150);
    EXPECT_TRUE(Is(cx, y0 - 14, kRule, 50)) << std::hex << Rgb(cx, y0 - 14);
    EXPECT_FALSE(Is(cx, cy + 92, kRule, 80)) << std::hex << Rgb(cx, cy + 92); // no separator at cy + 106
    // The window's own colour where the cells and marks would be.
    const uint32_t inside = Rgb(cx, cy + 60);
    for (int k = 0; k < 10; ++k)
        EXPECT_TRUE(Is(Results_BarCellLeft(cx, k) + 18, cy + 148, inside, 16)) << "cell " << k;
    EXPECT_TRUE(Is(cx - 214, cy + 140, inside, 16));
    EXPECT_TRUE(Is(cx + 214, cy + 140, inside, 16));
}

// The final view asks for a click under the window at (cx, cy + 230); the tally does not.
TEST_P(ResultsDisplay, TheFinalViewAsksForAClickUnderTheWindow)
{
    Menu_LoadMenuTexts();
    ASSERT_NE(Menu_FindMenuText(582), nullptr);
    WonMatch();
    g_Results.subState = RESULTS_TALLY;
    Draw("tally");
    const std::vector<uint8_t> before = frame;
    g_Results.subState = RESULTS_FINAL;
    Draw("prompt");
    const int cx = Cx(), cy = Cy();
    EXPECT_GT(Changed(before, cx - 80, cy + 220, cx + 80, cy + 240), 40);
    EXPECT_EQ(Changed(before, cx - 240, cy - 200, cx + 240, cy + 120), 0) << "nothing else moves";
    g_MenuTexts.clear();
}

// The reward notice over the finished rows: the whole screen dimmed by half, the box of the
// HUD's second sheet at (cx - 149, cy - 59)-(cx + 149, cy + 59) undimmed over it.
TEST_P(ResultsDisplay, TheRewardNoticeDimsTheScreenUnderItsBox)
{
    WonMatch();
    Draw("rows");
    const int cx = Cx(), cy = Cy();
    const uint32_t corner = Rgb(GetParam().w - 3, GetParam().h - 3), star = Rgb(cx - 178, Results_RowIconTop(cy, 0) + 11);
    g_Results.subState = RESULTS_REWARD_NOTICE;
    g_Results.rewardSlots[0] = 0;
    Draw("notice");
    const auto half = [](uint32_t c) { return ((c >> 1) & 0x7F7F7Fu); };
    EXPECT_TRUE(Is(GetParam().w - 3, GetParam().h - 3, half(corner), 6)) << std::hex << Rgb(GetParam().w - 3, GetParam().h - 3);
    EXPECT_TRUE(Is(cx - 178, Results_RowIconTop(cy, 0) + 11, half(star), 8)) << "the first row's icon, dimmed";
    // The box: drawn over the dim inside, the dimmed window just outside its ends.
    const uint32_t dimmed = Rgb(cx - 160, cy);
    int box = 0;
    for (int y = cy - 50; y < cy + 50; y += 2)
        for (int x = cx - 140; x < cx + 140; x += 2)
            box += Near(Rgb(x, y), dimmed, 30) ? 0 : 1;
    EXPECT_GT(box, 140 * 50 / 2);
    EXPECT_TRUE(Is(cx - 160, cy, Rgb(cx - 160, cy - 40), 8));
}

// The reward notice with two drawn looks: the figures stand in columns at cx - 65 and cx + 65 over
// the dimmed screen, nothing of them beyond; with one look and the daily die, the figure moves to
// cx - 65 and the die's face stands at (cx + 65, cy + 100).
TEST_P(ResultsDisplay, ResultsRewardNotice)
{
    WonMatch();
    g_Results.subState = RESULTS_REWARD_NOTICE;
    g_Results.rewardSlots[2] = 0;
    g_Results.rewardSlots[3] = 0;
    Draw("empty");
    const std::vector<uint8_t> before = frame;
    ASSERT_TRUE(Results_AddFigure(100, {0, 1, -1, 0, 3}));
    ASSERT_TRUE(Results_AddFigure(100, {0, 2, -1, 0, 3}));
    Results_LoadFigureGraphics();
    Draw("figures");
    const int cx = Cx(), cy = Cy();
    for (const int x : {cx - 65, cx + 65})
        EXPECT_GT(Changed(before, x - 12, cy + 60, x + 12, cy + 200), 24 * 140 / 4) << "the column at " << x - cx;
    EXPECT_EQ(Changed(before, cx - 215, cy - 20, cx - 190, cy + 220), 0);
    EXPECT_EQ(Changed(before, cx + 190, cy - 20, cx + 215, cy + 220), 0);

    g_Results.rewardSlots[3] = -1;
    g_Results.dailyReward = 300;
    Draw("daily");
    EXPECT_GT(Changed(before, cx - 77, cy + 60, cx - 53, cy + 200), 24 * 140 / 4) << "the figure at cx - 65";
    EXPECT_GT(Changed(before, cx + 40, cy + 76, cx + 90, cy + 124), 50 * 48 / 2) << "the die at cx + 65";
    EXPECT_EQ(Changed(before, cx + 100, cy + 60, cx + 200, cy + 220), 0) << "nothing right of the die";
}

// The rewards' reveal over the dimmed screen: at t 30 the bag alone; at t 60 the bag open with a
// figure, a dice skin and 40 candies in a row 128 px apart, the box behind each reward after the
// first, and the candies' two digits.
TEST_P(ResultsDisplay, RewardReveal)
{
    WonMatch();
    g_Results.subState = RESULTS_REWARD_LIST;
    Draw("empty");
    const std::vector<uint8_t> before = frame;
    for (int i = 0; i < 7; ++i)
        g_BagFrontPictures[i] = Game_LoadRegistryTexture("qzaadd/bagF0" + std::to_string(i + 1));
    for (int i = 0; i < 3; ++i)
        g_BagBackPictures[i] = Game_LoadRegistryTexture("qzaadd/bagB0" + std::to_string(i + 1));
    g_PresentBoxes[1] = Game_LoadRegistryTexture("qzaadd/presentbox2");
    g_CandyCanePictures[1] = Game_LoadRegistryTexture("qzaadd/candy_cane2");
    for (int d = 0; d < 10; ++d)
        g_MessagePopupDigits[d] = Game_LoadRegistryTexture("system/message_" + std::to_string(d));
    SRewardEntry figure, dice, candies;
    figure.kind = RESULT_REWARD_LOOK;
    figure.value = 0;
    dice.kind = RESULT_REWARD_DICE;
    dice.value = 18;
    candies.kind = RESULT_REWARD_EVENT_CURRENCY;
    candies.value = 40;
    Profile_OpenRewardReveal({figure, dice, candies}, 0);
    g_RewardReveal.timer = 30;
    Draw("RewardReveal_t30");
    const int cx = Cx(), cy = Cy(), H = GetParam().h;
    EXPECT_GT(Changed(before, cx - 200, cy - 200, cx + 200, cy + 200), 400 * 400 / 8) << "the bag";
    EXPECT_GT(Changed(before, cx - 90, cy + 60, cx + 90, cy + 240), 180 * 180 / 4) << "the box behind the dice";
    const std::vector<uint8_t> bagOnly = frame;
    g_RewardReveal.timer = 60;
    Draw("RewardReveal_t60");
    EXPECT_EQ(g_RewardReveal.state, kRewardRevealOpen);
    EXPECT_GT(Changed(bagOnly, cx - 30, H / 2 + 70, cx + 30, H / 2 + 130), 60 * 60 / 3) << "the dice skin";
    EXPECT_GT(Changed(bagOnly, cx + 70, H / 2 + 70, cx + 186, H / 2 + 130), 116 * 60 / 8) << "the two digits";
    for (CTexture** t : {&g_BagFrontPictures[0], &g_BagFrontPictures[1], &g_BagFrontPictures[2], &g_BagFrontPictures[3],
                         &g_BagFrontPictures[4], &g_BagFrontPictures[5], &g_BagFrontPictures[6], &g_BagBackPictures[0],
                         &g_BagBackPictures[1], &g_BagBackPictures[2], &g_PresentBoxes[1], &g_CandyCanePictures[1]}) {
        Game_ReleaseRegistrySlot(*t);
        *t = nullptr;
    }
    for (CTexture*& t : g_MessagePopupDigits) {
        Game_ReleaseRegistrySlot(t);
        t = nullptr;
    }
}

// Waiting for the exchange: the box of 350 x 100 over the dimmed screen, its nine dots 25 px apart
// along its middle.
TEST_P(ResultsDisplay, ResultsExchangeWait)
{
    WonMatch();
    g_Results.subState = RESULTS_EXCHANGE_WAIT;
    g_FrameCounter = 0;
    Draw("wait");
    const int cx = Cx(), cy = Cy();
    // The box's inside is lighter than the dimmed screen beside it.
    const auto light = [](uint32_t c) { return int((c >> 16) & 0xFF) + int((c >> 8) & 0xFF) + int(c & 0xFF); };
    EXPECT_GT(light(Rgb(cx - 150, cy - 35)), light(Rgb(cx - 190, cy - 35)) + 60)
        << std::hex << Rgb(cx - 150, cy - 35) << " " << Rgb(cx - 190, cy - 35);
    // Each dot differs from the box between two dots.
    const uint32_t between = Rgb(cx + 12, cy);
    int dots = 0;
    for (int u = -4; u <= 4; ++u)
        dots += Is(cx + 25 * u, cy, between, 30) ? 0 : 1;
    EXPECT_EQ(dots, 9) << std::hex << Rgb(cx, cy) << " " << between;
}

// Beside the window: the vorns earned and the exchanged tokens at cx + 255, bouncing by B.
TEST_P(ResultsDisplay, TheAmountsBesideTheWindow)
{
    WonMatch();
    Draw("none");
    const std::vector<uint8_t> before = frame;
    g_Results.totalShown = 1;
    g_Results.vornsEarned = 12;
    g_Results.exchangeGranted = 1;
    g_Results.exchangeQuantity = 1;
    Draw("amounts");
    const int cx = Cx(), cy = Cy(), x = cx + 255, b = Results_SideBounce(0);
    EXPECT_GT(Changed(before, x - 40, cy - 2 * b - 30, x + 40, cy - b + 20), 80 * 40 / 3) << "the vorn";
    EXPECT_GT(Changed(before, x - 26, cy - b + 28, x + 26, cy - b + 54), 80) << "its digits";
    EXPECT_GT(Changed(before, x - 40, cy - 2 * b + 100, x + 40, cy - b + 150), 80 * 40 / 3) << "the token";
}

// A co-op match: the total 100 px higher, under it the role's level line (its rule, its texts and
// the bar half filled at 165 of level 2's 100..230); from the reward steps on, the unlock strip's
// bar below it.
TEST_P(ResultsDisplay, ResultsCoop)
{
    WonMatch();
    g_GameMode = GameModeCoopBoss;
    g_Results.expGranted = 0;
    g_Results.subState = RESULTS_COOP;
    g_Results.coopRole = 0;
    Profile_LoadCoopExperience();
    g_CoopExperience[0] = 165;
    Results_BuildCoopTexts(0);
    Draw("coop");
    const int cx = Cx(), cy = Cy(), y0 = Results_TotalLine(cy, false, true), x = cx + 5, bar = y0 + 57 + 18;
    EXPECT_EQ(y0, cy + 50);
    EXPECT_TRUE(Is(x - 150, bar, 0xFFCF8A, 30)) << std::hex << Rgb(x - 150, bar);
    EXPECT_TRUE(Is(x - 10, bar, 0xFFCF8A, 30)) << std::hex << Rgb(x - 10, bar);
    EXPECT_TRUE(Is(x + 100, bar, 0x606060, 20)) << std::hex << Rgb(x + 100, bar);
    EXPECT_TRUE(Is(x, y0 + 57 - 34, kRule, 50)) << "the line's rule " << std::hex << Rgb(x, y0 + 57 - 34);
    int ink = 0;
    for (int y = y0 + 40; y < y0 + 66; ++y)
        for (int px = x - 170; px < x + 180; ++px)
            ink += Near(Rgb(px, y), 0x646464, 40) ? 1 : 0;
    EXPECT_GT(ink, 100) << "the experience and level texts";
    EXPECT_FALSE(Is(x, y0 + 102, 0xFFCF8A, 30)) << "no strip during the co-op step";

    g_Results.subState = RESULTS_FINAL;
    Draw("strip");
    EXPECT_TRUE(Is(x, y0 + 102, 0xFFCF8A, 30)) << std::hex << Rgb(x, y0 + 102);
    // Between the strip's first two icons (ten for the attacker, 520 / 11 apart from x - 260).
    EXPECT_TRUE(Is(x - 189, y0 + 102, 0xFFCF8A, 30)) << std::hex << Rgb(x - 189, y0 + 102);
    g_GameMode = GameModeStandard;
    g_ResultsCoopLevelText = g_ResultsCoopExperienceText = STextObject();
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResultsDisplay, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const ::testing::TestParamInfo<SSize>& i) { return std::to_string(i.param.w); });

} // namespace
