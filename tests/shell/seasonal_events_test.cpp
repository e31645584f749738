#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/random.h"
#include "shell/base/save_keys.h"
#include "shell/base/save_stream.h"
#include "shell/community_flags.h"
#include "shell/default_game_mode.h"
#include "shell/event_counter.h"
#include "shell/event_rewards.h"
#include "shell/owned_dice_marks.h"
#include "shell/save_data.h"
#include "shell/seasonal_events.h"
#include "database/roster.h"
#include "tests/support/test_steam.h"

namespace {

using testsupport::SetTestGlobalStat;

class SeasonalEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartTestSteam();
        g_SaveData = SSaveData();
        Season_ResetAllEvents();
        Season_ClearCurrentEvent();
    }
    void TearDown() override
    {
        Season_ResetAllEvents();
        Season_ClearCurrentEvent();
        g_SaveData = SSaveData();
        testsupport::StopTestSteam();
    }
    // Sets the statistic behind the event's availability flag and no more: the current event
    // changes only at the next Season_SelectCurrentEvent. The value needed depends on the flag:
    // for event 5 a 1 counts as set and a 2 does not, while for event 6 a 2 counts.
    static void Available(int eventId, int64_t value)
    {
        SetTestGlobalStat(Game_GetStatFlagIndex(Season_GetAvailabilityFlag(eventId)), value);
    }
    // Draws until g_Random would give `value` from Eng_RandomInt(0, 100) next.
    static void NextDrawIs(int value)
    {
        // The probe is a copy, so looking ahead does not move g_Random; only a mismatch spends a
        // real draw. The wanted value is therefore still to come on return, and no other draw may
        // happen before the roll under test. The limit ends the search for a value that never
        // comes, and FAIL leaves only this helper, not the calling test.
        for (int k = 0; k < 100000; ++k) {
            SMersenneTwister probe = g_Random;
            if (Eng_DrawRandomInt(probe, 0, 100) == value)
                return;
            Eng_RandomInt(0, 100);
        }
        FAIL() << "no draw of " << value;
    }
    // T must be the class of the event with this id, since dynamic_cast gives null for another
    // type and the result is dereferenced at once. The reference is to the shared event, so
    // changes stay until it is reset.
    template <class T>
    static T& Event(int id)
    {
        return *dynamic_cast<T*>(Season_GetEventById(id));
    }
};

TEST_F(SeasonalEvents, TheCurrentEventIsTheLowestAvailableAndAnAvailableOneStays)
{
    Season_SelectCurrentEvent();
    EXPECT_EQ(Season_GetCurrentEventId(), 0) << "nothing available";
    Available(5, 1);
    Available(6, 2); // flag 21: set above 0, an even value too
    Season_SelectCurrentEvent();
    EXPECT_EQ(Season_GetCurrentEventId(), 5);
    // Event 5 is still available and lower, so 6 can only remain current because the selection
    // keeps an available current event before it looks for the lowest.
    Season_SetStubCurrentEventId(6);
    Season_SelectCurrentEvent();
    EXPECT_EQ(Season_GetCurrentEventId(), 6) << "an available current event stays";
    EXPECT_EQ(Game_GetDefaultGameMode(), 5) << "Christmas 2018's community value gives the snow castles";
    Available(6, 0);
    Season_SelectCurrentEvent();
    EXPECT_EQ(Season_GetCurrentEventId(), 5) << "a lapsed one gives way to the lowest available";
    Available(5, 2); // even: not set
    Season_SelectCurrentEvent();
    EXPECT_EQ(Season_GetCurrentEventId(), 0);
    testsupport::StopTestSteam();
    Available(5, 1);
    Season_SelectCurrentEvent();
    EXPECT_EQ(Season_GetCurrentEventId(), 0) << "without the platform nothing is available";
    EXPECT_EQ(Game_GetDefaultGameMode(), 0);
}

