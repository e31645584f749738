// The turn's interludes in the draw log: the played card spinning and then growing into view, the
// hand to discard from with the picked card falling away, and the home-stop buttons.
#include <gtest/gtest.h>

#include "frontend/ui/shared_label_buttons.h"
#include "match/routes.h"
#include "match/state/player_queries.h"
#include "match/battle_challenge_prompt.h"
#include "matchview/battle_challenge_prompt_draw.h"
#include "matchview/board_prompt_draws.h"
#include "matchview/dice_roll_draw.h"
#include "match/turn_prompts.h"
#include "match/match_scene.h"
#include "match/board_prompts.h"
#include "engine/archive/qza_file_op.h"
#include "engine/graphics/model.h"
#include "engine/graphics/surface.h"
#include "matchview/effect_assets.h"
#include "matchview/turn_prompt_draws.h"
#include "shell/texture_registry.h"
#include "rules/dice_roll.h"
#include "tests/matchview/hud_fixture.h"
#include "tests/shell/startup/startup_fixture.h"
#include "tests/support/test_paths.h"

namespace {

using hudtest::SPiece;

class TurnPromptDraws : public hudtest::HudBench {
protected:
    void TearDown() override
    {
        g_CardUseDisplay = SCardUseDisplay();
        g_HandDiscardPrompt = SHandDiscardPrompt();
        g_HomeStopPrompt = SHomeStopPrompt();
        g_BattleChallengePrompt = SBattleChallengePrompt();
        g_TargetPlayerPrompt = STargetPrompt();
        HudBench::TearDown();
    }
    static float CentreX(const SPiece& p) { return 0.5f * float(p.l + p.r); }
    static float CentreY(const SPiece& p) { return 0.5f * float(p.t + p.b); }
};

constexpr int32_t kUnknownCard = 99999; // not in the card table: drawn as the back

TEST_F(TurnPromptDraws, ThePlayedCardSpinsThenGrowsIntoView)
{
    struct SCase {
        int w, h, state, timer;
        int32_t card;
        int backSize; // the back's size class drawn, -1 none
        float x, y, width;
    };
    const SCase cases[] = {
        // Spinning: the back shows while the card faces away (t = 10: k = -1, mirrored half size).
        {1280, 720, 300, 10, 150, 1, 640.0f, 149.0f, 90.0f},
        {1280, 720, 300, 0, 150, -1, 0.0f, 0.0f, 0.0f},
        // Growing: from 0.25 by 0.02 an update up to full size, 0.75 on a 600-pixel screen.
        {1280, 720, 310, 1, kUnknownCard, 2, 640.0f, 214.0f, 97.2f},
        {1280, 720, 310, 100, kUnknownCard, 2, 640.0f, 360.0f, 360.0f},
        {800, 600, 310, 100, kUnknownCard, 2, 400.0f, 250.0f, 270.0f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " timer " << c.timer << " at " << c.h);
        fetest::SetScreen(c.w, c.h);
        g_CardUseDisplay.active = 1;
        g_CardUseDisplay.state = c.state;
        g_CardUseDisplay.timer = c.timer;
        g_CardUseDisplay.card = c.card;
        const auto quads = Record(View_DrawCardUseDisplay);
        for (int size = 0; size < 3; ++size) {
            const auto backs = From(quads, g_CardBackTextures[size]);
            if (size != c.backSize) {
                EXPECT_TRUE(backs.empty()) << "size " << size;
                continue;
            }
            ASSERT_EQ(backs.size(), 1u);
            EXPECT_NEAR(CentreX(backs[0]), c.x, 1.0f);
            EXPECT_NEAR(CentreY(backs[0]), c.y, 1.0f);
            EXPECT_NEAR(float(backs[0].r - backs[0].l), c.width, 1.5f);
        }
    }
    g_CardUseDisplay.active = 0;
    EXPECT_TRUE(Record(View_DrawCardUseDisplay).empty());
}

TEST_F(TurnPromptDraws, TheHandToDiscardFromAndThePickedCardFallingAway)
{
    // Another player's hand: the local player sees the backs.
    P(1).hand = {{150, 0}, {151, 0}, {152, 0}};
    View_StartHandDiscard(1);
    g_HandDiscardPrompt.chosen = 1;
    const SCardRowLayout row = Match_FitCardRowLayout(3, 2, -1, -1);
    const float d = row.spacing, s = row.scale;
    const int y = int(360.0f + 75.0f * s);
    auto backs = From(Record(View_DrawHandDiscard), g_CardBackTextures[2]);
    ASSERT_EQ(backs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(CentreX(backs[size_t(i)]), float(int(640.0f - d + d / 2.0f - d / 2.0f + float(i) * d)), 1.0f);
        EXPECT_NEAR(CentreY(backs[size_t(i)]), float(y), 1.0f);
        EXPECT_EQ(backs[size_t(i)].colour, i == 1 ? 0xFFFFFFFFu : 0xFF7F7F7Fu) << i;
    }
    // Picked: every card grey, the picked one 8 pixels lower an update and shrinking.
    g_HandDiscardPrompt.state = 300;
    g_HandDiscardPrompt.timer = 10;
    backs = From(Record(View_DrawHandDiscard), g_CardBackTextures[2]);
    ASSERT_EQ(backs.size(), 3u);
    EXPECT_EQ(backs[1].colour, 0xFF7F7F7Fu);
    EXPECT_NEAR(CentreY(backs[1]), float(y + 80), 1.0f);
    EXPECT_NEAR(float(backs[1].r - backs[1].l), 360.0f * (s - 0.1f - 0.05f) * s, 1.5f);
    EXPECT_NEAR(float(backs[0].r - backs[0].l), 360.0f * s, 1.5f);
    // The owner sees its own faces: no backs.
    g_LocalPlayer = 1;
    EXPECT_TRUE(From(Record(View_DrawHandDiscard), g_CardBackTextures[2]).empty());
}

TEST_F(TurnPromptDraws, TheHomeStopButtonsSitOnThePromptRowWithTheChoiceLit)
{
    P(1).controllerKind = kControllerRemoteHuman; // every viewer sees them
    View_StartHomeStopPrompt(1);
    g_HomeStopPrompt.choice = 1;
    EXPECT_FALSE(Record(View_DrawHomeStopPrompt).empty());
    const CQZALabelButton* yes = Menu_GetSharedLabelButton(46);
    const CQZALabelButton* no = Menu_GetSharedLabelButton(47);
    const float rowY = float(View_PromptButtonRowY(50) - 5);
    EXPECT_FLOAT_EQ(yes->GetX(), 540.0f);
    EXPECT_FLOAT_EQ(no->GetX(), 740.0f);
    EXPECT_FLOAT_EQ(yes->GetY(), rowY);
    EXPECT_FLOAT_EQ(no->GetScaleX(), 0.9f);
    EXPECT_EQ(yes->GetColor(), 0xFF7F7F7Fu);
    EXPECT_EQ(no->GetColor(), 0xFFFFFFFFu);
    g_HomeStopPrompt.active = 0;
    EXPECT_TRUE(Record(View_DrawHomeStopPrompt).empty());
}

TEST_F(TurnPromptDraws, TheBattleChallengeShowsTheMedallionThePlateAndTheButtons)
{
    struct SCase {
        int target;
        int discLeft;  // source of the disc on the menu sheet
        bool mirrored; // the left column's disc turns the other way, mirrored
        int frameLeft; // source of the frame on the player sheet
    };
    for (const SCase& c : {SCase{1, 580, false, 180}, SCase{2, 400, true, 0}}) {
        SCOPED_TRACE(c.target);
        P(c.target).turnSlot = c.target;
        View_StartBattleChallenge(0, c.target);
        const auto quads = Record(View_DrawBattleChallenge);
        const auto disc = From(quads, g_HudMenuSheet);
        ASSERT_EQ(disc.size(), 1u);
        EXPECT_EQ(disc[0].sl, c.discLeft);
        EXPECT_EQ(disc[0].mirrored, c.mirrored);
        EXPECT_NEAR(CentreX(disc[0]), 640.0f, 1.0f);
        EXPECT_NEAR(float(disc[0].r - disc[0].l), 128.0f, 1.5f);
        // The frame on its grey backing, 190 and 180 pixels across.
        const auto frame = WithSource(From(quads, g_HudPlayerSheet), c.frameLeft, c.target / 2 * 180);
        ASSERT_EQ(frame.size(), 2u);
        EXPECT_EQ(frame[0].colour, 0xFF808080u);
        EXPECT_NEAR(float(frame[0].r - frame[0].l), 190.0f, 1.5f);
        EXPECT_NEAR(float(frame[1].r - frame[1].l), 180.0f, 2.5f);
    }
    // The local human challenger gets YES and NO at W / 2 -+ 140 on the shared prompt row.
    g_BattleChallengePrompt.choice = 0;
    Record(View_DrawBattleChallenge);
    const CQZALabelButton* yes = Menu_GetSharedLabelButton(70);
    const CQZALabelButton* no = Menu_GetSharedLabelButton(71);
    EXPECT_FLOAT_EQ(yes->GetX(), 500.0f);
    EXPECT_FLOAT_EQ(no->GetX(), 780.0f);
    EXPECT_FLOAT_EQ(yes->GetY(), float(View_PromptButtonRowY(50)));
    EXPECT_EQ(yes->GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(no->GetColor(), 0xFF7F7F7Fu);
    // A challenger on another machine: no buttons here.
    P(0).controllerKind = kControllerRemoteHuman;
    g_BattleChallengePrompt.choice = 1;
    Record(View_DrawBattleChallenge);
    EXPECT_EQ(no->GetColor(), 0xFF7F7F7Fu);
    g_BattleChallengePrompt.active = 0;
    EXPECT_TRUE(Record(View_DrawBattleChallenge).empty());
}

// The medallion's face is the target's second unit render, mirrored, through the ring mask; without
// the mask's shader (or the render) the medallion keeps its disc and frame and shows no face.
TEST_F(TurnPromptDraws, TheMedallionShowsTheTargetsSecondRenderThroughTheRingMask)
{
    QZAFileOp files;
    files.Init();
    for (const auto& [point, source] : StartupMounts())
        files.Mount(testsupport::GameDir() + "/" + source, point, false);
    Eng_EnsureIndexedRenderTarget(1, true);
    CTexture* render = Eng_GetIndexedRenderTarget(1, true);
    ASSERT_NE(render, nullptr);
    g_PlayerRings[5] = CTexture::CreateRenderTarget(128, 128, true);
    View_StartBattleChallenge(0, 1);

    View_LoadEffectShaders();
    ASSERT_NE(g_AlphaMaskCoordsShader, nullptr);
    auto face = From(Record(View_DrawBattleChallenge), render);
    ASSERT_EQ(face.size(), 1u);
    EXPECT_TRUE(face[0].mirrored);
    EXPECT_NEAR(CentreX(face[0]), 640.0f, 1.0f);
    // 1.3 times the medallion's 60-pixel size either way of its centre.
    EXPECT_NEAR(float(face[0].r - face[0].l), 156.0f, 1.5f);

    View_ReleaseEffectShaders();
    EXPECT_TRUE(From(Record(View_DrawBattleChallenge), render).empty());
    EXPECT_EQ(From(Record(View_DrawBattleChallenge), g_HudMenuSheet).size(), 1u);
    g_PlayerRings[5] = nullptr;
    files.Deinit();
}

TEST_F(TurnPromptDraws, TheDiceOverlayShowsItsCaptionTheTotalAndTheDice)
{
    CTexture* sheet = CTexture::CreateRenderTarget(512, 512, true);
    CTexture* skin = CTexture::CreateRenderTarget(256, 384, true);
    g_DiceRollSheet = sheet;
    g_DiceTextures[0] = skin;
    g_MatchFrameCounter = 0;
    SDiceRoll& d = g_DiceRoll;
    d = SDiceRoll();
    d.active = 1;
    d.player = 1;
    d.rollKind = kRollMove;
    d.state = 200;
    d.diceCount = 1;
    d.total = 12;
    d.reveal = 0;
    d.totalShift = 10;
    d.dice[0].active = 1;
    d.dice[0].travel = 20.0f;
    d.dice[0].tumble = 7;
    d.dice[0].face = 3;
    auto quads = Record(Rule_DrawDiceRoll);
    // Thirteen captions of the movement roll, the eighth centred.
    const auto captions = WithSource(From(quads, sheet), 0, 150);
    ASSERT_EQ(captions.size(), 13u);
    EXPECT_EQ(captions[7].l, 530);
    EXPECT_EQ(captions[7].colour, 0x80FFFFFFu);
    // The total's label and its digits, units first, moved left by the dice's travel.
    const auto label = WithSource(From(quads, sheet), 2, 400);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].l, 858);
    const auto digits = From(quads, g_BattleSheet);
    ASSERT_EQ(digits.size(), 2u);
    EXPECT_EQ(digits[0].sl, 100);
    EXPECT_EQ(digits[0].l, 905);
    EXPECT_EQ(digits[1].sl, 50);
    EXPECT_EQ(digits[1].l, 855);
    // The die: column (7 / 5) mod 4, row = its face.
    const auto die = From(quads, skin);
    ASSERT_EQ(die.size(), 1u);
    EXPECT_EQ(die[0].sl, 64);
    EXPECT_EQ(die[0].st, 192);
    EXPECT_NEAR(CentreX(die[0]), 788.0f + 32.0f, 1.0f);
    // Hidden total: no label, no digits; the revival roll shows the number it needs.
    d.reveal = -255;
    d.rollKind = kRollRevival;
    P(1).reviveNeed = 4;
    quads = Record(Rule_DrawDiceRoll);
    EXPECT_TRUE(From(quads, g_BattleSheet).empty());
    EXPECT_EQ(WithSource(From(quads, sheet), 0, 0).size(), 13u);
    const auto need = From(quads, g_HudFieldSheet);
    ASSERT_EQ(need.size(), 1u);
    EXPECT_EQ(need[0].sl, 200);
    EXPECT_EQ(need[0].l, 265);
    d.active = 0;
    EXPECT_TRUE(Record(Rule_DrawDiceRoll).empty());
    d = SDiceRoll();
    g_DiceRollSheet = nullptr;
    g_DiceTextures[0] = nullptr;
}

