// The event counters the results grow come from the save: a counter at the top of its 32 bits
// stays there, any other grows by the match's amount (a negative one too), and a full counter
// still rolls at full chance.
#include <gtest/gtest.h>

#include <cstdint>

#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_records.h"
#include "profile/results/results_seasonal.h"
#include "profile/results/results_state.h"
#include "shell/community_flags.h"
#include "shell/save_data.h"
#include "shell/seasonal_events.h"
#include "tests/support/test_steam.h"

namespace {

class ResultsEventCounters : public ::testing::Test {
protected:
    void SetUp() override
    {
        Results_ResetState();
        g_SaveData = SSaveData();
        g_OnlineSession = false;
        g_GameMode = GameModeCoopBoss;
        testsupport::StartTestSteam();
        for (int flag : {19, 23, 24})
            testsupport::SetTestGlobalStat(Game_GetStatFlagIndex(flag), 1);
        g_Players.clear();
        g_Players.resize(4);
        g_Results.localPlayer = 0;
        for (int id : {3, 8, 9})
            Season_GetEventById(id)->Reset(false, -1);
    }
    void TearDown() override
    {
        for (int id : {3, 8, 9})
            Season_GetEventById(id)->Reset(false, -1);
        for (int flag : {19, 23, 24})
            testsupport::SetTestGlobalStat(Game_GetStatFlagIndex(flag), 0);
        g_ResultsPopupQueue.clear();
        g_Players.clear();
        g_GameMode = GameModeStandard;
        Results_ResetState();
        g_SaveData = SSaveData();
        testsupport::StopTestSteam();
    }
};

// Events 8 (at the set-up) and 9 (at the score): their matches played and reward points as the
// save left them, one co-op match later (10 points: no updates were counted).
TEST_F(ResultsEventCounters, The2019EventsCountersStayWithinTheirBits)
{
    struct SCase {
        int eventId;
        int32_t matches, points;
        int32_t matchesAfter;
        bool rewarded; // a full counter rolls at chance 100
    } cases[] = {
        {8, INT32_MAX, INT32_MAX, INT32_MAX, true},
        {9, INT32_MAX, INT32_MAX - 5, INT32_MAX, true},
        {8, -7, -30, -6, false},
        {9, 3, 0, 4, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.eventId << ", " << c.matches << " matches, " << c.points
                                        << " points");
        auto* e = dynamic_cast<CQZAEvent_Spring2019*>(Season_GetEventById(c.eventId));
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->IsAvailable());
        e->Reset(false, -1);
        e->words[1] = c.matches;
        e->SetPoints(c.points);
        g_ResultsPopupQueue.clear();
        if (c.eventId == 8)
            Results_ApplySeasonalSteps();
        else
            Results_ApplySummer2019Step();
        EXPECT_EQ(e->GetMatchesPlayed(), c.matchesAfter);
        // A won reward spends the points; otherwise they grew by the match's 10.
        EXPECT_EQ(!g_ResultsPopupQueue.empty(), c.rewarded);
        if (!c.rewarded)
            EXPECT_EQ(e->GetPoints(), c.points + 10);
        else
            EXPECT_EQ(e->GetPoints(), 0);
    }
}

// The Summer 2018 event's reward points grow the same way.
TEST_F(ResultsEventCounters, TheSummer2018PointsStayWithinTheirBits)
{
    CQZAEvent* e = Season_GetEventById(3);
    ASSERT_NE(e, nullptr);
    e->SetPoints(INT32_MAX);
    Results_ApplySeasonalSteps();
    EXPECT_GE(e->GetPoints(), 0);
}

// Spring 2018's encounter chance (which no roll spends) after a spring match's 10 points.
TEST_F(ResultsEventCounters, TheSpring2018EncounterChanceGrowsByTheMatchsPoints)
{
    g_GameMode = GameModeSpring;
    auto* e = dynamic_cast<CQZAEvent_Spring2018*>(Season_GetEventById(2));
    ASSERT_NE(e, nullptr);
    const struct {
        int32_t chance, after;
    } cases[] = {{-25, -15}, {40, 50}, {INT32_MAX - 3, INT32_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chance);
        e->Reset(false, -1);
        e->SetCounter(c.chance);
        Results_ApplySeasonalSteps();
        EXPECT_EQ(e->words[0], c.after);
    }
    e->Reset(false, -1);
}

} // namespace