TEST_F(SeasonalEvents, LookupsNeverAddAndASavedIdOutsideTheEventsBecomesNone)
{
    EXPECT_EQ(Season_GetEventById(0), nullptr);
    EXPECT_EQ(Season_GetEventById(10), nullptr);
    EXPECT_NE(Season_GetEventById(9), nullptr);
    // 7 is the one valid id here. -1 and 10 lie just outside 1 to 9, and 123456 far outside.
    for (int32_t id : {-1, 10, 123456, 7}) {
        CSaveWriter w;
        w.WriteI32(id);
        CSaveReader r(w.Bytes());
        Season_ReadCurrentEventId(r, 2226);
        EXPECT_EQ(Season_GetCurrentEventId(), id == 7 ? 7 : 0) << id;
    }
}

TEST_F(SeasonalEvents, EveryRecordRoundTripsAndSpringsDamagedCountResets)
{
    for (int id = 1; id <= 9; ++id) {
        CQZAEvent* e = Season_GetEventById(id);
        // Values that differ by id would show a record loaded into the wrong event.
        e->SetProgress(17 + id);
        e->SetCompleted();
        e->words[0] = 40 + id;
        e->words[1] = 7;
        if (id == 2)
            e->words[2] = 0b1011;
        CSaveWriter w;
        e->Save(w);
        const int64_t w0 = e->words[0];
        // The reset wipes the event between saving and loading, so what is checked afterwards must
        // have come from the bytes.
        e->Reset(false, -1);
        CSaveReader r(w.Bytes());
        e->Load(r, 2226);
        EXPECT_EQ(e->GetProgress(), 17 + id) << id;
        EXPECT_TRUE(e->IsCompleted()) << id;
        if (id != 6) {
            EXPECT_EQ(e->words[0], w0) << id;
        }
        // Each load has to consume exactly what its save wrote, or whatever is read next from the
        // same stream would start at the wrong place.
        EXPECT_EQ(r.Position(), w.Size()) << id;
    }
    auto& spring = Event<CQZAEvent_Spring2018>(2);
    // 0b1011 has bits 0, 1 and 3 set, and the slots must come back the same way.
    EXPECT_TRUE(spring.IsSlotSet(0) && spring.IsSlotSet(1) && !spring.IsSlotSet(2) && spring.IsSlotSet(3));

    // A count of 2 pads to four; a count of 17 is a damaged record.
    const uint32_t mask = savekeys::kEventMasks[2];
    // The good record goes first: it leaves progress 5 and slot 0 set, so the two damaged ones
    // must visibly clear them. Slot 3 is still set from the round trip above, so finding it clear
    // after the count of 2 shows that the padding overwrites old slots.
    for (int32_t n : {2, 17, -3}) {
        CSaveWriter w;
        // Each word is masked as the loader expects it. With n = 2 the words after the count are
        // the two slots (1, 1) and then the counter, 30.
        for (int32_t v : {5, 0, n, 1, 1, 30, 40})
            w.WriteU32(uint32_t(v) ^ mask);
        CSaveReader r(w.Bytes());
        spring.Load(r, 2226);
        if (n == 2) {
            EXPECT_TRUE(spring.IsSlotSet(0) && spring.IsSlotSet(1) && !spring.IsSlotSet(3));
            EXPECT_EQ(spring.GetCounter(), 30);
            EXPECT_FALSE(r.Short());
        } else {
            EXPECT_EQ(spring.GetProgress(), -1) << n;
            EXPECT_FALSE(spring.IsSlotSet(0)) << n;
            // What follows cannot be found again: the file reads as damaged.
            EXPECT_TRUE(r.Short()) << n;
        }
    }
}

