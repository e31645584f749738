// Status effects: applying, stacking, toggling, countdowns, consumption and the clean-ups; the
// field-wide effects and the board events.
#include <gtest/gtest.h>

#include "match/state/player_resources.h"
#include "rules/field_effects.h"
#include "rules/status_effects.h"
#include "rules/turn_start_rules.h"
#include "sound/music_player.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;

// Entries written out in full are id, turns, source, extra and stacks. The Effect helper takes id,
// turns and stacks.
class StatusEffects : public matchtest::MatchTest {};

TEST_F(StatusEffects, ApplyingAddsStacksTogglesAndSeparates)
{
    Rule_ApplyStatusEffect(Effect(116), 0, false, 999);
    EXPECT_TRUE(Rule_HasStatusEffect(0, 116));
    Rule_ApplyStatusEffect(Effect(116), 0, false, 999);
    EXPECT_FALSE(Rule_HasStatusEffect(0, 116)) << "116 toggles off";
    Rule_ApplyStatusEffect(Effect(116), 0, false, 999);
    EXPECT_TRUE(Rule_HasStatusEffect(0, 116)) << "and on again";

    for (int i = 0; i < 3; ++i)
        Rule_ApplyStatusEffect(Effect(124, 2, 2), 1, false, 999);
    // 124 neither toggles nor merges: each application adds an entry. The sum is 2 + 2 + 2 = 6,
    // and the search with true returns the last index, 2.
    EXPECT_EQ(StatusIds(1), (std::vector<int32_t>{124, 124, 124}));
    EXPECT_EQ(Rule_SumStatusStacks(1, 124), 6);
    EXPECT_EQ(Rule_FindStatusEffect(1, 124, true), 2);

    P(2).statusEffects.push_back(SStatusEffect{3008, 99, 2, 7, 998});
    Rule_ApplyStatusEffect(SStatusEffect{3008, 50, 1, 1, 5}, 2, true, 999);
    const SStatusEffect& e = P(2).statusEffects[0];
    // 998 + 5 = 1003, which the cap of 999 cuts. The turns are replaced by the new 50, not added.
    EXPECT_EQ(e.stacks, 999) << "added, then cut to the cap";
    EXPECT_EQ(e.turns, 50);
    EXPECT_EQ(e.source, 2) << "source and extra stay";
    EXPECT_EQ(e.extra, 7);
    Rule_ApplyStatusEffect(SStatusEffect{3008, 50, 1, 1, 4}, 2, false, 999);
    EXPECT_EQ(P(2).statusEffects[0].stacks, 4) << "without the add flag the stacks are set";

    Rule_ApplyStatusEffect(Effect(151), 9, true, 999); // an invalid player: nothing
    // The sum is -1 and not 0 for an invalid player, and the maximum is -1 when a valid player
    // lacks the effect, so callers must not use the result as a count unchecked.
    EXPECT_EQ(Rule_SumStatusStacks(9, 151), -1);
    EXPECT_EQ(Rule_GetMaxStatusStacks(0, 151), -1);
}

TEST_F(StatusEffects, TurnEndCountdown)
{
    // The list mixes the special cases with plain ones: 1002, 125 and 2545 go at once whatever
    // turns they have left, 1104 goes at 98, and 152 runs out at 1.
    P(0).statusEffects = {Effect(1002, 5), Effect(125, 5), SStatusEffect{134, 7, 0, -1, 1}, Effect(1103, 99),
                          Effect(1104, 98),  Effect(2545, 4), Effect(151, 2),  Effect(152, 1),
                          Effect(153, 90)};
    Rule_TurnEndStatusCountdown(0);
    EXPECT_EQ(StatusIds(0), (std::vector<int32_t>{134, 1103, 151, 153}));
    // 7 / 2 is cut to 3. Taking the turn first would also give 3 from 6, so the turns checked next
    // show the count separately.
    EXPECT_EQ(P(0).statusEffects[0].stacks, 3) << "134: stacks = turns / 2 before its turn is taken";
    EXPECT_EQ(P(0).statusEffects[0].turns, 6);
    EXPECT_EQ(P(0).statusEffects[1].turns, 98) << "99 becomes 98 and stays this time";
    EXPECT_EQ(P(0).statusEffects[2].turns, 1);
    EXPECT_EQ(P(0).statusEffects[3].turns, 90) << "90 and more never count down";
    Rule_TurnEndStatusCountdown(0);
    EXPECT_EQ(StatusIds(0), (std::vector<int32_t>{134, 153})) << "1103 at 98 and 151 at 1 are gone";
}

