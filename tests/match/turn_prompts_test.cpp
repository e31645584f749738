// The battle-challenge prompt, the home-stop prompt, the hand-discard prompt and the played-card
// display: their forced outcomes, costs, timings and the answers of computers and auto-play.
#include <gtest/gtest.h>

#include <cstdlib>

#include "match/presentation/presentation_calls.h"
#include "match/state/game_messages.h"
#include "match/state/match_camera.h"
#include "match/state/player_event.h"
#include "match/battle_challenge_prompt.h"
#include "match/turn_prompts.h"
#include "tests/support/coop_unlocks.h"
#include "shell/base/display_state.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;

// Runs each prompt by hand: a View_Start call sets up its global record, and the matching
// View_Update call is repeated until the record's active flag falls. The tests count those
// updates, because the timing is part of the outcome, and read the answer from the player's state,
// the event queue, the sent message or the logged presentation calls. Player 1 is a computer
// unless a test hands it to a person, so its prompts answer themselves. The button test calls the
// row position and the hit test directly.
class TurnPrompts : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        P(1).controllerKind = kControllerLocalCpu;
    }
    // Counts updates until the flag falls. The flag is taken by reference and read again on each
    // pass, so the argument must be a real uint8_t: another type would bind a temporary copy that
    // never changes. The limit turns a prompt that never closes into a wrong count instead of a
    // hang.
    template <typename F>
    int UpdatesWhile(const uint8_t& active, F update, int limit = 1000)
    {
        int n = 0;
        while (active && n < limit) {
            update();
            ++n;
        }
        return n;
    }
};

TEST_F(TurnPrompts, ABattleChallengeIsForcedAskedOrAnsweredNoByAutoPlay)
{
    // A castle wall on the target forces the battle at once, even for a human.
    P(2).statusEffects = {Effect(135)};
    View_StartBattleChallenge(0, 2);
    View_UpdateBattleChallenge();
    EXPECT_EQ(g_BattleChallengePrompt.active, 0);
    ASSERT_FALSE(g_PlayerEventQueue.empty());
    const SPlayerEvent battle = g_PlayerEventQueue.back();
    EXPECT_EQ(battle.kind, 2);
    EXPECT_EQ(battle.player, 0);
    EXPECT_EQ(battle.param[0], 2);
    EXPECT_EQ(battle.param[3], 1);
    // Emptied so that the empty queue further down can only mean that auto-play asked for no
    // battle.
    g_PlayerEventQueue.clear();
    P(2).statusEffects.clear();

    // Auto-play waits 100 updates and declines.
    P(0).autoPlay = 1;
    View_StartBattleChallenge(0, 2);
    EXPECT_EQ(UpdatesWhile(g_BattleChallengePrompt.active, View_UpdateBattleChallenge), 102);
    EXPECT_TRUE(g_PlayerEventQueue.empty());
    const auto shown = Match_ListPresentationCalls(EPresentationCall::GameMessage);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().ints[0], 315) << "the challenge's question";
}

TEST_F(TurnPrompts, ARescueHealsOrRevivesForItsCost)
{
    g_GameMode = GameModeCoopBoss;
    for (int i : {1, 2})
        P(i).teamId = 7;
    // At full hit points the rescue closes at once with nothing done.
    View_StartBattleChallenge(1, 2);
    EXPECT_EQ(g_BattleChallengePrompt.rescue, 1);
    View_UpdateBattleChallenge();
    EXPECT_EQ(g_BattleChallengePrompt.active, 0);

    // The revival's question is game message 317 with the cost filled in.
    g_GameMessageTexts[317] = Text_SetTextObject(-1, "Back up for %d stars?", 340, 26);
    struct SRow {
        int level;
        int32_t unlock; // 0 none
        int cost;
    };
    // The cost and its text are made by the start call, so no update is needed even though player
    // 2 is at full hit points. At level 4 the plain cost is 15, unlock 18 lowers it to 12 and
    // unlock 19 to 9; at level 1 the revival is free.
    for (const SRow& r : {SRow{4, 0, 15}, SRow{4, 18, 12}, SRow{4, 19, 9}, SRow{1, 0, 0}}) {
        P(2).level = r.level;
        testsupport::GrantCoopUnlocks(1, r.unlock ? std::set<int32_t>{r.unlock} : std::set<int32_t>{});
        View_StartBattleChallenge(1, 2);
        EXPECT_EQ(g_BattleChallengePrompt.cost, r.cost) << r.level << " " << r.unlock;
        EXPECT_EQ(g_BattleChallengePrompt.costText, "Back up for " + std::to_string(r.cost) + " stars?");
    }
    // Asked for a knocked-out teammate, the bubble shows that question, cost and all.
    testsupport::GrantCoopUnlocks(1, {16});
    // The last row above left level 1, where the cost would be 0 and not the 15 expected here.
    P(2).level = 4;
    P(2).hp = 0;
    View_StartBattleChallenge(1, 2);
    View_UpdateBattleChallenge();
    ASSERT_EQ(g_BattleChallengePrompt.active, 1) << "the computer answers after 100 updates";
    const auto shown = Match_ListPresentationCalls(EPresentationCall::GameMessage);
    ASSERT_FALSE(shown.empty());
    // The message id is 312 although the text shown is the one built from 317.
    EXPECT_EQ(shown.back().ints[0], 312);
    EXPECT_EQ(shown.back().text, "Back up for 15 stars?");
    testsupport::GrantCoopUnlocks(1, {});
}

