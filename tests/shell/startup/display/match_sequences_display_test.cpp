// What the panel sequences and the battle show a person, at 1280 x 720 and 800 x 600 over the HUD fixture match
// (build/frames/<Name>_<size>.png): the drawn cards hopping and then in a row (CardDrawShown), the
// sprung panel card and the laid trap's back (TrapSprung), the norma check's banners and the
// plates of the next goals where they are clicked (NormaResult, NormaChoice), and the winner's
// bands, banner letters, ranking rows, title header and co-op prompt (WinnerBanners); the battle
// band with a player and a neutral unit standing, a die thrown high kept inside the band (BattleBand), and the
// movement roll's die whole in every turn of its skin (MovementDie).
#include <algorithm>
#include <string>
#include <vector>

#include "database/unit_graphics.h"
#include "frontend/title_header.h"
#include "match/game_system_texts.h"
#include "match/norma_check.h"
#include "match/panel_card_sequence.h"
#include "match/panel_event_sequences.h"
#include "match/results_title.h"
#include "match/state/norma_goals.h"
#include "match/winner_sequence.h"
#include "matchview/card_drawing.h"
#include "match/state/field_npc.h"
#include "matchview/dice_roll_draw.h"
#include "matchview/hud_draw.h"
#include "matchview/winner_sequence_draw.h"
#include "rules/dice_roll.h"
#include "shell/interface_sheets.h"
#include "tests/matchview/display/battle_display.h"