TEST_F(StatusEffects, TwoTurnEffectEndsAtTheOwnersNextTurnStart)
{
    Rule_ApplyStatusEffect(Effect(151, 2), 0, false, 999);
    // A turn's end and the next turn's start each take one, so 2 turns become 1 here and the entry
    // goes at the start.
    Rule_TurnEndStatusCountdown(0);
    EXPECT_EQ(P(0).statusEffects[0].turns, 1);
    Rule_CountDownStatusEffects(0);
    EXPECT_FALSE(Rule_HasStatusEffect(0, 151));
}

TEST_F(StatusEffects, ConsumingRemovesEveryEntryBelowOneStack)
{
    P(0).statusEffects = {Effect(1003, 99, 2), Effect(151, 99, 0), Effect(152, 99, 3)};
    Rule_ConsumeStatusStacks(0, 1003, 1);
    EXPECT_EQ(StatusIds(0), (std::vector<int32_t>{1003, 152})) << "the unrelated 0-stack entry goes too";
    EXPECT_EQ(P(0).statusEffects[0].stacks, 1);
    // The last stack is spent, 1 - 1 = 0, and the entry leaves with it.
    Rule_ConsumeStatusStacks(0, 1003, 1);
    EXPECT_EQ(StatusIds(0), (std::vector<int32_t>{152}));
}

TEST_F(StatusEffects, CleanUps)
{
    P(0).hp = 0;
    P(0).statusEffects = {Effect(119), Effect(764), Effect(1001), Effect(3000, 99, 2), Effect(2539, 99, 2),
                          Effect(151)};
    Rule_ClearKnockOutStatuses(0);
    // 3000 loses one of its two stacks, while 2539 is removed whole despite having two as well.
    // 151 is not touched.
    EXPECT_EQ(StatusIds(0), (std::vector<int32_t>{3000, 151}));
    EXPECT_EQ(P(0).statusEffects[0].stacks, 1);

    P(1).statusEffects = {Effect(751), Effect(100), Effect(125, 99, 2), Effect(2651), Effect(151)};
    Rule_ClearBattleStatuses(1);
    EXPECT_EQ(StatusIds(1), (std::vector<int32_t>{125, 151}));
    // For a player still standing 125 gives up one stack, 2 - 1 = 1, and 100 is removed. The
    // second call takes the last stack.
    EXPECT_EQ(P(1).statusEffects[0].stacks, 1);
    P(1).hp = 0;
    P(1).statusEffects.push_back(Effect(100));
    Rule_ClearBattleStatuses(1);
    EXPECT_EQ(StatusIds(1), (std::vector<int32_t>{151, 100})) << "a knocked-out player keeps 100, loses 125";

    P(2).unitId = 20024;
    P(2).hp = P(2).maxHp = 30;
    P(2).statusEffects = {Effect(116), Effect(3005)};
    P(2).hand = {SHandCard{149, 0, 1}};
    Rule_ResetEffectsOnRevive(2);
    EXPECT_TRUE(P(2).statusEffects.empty());
    // Reviving also turns card 149 in the hand back into 148.
    EXPECT_EQ(P(2).hand[0].cardId, 148);
    EXPECT_LE(P(2).hp, P(2).maxHp);
}

TEST_F(StatusEffects, LosingTheSpecialStageHandsTheMusicOn)
{
    P(0).statusEffects = {Effect(764, 5)};
    P(1).unitId = 20034;
    P(1).statusEffects = {Effect(764, 3)};
    P(2).statusEffects = {Effect(764, 3)};
    g_MusicLibraryReady = 1; // requests are recorded, nothing plays
    g_MusicRequest = g_MusicTrack = 0;
    // Both remaining holders have 3 turns, so the tie goes to the lower player index, player 1.
    Rule_RemoveStatusEffect(0, 764);
    EXPECT_EQ(g_MusicRequest, 65) << "the first holder with the fewest turns: unit 20034";
    g_MusicTrack = 65;
    // Cleared so that a new request would show. Player 2 gets the same unit next, so its track is
    // the one marked as playing.
    g_MusicRequest = 0;
    P(2).unitId = 20034;
    Rule_RemoveStatusEffect(1, 764);
    EXPECT_EQ(g_MusicRequest, 0) << "the next holder's track 65 is playing already";
    // These globals are not part of the players' state, so they are put back by hand for later
    // tests.
    g_MusicLibraryReady = 0;
    g_MusicRequest = g_MusicTrack = 0;
}