TEST_F(SeasonalEvents, OlderRecordsFollowTheirEventsRules)
{
    // Valentine from 2150: an unfinished event starts again; a completed one gets its flag.
    auto& val = Event<CQZAEvent_Valentine2018>(1);
    for (int completed : {0, 1}) {
        val.Reset(false, -1);
        val.SetProgress(50);
        val.completed = completed;
        val.words[0] = 12345;
        CSaveWriter w;
        val.Save(w, 2150);
        CSaveReader r(w.Bytes());
        val.Load(r, 2150);
        if (completed) {
            EXPECT_TRUE(val.HasFlag());
            EXPECT_EQ(val.GetProgress(), 50);
        } else {
            EXPECT_EQ(val.GetProgress(), -1);
            EXPECT_EQ(val.GetCollectedCount(), 0u);
            // 30000 is the word's starting value after a reset, not zero. RollReward takes its
            // chance from this word, and 30000 gives 11.
            EXPECT_EQ(val.words[1], 30000);
        }
    }
    // Christmas 2017 of an older file: its old progress of 30 or more sets the flag.
    auto& xmas = Event<CQZAEvent_Christmas2017>(5);
    // Cleared by hand so that only the old progress passed to Reset can set it; 29 and 30 are the
    // two sides of the limit.
    xmas.flag = 0;
    xmas.Reset(true, 29);
    EXPECT_FALSE(xmas.HasFlag());
    xmas.Reset(true, 30);
    EXPECT_TRUE(xmas.HasFlag());
    // Spring 2019 before 2202 keeps its flag bits.
    auto& s19 = Event<CQZAEvent_Spring2019>(8);
    s19.SetRewardFlag(2);
    CSaveWriter w;
    s19.Save(w, 2200);
    CSaveReader r(w.Bytes());
    s19.Load(r, 2200);
    EXPECT_EQ(r.Position(), 16u) << "four words";
    EXPECT_TRUE(s19.HasRewardFlag(2));
}

TEST_F(SeasonalEvents, OwnedRewardsAreDroppedAndTheShuffleMovesTheGeneratorAsADirectOne)
{
    const int r104 = Text_GetUnitRosterIndex(104);
    // HatUnlocks is indexed by roster index, not by unit id, hence the lookup.
    g_SaveData.HatUnlocks[r104][12] = savemark::kHat;
    Shop_AddDiceById(22);
    // Hat 12 of unit 104 and die 22 are owned, and the empty reward goes as well; die 23 and home
    // mark 8 stay, in their order.
    std::vector<SEventReward> pool = {Season_InitHatReward(104, 12), Season_InitDiceReward(22), Season_InitDiceReward(23),
                                      Season_InitHomeMarkReward(8), SEventReward{}};
    Season_RemoveOwnedRewards(pool);
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0].diceId, 23);
    EXPECT_EQ(pool[1].homeMarkId, 8);

    std::vector<SEventReward> big;
    std::vector<int> ids;
    for (int i = 0; i < 9; ++i) {
        big.push_back(Season_InitDiceReward(i));
        ids.push_back(i);
    }
    // The copy shuffles plain ids from the same starting state. Equal order and an equal next
    // number show that shuffling rewards uses up the same draws, which keeps later random results
    // in step.
    SMersenneTwister direct = g_Random;
    Eng_ShuffleWith(direct, ids);
    Season_ShuffleRewards(big);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(big[size_t(i)].diceId, ids[size_t(i)]);
    EXPECT_EQ(g_Random.Next(), direct.Next()) << "g_Random as if it had shuffled";

    std::vector<SEventReward> one = {Season_InitDiceReward(3)};
    SMersenneTwister before = g_Random;
    Season_ShuffleRewards(one);
    EXPECT_EQ(g_Random.Next(), before.Next()) << "a one-entry pool draws nothing";
}

TEST_F(SeasonalEvents, TheCounterRebuildsOnItsInterval)
{
    struct SCounting : CQZAEventCounter {
        int rebuilds = 0;
        void Rebuild() override { ++rebuilds; }
    } c;
    c.Advance(100000.0f);
    EXPECT_EQ(c.rebuilds, 0) << "interval -1: never";
    c.Reset();
    c.SetInterval(5.0f);
    // Advance takes milliseconds and the interval is in seconds: four steps make 4.0 s, below 5.0,
    // and the fifth reaches it and sets the elapsed time back to 0.
    for (int i = 0; i < 4; ++i)
        c.Advance(1000.0f);
    EXPECT_EQ(c.rebuilds, 0);
    c.Advance(1000.0f);
    EXPECT_EQ(c.rebuilds, 1) << "at 5.0 s";
    EXPECT_EQ(c.elapsed, 0.0f);
}