TEST_F(TurnPromptDraws, TheTargetPromptRingsTheCornersAndCrossesOutWhoMayNotBeChosen)
{
    for (int i = 0; i < 4; ++i)
        P(i).turnSlot = i;
    Match_OpenTargetPrompt(0);
    g_TargetPlayerPrompt.target = 2;
    g_TargetPlayerPrompt.selectable[3] = 0;
    g_TargetPlayerPrompt.counter = 0; // the ring breathes out by 4 pixels
    auto quads = Record(Match_DrawTargetPrompt);
    const auto rings = From(quads, g_HudPlayerSheet);
    ASSERT_EQ(rings.size(), 4u);
    // Slot 0's ring sits up and left of its corner (150, 200), along -150 degrees.
    EXPECT_NEAR(CentreX(rings[0]), 147.0f, 2.0f);
    EXPECT_NEAR(CentreY(rings[0]), 199.0f, 2.0f);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(rings[size_t(slot)].colour, slot == 2 ? 0xFFFFFFFFu : 0xFF7F7F7Fu) << slot;
    const auto crosses = From(quads, g_NoSelectMark);
    ASSERT_EQ(crosses.size(), 1u);
    EXPECT_NEAR(CentreX(crosses[0]), 1133.0f, 1.0f);
    EXPECT_NEAR(CentreY(crosses[0]), 522.0f, 1.0f);
    // List mode: a medallion on every candidate's button, nothing in the corners.
    Match_OpenTargetPlayerPrompt({1, 3}, false);
    quads = Record(Match_DrawTargetPrompt);
    const auto discs = From(quads, g_HudMenuSheet);
    ASSERT_EQ(discs.size(), 2u);
    EXPECT_NEAR(CentreX(discs[0]), 500.0f, 1.0f);
    EXPECT_NEAR(CentreX(discs[1]), 640.0f, 1.0f);
    EXPECT_TRUE(From(quads, g_NoSelectMark).empty());
    // The portrait buttons dim every candidate but the chosen one.
    EXPECT_EQ(discs[0].colour, 0xB4B4B4B4u);
    g_TargetPlayerPrompt.buttons[1].selected = 1;
    const auto chosen = From(Record(Match_DrawTargetPrompt), g_HudMenuSheet);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].colour, 0xB4B4B4B4u);
    EXPECT_EQ(chosen[1].colour, 0xFFFFFFFFu);
    g_TargetPlayerPrompt.active = 0;
    EXPECT_TRUE(Record(Match_DrawTargetPrompt).empty());
}

