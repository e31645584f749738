// The passing-player effects on a set-up match: the snatcher's stars, the team and knock-out
// filters of each kind, the queue played one effect after another, and an empty container that
// leaves the stack.
#include <gtest/gtest.h>

#include "board/hand_card.h"
#include "ingame_events/passing_player_event.h"
#include "match/state/game_event_stack.h"
#include "match/state/match_globals.h"
#include "shell/base/frame_globals.h"
#include "tests/support/match_fixture.h"
#include "tests/support/match_services.h"
#include "tests/support/test_steam.h"

namespace {

// Tests queue effects with Trigger, push the container once and then step the event stack by hand.
// Every amount is set by the test itself, since SetUp leaves no stars and no cards.
class PassingPlayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed before SetUpMatch, so the match is built with the services that the events
        // need. TearDown takes it out last, after the match is cleared.
        testsupport::SetMatchServicesInstaller(&testsupport::InstallEventMatchServices);
        testsupport::SMatchDescription d;
        d.seats[0].controllerKind = 1;
        testsupport::SetUpMatch(d);
        for (CInGamePlayer& p : g_Players) {
            p.hp = p.maxHp = 5;
            p.stars = 0;
            p.hand.clear();
        }
        // 60 updates a second: the 0.1 s until an effect applies are about 6 steps, and its full
        // 2.7 s about 162.
        g_FrameDeltaMs = 1000.0f / 60.0f;
        g_SnatchedStars = 0;
        container = Evt_GetPassingPlayerEvent();
        ASSERT_NE(container, nullptr);
    }
    void TearDown() override
    {
        // The stack holds plain pointers to events, so it is emptied before the match behind them
        // goes.
        g_GameEventStack.clear();
        testsupport::ClearMatchForTest();
        testsupport::SetMatchServicesInstaller(nullptr);
    }
    static CInGamePlayer& P(int n) { return g_Players[size_t(n)]; }
    // Counts the steps that still found something to run. The first one that finds the stack empty
    // is not counted, and the limit keeps an event that never ends from hanging the test.
    static int RunStack(int limit)
    {
        int n = 0;
        while (n < limit && Evt_RunEventStackStep(SInputState()))
            ++n;
        return n;
    }
    CQZAGameEvent_PassingPlayer* container = nullptr;
};

TEST_F(PassingPlayer, TheSnatcherTakesWhatItCanAndGivesTheFullAmount)
{
    SHandCard snatcher;
    snatcher.cardId = 1050;
    P(0).hand = {snatcher, snatcher};
    P(1).level = 2;
    P(1).stars = 5;
    // Player 0 passes player 1. Trigger only queues the effect; it has to come before the push,
    // because a container pushed empty leaves again on its next update.
    container->Trigger(0, 1, 1050);
    Evt_PushPassingPlayer();
    RunStack(400);
    EXPECT_EQ(P(1).stars, 0);
    // Player 1 can pay only 5, yet player 0 receives all 18. The tally below also counts the 18
    // given and not the 5 taken.
    EXPECT_EQ(P(0).stars, 18) << "2 cards x (level 2 + 1) x 3";
    EXPECT_EQ(g_SnatchedStars, 18) << "the local human's tally";
    EXPECT_TRUE(g_GameEventStack.empty());
}

TEST_F(PassingPlayer, FiftySnatchedStarsUnlockTheAchievementForTheLocalHumanOnly)
{
    testsupport::StartTestSteam();
    testsupport::ClearTestAchievements();
    SHandCard snatcher;
    snatcher.cardId = 1050;
    P(0).hand = P(2).hand = {snatcher, snatcher};
    P(1).level = 2;
    // A computer's snatch counts for nobody here.
    g_SnatchedStars = 45;
    container->Trigger(2, 1, 1050);
    Evt_PushPassingPlayer();
    RunStack(400);
    EXPECT_EQ(g_SnatchedStars, 45);
    EXPECT_EQ(testsupport::TestAchievements().count(173), 0u);
    // 31 + 18 stops one short of the threshold, and the third snatch takes the tally from 49 to
    // 67. Player 1 has no stars in this test, so the tally does not depend on what the victim can
    // pay.
    g_SnatchedStars = 31;
    container->Trigger(0, 1, 1050);
    Evt_PushPassingPlayer();
    RunStack(400);
    EXPECT_EQ(g_SnatchedStars, 49);
    EXPECT_EQ(testsupport::TestAchievements().count(173), 0u) << "49 is not yet 50";
    container->Trigger(0, 1, 1050);
    Evt_PushPassingPlayer();
    RunStack(400);
    EXPECT_EQ(testsupport::TestAchievements().count(173), 1u);
    testsupport::StopTestSteam();
}

