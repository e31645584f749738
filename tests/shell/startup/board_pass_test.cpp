// The board pass on the null device with the kit's pictures: which panels draw, the arrows at the
// junctions, the kind-picture guard, the bombs' frames and the hidden trap bomb, the steps balloon,
// the Research resolution of phase 551 run in the update without any drawing, and values from
// outside that name no picture.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "database/card_def.h"
#include "match/sequences/research_preview.h"
#include "match/state/card_id_mappings.h"
#include "engine/graphics/render_states.h"
#include "matchview/board_pass.h"
#include "matchview/message_popups.h"
#include "shell/board_piece_textures.h"
#include "shell/interface_sheets.h"
#include "matchview/unit_draw_list.h"
#include "matchview/unit_sprites.h"
#include "tests/matchview/view_registry_support.h"
#include "engine/debug_log.h"
#include "tests/support/test_paths.h"

namespace {

using viewtest::RegistryViewTest;

class BoardPass : public RegistryViewTest {
protected:
    void SetUp() override
    {
        RegistryViewTest::SetUp();
        View_ClearMessagePopups();
        View_ApplyCamera();
    }
    CPanel& Panel(int i) { return g_Board.panels[size_t(i)]; }
};

TEST_F(BoardPass, EmptyAndSpecialCellsDrawNothing)
{
    viewtest::MakeBoard(3, {0, 18, 1});
    const auto draws = Draws([] { View_DrawPanels(); });
    // One plate and one picture, for the plain panel only.
    EXPECT_EQ(CountOf(draws, g_PanelTextures[44]), 1);
    EXPECT_EQ(CountOf(draws, g_PanelTextures[4]), 1);
    EXPECT_EQ(draws.size(), 2u);
    EXPECT_EQ(View_GetPanelModelIndex(Panel(0)), -1);
    EXPECT_EQ(View_GetPanelModelIndex(Panel(1)), -1);
}

TEST_F(BoardPass, KindPicturesFollowTheKindTheVariantAndTheBossEncounter)
{
    viewtest::MakeBoard(6, {2, 2, 3, 20, 19, 12});
    Panel(0).modelVariant = 2;
    Panel(1).modelVariant = 9; // from outside: held to the last home colour
    EXPECT_EQ(View_GetPanelModelIndex(Panel(0)), 10);
    EXPECT_EQ(View_GetPanelModelIndex(Panel(1)), 11);
    EXPECT_EQ(View_GetPanelModelIndex(Panel(2)), 12);
    EXPECT_EQ(View_GetPanelModelIndex(Panel(3)), 80);
    EXPECT_EQ(View_GetPanelModelIndex(Panel(4)), 13);
    // Kind 12 has no picture: nothing is drawn for it, and no read past the table either way.
    EXPECT_EQ(View_GetPanelModelIndex(Panel(5)), -1);
    Panel(5).PushKindChange(Board_MakeKindChange(77, 3, false));
    EXPECT_EQ(View_GetPanelModelIndex(Panel(5)), -1);
    g_BossEncounterFlag = 1;
    EXPECT_EQ(View_GetPanelModelIndex(Panel(2)), 13);
    EXPECT_EQ(View_GetPanelModelIndex(Panel(3)), 13);
    // While a panel is chosen, the others are dimmed.
    g_PanelChoice.active = 1;
    g_PanelChoice.selectable.assign(6, 0);
    g_PanelChoice.selectable[2] = 1;
    const auto draws = Draws([] { View_DrawPanels(); });
    EXPECT_EQ(CountOf(draws, g_PanelTextures[64]), 5);
}

TEST_F(BoardPass, ArrowsShowOnlyAtJunctionsOfThreeOrMorePanels)
{
    // . 1 .
    // 1 1 1     the middle panel meets four, its left neighbour only one.
    // . 1 .
    viewtest::MakeBoard(3, {0, 1, 0, 1, 1, 1, 0, 1, 0});
    Panel(4).arrows = ArrowLeft | ArrowUp | ArrowBackRight | ArrowBackDown;
    Panel(3).arrows = ArrowRight;
    EXPECT_EQ(View_ListPanelArrows(4), (std::vector<int>{68, 71}));
    EXPECT_TRUE(View_ListPanelArrows(3).empty());
    EXPECT_TRUE(View_ListPanelArrows(0).empty());
    // Travel reversed: the backward exits.
    g_ActiveBoardEvents.push_back({10, 1});
    EXPECT_EQ(View_ListPanelArrows(4), (std::vector<int>{70, 69}));
    g_ActiveBoardEvents.clear();
    // Two neighbours (an edge of the grid counts only what exists): no arrows.
    viewtest::MakeBoard(3, {1, 1, 1, 1, 0, 0, 0, 0, 0});
    Panel(0).arrows = 0x0F;
    EXPECT_TRUE(View_ListPanelArrows(0).empty());
    Panel(1).arrows = 0x0F;
    EXPECT_TRUE(View_ListPanelArrows(1).empty());
}

TEST_F(BoardPass, ValuesFromOutsideNamingNoPictureDrawNothingAndAreLoggedOnce)
{
    const std::string path = testsupport::ScratchDir(testsupport::CurrentTestName()) + "/engine.log";
    std::remove(path.c_str());
    g_LogFilePath = path;
    // A chest kind past the three, a home mark past the marks, a kind past the panel pictures, and
    // seats and owners no player has (their colour is the grey of index 4, their signs are not
    // drawn).
    Panel(1).placement.present = 1;
    Panel(1).placement.owner = 57;
    P(0).homePanel = 2;
    P(0).homeMark = 4711;
    Panel(3).PushKindChange(Board_MakeKindChange(91, 0, false));
    Panel(4).card.cardId = Db_GetCoopCardVariant(760, true);
    Panel(4).card.owner = 77;
    P(1).turnSlot = 12;
    P(1).homePanel = 5;
    P(1).homeMark = 0;
    const auto draws = Draws([] {
        for (int frame = 0; frame < 2; ++frame) {
            View_DrawPanels();
            View_DrawPanelCards();
            View_DrawTreasureChests();
            View_DrawPlayerRings();
            View_DrawBoardUnits();
        }
    });
    g_LogFilePath.clear();
    for (CTexture* chest : g_TreasureChests)
        EXPECT_EQ(CountOf(draws, chest), 0);
    for (const SEffectPlane& sign : g_PlayShopPlanes)
        EXPECT_EQ(CountOf(draws, sign.texture), 0);
    EXPECT_EQ(View_GetColourIndex(1), 4);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    auto count = [&text](const std::string& what) {
        const std::string all = text.str();
        int n = 0;
        for (size_t at = all.find(what); at != std::string::npos; at = all.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("chest kind 57,"), 1) << text.str();
    EXPECT_EQ(count("home mark 4711,"), 1) << text.str();
    EXPECT_EQ(count("panel kind 91,"), 1) << text.str();
}

TEST_F(BoardPass, ABombAtThreeHundredAndSixtyShowsFrameZeroAndStartsAgain)
{
    EXPECT_EQ(View_BombFrame(359.9f), 5);
    EXPECT_EQ(View_BombFrame(360.2f), 0);
    Panel(7).bomb.present = 1;
    Panel(7).bomb.motion.countdown = -1;
    Panel(7).bomb.motion.scale = 0.7f;
    Panel(7).bomb.motion.alpha = 1.0f;
    Panel(7).bomb.motion.frameAngle = 359.8f;
    const auto draws = Draws([] { View_DrawPanelBombs(0, 0); });
    EXPECT_FLOAT_EQ(Panel(7).bomb.motion.frameAngle, 0.0f);
    EXPECT_EQ(CountOf(draws, g_BombFramesB[0]), 1);
    EXPECT_EQ(CountOf(draws, g_BombFramesB[6]), 1);
    EXPECT_EQ(CountOf(draws, g_BombFramesB[12]), 1);
    // An idle bomb is drawn by filter 1, not by filter 2.
    EXPECT_EQ(Draws([] { View_DrawPanelBombs(2, 7); }).size(), 0u);
    EXPECT_EQ(Draws([] { View_DrawPanelBombs(1, 7); }).size(), 3u);
}

TEST_F(BoardPass, AnotherPlayersTrapBombStaysHiddenUntilTriggered)
{
    CPanel& p = Panel(6);
    p.card.cardId = 128;
    p.card.owner = 1;
    Board_RandomizeCardHover(p.card.hover);
    EXPECT_FALSE(View_IsTrapBombVisible(p));
    EXPECT_TRUE(Draws([] { View_DrawPanelBombs(0, 0); }).empty());
    p.card.owner = 0; // the local player's own
    EXPECT_TRUE(View_IsTrapBombVisible(p));
    p.card.owner = 1;
    // In co-op the team sees its trap bombs (the co-op variant of card 128).
    g_GameMode = 3;
    p.card.cardId = Db_GetCoopCardVariant(128, true);
    EXPECT_TRUE(View_IsTrapBombVisible(p));
    g_GameMode = 0;
    p.card.cardId = 128;
    p.card.hover.countdown = 5;
    EXPECT_TRUE(View_IsTrapBombVisible(p));
    const auto draws = Draws([] { View_DrawPanelBombs(2, 6); });
    EXPECT_EQ(draws.size(), 3u);
    EXPECT_EQ(p.card.hover.countdown, 4);
}

TEST_F(BoardPass, TheStepsBalloonShowsOneOnTheLastStep)
{
    g_CurrentPlayer = P(2).turnSlot;
    P(2).stepsLeft = 0;
    EXPECT_TRUE(Draws([] { View_DrawStepCounter(); }).empty());
    P(2).nextPanel = 3;
    // The balloon and one digit.
    auto draws = Draws([] { View_DrawStepCounter(); });
    EXPECT_EQ(CountOf(draws, g_HudFieldSheet), 2);
    P(2).stepsLeft = 11;
    draws = Draws([] { View_DrawStepCounter(); });
    EXPECT_EQ(CountOf(draws, g_HudFieldSheet), 3);
    g_MatchState.battleChallenge.active = 1;
    EXPECT_TRUE(Draws([] { View_DrawStepCounter(); }).empty());
    g_MatchState.battleChallenge.active = 0;
}

TEST_F(BoardPass, ResearchTakesAtMostThreeBattleCardsOnceInItsUpdate)
{
    std::vector<int32_t> battle, other;
    for (const auto& [id, def] : g_CardDefs)
        (def.kind == 2 ? battle : other).push_back(id);
    ASSERT_GE(battle.size(), 4u);
    ASSERT_GE(other.size(), 2u);
    g_FieldEffects.push_back(viewtest::Effect(1003, 3, 1, 1));
    P(1).statusEffects.push_back(viewtest::Effect(1003, 3, 3, 1));
    // The second card is no battle card: the examination goes on with the cards behind it.
    g_DrawPile = {battle[0], other[0], battle[1], battle[2], battle[3]};
    g_MatchPhase = 551;
    g_MatchPhaseTimer = 99;
    View_ResolveResearchPreview();
    EXPECT_EQ(P(1).hand.size(), 0u);
    g_MatchPhaseTimer = 100;
    View_ResolveResearchPreview();
    ASSERT_EQ(P(1).hand.size(), 2u);
    EXPECT_EQ(P(1).hand[0].cardId, battle[0]);
    EXPECT_EQ(P(1).hand[1].cardId, battle[1]);
    EXPECT_EQ(g_DrawPile, (std::vector<int32_t>{other[0], battle[2], battle[3]}));
    EXPECT_EQ(g_MatchPhaseTimer, 150);
    ASSERT_EQ(g_MessagePopups.size(), 1u);
    EXPECT_EQ(g_MessagePopups[0].picture, 5);
    EXPECT_EQ(g_MessagePopups[0].value, 2);
    EXPECT_EQ(g_MessagePopups[0].lifetime, 200);
    // Once only: the timer has left the window.
    View_ResolveResearchPreview();
    EXPECT_EQ(P(1).hand.size(), 2u);
    // A miss; and a pile taken empty is refilled from the discard pile, front first.
    g_MatchPhaseTimer = 120;
    g_DrawPile = {other[0], other[1]};
    View_ResolveResearchPreview();
    EXPECT_EQ(g_MessagePopups.back().picture, 7);
    EXPECT_EQ(g_MessagePopups.back().value, -1);
    g_MatchPhaseTimer = 120;
    g_DrawPile = {battle[2]};
    g_DiscardPile = {other[1], other[0]};
    View_ResolveResearchPreview();
    EXPECT_EQ(g_DrawPile, (std::vector<int32_t>{other[1], other[0]}));
    EXPECT_TRUE(g_DiscardPile.empty());
}

} // namespace