TEST_F(StatusEffects, FieldEffects)
{
    // 1006 applied with 99 is removed at the third chapter start.
    Rule_AddFieldEffect(SStatusEffect{1006, 99, 2, -1, 4});
    EXPECT_EQ(g_FieldEffects[0].stacks, 1) << "stacks forced to 1";
    Rule_AddFieldEffect(SStatusEffect{750, 99, 2, -1, 2});
    EXPECT_EQ(g_FieldEffects[1].stacks, 2) << "750 keeps its stacks";
    // Each call stands for one chapter start. Two are enough to end 750, while 1006 lasts until
    // the third.
    Rule_CountDownFieldEffects();
    Rule_CountDownFieldEffects();
    EXPECT_TRUE(Rule_IsFieldEffectActive(1006));
    EXPECT_FALSE(Rule_IsFieldEffectActive(750));
    Rule_CountDownFieldEffects();
    EXPECT_FALSE(Rule_IsFieldEffectActive(1006));

    // A field effect counts down only with its source's turns.
    Rule_AddFieldEffect(SStatusEffect{1008, 2, 2, -1, 1});
    // Player 1's turn end leaves the effect alone because its source is player 2. Player 2's turn
    // end takes 2 to 1, and that player's next turn start removes it.
    Rule_TurnEndStatusCountdown(1);
    EXPECT_EQ(g_FieldEffects[0].turns, 2);
    Rule_TurnEndStatusCountdown(2);
    EXPECT_EQ(g_FieldEffects[0].turns, 1);
    Rule_CountDownStatusEffects(2);
    EXPECT_TRUE(g_FieldEffects.empty());

    // Adding a present card: a plain one takes the new turns.
    Rule_AddFieldEffect(SStatusEffect{1008, 2, 2, -1, 1});
    Rule_AddFieldEffect(SStatusEffect{1008, 5, 1, -1, 1});
    ASSERT_EQ(g_FieldEffects.size(), 1u);
    EXPECT_EQ(g_FieldEffects[0].turns, 5);
    // The second card came from player 1, yet the entry keeps its first source, so it still counts
    // down on player 2's turns.
    EXPECT_EQ(g_FieldEffects[0].source, 2);
}

TEST_F(StatusEffects, FieldEffect2585TakesThePlayersEntriesWithIt)
{
    g_FieldEffects = {SStatusEffect{2585, 1, 3, -1, 1}};
    P(0).statusEffects = {Effect(2585)};
    P(2).statusEffects = {Effect(2585), Effect(151)};
    // The effect's source is player 3, so the last turn runs out here. Players 0 and 2 lose their
    // 2585 entries although it is not their turn that ended.
    Rule_TurnEndStatusCountdown(3);
    EXPECT_TRUE(g_FieldEffects.empty());
    EXPECT_FALSE(Rule_HasStatusEffect(0, 2585));
    EXPECT_EQ(StatusIds(2), (std::vector<int32_t>{151}));
}

TEST_F(StatusEffects, BoardEventsRunOutAtTheNextChapter)
{
    g_ActiveBoardEvents = {{9, 1}, {10, 2}};
    EXPECT_TRUE(Rule_IsBoardEventActive(9));
    // The second number is the chapters left: 9 drops from 1 to 0 and goes, 10 drops from 2 to 1
    // and stays. Removing an event by id does not wait for its count.
    Rule_CountDownBoardEvents();
    EXPECT_FALSE(Rule_IsBoardEventActive(9));
    EXPECT_TRUE(Rule_IsBoardEventActive(10));
    Rule_RemoveBoardEvent(10);
    EXPECT_TRUE(g_ActiveBoardEvents.empty());
}

TEST_F(StatusEffects, StartOfTurnCountsDownOthersStacksFromThisPlayer)
{
    P(1).statusEffects = {SStatusEffect{124, 99, 0, -1, 1}, SStatusEffect{124, 99, 0, -1, 1}};
    P(2).statusEffects = {SStatusEffect{1048, 99, 0, -1, 2}};
    // The argument is the player whose turn starts, and the entries affected lie on other players
    // with that player as their source. 1048 goes from 2 stacks to 1.
    Rule_CountDownStatusEffects(0);
    EXPECT_EQ(P(1).statusEffects.size(), 1u) << "only the first 124 of source 0 loses its stack";
    EXPECT_EQ(P(2).statusEffects[0].stacks, 1);
}

} // namespace
