// The player event queue and the sequences it opens: last queued plays first, stale events are
// skipped in the same update; star amounts by level; the card draw's limit; the norma check at
// home; the board events of the match (heal, MIRACLE, BATTLEFIELD, CHARITY, AIRRAID, MINELAYER,
// RANDOMWARP).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/debug_log.h"
#include "match/board_event_sequences.h"
#include "match/event_dispatch.h"
#include "match/norma_check.h"
#include "match/panel_event_sequences.h"
#include "match/presentation/match_pickup_view.h"
#include "match/state/battle_state.h"
#include "match/state/player_queries.h"
#include "rules/cpu_turn_choices.h"
#include "rules/dice_roll.h"
#include "rules/field_effects.h"
#include "rules/status_effects.h"
#include "match/state/norma_goals.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;

// The meaning of the parameters depends on the kind: for a draw (11) p0 is the panel the event was
// queued on, for a battle (2) the opponent, and for a heal (14) p0 is the player and p1 the panel.
SPlayerEvent Event(int player, int32_t kind, int32_t p0 = 0, int32_t p1 = 0, int32_t p2 = 0)
{
    SPlayerEvent e;
    e.player = player;
    e.kind = kind;
    e.param[0] = p0;
    e.param[1] = p1;
    e.param[2] = p2;
    return e;
}

// Queue, sequences and players are globals, so SetUp puts them into a known state before each
// test. Tests either queue an event or open a sequence directly, then drive it with RunSequences
// or its own update function.
class EventSequences : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        g_GoalLevel = 5;
        g_PlayerEventQueue.clear();
        Match_ResetPanelEventSequences();
        Match_ResetBoardEventSequences();
        // Player i stands on panel i, which is also its home. An event queued for panel i is
        // therefore current for player i, and a norma check there takes place at home.
        for (int i = 0; i < 4; ++i) {
            P(i).panel = i;
            P(i).homePanel = i;
        }
        // Row i holds the two goals offered at level i: {1, 11}, {2, 6}, {3, 7}, {4, 8}, {5, 9}.
        // Tests below rely on row 1, where 2 is a star goal and 6 a win goal.
        for (int i = 0; i < 5; ++i)
            g_NormaChoices[i] = {1 + i, i == 0 ? 11 : 5 + i};
    }
    // Runs sequences until none is active (at most n updates).
    // The sequences and the dice overlay they open (records that roll are computers here).
    int RunSequences(int n = 5000)
    {
        int updates = 0;
        for (; updates < n; ++updates) {
            // An open dice overlay goes first, and the sequence that asked for the roll gets no
            // update until it closes.
            if (g_DiceRoll.active) {
                // A roll by anyone but a local human is handed to the computer, since no remote
                // message will arrive. The change stays on the player after the roll.
                if (CInGamePlayer* p = Match_GetPlayer(g_DiceRoll.player); p && p->controllerKind != kControllerLocalHuman)
                    p->controllerKind = kControllerLocalCpu;
                Rule_UpdateDiceRoll();
            } else if (!Match_RunPanelEventSequence() && !Match_RunBoardEventSequence()) {
                // Reached only when neither runner had work. A board sequence is updated only when
                // no panel sequence ran in the same pass.
                break;
            }
        }
        return updates;
    }
};

TEST_F(EventSequences, TheLastQueuedStartsFirstAndStaleEventsAreSkippedAtOnce)
{
    g_PlayerEventQueue.push_back(Event(0, 10, 0)); // norma check, queued first
    g_PlayerEventQueue.push_back(Event(1, 11, 1, 0, 1));  // draw, on player 1's panel
    g_PlayerEventQueue.push_back(Event(2, 11, 7, 0, 1));  // player 2 has moved away: stale
    g_PlayerEventQueue.push_back(Event(3, 45));           // no such kind
    // One call works from the back of the queue: kind 45 and the stale draw of player 2 are
    // dropped, then player 1's draw starts and ends the search.
    EXPECT_TRUE(Match_TakeQueuedPlayerEvents());
    EXPECT_TRUE(g_CardDrawSequence.active);
    EXPECT_EQ(g_CardDrawSequence.player, 1);
    ASSERT_EQ(g_PlayerEventQueue.size(), 1u);
    EXPECT_EQ(g_PlayerEventQueue.back().kind, 10) << "the older event waits";

    // Player 0 owns the one event left, the norma check, so dropping it empties the queue and
    // leaves nothing to start.
    P(0).hp = 0;
    EXPECT_FALSE(Match_TakeQueuedPlayerEvents()) << "a knocked-out player's event is dropped";
    EXPECT_TRUE(g_PlayerEventQueue.empty());
}