TEST_F(SeasonalEvents, ChristmasDeliveriesAndItsPity)
{
    auto& e = Event<CQZAEvent_Christmas2017>(5);
    e.SetProgress(20);
    // words[0] is the counter of presents: one delivery takes it from 2 to 1 and raises the pity
    // in words[2] to 1, while the progress stays at 20.
    e.words[0] = 2;
    e.DeliverPresent();
    EXPECT_EQ(e.GetProgress(), 20);
    EXPECT_EQ(e.GetCounter(), 1);
    EXPECT_EQ(e.words[1], 1);
    EXPECT_EQ(e.words[2], 1);
    // Pity 2 (chance 100) wins while an unowned entry remains, whatever the draw.
    e.SetCompleted();
    // A win marks its reward as owned and sets the pity to 0, so the pity is put back each round.
    // Eight wins empty the pool, and the ninth roll finds nothing although its chance is 100.
    for (int round = 0; round < 9; ++round) {
        e.words[2] = 2;
        NextDrawIs(100);
        const SEventReward r = e.RollReward();
        if (round < 8) {
            EXPECT_NE(r.kind, 0) << round;
            EXPECT_EQ(e.words[2], 0);
        } else {
            EXPECT_EQ(r.kind, 0) << "all eight owned";
            EXPECT_EQ(e.words[2], 2) << "the pity kept";
        }
    }
    EXPECT_EQ(g_SaveData.HatUnlocks[Text_GetUnitRosterIndex(20017)][13], savemark::kHat) << "20018's pair";
    EXPECT_EQ(e.GetOwnedBonusCount(), 8);
}