TEST_F(PassingPlayer, TeamAndKnockOutFiltersByKind)
{
    struct SRow {
        bool coop;
        bool knockedOut;
        int32_t card;
        bool queued;
    };
    // In co-op a teammate is spared by all three cards. A knocked-out player is spared only by
    // 2505, the one that does damage. 2506 is no passing card and queues nothing.
    const SRow rows[] = {
        {false, false, 1050, true},  {false, false, 2505, true}, {false, false, 2550, true},
        {true, false, 1050, false},  {true, false, 2505, false}, {true, false, 2550, false},
        {false, true, 2505, false},  {false, true, 2550, true},  {false, true, 1050, true},
        {false, false, 2506, false},
    };
    for (const SRow& r : rows) {
        // The queued effects are never run here, so each row clears the queue and the active mark
        // by hand; otherwise the previous row would show through in both checks.
        container->m_Effects.clear();
        container->m_Active = 0;
        g_GameMode = r.coop ? GameModeCoopBoss : GameModeStandard;
        // The two share a team in every row, including the standard ones that do queue. So it is
        // the co-op mode that makes the team count, not the team number alone.
        P(0).teamId = 1;
        P(1).teamId = 1;
        P(1).hp = r.knockedOut ? 0 : 5;
        container->Trigger(0, 1, r.card);
        EXPECT_EQ(container->m_Effects.size(), r.queued ? 1u : 0u) << r.card << " coop " << r.coop;
        EXPECT_EQ(container->IsActive(), r.queued);
    }
    container->m_Effects.clear();
    // The last row left standard mode and a standing player 1, in which 2550 would be queued. Only
    // the player numbers 4 and -1 can stop it here.
    container->Trigger(0, 4, 2550);
    container->Trigger(-1, 1, 2550);
    EXPECT_TRUE(container->m_Effects.empty()) << "invalid players queue nothing";
}

TEST_F(PassingPlayer, EffectsPlayOneAfterAnotherInTheirOrder)
{
    P(1).stars = 50;
    P(2).stars = 50;
    container->Trigger(0, 1, 2550); // elusive: (level 1 + 1) x 5 = 10 stars
    container->Trigger(0, 2, 2505); // flight: 2 damage
    Evt_PushPassingPlayer();
    // Each effect applies 0.1 s into it and lasts 2.7 s.
    for (int i = 0; i < 10; ++i)
        Evt_RunEventStackStep(SInputState());
    EXPECT_EQ(P(1).stars, 40);
    EXPECT_EQ(P(0).stars, 10);
    EXPECT_EQ(P(2).hp, 5) << "the second waits for the first";
    // 180 steps in all, or 3.0 s. The first effect ends near 2.7 s and the second applies about
    // 0.1 s after it starts, so its 2 damage must be done by now.
    for (int i = 0; i < 170; ++i)
        Evt_RunEventStackStep(SInputState());
    EXPECT_EQ(P(2).hp, 3);
    RunStack(400);
    EXPECT_TRUE(container->m_Effects.empty());
    EXPECT_TRUE(g_GameEventStack.empty());
}

TEST_F(PassingPlayer, AnEndedEffectLeavesTheQueueOnTheUpdateAfter)
{
    container->Trigger(0, 1, 2550);
    Evt_PushPassingPlayer();
    // Borrowed from the queue, which owns the effect. It may be read only until the update that
    // drops the effect, so nothing below the loop uses it.
    const CQZAGameEvent_PassingPlayerEffect* effect = container->m_Effects.front().get();
    int updates = 0;
    while (effect->IsActive() && updates < 400) {
        ASSERT_TRUE(Evt_RunEventStackStep(SInputState()));
        ++updates;
    }
    EXPECT_NEAR(updates / 60.0, 2.7, 0.1);
    EXPECT_EQ(container->m_Effects.size(), 1u) << "still queued in the update it ended";
    // Ending takes three updates: the effect goes inactive in one, the queue drops it in the next,
    // and the container, now empty, ends in the one after that.
    Evt_RunEventStackStep(SInputState());
    EXPECT_TRUE(container->m_Effects.empty());
    EXPECT_TRUE(container->IsActive());
    Evt_RunEventStackStep(SInputState());
    EXPECT_FALSE(container->IsActive()) << "the container ends on the update after";
}

TEST_F(PassingPlayer, APushedEmptyContainerLeavesOnTheNextUpdate)
{
    container->Trigger(0, 0, 7); // nothing queued
    Evt_PushPassingPlayer();
    // One step runs and removes the container, and the next finds an empty stack, which RunStack
    // does not count.
    EXPECT_EQ(RunStack(10), 1);
}

} // namespace