TEST_F(EventSequences, BattlesWithAKnockedOutSideAndHealsAtTheGoalLevel)
{
    P(2).hp = 0;
    EXPECT_FALSE(Match_StartQueuedPlayerEvent(Event(1, 2, 2)));
    // At the goal level the event counts as handled, so the call returns true although no heal
    // opens. The return value alone does not tell whether a sequence runs.
    P(1).level = 5;
    EXPECT_TRUE(Match_StartQueuedPlayerEvent(Event(-1, 14, 1, 1, 2))) << "consumed";
    EXPECT_FALSE(Match_GetBoardEventSequence(14).active) << "without healing";
    P(1).level = 0;
    // The same event with panel 3 in p1 is refused, because player 1 stands on panel 1.
    EXPECT_FALSE(Match_StartQueuedPlayerEvent(Event(-1, 14, 1, 3, 2))) << "not on the queued panel";
    EXPECT_TRUE(Match_StartQueuedPlayerEvent(Event(-1, 14, 1, 1, 2)));
    EXPECT_TRUE(Match_GetBoardEventSequence(14).active);
}

TEST_F(EventSequences, StarGainAndLossByLevel)
{
    struct SCase {
        int32_t level, total;
        bool coop;
        int32_t gain, loss;
    };
    // The total is multiplied by level + 1, but a gain outside coop stops at three times. At level
    // 4 a total of 7 gains 7 x 3 = 21, or 7 x 5 = 35 in coop, while the loss is 35 in either case;
    // level 3 with 12 gains 36 and loses 48.
    const SCase cases[] = {
        {0, 4, false, 4, 4}, {1, 4, false, 8, 8}, {2, 7, false, 21, 21},
        {4, 7, false, 21, 35}, {4, 7, true, 35, 35}, {3, 12, false, 36, 48},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Match_GetStarGainAmount(c.level, c.total, c.coop), c.gain) << c.level << " x " << c.total;
        EXPECT_EQ(Match_GetStarLossAmount(c.level, c.total), c.loss) << c.level << " x " << c.total;
    }
}

TEST_F(EventSequences, AStarLossTakesOnlyWhatThereIsAndCountsIt)
{
    // At level 4 even a total of 1 asks for 5 stars, more than the 3 held, so the result does not
    // hang on the dice.
    P(1).level = 4;
    P(1).stars = 3;
    g_MatchState.tallies.lostStarsTotal = 0;
    ASSERT_TRUE(Match_StartQueuedPlayerEvent(Event(1, 6, 1, 0, 2)));
    RunSequences();
    EXPECT_EQ(P(1).stars, 0);
    // The tally counts the 3 stars really taken, not the larger amount asked for.
    EXPECT_EQ(g_MatchState.tallies.lostStarsTotal, 3);
    const std::vector<SPresentationCall> stars = Match_ListPresentationCalls(EPresentationCall::Pickup);
    ASSERT_EQ(stars.size(), 3u) << "one falling star per star taken";
    for (const SPresentationCall& star : stars) {
        EXPECT_EQ(star.ints[0], kPickupFall);
        EXPECT_EQ(star.ints[1], 1) << "the loser's stars";
    }
}

TEST_F(EventSequences, AShieldSparesTheStarsForOneStack)
{
    P(1).stars = 30;
    // The third argument is the stack count, so one loss must leave one of the two stacks.
    P(1).statusEffects = {Effect(122, 99, 2)};
    ASSERT_TRUE(Match_StartQueuedPlayerEvent(Event(1, 6, 1, 0, 1)));
    // The shield is found when the sequence opens: it stands in state 250 before any update has
    // run.
    EXPECT_EQ(g_StarLossSequence.state, 250);
    RunSequences();
    EXPECT_EQ(P(1).stars, 30);
    EXPECT_EQ(Rule_SumStatusStacks(1, 122), 1);
}