TEST_F(SeasonalEvents, ValentineChanceGoalsAndChips)
{
    struct {
        uint64_t pity;
        int chance;
    } const cases[] = {{0, 5}, {4500, 5}, {4 * 4500, 6}, {9 * 4500, 25}, {30000, 11}, {~0ull, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(CQZAEvent_Valentine2018::ChanceFor(c.pity), c.chance) << c.pity;
    auto& e = Event<CQZAEvent_Valentine2018>(1);
    int32_t scenario = 0, field = 0;
    e.SetProgress(50);
    // The story needs 20000 collected: at 19999 there is no goal, and one more gives scenario
    // 1401.
    e.SetCollectedCount(19999);
    e.GetCurrentGoal(scenario, field);
    EXPECT_EQ(scenario, -1);
    e.AddCollected(1);
    e.GetCurrentGoal(scenario, field);
    EXPECT_EQ(scenario, 1401);
    EXPECT_EQ(field, 18);
    e.SetFlag();
    e.GetCurrentGoal(scenario, field);
    EXPECT_EQ(scenario, -1) << "stories seen: completed without the story";
    EXPECT_TRUE(e.IsCompleted());
    // Below the chance wins only: a draw equal to it loses.
    e.words[1] = 0;
    // A pity of 0 gives chance 5, so the draws 0 to 4 win and 5 is the first to lose.
    NextDrawIs(5);
    EXPECT_EQ(e.RollReward().kind, 0);
    NextDrawIs(4);
    EXPECT_NE(e.RollReward().kind, 0);
}

TEST_F(SeasonalEvents, SpringEncountersAndChance)
{
    auto& e = Event<CQZAEvent_Spring2018>(2);
    for (int k : {0, 1, 2})
        e.SetSlot(k);
    e.SetCounter(200);
    e.RecordEncounterWin(3);
    // 200 - 240 - 95 is -135: the counter may go below zero and is not held at 0.
    EXPECT_EQ(e.GetCounter(), 200 - 240 - 95);
    e.SetProgress(0);
    int32_t scenario = 0, field = 0;
    e.GetCurrentGoal(scenario, field);
    EXPECT_EQ(scenario, 1501);
    for (const auto& [pity, chance] : {std::pair{0, 5}, {30, 19}, {50, 40}, {80, 89}, {INT32_MAX, 100}})
        EXPECT_EQ(CQZAEvent_Spring2018::ChanceFor(pity), chance) << pity;
}

TEST_F(SeasonalEvents, HalloweenCandiesAndItsRoll)
{
    auto& e = Event<CQZAEvent_Halloween2018>(4);
    e.SetProgress(0);
    // 1480 + 60 would be 1540, but the counter stops at 1500 and the progress becomes 100. Further
    // candies change nothing.
    e.words[0] = 1480;
    e.AddCandies(60);
    EXPECT_EQ(e.GetCounter(), 1500);
    EXPECT_EQ(e.GetProgress(), 100);
    e.AddCandies(5);
    EXPECT_EQ(e.GetCounter(), 1500);
    for (const auto& [pity, chance] : {std::pair{19, 0}, {20, 0}, {30, 6}, {60, 65}})
        EXPECT_EQ(CQZAEvent_Halloween2018::ChanceFor(pity), chance) << pity;
    e.SetCompleted();
    e.words[1] = 19; // n = 1: chance 0, yet a draw of 0 wins
    // A draw of 1 loses and a draw of 0 wins at chance 0, so here the draw may equal the chance,
    // unlike Valentine's roll.
    NextDrawIs(1);
    EXPECT_EQ(e.RollReward().kind, 0);
    NextDrawIs(0);
    EXPECT_EQ(e.RollReward().kind, 1);
    int32_t scenario = 0, field = 0;
    e.GetCurrentGoal(scenario, field);
    EXPECT_EQ(scenario, -1) << "completed: no ending again";
}

TEST_F(SeasonalEvents, TheNewerEventsStoriesAndCurrency)
{
    auto& x = Event<CQZAEvent_Christmas2018>(6);
    x.SetProgress(99);
    x.SetCompleted();
    EXPECT_EQ(x.HandleCode(1901), 13);
    EXPECT_EQ(x.GetProgress(), 99);
    EXPECT_EQ(x.HandleCode(1900), 5);
    EXPECT_EQ(x.GetProgress(), 0);
    EXPECT_EQ(x.HandleCode(1234), 5);

    auto& v = Event<CQZAEvent_Varnbrook2019>(7);
    v.AddCurrency(30);
    // Spending 50 of 30 returns the shortfall as -20 and leaves 0, never a negative balance.
    EXPECT_EQ(v.SpendCurrencyAmount(50), -20);
    EXPECT_EQ(v.GetCurrency(), 0);
    v.SetProgress(100);
    int32_t scenario = 0, field = 0;
    // Unit 102 gets no hat 18, yet the story opens and the share is 1.0 at the end, so that unit
    // is not counted.
    for (int r = 0; r < 54; ++r)
        if (Text_GetUnitIdForRosterIndex(r) != 102)
            g_SaveData.HatUnlocks[r][18] = savemark::kHat;
    const int last = Text_GetUnitRosterIndex(20035);
    g_SaveData.HatUnlocks[last][18] = 0;
    v.GetCurrentGoal(scenario, field);
    EXPECT_EQ(scenario, -1) << "one unit still lacks hat 18";
    g_SaveData.HatUnlocks[last][18] = savemark::kHat;
    v.GetCurrentGoal(scenario, field);
    EXPECT_EQ(scenario, 2001);
    EXPECT_FLOAT_EQ(v.GetUnitShare(), 1.0f);
}

TEST_F(SeasonalEvents, CommunityBossStagesAndMilestones)
{
    auto& spring = Event<CQZAEvent_Spring2019>(8);
    CQZAEventCounter_Spring2019& c = spring.GetCounterWidget();
    // Remaining = goal + baseline - statistic.
    SetTestGlobalStat(25, 2000653 - 1000000);
    // The rows are worked out from the statistics at Reset, so it has to follow every change of
    // them.
    c.Reset();
    EXPECT_EQ(c.rows.size(), 2u);
    EXPECT_EQ(spring.GetBossStage(), 2);
    SetTestGlobalStat(25, 2000653 - 1000001);
    c.Reset();
    EXPECT_EQ(c.rows.size(), 1u);
    EXPECT_EQ(spring.GetBossStage(), 1);
    EXPECT_EQ(c.rows[0].milestone, 1000000);
    SetTestGlobalStat(25, INT32_MIN); // the sum leaves 32 bits: kept at INT32_MAX
    c.Reset();
    EXPECT_EQ(c.rows[0].remaining, INT32_MAX);
    SetTestGlobalStat(25, 2500000); // past the goal
    SetTestGlobalStat(26, 1500427);
    SetTestGlobalStat(27, 800284);
    c.Reset();
    EXPECT_EQ(c.rows.size(), 3u);
    EXPECT_EQ(spring.GetBossStage(), 4);
    EXPECT_EQ(c.rows[0].picture, 3) << "defeated";
    EXPECT_EQ(c.rows[2].milestone, 0) << "the last boss names 0";
    EXPECT_TRUE(c.AreAllStagesDefeated());

    auto& summer = Event<CQZAEvent_Summer2019>(9);
    CQZAEventCounter_Spring2019& s = summer.GetCounterWidget();
    // The milestone is the next threshold strictly below what is left: 600000 gives 500000,
    // exactly 500000 already gives 250000, and 0 gives 0.
    for (const auto& [left, milestone] : {std::pair{600000, 500000}, {500000, 250000}, {250001, 250000}, {0, 0}}) {
        SetTestGlobalStat(29, 750250 - left);
        s.Reset();
        ASSERT_EQ(s.rows.size(), 1u);
        EXPECT_EQ(s.rows[0].milestone, milestone) << left;
    }
    EXPECT_TRUE(s.IsLastRowDefeated());
    testsupport::StopTestSteam();
    c.Reset();
    EXPECT_EQ(c.rows.size(), 1u) << "without the platform: one full row";
    EXPECT_EQ(c.rows[0].remaining, 2000654);
}

TEST_F(SeasonalEvents, The2019RollAndStories)
{
    for (const auto& [points, chance] : {std::pair{0, 0}, {9, 0}, {30, 8}, {100, 100}, {INT32_MAX, 100}})
        EXPECT_EQ(CQZAEvent_Spring2019::ChanceFor(points), chance) << points;
    auto& spring = Event<CQZAEvent_Spring2019>(8);
    spring.SetPoints(5);
    // Five points give chance 0, so a draw of 1 loses and keeps the points, while a draw of 0 wins
    // and spends them all.
    NextDrawIs(1);
    EXPECT_EQ(spring.RollReward().kind, 0);
    EXPECT_EQ(spring.GetPoints(), 5);
    NextDrawIs(0);
    EXPECT_EQ(spring.RollReward().kind, 4) << "wins on a draw of 0";
    EXPECT_EQ(spring.GetPoints(), 0);
    spring.SetProgress(100);
    EXPECT_EQ(spring.HandleCode(2101), 13);
    EXPECT_EQ(spring.GetProgress(), 100);
    spring.SetProgress(1);
    spring.completed = 0;
    int32_t scenario = 0, field = 0;
    spring.GetCurrentGoal(scenario, field);
    EXPECT_EQ(scenario, -1) << "no match played, the community not done";
}

TEST_F(SeasonalEvents, SummerChanceTableAndCommunityGoal)
{
    // -1 differs from a chance of 0: below 40 points the roll ends before drawing, so not even a
    // draw of 0 could win.
    for (const auto& [points, chance] : {std::pair{39, -1}, {40, 5}, {50, 5}, {60, 16}, {100, 60}, {150, 84}, {190, 92}})
        EXPECT_EQ(CQZAEvent_Summer2018::ChanceFor(points), chance) << points;
    auto& e = Event<CQZAEvent_Summer2018>(3);
    e.SetPoints(39);
    SMersenneTwister before = g_Random;
    EXPECT_EQ(e.RollReward().kind, 0);
    EXPECT_EQ(g_Random.Next(), before.Next()) << "39 points: no draw";
    Available(3, 1);
    e.SetProgress(50);
    SetTestGlobalStat(kSummer2018CommunityStat, kSummer2018Goal - 1);
    int32_t scenario = 0, field = 0;
    e.GetCurrentGoal(scenario, field);
    EXPECT_EQ(scenario, -1) << "one below the goal";
    SetTestGlobalStat(kSummer2018CommunityStat, kSummer2018Goal);
    e.GetCurrentGoal(scenario, field);
    EXPECT_EQ(scenario, 1601);
    // The community goal is still met, but at progress 49 there is no story: both conditions are
    // needed.
    e.SetProgress(49);
    e.GetCurrentGoal(scenario, field);
    EXPECT_EQ(scenario, -1);
}

} // namespace
