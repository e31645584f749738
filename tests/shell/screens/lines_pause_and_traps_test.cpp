// The knock-out line table and the match-start lines; the pause menu's states and input; a card
// lying on a panel: picked up by its owner, sprung on another, spared by a shield.
#include <gtest/gtest.h>

#include "match/state/game_messages.h"
#include "match/match_voice_lines.h"
#include "match/panel_card_sequence.h"
#include "match/pause_menu.h"
#include "match/state/match_achievements.h"
#include "rules/status_effects.h"
#include "shell/screen_fade.h"
#include "shell/screens/settings_screen.h"
#include "sound/character_voices.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;

// These tests set up small match states by hand, call the match code directly and check the
// globals it leaves behind. The voice tests read this list, which the observer fills in call
// order, so they see which lines were requested rather than what was heard. The pause menu tests
// feed one click or key per update, and the card tests open a sequence, check the state it starts
// in and then step it to its end. The state is global, so the fixtures reset what they depend on
// before a test runs.
std::vector<std::pair<int, int>> s_Requests; // (player, category)

void RecordVoice(int, int category, int, int player, int)
{
    s_Requests.emplace_back(player, category);
}

class Lines : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        s_Requests.clear();
        // The list outlives a single test, so it is emptied before the observer can add to it.
        g_VoiceRequestObserver = RecordVoice;
    }
    void TearDown() override
    {
        // The observer is a global pointer; left set, it would go on recording requests made by
        // later tests in this program.
        g_VoiceRequestObserver = nullptr;
        MatchTest::TearDown();
    }
};

// The result depends on the pair of units and on the count together: 111 knocked out by 100 gives
// 0, 493 and 494 for counts 1 to 3, while 102 as the knocker already gives 488 at count 1.
TEST_F(Lines, TheKnockOutLineDependsOnTheKnockerAndTheCount)
{
    struct SCase {
        int32_t knockedOut, knocker;
        int32_t count, category;
    };
    const SCase cases[] = {
        {111, 100, 1, 0},   {111, 100, 2, 493}, {111, 100, 3, 494}, {111, 102, 1, 488}, {111, 102, 2, 489},
        {111, 20017, 1, 497}, {104, 20014, 1, 290}, {105, 10022, 1, 325}, {20026, 100, 1, 0},
        {20026, 100, 2, 538}, {20026, 20011, 1, 527}, {20007, 20012, 1, 943}, {106, 999, 1, 0},
    };
    for (const SCase& c : cases) {
        P(1).unitId = c.knockedOut;
        P(2).unitId = c.knocker;
        EXPECT_EQ(Match_GetKnockOutLineCategory(1, 2, c.count), c.category) << c.knockedOut << " by " << c.knocker;
    }
    g_FieldNpcs.assign(1, SFieldNpc());
    g_FieldNpcs[0].unitId = 999999; // no character record: never a family row
    P(1).unitId = 20005;
    // This 100 stands where the table loop passed player 2, so it is a knocker number and not the
    // unit id 100 of the table.
    EXPECT_EQ(Match_GetKnockOutLineCategory(1, 100, 1), 0);
    EXPECT_EQ(Match_GetKnockOutLineCategory(1, 57, 1), 0) << "an invalid knocker";
}

TEST_F(Lines, ALineThatDoesNotPlayFallsBackToTheGenericOne)
{
    P(1).unitId = 111;
    P(2).unitId = 102;
    Match_PlayKnockOutLine(1, 2, 1, 1);
    // Both requests reach the observer: first 488, the table's category for 111 by 102 at count 1,
    // then the generic 19 for the same player.
    EXPECT_EQ(s_Requests, (std::vector<std::pair<int, int>>{{1, 488}, {1, 19}}));
}

TEST_F(Lines, TheMatchStartLinesPlayOnce)
{
    P(0).unitId = 20004;
    P(1).unitId = 100;
    P(2).unitId = 100;
    P(3).unitId = 101;
    // Cleared so that the first call counts as the match start; the second call must then add
    // nothing to the list.
    g_MatchState.tallies.matchStartLinesPlayed = 0;
    Match_PlayMatchStartLines();
    Match_PlayMatchStartLines();
    EXPECT_EQ(s_Requests, (std::vector<std::pair<int, int>>{{0, 701}}));
}