TEST_F(EventSequences, TheEncounterDrawsTheSameOpponentOnEveryMachineAndSkipsLinkedUnits)
{
    g_FieldNpcs.assign(4, SFieldNpc());
    // A field unit takes part in battle as 100 plus its index, so unit 1 is participant 101.
    for (size_t i = 0; i < g_FieldNpcs.size(); ++i) {
        g_FieldNpcs[i].unitId = 10003;
        g_FieldNpcs[i].hp = 3;
    }
    g_FieldNpcs[1].linkedPlayer = 1; // never the opponent of player 1
    // Unit 3 is left out of the active list. With unit 1 linked to player 1, only 100 and 102 can
    // be drawn.
    g_ActiveFieldNpcs = {0, 1, 2};
    g_MatchSeed = 1234;
    g_ChapterCounter = 3;
    std::vector<int32_t> opponents;
    // The same eight chapters are played twice with the same seed. A draw that also used state
    // carried over from earlier draws could differ in the second round, and then machines could
    // disagree as well.
    for (int run = 0; run < 2; ++run) {
        for (int32_t chapter = 1; chapter <= 8; ++chapter) {
            g_ChapterCounter = chapter;
            // An empty battle state makes sure that the battle found active below was opened by
            // this encounter.
            g_Battle = SBattleState();
            Match_OpenEncounterSequence(1, 1, false, 1);
            for (int i = 0; i < 101 && !g_Battle.active; ++i)
                Match_UpdateEncounterSequence();
            ASSERT_TRUE(g_Battle.active);
            EXPECT_EQ(g_Battle.attackerParticipant, 1);
            opponents.push_back(g_Battle.defenderParticipant);
            g_Battle = SBattleState();
            g_EncounterSequence = SEncounterSequence();
        }
    }
    // Opponents 0 to 7 come from the first round and 8 to 15 from the second; they must match
    // chapter by chapter.
    EXPECT_EQ(std::vector<int32_t>(opponents.begin(), opponents.begin() + 8),
              std::vector<int32_t>(opponents.begin() + 8, opponents.end()));
    for (int32_t o : opponents) {
        EXPECT_NE(o, 101) << "the unit linked to player 1";
        EXPECT_TRUE(o == 100 || o == 102);
    }
}

TEST_F(EventSequences, AWarpToADrawnPanelWaitsForTheRemoteMachine)
{
    // Kind 7 makes panel 12 a valid destination, so the warp is not held back for lack of one.
    g_Board.panels[12].SetBaseKind(7);
    P(1).controllerKind = kControllerRemoteHuman;
    P(1).panel = 1;
    // With -1 no destination is given and one has to be drawn. Player 1 is remote, so this machine
    // has to wait for the result instead of drawing its own.
    Match_OpenWarpSequence(1, 1, -1);
    for (int i = 0; i < 400; ++i)
        Match_UpdateWarpSequence();
    EXPECT_TRUE(g_WarpSequence.active) << "no message came";
    EXPECT_EQ(P(1).panel, 1);
    EXPECT_FALSE(Match_IsValidWarpDestination(5, 1)) << "a plain panel";
    EXPECT_FALSE(Match_IsValidWarpDestination(99, 1));
    EXPECT_TRUE(Match_IsValidWarpDestination(12, 1));
    EXPECT_TRUE(Match_IsValidWarpDestination(1, 1)) << "the queued panel itself";
}

TEST_F(EventSequences, ACardDrawNeverFillsTheHandPastTen)
{
    g_DrawPile.assign(20, 150);
    // Nine cards leave room for one of the two asked for. The pile of 20 makes sure the hand is
    // what limits the draw.
    P(1).hand.assign(9, SHandCard{151, 0, 1});
    Match_OpenCardDrawSequence(1, 1, 2, SHandCard());
    // The card is in the hand as soon as the sequence opens; the updates that follow only play it
    // out.
    EXPECT_EQ(P(1).hand.size(), 10u);
    EXPECT_EQ(g_CardDrawSequence.shown, (std::vector<int32_t>{150}));
    RunSequences();
    // Cleared so that an active sequence below could only come from the second call.
    g_CardDrawSequence = SCardDrawSequence();
    Match_OpenCardDrawSequence(1, 1, 2, SHandCard());
    EXPECT_FALSE(g_CardDrawSequence.active) << "nothing to show at 10 cards";
}