TEST_F(TurnPrompts, AHomeStopComputerStopsOnlyWhenItsGoalIsMet)
{
    P(1).stepsLeft = 3;
    P(1).normaType = 1; // 10 stars
    P(1).stars = 2;
    View_StartHomeStopPrompt(1);
    // 2 stars are short of the 10, so the answer is choice 1, NO, reached after 153 updates.
    EXPECT_EQ(UpdatesWhile(g_HomeStopPrompt.active, View_UpdateHomeStopPrompt), 102 + 51);
    EXPECT_EQ(g_HomeStopPrompt.choice, 1);
    EXPECT_EQ(P(1).stepsLeft, 3) << "NO leaves the steps";
    P(1).stars = 12;
    View_StartHomeStopPrompt(1);
    UpdatesWhile(g_HomeStopPrompt.active, View_UpdateHomeStopPrompt);
    EXPECT_EQ(g_HomeStopPrompt.choice, 0);
    EXPECT_EQ(P(1).stepsLeft, 0) << "YES ends the move at home";
}

TEST_F(TurnPrompts, TheDiscardPromptPicksOneCardOrTheWholeHandForCard133)
{
    P(1).hand = {SHandCard{150, 0, 1}, SHandCard{151, 0, 1}, SHandCard{152, 0, 1}};
    View_StartHandDiscard(1);
    const int updates = UpdatesWhile(g_HandDiscardPrompt.active, View_UpdateHandDiscard);
    EXPECT_EQ(updates, 51 + 51) << "a computer picks at 50, the card goes 51 updates later";
    EXPECT_EQ(P(1).hand.size(), 2u);

    // 133 is the only card held, so the computer's pick is certain to fall on it.
    P(1).hand = {SHandCard{133, 0, 1}};
    View_StartHandDiscard(1);
    UpdatesWhile(g_HandDiscardPrompt.active, View_UpdateHandDiscard);
    EXPECT_TRUE(P(1).hand.empty());
    EXPECT_EQ(g_HandDiscardPrompt.state, 400) << "the whole hand went, with 76 updates for the popup";

    P(1).hand.clear();
    View_StartHandDiscard(1);
    View_UpdateHandDiscard();
    EXPECT_EQ(g_HandDiscardPrompt.active, 0) << "nothing to pick from";
}

// A person here discards by a click on a card of the row: a click beside the cards, above or below
// them or a press held from before does nothing; a click on the third card throws that one away.
TEST_F(TurnPrompts, APersonDiscardsTheCardClickedAndAClickOutsideTheCardsDoesNothing)
{
    g_ResolutionWidth = 1280;
    g_ResolutionHeight = 720;
    P(1).controllerKind = kControllerLocalHuman;
    P(1).hand = {SHandCard{150, 0, 1}, SHandCard{151, 0, 1}, SHandCard{152, 0, 1}, SHandCard{154, 0, 1}};
    View_StartHandDiscard(1);
    // The card positions come from the layout functions, not from fixed pixels, so the points
    // below follow a change of the layout. A card reaches 180 by 250 times the scale from its
    // centre.
    const SCardRowPlace row = Match_DiscardRowLayout(4);
    const int y = Match_DiscardRowY(row), halfW = int(180.0f * row.scale), halfH = int(250.0f * row.scale);
    const int left = Match_DiscardCardX(4, 0, row), right = Match_DiscardCardX(4, 3, row);
    const auto click = [&](int x, int yy, int32_t button) {
        g_MatchInput.mouseX = x;
        g_MatchInput.mouseY = yy;
        g_MatchInput.leftButton = button;
        View_UpdateHandDiscard();
    };
    const struct {
        int x, y;
        int32_t button;
    } outside[] = {
        {left - halfW - 5, y, INPUT_PRESSED},  {right + halfW + 5, y, INPUT_PRESSED},
        {left, y - halfH - 5, INPUT_PRESSED},  {left, y + halfH + 5, INPUT_PRESSED},
        {5, 5, INPUT_PRESSED},                 {Match_DiscardCardX(4, 2, row), y, INPUT_HELD},
    };
    for (const auto& c : outside) {
        // 60 updates are more than the 50 after which a computer picks, so a person's prompt that
        // picked by itself would leave state 100 here.
        for (int n = 0; n < 60; ++n)
            click(c.x, c.y, c.button);
        EXPECT_EQ(g_HandDiscardPrompt.state, 100) << c.x << "," << c.y;
    }
    click(Match_DiscardCardX(4, 2, row), y, INPUT_PRESSED);
    EXPECT_EQ(g_HandDiscardPrompt.chosen, 2);
    g_MatchInput.leftButton = INPUT_RELEASED;
    UpdatesWhile(g_HandDiscardPrompt.active, View_UpdateHandDiscard);
    ASSERT_EQ(P(1).hand.size(), 3u);
    // With index 2 gone, 154 moves from index 3 to 2.
    EXPECT_EQ(P(1).hand[2].cardId, 154) << "card 152 went";
}