TEST_F(TurnPromptDraws, TheDestinationPromptPutsAnArrowOnEveryCandidate)
{
    CTexture* arrow = CTexture::CreateRenderTarget(64, 64, true);
    g_BoardArrowModel = Game_BuildTexturePlane(arrow, 64.0f, 64.0f, kRegistryLightingFlat, REGISTRY_PLANE);
    ASSERT_NE(g_BoardArrowModel, nullptr);
    P(0).panel = 12;
    Match_OpenDestinationPrompt(0, {7, 13});
    // The arrow is placed on each candidate in turn: the last on panel 13, just above the board.
    Match_DrawDestinationPrompt();
    SVector3 at, expected;
    g_BoardArrowModel->GetPosition(at);
    ASSERT_TRUE(Match_GetPanelPos(13, expected));
    EXPECT_FLOAT_EQ(at.x, expected.x);
    EXPECT_FLOAT_EQ(at.y, expected.y);
    EXPECT_FLOAT_EQ(at.z, 2.0f);
    // Closed: the arrow stays where it was.
    g_BoardArrowModel->SetPosition(0.0f, 0.0f, 0.0f);
    g_DestinationPrompt.active = 0;
    Match_DrawDestinationPrompt();
    g_BoardArrowModel->GetPosition(at);
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    g_DestinationPrompt = SDestinationPrompt();
    Game_ReleaseRegistrySlot(g_BoardArrowModel);
}

} // namespace