TEST_F(EventSequences, TheNormaCheckRaisesTheLevelOfAMetGoal)
{
    P(1).controllerKind = kControllerLocalCpu;
    P(1).normaType = 1; // 10 stars
    P(1).stars = 10;
    Match_OpenNormaCheckSequence(1, 1);
    RunSequences();
    EXPECT_EQ(P(1).level, 1);
    EXPECT_EQ(P(1).normaType, 2) << "the computer's next goal among the level's choices";

    P(2).controllerKind = kControllerLocalCpu;
    P(2).normaType = 1;
    // One star short of the goal of type 1, so the check runs to its end and the level stays.
    P(2).stars = 9;
    Match_OpenNormaCheckSequence(2, 2);
    RunSequences();
    EXPECT_EQ(P(2).level, 0);
}

// A local human's next goal: the check names what it met, lays out the goals offered, logs where
// their plates are, and a plate is hovered exactly where it is drawn, at either screen size.
TEST_F(EventSequences, AHumanChoosesTheNextGoalOnItsDrawnPlate)
{
    // The texts are looked up by number, and <normaamount> is replaced by the amount of the goal
    // shown. With the table filled here the expected texts do not depend on a language file.
    g_NormaStrings = {{363, "Goal reached!"}, {364, "Goal met"}, {365, "Gather <normaamount> stars"},
                      {366, "Win a battle"}, {367, "Win <normaamount> battles"}};
    const std::string log = ::testing::TempDir() + "norma_choice.log";
    // A log left by an earlier run could hold the expected lines and hide that nothing was
    // written.
    std::remove(log.c_str());
    struct SSize {
        int w, h;
    };
    for (const SSize size : {SSize{1280, 720}, SSize{800, 600}}) {
        g_ResolutionWidth = size.w;
        g_ResolutionHeight = size.h;
        P(0).level = 0;
        P(0).normaType = 1;
        P(0).stars = 10;
        P(0).normaTally = 0;
        // Logging is on only from opening the check until the choice is ready; the path is cleared
        // again before the file is read.
        g_LogFilePath = log;
        Match_OpenNormaCheckSequence(0, 0);
        ASSERT_EQ(g_NormaResultTexts.size(), 3u);
        EXPECT_EQ(g_NormaResultTexts[0].text, "Goal reached!");
        EXPECT_EQ(g_NormaResultTexts[2].text, "Gather 10 stars") << "the goal checked, with its amount";
        ASSERT_EQ(g_NormaChoiceTexts.size(), 2u) << "the goals of level 1";
        // The goals offered belong to the level just reached: row 1 holds types 2 and 6, here 30
        // stars and 2 wins.
        EXPECT_EQ(g_NormaChoiceTexts[0].text, "Gather 30 stars");
        EXPECT_EQ(g_NormaChoiceTexts[1].text, "Win 2 battles");
        // State 200 is the one that waits for the player's choice. By then the level has already
        // gone up.
        for (int i = 0; i < 1000 && g_NormaCheckSequence.state != 200; ++i)
            Match_UpdateNormaCheckSequence();
        g_LogFilePath.clear();
        ASSERT_EQ(g_NormaCheckSequence.state, 200);
        ASSERT_EQ(P(0).level, 1);

        // The log tells a driver of the pointer where to click: the plates at rest.
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        for (int i = 0; i < 2; ++i) {
            const SNormaPlate plate = Match_GetNormaPlate(i, 0.0f, size.w, size.h);
            char line[96];
            // The line is built from the same plate function that gives the hit boxes, with
            // highlight 0 for a plate at rest. It is searched for as a part of the log, so
            // whatever the logger writes around it does not matter.
            std::snprintf(line, sizeof line, "Norma choice: plate %d at %d,%d %d,%d goal %d", i, plate.x, plate.y,
                          plate.w, plate.h, g_NormaChoices[1][size_t(i)]);
            EXPECT_NE(text.str().find(line), std::string::npos) << line;
        }
        std::remove(log.c_str());

        // Plate 0 512 x 50 centred 80 pixels above the middle, plate 1 on the middle.
        const SNormaPlate p0 = Match_GetNormaPlate(0, 0.0f, size.w, size.h);
        const SNormaPlate p1 = Match_GetNormaPlate(1, 0.0f, size.w, size.h);
        // At 1280 x 720 plate 0 starts at 640 - 256 = 384 and 360 - 105 = 255, and plate 1 at
        // height 335. At 800 x 600 these are 144, 195 and 275.
        EXPECT_EQ(p0.x, size.w / 2 - 256);
        EXPECT_EQ(p0.y, size.h / 2 - 105);
        EXPECT_EQ(p1.y, size.h / 2 - 25);
        EXPECT_EQ(p0.w, 512);
        EXPECT_EQ(p0.h, 50);
        struct SPoint {
            const char* name;
            int x, y, hovered;
        };
        // The borders do not belong to a plate: its left edge and the row just below its bottom
        // give -1, one pixel further in gives the plate. At 720 high the gap runs from 305 to 335,
        // and the point between the plates is at 307.
        const SPoint points[] = {
            {"plate 0 top-left inside", p0.x + 1, p0.y + 1, 0},
            {"plate 0 bottom-right inside", p0.x + p0.w - 1, p0.y + p0.h - 1, 0},
            {"plate 0 left edge", p0.x, p0.y + 25, -1},
            {"plate 0 beyond the right", p0.x + p0.w + 10, p0.y + 25, -1},
            {"between the plates", p1.x + 256, p0.y + p0.h + 2, -1},
            {"plate 1 middle", p1.x + 256, p1.y + 25, 1},
            {"plate 1 below", p1.x + 256, p1.y + p1.h, -1},
        };
        for (const SPoint& pt : points) {
            // Hovering makes a plate and its hit box grow, so both highlights go back to rest
            // before each point. Otherwise the growth left by one point would move the edges for
            // the next.
            g_NormaCheckSequence.highlight[0] = g_NormaCheckSequence.highlight[1] = 0.0f;
            g_MatchInput.mouseX = pt.x;
            g_MatchInput.mouseY = pt.y;
            g_MatchInput.leftButton = 0;
            Match_UpdateNormaCheckSequence();
            EXPECT_EQ(g_NormaCheckSequence.hovered, pt.hovered) << pt.name << " at " << size.w << "x" << size.h;
        }
        // A click between the plates chooses nothing.
        g_MatchInput.mouseX = p1.x + 256;
        g_MatchInput.mouseY = p0.y + p0.h + 2;
        g_MatchInput.leftButton = 3;
        Match_UpdateNormaCheckSequence();
        // Released at once, or the updates below would count as further clicks and end the choice
        // too early.
        g_MatchInput.leftButton = 0;
        EXPECT_EQ(g_NormaCheckSequence.state, 200) << "a click between the plates at " << size.w << "x" << size.h;
        // A hovered plate grows, and its hit box with it.
        g_MatchInput.mouseX = p1.x + 256;
        g_MatchInput.mouseY = p1.y + 25;
        // The highlight rises over several updates; 40 are enough for it to reach 1.
        for (int i = 0; i < 40; ++i)
            Match_UpdateNormaCheckSequence();
        EXPECT_FLOAT_EQ(g_NormaCheckSequence.highlight[1], 1.0f);
        const SNormaPlate grown = Match_GetNormaPlate(1, 1.0f, size.w, size.h);
        EXPECT_EQ(grown.w, 593);
        // The last row of the grown plate lies below the resting one, so a hover here shows that
        // the hit test follows the current highlight.
        g_MatchInput.mouseY = grown.y + grown.h - 1;
        Match_UpdateNormaCheckSequence();
        EXPECT_EQ(g_NormaCheckSequence.hovered, 1) << "inside the grown plate only";
        g_MatchInput.mouseY = p1.y + 25;
        g_MatchInput.leftButton = 3;
        Match_UpdateNormaCheckSequence();
        g_MatchInput.leftButton = 0;
        EXPECT_EQ(g_NormaCheckSequence.state, 300);
        // Entry 1 of row 1 is type 6. The row is that of the new level, not of the level the check
        // began with.
        EXPECT_EQ(P(0).normaType, g_NormaChoices[1][1]);
        EXPECT_EQ(P(0).normaTally, 2) << "a win goal counts 2";
        // A fresh sequence lets the next screen size open its own check from the start.
        g_NormaCheckSequence = SNormaCheckSequence();
    }
    g_NormaStrings.clear();
}