namespace {

using battledisplay::SSize;

constexpr uint32_t kClear = battledisplay::kMatchClear & 0xFFFFFFu;
constexpr int32_t kFace = 150, kOtherFace = 160;

class MatchSequencesDisplay : public battledisplay::BattleDisplay {
protected:
    void SetUp() override
    {
        BattleDisplay::SetUp();
        g_Battle = SBattleState(); // no battle over the sequences
        g_NormaSheet = Game_LoadRegistryTexture("system/norma");
        g_WinnerSheet = Game_LoadRegistryTexture("system/game_winner");
        Match_LoadNormaTexts();
        Match_LoadGameSystemTexts();
        Match_BuildNormaChoices();
        g_CardDrawSequence = SCardDrawSequence();
        g_PanelCardSequence = SPanelCardSequence();
        g_MatchState.trapPlacement = STrapPlacementBlock();
        g_NormaCheckSequence = SNormaCheckSequence();
        g_WinnerSequence = SWinnerSequence();
    }
    void TearDown() override
    {
        g_CardDrawSequence = SCardDrawSequence();
        g_PanelCardSequence = SPanelCardSequence();
        g_MatchState.trapPlacement = STrapPlacementBlock();
        g_NormaCheckSequence = SNormaCheckSequence();
        g_WinnerSequence = SWinnerSequence();
        g_NormaResultTexts.clear();
        g_NormaChoiceTexts.clear();
        g_NormaSheet = g_WinnerSheet = nullptr;
        BattleDisplay::TearDown();
    }
    // The frame of nothing but the clear colour.
    std::vector<uint8_t> Empty()
    {
        Frame([] {});
        return frame;
    }
    // Pixels of the box (inclusive) within 24 of the clear colour.
    int Clear(int l, int t, int r, int b) const { return Count(kClear, l, t, r, b); }
};

// The drawing player's last two hand cards are the ones shown.
void OpenCardDraw(int player, int32_t state, int32_t counter)
{
    CInGamePlayer& p = g_Players[size_t(player)];
    p.hand = {SHandCard{200, 0, 1}, SHandCard{kFace, 0, 1}, SHandCard{kOtherFace, 0, 1}};
    SCardDrawSequence& s = g_CardDrawSequence;
    s.active = 1;
    s.player = player;
    s.count = 2;
    s.shown = {kFace, kOtherFace};
    s.state = state;
    s.counter = counter;
}

TEST_P(MatchSequencesDisplay, CardDrawShown)
{
    const std::vector<uint8_t> empty = Empty();
    // Hopping, facing the viewer (counter 0): two half-size cards 280 pixels apart, 150 above
    // the middle.
    OpenCardDraw(0, 200, 0);
    Frame(Match_DrawCardDrawSequence, "CardDrawHopping");
    for (int x : {W / 2 - 140, W / 2 + 140})
        EXPECT_GT(Changed(empty, x - 20, H / 2 - 150 - 20, x + 20, H / 2 - 150 + 20), 1200) << x;
    EXPECT_EQ(Changed(empty, W / 2 - 30, H / 2 - 150 - 20, W / 2 + 30, H / 2 - 150 + 20), 0) << "apart";

    // Grown (state 300, counter 60): the two faces in a row over the middle, and different.
    g_CardDrawSequence.state = 300;
    g_CardDrawSequence.counter = 60;
    Frame(Match_DrawCardDrawSequence, "CardDrawShown");
    const std::vector<uint8_t> shown = frame;
    const float b = H <= 600 ? 0.75f : 1.0f;
    const int step = b > 0.75f ? 360 : 280, y = H / 2 + int(200.0f * (b - 0.25f) - 150.0f * b);
    for (int x : {W / 2 - step / 2, W / 2 + step / 2})
        EXPECT_GT(Changed(empty, x - 40, y - 100, x + 40, y + 100), 6000) << x;
    int differ = 0;
    for (int dy = -100; dy <= 100; dy += 4)
        for (int dx = -60; dx <= 60; dx += 4)
            differ += battledisplay::Distance(Px(W / 2 - step / 2 + dx, y + dy), Px(W / 2 + step / 2 + dx, y + dy)) > 40;
    EXPECT_GT(differ, 100) << "two faces, not one twice";

    // Another player's draw shows the backs, in the same places.
    OpenCardDraw(1, 300, 60);
    Frame(Match_DrawCardDrawSequence, "CardDrawOthers");
    const std::vector<uint8_t> others = frame;
    Frame([&] {
        const float z = std::min(b, 0.75f);
        for (int x : {W / 2 - step / 2, W / 2 + step / 2})
            View_DrawCard(2, 2, x, H / 2 + int(200.0f * (z - 0.25f) - 150.0f * b), z, z, 0.0f, 0xFFFFFFFFu, true, true);
    });
    EXPECT_EQ(Changed(others, 0, 0, W - 1, H - 1), 0) << "the backs at most 0.75";
    EXPECT_GT(Changed(shown, 0, 0, W - 1, H - 1), 20000);
}

TEST_P(MatchSequencesDisplay, TrapSprung)
{
    const std::vector<uint8_t> empty = Empty();
    SPanelCardSequence& s = g_PanelCardSequence;
    s.active = 1;
    s.victim = 1;
    s.card.cardId = kFace;
    // Grown to its size-2 face at the middle (state 310, counter 50: scale b).
    s.state = 310;
    s.counter = 50;
    Frame(Match_DrawPanelCardSequence, "TrapSprung");
    const std::vector<uint8_t> sprung = frame;
    const float b = H <= 600 ? 0.75f : 1.0f;
    const int y = H / 2 - 150 + int(200.0f * (b - 0.25f));
    const int hw = int(120.0f * b), hh = int(200.0f * b);
    EXPECT_GT(Changed(empty, W / 2 - hw, y - hh, W / 2 + hw, y + hh), int(60000.0f * b * b));
    Frame([&] { View_DrawCard(kFace, 2, W / 2, y, b, b, 0.0f, 0xFFFFFFFFu, true, true); });
    EXPECT_EQ(Changed(sprung, 0, 0, W - 1, H - 1), 0) << "the card's own face";

    // The laid trap: its back hops over the middle, the same as the sprung card's back.
    s = SPanelCardSequence();
    STrapPlacementBlock& t = g_MatchState.trapPlacement;
    t.active = 1;
    t.player = 0;
    t.cardId = kFace;
    t.state = 300;
    t.counter = 10; // halfway through a turn: the card faces away
    Frame(Match_DrawTrapPlacementSequence);
    const std::vector<uint8_t> laid = frame;
    t.counter = 0; // facing: still the back
    Frame(Match_DrawTrapPlacementSequence, "TrapLaid");
    EXPECT_GT(Changed(empty, W / 2 - 20, H / 2 - 170, W / 2 + 20, H / 2 - 130), 1200) << "the back";
    Frame([&] { View_DrawCard(2, 1, W / 2, H / 2 - 150, 0.5f, 0.5f, 0.0f, 0xFFFFFFFFu, true, true); });
    const std::vector<uint8_t> back = frame;
    Frame(Match_DrawTrapPlacementSequence);
    EXPECT_EQ(Changed(back, 0, 0, W - 1, H - 1), 0) << "never the trap's face";
    EXPECT_GT(Changed(laid, 0, 0, W - 1, H - 1), 0) << "the back turns";
    t = STrapPlacementBlock();
}

TEST_P(MatchSequencesDisplay, NormaResultAndChoice)
{
    const std::vector<uint8_t> empty = Empty();
    CInGamePlayer& p = g_Players[0];
    p.level = 0;
    p.normaType = 1;
    Match_OpenNormaCheckSequence(0, p.homePanel);
    ASSERT_EQ(g_NormaChoiceTexts.size(), 2u);
    SNormaCheckSequence& s = g_NormaCheckSequence;
    const int cx = W / 2, cy = H / 2;

    // The level rises: the golden banner above the middle, the light one below it.
    s.state = 150;
    Frame(Match_DrawNormaCheckSequence, "NormaResult");
    EXPECT_EQ(Clear(cx - 170, cy - 220, cx + 170, cy - 140), 0) << "the upper banner";
    EXPECT_EQ(Clear(cx - 170, cy + 60, cx + 170, cy + 140), 0) << "the lower banner";
    EXPECT_GT(Clear(cx - 170, cy - 120, cx + 170, cy + 40), 340 * 150) << "nothing between them";
    const std::vector<uint8_t> banners = frame;
    g_NormaResultTexts.clear();
    Frame(Match_DrawNormaCheckSequence);
    EXPECT_GT(Changed(banners, cx - 170, cy - 220, cx + 170, cy - 140), 300) << "Goal reached! on the upper";
    EXPECT_GT(Changed(banners, cx - 170, cy + 100, cx + 170, cy + 130), 100) << "the goal's name on the lower";

    // The choice: each plate covers the rectangle the check hit-tests, and nothing around it.
    p.level = 1;
    s.state = 200;
    for (float h : {0.0f, 1.0f}) {
        s.highlight[0] = s.highlight[1] = h;
        Frame(Match_DrawNormaCheckSequence, h == 0.0f ? "NormaChoice" : "NormaChoiceLit");
        for (int i = 0; i < 2; ++i) {
            const SNormaPlate r = Match_GetNormaPlate(i, h, W, H);
            const std::string what = "plate " + std::to_string(i) + " lit " + std::to_string(h);
            // Inside, clear of the rounded corners: all plate.
            EXPECT_EQ(Clear(r.x + 12, r.y + 3, r.x + r.w - 13, r.y + r.h - 4), 0) << what;
            // Its last column and row are still plate: the whole w x h is drawn.
            EXPECT_EQ(Changed(empty, r.x + r.w - 1, r.y + 20, r.x + r.w - 1, r.y + r.h - 21), r.h - 40) << what << " right";
            EXPECT_EQ(Changed(empty, r.x + 30, r.y + r.h - 1, r.x + r.w - 31, r.y + r.h - 1), r.w - 60) << what << " bottom";
            // Two pixels outside each edge: all board.
            EXPECT_EQ(Changed(empty, r.x - 3, r.y + 10, r.x - 2, r.y + r.h - 10), 0) << what << " left";
            EXPECT_EQ(Changed(empty, r.x + r.w + 1, r.y + 10, r.x + r.w + 2, r.y + r.h - 10), 0) << what << " right";
            EXPECT_EQ(Changed(empty, r.x + 20, r.y - 3, r.x + r.w - 20, r.y - 2), 0) << what << " top";
            EXPECT_EQ(Changed(empty, r.x + 20, r.y + r.h + 1, r.x + r.w - 20, r.y + r.h + 2), 0) << what << " bottom";
        }
    }
    // The goals' texts on the plates.
    s.highlight[0] = s.highlight[1] = 0.0f;
    Frame(Match_DrawNormaCheckSequence);
    const std::vector<uint8_t> withTexts = frame;
    g_NormaChoiceTexts.clear();
    Frame(Match_DrawNormaCheckSequence);
    for (int i = 0; i < 2; ++i) {
        const SNormaPlate r = Match_GetNormaPlate(i, 0.0f, W, H);
        EXPECT_GT(Changed(withTexts, r.x, r.y, r.x + r.w, r.y + r.h), 100) << "the text of plate " << i;
    }
    // A computer's choice draws no plates.
    p.controllerKind = kControllerLocalCpu;
    Frame(Match_DrawNormaCheckSequence);
    EXPECT_EQ(Changed(empty, 0, 0, W - 1, H - 1), 0);
    p.controllerKind = kControllerLocalHuman;
}

TEST_P(MatchSequencesDisplay, WinnerBanners)
{
    g_Players[2].level = 5;
    Match_StartWinnerSequence(2, true);
    SWinnerSequence& w = g_WinnerSequence;
    ASSERT_TRUE(w.active);
    ASSERT_EQ(g_WinnerBannerLetters.size(), 6u);
    const std::vector<uint8_t> empty = Empty();
    // The celebration with the letters at rest (their spiral done after 100 updates).
    w.bannerTimer = w.stateTimer = 500;
    for (SWinnerBannerLetter& l : g_WinnerBannerLetters)
        l.timer += 500;
    Frame(Match_DrawWinnerSequence, "WinnerLetters");
    const std::vector<uint8_t> letters = frame;
    // The bands in slot 2's green.
    EXPECT_LE(battledisplay::Distance(Px(8, 50), 0xB5FFB3u), 12);
    EXPECT_LE(battledisplay::Distance(Px(W - 8, H - 50), 0xB5FFB3u), 12);
    // Every letter in its 120-pixel cell round (W / 2 - 250 + 100 i, 420); the two N alike.
    const std::vector<SWinnerBannerLetter> spelt = g_WinnerBannerLetters;
    g_WinnerBannerLetters.clear();
    Frame(Match_DrawWinnerSequence);
    const std::vector<uint8_t> noLetters = frame;
    for (int i = 0; i < 6; ++i) {
        const int x = W / 2 - 250 + 100 * i;
        EXPECT_GT(testsupport::CountChangedPixels(letters, noLetters, W, H, x - 40, 420 - 50, x + 40, 420 + 50), 1500)
            << "letter " << i;
    }
    int alike = 0, unlike = 0;
    for (int dy = -50; dy <= 50; dy += 2)
        for (int dx = -40; dx <= 40; dx += 2) {
            const auto px = [&](int i) {
                const size_t at = (size_t(420 + dy) * size_t(W) + size_t(W / 2 - 250 + 100 * i + dx)) * 4;
                return (uint32_t(letters[at]) << 16) | (uint32_t(letters[at + 1]) << 8) | letters[at + 2];
            };
            alike += battledisplay::Distance(px(2), px(3)) <= 24;
            unlike += battledisplay::Distance(px(1), px(2)) > 24;
        }
    EXPECT_GT(alike, 41 * 51 * 9 / 10) << "N, N";
    EXPECT_GT(unlike, 200) << "I, N";

    // The ranking in, 200 updates into it, the rows at rest over the letters.
    g_WinnerBannerLetters = spelt;
    w.state = 800;
    w.stateTimer = 200;
    for (int32_t& d : g_WinnerRowDelays)
        d = 0;
    Frame(Match_DrawWinnerSequence, "WinnerBanners");
    g_WinnerBannerLetters.clear();
    Frame(Match_DrawWinnerSequence);
    const std::vector<uint8_t> noLetters800 = frame;
    // The four rows, one per placing, each where it is centred; the winner first.
    EXPECT_EQ(g_WinnerRanking[0].player, 2);
    g_WinnerRanking.clear();
    Frame(Match_DrawWinnerSequence);
    const std::vector<uint8_t> noRows = frame;
    for (int i = 0; i < 4; ++i) {
        const int x = W / 2 - 100 + 50 * i, y = H / 2 - 155 + 110 * i;
        EXPECT_GT(testsupport::CountChangedPixels(noLetters800, noRows, W, H, x - 200, y - 40, x + 200, y + 40), 20000)
            << "row " << i;
    }
    // No prompt to click on outside co-op, before or after a click may end the ranking.
    w.stateTimer = 100;
    Frame(Match_DrawWinnerSequence);
    EXPECT_EQ(Changed(noRows, 0, 0, W - 1, H - 1), 0);

    // The title header (title 17, swung in) over the ranking: its band and title along the top,
    // the emblem in the corner, nothing of it further down.
    Menu_LoadTitleHeader();
    Menu_SetMenuTitle(-1);
    Menu_SetMenuTitle(17);
    for (int i = 0; i < 20; ++i)
        Menu_UpdateTitleHeader();
    Match_SetResultsTitleDrawCall(&Menu_DrawTitleHeader);
    Frame(Match_DrawWinnerSequence, "WinnerTitle");
    EXPECT_GT(Changed(noRows, 20, 10, W / 2, 70), 3000) << "the header's band and title";
    EXPECT_GT(Changed(noRows, W - 60, 0, W - 1, 60), 1000) << "the emblem";
    EXPECT_EQ(Changed(noRows, 0, 240, W - 1, H - 1), 0) << "only at the top";

    // In co-op "Click to continue" near the bottom from the ranking's second update on.
    g_GameMode = GameModeCoopBoss;
    w.stateTimer = 1;
    Frame(Match_DrawWinnerSequence);
    const std::vector<uint8_t> coopFirst = frame;
    w.stateTimer = 2;
    Frame(Match_DrawWinnerSequence, "WinnerCoopPrompt");
    EXPECT_GT(Changed(coopFirst, W / 2 - 90, H - 120, W / 2 + 90, H - 90), 100) << "the prompt";
    EXPECT_EQ(Changed(coopFirst, 0, 0, W - 1, H - 125), 0) << "nothing else";
    Match_SetResultsTitleDrawCall(nullptr);
    Frame(Match_DrawWinnerSequence);
    EXPECT_GT(Changed(coopFirst, 20, 10, W / 2, 70), 3000) << "the header in co-op too";
    g_GameMode = GameModeStandard;
    Menu_ReleaseTitleHeader();
    g_WinnerBannerLetters.clear();
}

// The pixels that differ between two frames: their bounding box.
struct SBox {
    int l = 1 << 20, t = 1 << 20, r = -1, b = -1;
    int Width() const { return r - l + 1; }
    int Height() const { return b - t + 1; }
};
SBox ChangedBox(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int w, int l, int t, int r, int bottom)
{
    SBox box;
    for (int y = t; y <= bottom; ++y)
        for (int x = l; x <= r; ++x)
            if (testsupport::PixelChanged(a, b, (size_t(y) * size_t(w) + size_t(x)) * 4)) {
                box.l = std::min(box.l, x);
                box.r = std::max(box.r, x);
                box.t = std::min(box.t, y);
                box.b = std::max(box.b, y);
            }
    return box;
}

TEST_P(MatchSequencesDisplay, BattleBand)
{
    // A player (side 0) against a neutral unit (side 1) whose figure band is short in its frame.
    g_FieldNpcs.assign(1, SFieldNpc());
    SFieldNpc& npc = g_FieldNpcs[0];
    npc.unitId = 10000;
    npc.hp = 3;
    ASSERT_TRUE(Db_LoadUnitGraphics(npc.graphics, true, npc.unitId, false, npc.look));
    g_Battle.active = 1;
    g_Battle.state = 500;
    g_Battle.introFade = -60; // the stat panels out of the way
    g_BattleCombatants[0].participant = 0;
    g_BattleCombatants[0].unitId = g_Players[0].unitId;
    g_BattleCombatants[1].participant = 100;
    g_BattleCombatants[1].unitId = npc.unitId;
    Battle("BattleBand");
    const std::vector<uint8_t> both = frame;
    const int cy = H / 2, y0 = cy - 10;
    for (int k = 0; k < 2; ++k) {
        SBattleCombatant& c = g_BattleCombatants[k];
        const int32_t participant = c.participant;
        c.participant = 99; // neither a player nor a neutral unit: no figure, no ring
        Battle();
        c.participant = participant;
        const int x = W / 2 - 250 + 500 * k;
        // The figure's box: above the player's ring; the neutral unit has none.
        const SBox box = ChangedBox(both, frame, W, x - 130, y0 - 125, x + 130, k == 0 ? y0 + 89 : y0 + 125);
        ASSERT_GT(box.Width(), 20) << "figure " << k << " is drawn";
        // Lying beside its head a figure is one head high, 45 pixels here; standing, twice that.
        EXPECT_GT(box.Height(), 80) << "figure " << k << " stands upright";
        EXPECT_GT(box.Height(), box.Width() * 9 / 10) << "figure " << k;
    }
    Db_ReleaseUnitGraphics(npc.graphics);
    g_FieldNpcs.clear();

    // A die at the top of a high throw stays whole inside the band, under its upper rule.
    g_BattleCombatants[1].participant = 1;
    g_BattleCombatants[1].unitId = g_Players[1].unitId;
    Battle();
    const std::vector<uint8_t> noDice = frame;
    g_Battle.diceCount[0] = 1;
    SBattleDieAnimation& d = g_Battle.dice[0][0];
    d.active = 1;
    d.shownFace = 4;
    d.position = 60.0f;
    for (int flicker : {0, 3, 15}) { // upright, turned 60 and 300 degrees, and the last roll frames
        d.flicker = flicker;
        d.height = 190.0f;
        Battle(flicker == 3 ? "BattleBandDie" : "");
        const SBox die = ChangedBox(frame, noDice, W, 0, 0, W - 1, H - 1);
        EXPECT_GE(die.t, cy - 117) << "inside the band at flicker " << flicker;
        EXPECT_GE(die.Height(), 40) << "a whole die at flicker " << flicker;
        EXPECT_EQ(Changed(noDice, 0, 0, W - 1, cy - 118), 0) << "nothing over the rule at flicker " << flicker;
    }
    g_Battle.diceCount[0] = 0;
}

// Every cell of a die skin holds its whole die: no pixel of it on the cell's edge, and the turned
// frames as big as the turn leaves room for. Then the movement roll with a die in a turned frame.
TEST_P(MatchSequencesDisplay, MovementDie)
{
    CTexture* skin = g_DiceTextures[1];
    ASSERT_NE(skin, nullptr);
    const std::vector<uint8_t> empty = Empty();
    Frame(
        [&] {
        for (int face = 0; face < 6; ++face)
            for (int col = 0; col < 4; ++col) {
                const int l = 16 + 72 * col, t = 16 + 72 * face;
                View_HudDraw(skin, {64 * col, 64 * face, 64 * col + 63, 64 * face + 63}, l, t, l + 64, t + 64,
                             0xFFFFFFFFu);
            }
        },
        "DiceSkinCells");
    for (int face = 0; face < 6; ++face)
        for (int col = 0; col < 4; ++col) {
            const int l = 16 + 72 * col, t = 16 + 72 * face;
            const std::string cell = "face " + std::to_string(face) + " frame " + std::to_string(col);
            EXPECT_EQ(Changed(empty, l, t, l + 63, t), 0) << cell << " top edge";
            EXPECT_EQ(Changed(empty, l, t + 63, l + 63, t + 63), 0) << cell << " bottom edge";
            EXPECT_EQ(Changed(empty, l, t, l, t + 63), 0) << cell << " left edge";
            EXPECT_EQ(Changed(empty, l + 63, t, l + 63, t + 63), 0) << cell << " right edge";
            EXPECT_GT(Changed(empty, l, t, l + 63, t + 63), 1800) << cell << " holds a die";
        }
    // The movement roll: the die in its last roll frame, over the roll's band.
    g_DiceRoll = SDiceRoll();
    g_DiceRoll.active = 1;
    g_DiceRoll.rollKind = kRollMove;
    g_DiceRoll.player = 0;
    g_DiceRoll.state = 200;
    g_DiceRoll.diceCount = 1;
    g_DiceRoll.dice[0].active = 1;
    g_DiceRoll.dice[0].tumble = 17;
    g_DiceRoll.dice[0].face = 5;
    g_DiceRoll.dice[0].height = 60.0f;
    Frame(Rule_DrawDiceRoll, "MovementDie");
    g_DiceRoll = SDiceRoll();
}

INSTANTIATE_TEST_SUITE_P(Sizes, MatchSequencesDisplay, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         battledisplay::SizeName);

} // namespace