class PauseMenu : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        // With 800 by 600 the screen centre is (400, 300), and the click positions in these tests
        // are written as offsets from it.
        g_ResolutionWidth = 800;
        g_ResolutionHeight = 600;
        g_MatchInput = SInputState();
        g_PauseMenu = SPauseMenu();
        g_MatchAbandoned = 0;
    }
    // Sends one fresh left press and runs exactly one menu update, so each call is a single chance
    // for the menu to react.
    void Press(int x, int y)
    {
        g_MatchInput.mouseX = x;
        g_MatchInput.mouseY = y;
        g_MatchInput.leftButton = 3;
        Match_UpdatePauseMenu();
    }
};

TEST_F(PauseMenu, OpensIgnoringTheFirstUpdateAndResumes)
{
    Match_OpenPauseMenu();
    EXPECT_FALSE(Match_IsNetworkSyncIdle()) << "the local prompts wait";
    Press(400, 300 - 125); // on "return", but the opening update takes no input
    EXPECT_TRUE(g_PauseMenu.open);
    EXPECT_EQ(g_PauseMenu.state, 100);
    Press(400, 300 - 125);
    EXPECT_FALSE(g_PauseMenu.open);
    EXPECT_EQ(g_MatchInput.leftButton, 2) << "the press is consumed";
    EXPECT_TRUE(Match_IsNetworkSyncIdle());
}

TEST_F(PauseMenu, EscapeDoesNotCloseItOverTheSettings)
{
    Match_OpenPauseMenu();
    // Uses up the opening update, which takes no input; without it the following press would be
    // ignored.
    Match_UpdatePauseMenu();
    Press(400, 300);
    EXPECT_TRUE(Game_IsSettingsMenuOpen());
    g_MatchInput.keyEscape = 3;
    Match_UpdatePauseMenu();
    EXPECT_TRUE(g_PauseMenu.open);
    // The settings menu is separate from g_PauseMenu, which is all this fixture's SetUp replaces,
    // so the test closes it itself.
    Game_CloseSettingsMenu();
}

// Walks the states 100 (entries), 200 (question), back to 100, 200 again, then 900 (leaving). The
// match is marked abandoned as soon as yes is clicked, before the fade has ended.
TEST_F(PauseMenu, GivingUpAsksFirstThenFadesAndLeaves)
{
    Match_OpenPauseMenu();
    Match_UpdatePauseMenu();
    Press(400, 300 + 115);
    EXPECT_EQ(g_PauseMenu.state, 200);
    g_MatchInput.rightButton = 3;
    Match_UpdatePauseMenu();
    EXPECT_EQ(g_PauseMenu.state, 100) << "a right click goes back to the entries";
    g_MatchInput.rightButton = 1; // released by the next input read
    Press(400, 300 + 115);
    Press(400 - 150, 300);
    EXPECT_EQ(g_PauseMenu.state, 200) << "the settings entry's row holds no answer";
    Press(400 - 150, 300 + 165); // yes, under the question
    EXPECT_EQ(g_PauseMenu.state, 900);
    EXPECT_TRUE(g_MatchAbandoned);
    int updates = 0;
    bool left = false;
    // The fade advances before each menu update, whose return value tells when to leave. The cap
    // turns a menu that never leaves into a failed check instead of an endless loop.
    while (!left && updates++ < 1000) {
        Game_UpdateScreenFade();
        left = Match_UpdatePauseMenu();
    }
    EXPECT_TRUE(left);
}

class PanelCards : public matchtest::MatchTest {
protected:
    void Lay(int panel, int32_t card, int owner)
    {
        // A fresh card record also clears the spring counter, so a trap laid again on the same
        // panel starts from zero.
        g_Board.panels[size_t(panel)].card = SPanelCard();
        g_Board.panels[size_t(panel)].card.cardId = card;
        g_Board.panels[size_t(panel)].card.owner = int16_t(owner);
    }
    // Steps the open sequence until it goes inactive. Reaching the cap does not fail by itself;
    // the checks after the call have to notice it.
    void Run()
    {
        for (int i = 0; i < 2000 && g_PanelCardSequence.active; ++i)
            Match_UpdatePanelCardSequence();
    }
};