// A person on auto-play gets the computer's goal, even when a plate is clicked before it chooses.
TEST_F(EventSequences, OnAutoPlayAClickedPlateStillTakesTheComputersGoal)
{
    g_ResolutionWidth = 1280;
    g_ResolutionHeight = 720;
    P(0).level = 0;
    P(0).normaType = 1;
    P(0).stars = 10;
    P(0).autoPlay = 1;
    Match_OpenNormaCheckSequence(0, 0);
    for (int i = 0; i < 1000 && g_NormaCheckSequence.state != 200; ++i)
        Match_UpdateNormaCheckSequence();
    ASSERT_EQ(g_NormaCheckSequence.state, 200);
    // Asked before the click, with the level already raised, so it is the goal the computer would
    // take in this same state.
    const int32_t computers = Rule_ChooseCpuNormaGoal(0);
    ASSERT_EQ(g_NormaChoices[1].size(), 2u);
    const int other = g_NormaChoices[1][0] == computers ? 1 : 0;
    // Were both plates the computer's goal, the click could not show whose choice wins.
    ASSERT_NE(g_NormaChoices[1][size_t(other)], computers);
    const SNormaPlate plate = Match_GetNormaPlate(other, 0.0f, 1280, 720);
    g_MatchInput.mouseX = plate.x + plate.w / 2;
    g_MatchInput.mouseY = plate.y + plate.h / 2;
    g_MatchInput.leftButton = 3;
    Match_UpdateNormaCheckSequence();
    g_MatchInput.leftButton = 0;
    EXPECT_EQ(g_NormaCheckSequence.state, 300) << "the click ends the choice";
    EXPECT_EQ(P(0).normaType, computers);
}