// On auto-play the discard is random, also when the person clicks a card first.
TEST_F(TurnPrompts, OnAutoPlayAClickedDiscardIsStillRandom)
{
    g_ResolutionWidth = 1280;
    g_ResolutionHeight = 720;
    P(1).controllerKind = kControllerLocalHuman;
    P(1).autoPlay = 1;
    P(1).hand = {SHandCard{150, 0, 1}, SHandCard{151, 0, 1}, SHandCard{152, 0, 1}, SHandCard{154, 0, 1}};
    unsigned seed = 1;
    int expected = 2;
    // Looks for a seed whose first draw is not 2, the card that will be clicked; with a draw of 2
    // a random pick and an obeyed click would look alike.
    for (; expected == 2; ++seed) {
        std::srand(seed);
        expected = std::rand() % 4;
    }
    // The loop steps the seed once more after the draw that ended it, so the one wanted is seed -
    // 1: if seed 1 draws 0, the loop leaves 2. Seeding again puts that draw first in line, and
    // nothing may call rand before the pick.
    std::srand(seed - 1);
    View_StartHandDiscard(1);
    const SCardRowPlace row = Match_DiscardRowLayout(4);
    g_MatchInput.mouseX = Match_DiscardCardX(4, 2, row);
    g_MatchInput.mouseY = Match_DiscardRowY(row);
    g_MatchInput.leftButton = INPUT_PRESSED;
    View_UpdateHandDiscard();
    g_MatchInput.leftButton = INPUT_RELEASED;
    EXPECT_EQ(g_HandDiscardPrompt.state, 300) << "the click picks at once";
    EXPECT_EQ(g_HandDiscardPrompt.chosen, expected);
}

TEST_F(TurnPrompts, ThePlayedCardShowsAfterItsParametersAndEndsEarlyForTwoCategories)
{
    View_StartCardUseDisplay(1, 150, 1);
    EXPECT_EQ(P(1).cardsUsed, 1);
    int updates = 0;
    while (g_CardUseDisplay.active && g_CardUseDisplay.state == 100) {
        View_UpdateCardUseDisplay();
        ++updates;
    }
    EXPECT_EQ(updates, 52) << "the card shows from update 51 on";
    EXPECT_EQ(g_CardUseDisplay.state, 300);
    EXPECT_EQ(P(1).motionKind, 4);
    updates += UpdatesWhile(g_CardUseDisplay.active, View_UpdateCardUseDisplay);
    EXPECT_EQ(updates, 52 + 101 + 200);

    // A computer rolls the parameters and sends them.
    g_LastSentGameMessage = SSentGameMessage();
    View_StartCardUseDisplay(1, 150, 0);
    View_UpdateCardUseDisplay();
    EXPECT_EQ(g_CardParamsSynced, 1);
    EXPECT_EQ(g_LastSentGameMessage.channel, kCardUseChannel);
    EXPECT_EQ(Match_GetMessageWord(g_LastSentGameMessage.packet, 8), 150);

    // Battle cards (use category 2) end the display at its first showing.
    for (const auto& entry : g_CardDefs) {
        if (entry.second.useTiming != 2)
            continue;
        View_StartCardUseDisplay(1, entry.first, 1);
        updates = UpdatesWhile(g_CardUseDisplay.active, View_UpdateCardUseDisplay);
        // 52 is the count up to the first showing, as above; the 301 updates after it are dropped.
        EXPECT_EQ(updates, 52) << entry.first;
        break;
    }
}

TEST_F(TurnPrompts, ThePromptButtonsSitOnTheRowUnderTheCentre)
{
    g_ResolutionWidth = 1280;
    g_ResolutionHeight = 720;
    // The camera is global, so it is kept here and put back at the end.
    const SMatchCamera camera = g_MatchCamera;
    g_MatchCamera.zoom = 1.2f; // a view scale of 1 at 720 lines
    g_MatchCamera.wheelZoom = 0.0f;
    EXPECT_EQ(View_PromptButtonRowY(50), 360 + 50 + 46);
    SInputState input;
    input.mouseX = 1280 / 2 - 140 + 75;
    input.mouseY = 456 + 63;
    // -2 is none of the results expected, so a hit test that writes nothing would be noticed.
    int hovered = -2;
    View_HitTestPromptButtons(input, hovered, 140);
    EXPECT_EQ(hovered, 0);
    // The right button's centre is at 780, so 704 lies 76 from it and is already outside, while 75
    // from the left centre, 500, was still inside.
    input.mouseX = 1280 / 2 + 140 - 76; // on the border
    View_HitTestPromptButtons(input, hovered, 140);
    EXPECT_EQ(hovered, -1);
    input.mouseX = 1280 / 2 + 140;
    View_HitTestPromptButtons(input, hovered, 140);
    EXPECT_EQ(hovered, 1);
    g_MatchCamera = camera;
}

} // namespace
