// The match scene's order of priority in one update: the queued events (only while nothing else
// runs), the top in-match event, the chain of sub-states, the phase handler; the online notices
// that freeze the match; the pause; the per-update services.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/match_scene.h"
#include "match/pause_menu.h"
#include "match/state/click_guard.h"
#include "match/state/game_event_stack.h"
#include "match/presentation/match_view_lifecycle.h"
#include "match/state/player_event.h"
#include "match/turn_prompts.h"
#include "match/state/online_session.h"
#include "platform/win32/headless.h"
#include "rules/dice_roll.h"
#include "shell/base/frame_globals.h"
#include "tests/match/match_scene_fixture.h"

namespace {

// An in-match event that counts its ticks.
class CCountingEvent : public CQZAGameEvent {
public:
    explicit CCountingEvent(int32_t kind)
    {
        m_Kind = kind;
        m_Active = 1;
    }
    void Update() override
    {
        if (++ticks == endAfter)
            Deactivate();
    }
    int ticks = 0;
    int endAfter = -1;
};

// The view's upkeep as a list of the points the match scene reached.
class CUpkeepLog final : public IMatchViewLifecycle {
public:
    void LoadMatchGraphics() override { calls.push_back("load"); }
    void ResetMatchView() override { calls.push_back("reset"); }
    void SetUpCandySlots() override { calls.push_back("candy"); }
    void UpdateAfterInput(const SInputState&) override { calls.push_back("input"); }
    void UpdateShownItems() override { calls.push_back("shown"); }
    void UpdateSubtitles() override { calls.push_back("subtitles"); }
    void UpdatePopups() override { calls.push_back("popups"); }
    void ReleaseMatchView() override { calls.push_back("release"); }
    void DrawMatchScene() override { calls.push_back("draw"); }
    std::vector<std::string> calls;
};

class MatchScene : public matchtest::MatchSceneTest {
protected:
    void SetUp() override
    {
        MatchSceneTest::SetUp();
        g_ChapterCounter = 3;
        // Phase 1201 with an empty event stack starts the next chapter: a handler that shows.
        g_MatchPhase = 1201;
    }
    void TearDown() override
    {
        g_GameEventStack.clear();
        g_OnlineMatchNotice = SOnlineMatchNotice();
        g_PauseMenu = SPauseMenu();
        MatchSceneTest::TearDown();
    }
    void QueueHomeStop()
    {
        SPlayerEvent e;
        e.player = 0;
        e.kind = 3;
        g_PlayerEventQueue.push_back(e);
    }
};

TEST_F(MatchScene, OneActorPerUpdateInTheOrderOfPriority)
{
    // Nothing else: the phase handler.
    Update();
    EXPECT_EQ(g_ChapterCounter, 4);
    EXPECT_EQ(g_MatchPhase, 100);

    // A sub-state of the chain holds the phase handler back and the queued events too.
    g_MatchPhase = 1201;
    Rule_StartDiceRoll(1, kRollMove);
    const int counter = g_DiceRoll.counter;
    QueueHomeStop();
    Update();
    EXPECT_EQ(g_DiceRoll.counter, counter + 1) << "the dice ran";
    EXPECT_EQ(g_ChapterCounter, 4) << "the phase handler did not";
    EXPECT_EQ(g_PlayerEventQueue.size(), 1u) << "nor the queue";

    // The top in-match event comes before the chain.
    CCountingEvent event(1);
    g_GameEventStack.push_back(&event);
    Update();
    EXPECT_EQ(event.ticks, 1);
    EXPECT_EQ(g_DiceRoll.counter, counter + 1);
    // Inactive: it is taken off, and nothing else of that step runs in that update.
    event.m_Active = 0;
    Update();
    EXPECT_TRUE(g_GameEventStack.empty());
    EXPECT_EQ(g_DiceRoll.counter, counter + 1);

    // With the chain idle the queued event starts (in the same update as the prompt's first run).
    g_DiceRoll.active = 0;
    Update();
    EXPECT_TRUE(g_PlayerEventQueue.empty());
    EXPECT_EQ(g_HomeStopPrompt.active, 1);
    EXPECT_EQ(g_HomeStopPrompt.timer, 1);
    EXPECT_EQ(g_ChapterCounter, 4);
}

TEST_F(MatchScene, QueuedEventsStartFromTheBack)
{
    SPlayerEvent home;
    home.player = 0;
    home.kind = 3;
    SPlayerEvent stale = home;
    stale.kind = 45; // no such kind: dropped, and the next one tried in the same update
    g_PlayerEventQueue = {home, stale};
    Update();
    EXPECT_TRUE(g_PlayerEventQueue.empty());
    EXPECT_EQ(g_HomeStopPrompt.active, 1);
}

TEST_F(MatchScene, AnEventOfKindTwoTicksOncePerFrame)
{
    CCountingEvent event(2);
    g_GameEventStack.push_back(&event);
    g_UpdatesPerFrame = 3;
    Update(9);
    EXPECT_EQ(event.ticks, 3);
    CCountingEvent other(1);
    g_GameEventStack.back() = &other;
    Update(9);
    EXPECT_EQ(other.ticks, 9);
}

TEST_F(MatchScene, AnEventThatEndsItselfIsTakenOffAloneAndTheTurnWaitsForTheEmptyStack)
{
    // Phase 1201 (the next chapter) and a queued event wait for the stack.
    CCountingEvent event(1);
    event.endAfter = 1;
    g_GameEventStack.push_back(&event);
    QueueHomeStop();
    Update();
    EXPECT_EQ(event.ticks, 1);
    EXPECT_FALSE(event.IsActive());
    Update();
    EXPECT_TRUE(g_GameEventStack.empty()) << "taken off on the next update";
    EXPECT_EQ(g_ChapterCounter, 3) << "with no phase handler in that update";
    EXPECT_EQ(g_PlayerEventQueue.size(), 1u);
    EXPECT_EQ(g_HomeStopPrompt.active, 0);
    Update();
    EXPECT_TRUE(g_PlayerEventQueue.empty());
    EXPECT_EQ(g_HomeStopPrompt.active, 1);

    g_HomeStopPrompt = SHomeStopPrompt();
    CCountingEvent waiting(1);
    g_GameEventStack.push_back(&waiting);
    Update(2);
    EXPECT_EQ(g_ChapterCounter, 3);
    waiting.Deactivate();
    Update(2);
    EXPECT_EQ(g_ChapterCounter, 4);
}

TEST_F(MatchScene, AClickAnEventTakesIsGoneAndItsGuardLastsThreeHundredMilliseconds)
{
    g_MatchPhase = 5; // no handler
    const uint64_t now = g_FrameTickCount;
    g_MatchInput.leftButton = INPUT_PRESSED;
    Evt_TakeClick();
    EXPECT_EQ(g_MatchInput.leftButton, 0);
    EXPECT_EQ(g_ClickGuard, 1);
    g_FrameTickCount = now + 300;
    Update();
    EXPECT_EQ(g_ClickGuard, 1);
    g_FrameTickCount = now + 301;
    Update();
    EXPECT_EQ(g_ClickGuard, 0);
    g_FrameTickCount = now;
}

TEST_F(MatchScene, OnlineNoticesFreezeOrLetTheMatchRun)
{
    struct SRow {
        int32_t kind;
        bool runs;
    };
    const SRow rows[] = {{1, false}, {2, false}, {3, false},  {4, true},  {5, true},   {6, false},
                         {7, false}, {10, false}, {11, true}, {12, true}, {0, true}};
    for (const SRow& r : rows) {
        g_OnlineMatchNotice.kind = r.kind;
        g_MatchPhase = 1201;
        g_ChapterCounter = 3;
        g_MatchPhaseTimer = 0;
        Update();
        EXPECT_EQ(g_ChapterCounter == 4, r.runs) << "notice " << r.kind;
        EXPECT_EQ(g_MatchPhaseTimer == 1, r.runs) << "notice " << r.kind << ": the services";
        EXPECT_EQ(Match_NoticeLetsMatchRun(r.kind), r.kind != 0 && r.runs);
    }
}

TEST_F(MatchScene, PausedOfflineNothingButThePauseMenuRuns)
{
    g_PauseMenu.open = 1;
    g_PauseMenu.state = 100;
    QueueHomeStop();
    Update(3);
    EXPECT_EQ(g_ChapterCounter, 3);
    EXPECT_EQ(g_MatchPhaseTimer, 0);
    EXPECT_EQ(g_PlayerEventQueue.size(), 1u);
}

TEST_F(MatchScene, TheServicesRunEveryUpdate)
{
    g_MatchPhase = 5; // no handler
    P(1).stars = 3;
    P(1).shownStars = 9;
    P(2).panel = 0;
    P(2).nextPanel = 1; // moving right: the unit turns
    const int frame = g_MatchFrameCounter;
    Update(2);
    EXPECT_EQ(g_MatchPhaseTimer, 2);
    EXPECT_EQ(g_MatchFrameCounter, frame + 2 > 10000 ? frame + 2 - 10000 : frame + 2);
    EXPECT_EQ(P(1).shownStars, 3) << "a shown counter never above the real one";
    EXPECT_EQ(P(2).spriteFlip, 1);
    EXPECT_FLOAT_EQ(P(2).facingAngle, 0.4f);
}

TEST_F(MatchScene, TheViewsUpkeepRunsAtItsPointsAndDrawsOnlyWithAWindow)
{
    g_MatchPhase = 5; // no handler
    CUpkeepLog log;
    Match_InstallViewLifecycle(&log);
    const bool headless = Win32_IsHeadless();
    Win32_SetHeadless(true);
    Update(1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"input", "shown", "subtitles"}));

    log.calls.clear();
    Win32_SetHeadless(false);
    g_UpdatesPerFrame = 2;
    g_UpdateCounter = 0;
    Update(2);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"input", "shown", "subtitles", "draw", "input", "shown"}))
        << "the subtitles and the draw on the first update of a frame only";

    log.calls.clear();
    g_PauseMenu.open = 1;
    g_PauseMenu.state = 100;
    Update(1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"input", "draw"})) << "paused offline: what shows stands";

    Win32_SetHeadless(headless);
    Match_InstallViewLifecycle(nullptr);
}

} // namespace