// A local human's met goal counts among the star goals or the win goals it reached; the special
// goal (type 10, a boss beaten) is neither.
TEST_F(EventSequences, AMetGoalCountsAsAStarOrAWinGoal)
{
    struct SCase {
        int32_t goal;
        int32_t starGoals, winGoals;
    };
    // Each row is a goal with the counts it must add: type 1 a star goal, type 11 a win goal, type
    // 10 neither.
    for (const SCase c : {SCase{1, 1, 0}, SCase{11, 0, 1}, SCase{10, 0, 0}}) {
        P(0).level = 0;
        P(0).normaType = c.goal;
        // Stars, wins and boss defeats are enough for each of the three goals, so the goal type is
        // the only thing that differs between rows.
        P(0).stars = 10;
        P(0).wins = 1;
        P(0).bossDefeats = 1;
        // Counter 4 holds met star goals and counter 5 met win goals. They are zeroed for each row
        // because the expected values are totals.
        P(0).challengeCounters[4] = P(0).challengeCounters[5] = 0;
        Match_OpenNormaCheckSequence(0, 0);
        // State 150 comes before the choice at 200; the level and the counters are already written
        // there.
        for (int i = 0; i < 200 && g_NormaCheckSequence.state != 150; ++i)
            Match_UpdateNormaCheckSequence();
        ASSERT_EQ(g_NormaCheckSequence.state, 150) << "goal " << c.goal;
        EXPECT_EQ(P(0).level, 1) << "goal " << c.goal;
        EXPECT_EQ(P(0).challengeCounters[4], c.starGoals) << "goal " << c.goal;
        EXPECT_EQ(P(0).challengeCounters[5], c.winGoals) << "goal " << c.goal;
        g_NormaCheckSequence = SNormaCheckSequence();
    }
}