// The same card on the same panel takes two paths: state 320 for its owner, player 0, and state
// 100 for player 1.
TEST_F(PanelCards, TheOwnerPicksUpItsSafeTrapAndAnotherPlayerSpringsIt)
{
    P(0).panel = 6;
    Lay(6, 118, 0);
    Match_OpenPanelCardSequence(0, 6);
    EXPECT_EQ(g_PanelCardSequence.state, 320);
    EXPECT_EQ(g_Board.panels[6].card.cardId, 0) << "taken off the panel";
    Run();

    // The pick-up emptied the panel, so the trap has to be laid again for the second half.
    Lay(6, 118, 0);
    P(1).panel = 6;
    Match_OpenPanelCardSequence(1, 6);
    EXPECT_EQ(g_PanelCardSequence.state, 100);
    EXPECT_EQ(g_Board.panels[6].card.counter, 1);
    EXPECT_EQ(P(1).trapsSteppedOn, 1);
    EXPECT_EQ(P(0).trapHits, 1);
    Run();
    // The card is not laid again here: a sprung trap stays on the panel, and its counter goes from
    // 1 to 2 while the player's tally stays at 1.
    Match_OpenPanelCardSequence(1, 6);
    EXPECT_EQ(P(1).trapsSteppedOn, 1) << "only the first spring counts";
    EXPECT_EQ(g_Board.panels[6].card.counter, 2);
    Run();
}

TEST_F(PanelCards, AShieldSparesTheVictimAtTheCostOfAStack)
{
    Lay(7, 200, 2);
    P(1).panel = 7;
    // Effect 122 starts with 2 stacks; the sum of 1 checked below shows that one was spent on the
    // trap.
    P(1).statusEffects = {Effect(122, 99, 2)};
    Match_OpenPanelCardSequence(1, 7);
    EXPECT_EQ(g_PanelCardSequence.state, 200);
    Run();
    EXPECT_EQ(g_Board.panels[7].card.cardId, 0);
    EXPECT_EQ(Rule_SumStatusStacks(1, 122), 1);
    EXPECT_EQ(P(1).trapsSteppedOn, 0);
}

TEST_F(PanelCards, BombCardsQueueTheirOwnAnimation)
{
    Lay(8, 128, 2);
    P(1).panel = 8;
    // Emptied first so that the size check counts just the event queued by opening this sequence.
    g_PlayerEventQueue.clear();
    Match_OpenPanelCardSequence(1, 8);
    EXPECT_EQ(g_PanelCardSequence.state, 320);
    ASSERT_EQ(g_PlayerEventQueue.size(), 1u);
    EXPECT_EQ(g_PlayerEventQueue[0].kind, 54);
    EXPECT_EQ(g_PlayerEventQueue[0].param[1], 128);
    g_PlayerEventQueue.clear();
}

TEST_F(PanelCards, TenTrapsOfCard760LaidByUnit20031EarnItsAchievementOncePerMatch)
{
    P(0).unitId = 20031;
    // Co-op first: the count of that match must not carry into the next one.
    for (bool coop : {true, false}) {
        g_GameMode = coop ? GameModeCoopBoss : GameModeStandard;
        const int32_t card = coop ? 2606 : 760;
        // Achievement 141 earned in the co-op round would otherwise still be there and fail the
        // check after nine traps in the standard round.
        testsupport::ClearTestAchievements();
        // Restarts the trap count for the new match. If the ten co-op traps carried over, the
        // standard round could earn the achievement before its own tenth trap.
        Match_ResetAchievementCounters(false);
        for (int i = 0; i < 9; ++i)
            Match_OpenTrapPlacementSequence(0, card, 0);
        EXPECT_FALSE(testsupport::TestAchievements().count(141)) << "nine traps, co-op " << coop;
        Match_OpenTrapPlacementSequence(0, card, 0);
        EXPECT_TRUE(testsupport::TestAchievements().count(141)) << "the tenth trap, co-op " << coop;
    }
    // The mode is a global, so it is put back to standard explicitly rather than left to the order
    // of the loop.
    g_GameMode = GameModeStandard;
}

} // namespace