TEST_F(EventSequences, BlockingCardsAndModesStopTheCheck)
{
    struct SCase {
        const char* name;
        int32_t unit;
        int32_t mode;
        int32_t level;
        int32_t heldCard;
        int32_t levelAfter;
    };
    // The first two rows hold a blocking card; the third holds one too, but unit 20030 is not
    // stopped by it. The last two differ only in the mode: from level 4 the check goes on to 5 in
    // the standard mode and stays in the snow castle.
    const SCase cases[] = {
        {"held 1043 blocks", 100, GameModeStandard, 0, 1043, 0},
        {"held 1051 blocks", 100, GameModeStandard, 0, 1051, 0},
        {"not for 20030", 20030, GameModeStandard, 0, 1043, 1},
        {"snow castle at level 4", 100, GameModeSnowCastle, 4, 0, 4},
        {"standard at level 4", 100, GameModeStandard, 4, 0, 5},
    };
    for (const SCase& c : cases) {
        g_GameMode = c.mode;
        P(1).unitId = c.unit;
        P(1).level = c.level;
        P(1).controllerKind = kControllerLocalCpu;
        P(1).normaType = 1;
        // Far more than the 10 stars the goal needs, so a level that stays can only be the work of
        // the card or the mode.
        P(1).stars = 9999;
        P(1).hand.clear();
        if (c.heldCard)
            P(1).hand.push_back(SHandCard{c.heldCard, 0, 1});
        Match_OpenNormaCheckSequence(1, 1);
        RunSequences();
        EXPECT_EQ(P(1).level, c.levelAfter) << c.name;
    }
    // The mode is a global and is put back for whatever runs next.
    g_GameMode = GameModeStandard;
}

TEST_F(EventSequences, Unit20013TakesTheWinGoalWithoutAChoice)
{
    P(1).unitId = 20013;
    P(1).controllerKind = kControllerLocalCpu;
    P(1).normaType = 11;
    P(1).wins = 1;
    Match_OpenNormaCheckSequence(1, 1);
    RunSequences();
    EXPECT_EQ(P(1).level, 1);
    // Entry 1 of row 1 is type 6, the win goal, where the computer of the earlier norma test took
    // entry 0.
    EXPECT_EQ(P(1).normaType, g_NormaChoices[1][1]);
    EXPECT_EQ(P(1).normaTally, 2);
}

TEST_F(EventSequences, AReachedWinningLevelCancelsTheWaitingChocolateStores)
{
    P(1).controllerKind = kControllerLocalCpu;
    P(1).level = 4;
    P(1).normaType = 5;
    // Enough for goal type 5, which lifts player 1 from 4 to 5, the goal level of this match.
    P(1).stars = 200;
    g_PlayerEventQueue.push_back(Event(2, 34, 2));
    g_PlayerEventQueue.push_back(Event(2, 11, 2));
    Match_OpenNormaCheckSequence(1, 1);
    RunSequences();
    EXPECT_EQ(P(1).level, 5);
    // Only the kind 34 event is taken out. The draw of the same player is still waiting, which
    // also shows that RunSequences starts nothing from the queue.
    ASSERT_EQ(g_PlayerEventQueue.size(), 1u);
    EXPECT_EQ(g_PlayerEventQueue[0].kind, 11);
}

TEST_F(EventSequences, MiracleAndBattlefieldChangePanelKinds)
{
    const int32_t kinds[] = {3, 4, 5, 6, 9, 10, 21, 23, 27, 1};
    for (size_t i = 0; i < std::size(kinds); ++i)
        g_Board.panels[i].SetBaseKind(kinds[i]);
    Match_OpenMiracleEvent();
    RunSequences();
    std::vector<int32_t> after;
    for (size_t i = 0; i < std::size(kinds); ++i)
        after.push_back(g_Board.panels[i].GetCurrentKind());
    // Read by position against the list above: 3 becomes 20, 4 to 6 become 8 to 10, and 21, 23 and
    // 27 each go up by one. Kinds 9, 10 and 1 stay as they are.
    EXPECT_EQ(after, (std::vector<int32_t>{20, 8, 9, 10, 9, 10, 22, 24, 28, 1}));
    EXPECT_TRUE(Rule_IsBoardEventActive(6));

    // A change lies over the base kind instead of replacing it, so clearing the changes brings the
    // first list back for the second event.
    for (CPanel& p : g_Board.panels)
        p.ClearKindChanges();
    Match_OpenBattlefieldEvent();
    RunSequences();
    after.clear();
    for (size_t i = 0; i < std::size(kinds); ++i)
        after.push_back(g_Board.panels[i].GetCurrentKind());
    // BATTLEFIELD turns 5 and 6 into 3, and 9 and 10 into 20; the other kinds in the list stay.
    EXPECT_EQ(after, (std::vector<int32_t>{3, 4, 3, 3, 20, 20, 21, 23, 27, 1}));
    EXPECT_EQ(g_Board.panels[2].kindChanges.back().turnsLeft, 3);
}

TEST_F(EventSequences, CharityAirRaidAndHealAct)
{
    g_DrawPile.assign(20, 150);
    // Player 2 starts with a full hand and player 0 with none, so one draw shows in the first and
    // must be passed over in the second.
    P(2).hand.assign(10, SHandCard{151, 0, 1});
    Match_OpenCharityEvent();
    RunSequences();
    EXPECT_EQ(P(0).hand.size(), 1u);
    EXPECT_EQ(P(2).hand.size(), 10u) << "skipped at 10 cards";

    // Knocked out before the raid: the raid must not take hp below 0, and the heal after it must
    // not bring the unit back.
    P(3).hp = 0;
    Match_OpenAirRaidEvent();
    RunSequences();
    EXPECT_EQ(P(0).hp, 4);
    EXPECT_EQ(P(3).hp, 0);

    P(0).maxHp = 5;
    // With -1 the heal is not tied to one player. Player 0, at 4 after the raid, comes back to its
    // maximum of 5.
    Match_OpenHealSequence(-1, 1);
    RunSequences();
    EXPECT_EQ(P(0).hp, 5);
    EXPECT_EQ(P(1).hp, 5) << "already full";
    EXPECT_EQ(P(3).hp, 0) << "a knocked-out unit is not healed";
}

TEST_F(EventSequences, TheMineLayerLaysAMineOnAFreePanelOrNothing)
{
    g_IsMatchHost = 1;
    Match_OpenMineLayerEvent();
    RunSequences();
    const SBoardEventSequence& s = Match_GetBoardEventSequence(21);
    // SetUp puts the four players on panels 0 to 3, so a free panel starts at 4. A result of -1,
    // for no mine, fails here too.
    ASSERT_GE(s.minePanel, 4) << "not where a unit stands";
    EXPECT_EQ(g_Board.panels[size_t(s.minePanel)].card.cardId, s.mineCard);
    EXPECT_TRUE(s.mineCard >= 200 && s.mineCard <= 202);

    // No panel of kind 25 can take a mine, so the second event finds nowhere to lay one.
    for (CPanel& p : g_Board.panels)
        p.SetBaseKind(25);
    // The calls of the first event are dropped, so the single banner counted below belongs to the
    // second.
    Match_ClearPresentationCalls();
    Match_OpenMineLayerEvent();
    RunSequences();
    EXPECT_EQ(Match_GetBoardEventSequence(21).minePanel, -1);
    const std::vector<SPresentationCall> banners = Match_ListPresentationCalls(EPresentationCall::FieldEventMessage);
    ASSERT_EQ(banners.size(), 1u) << "the banner still shows";
    EXPECT_EQ(banners[0].ints[0], 5);
    EXPECT_TRUE(Match_ListPresentationCalls(EPresentationCall::HideMessage).empty());
}

TEST_F(EventSequences, RandomWarpMovesEveryUnitButAHolderOf135)
{
    g_IsMatchHost = 1;
    for (CPanel& p : g_Board.panels)
        p.arrows = 0x0F;
    P(1).statusEffects = {Effect(135)};
    Match_OpenRandomWarpEvent();
    RunSequences();
    EXPECT_EQ(P(1).panel, 1);
    const SBoardEventSequence& s = Match_GetBoardEventSequence(16);
    // There is one destination for each player, in player order, also for the holder of 135, whose
    // entry is not applied. Leaving that entry out would shift the destinations of the players
    // after it.
    ASSERT_EQ(s.destinations.size(), 4u);
    EXPECT_EQ(P(0).panel, s.destinations[0]);
    EXPECT_EQ(P(2).panel, s.destinations[2]);
}

} // namespace
