// The chapter start: the schedule of the chapter's board events, the forced event, the panel
// countdowns, the chapter bonus and the hand-over to slot 0.
#include <gtest/gtest.h>

#include <cstdint>

#include "match/chapter_start.h"
#include "match/match_state_hash.h"
#include "match/state/online_session.h"
#include "shell/game_globals.h"
#include "tests/match/match_test_support.h"

namespace {

class ChapterStart : public matchtest::MatchTest {
protected:
    void TearDown() override
    {
        g_IsCampaignStage = 0;
        g_CampaignStageId = 0;
        MatchTest::TearDown();
    }
    // Board events 1..7 enabled through the campaign stage's board flags.
    void EnableCampaignEvents(std::initializer_list<int> ids)
    {
        static const uint32_t kFlags[8] = {0, 0x800, 0x1000, 0x2000, 0x8000, 0x80000, 0x20000, 0x40000};
        g_IsCampaignStage = 1;
        g_CampaignStageId = 1;
        g_Board.boardEventFlags = 0;
        for (int id : ids)
            g_Board.boardEventFlags |= kFlags[id];
    }
    std::vector<int32_t> QueuedKinds()
    {
        std::vector<int32_t> kinds;
        for (const SPlayerEvent& e : g_PlayerEventQueue)
            kinds.push_back(e.kind);
        return kinds;
    }
    // Runs the phase with its timer until the hand-over (or the update limit).
    void RunPhase(int limit = 400)
    {
        for (int i = 0; i < limit && g_MatchPhase == 100; ++i) {
            Match_UpdateChapterStartPhase();
            if (g_MatchPhase == 100)
                ++g_MatchPhaseTimer;
        }
    }
};

TEST_F(ChapterStart, TheScheduleQueuesInTableOrder)
{
    EnableCampaignEvents({1, 2, 3, 4, 6, 7});
    g_ChapterBoardEvent = 0;
    Match_QueueChapterBoardEvents(30);
    EXPECT_EQ(QueuedKinds(), (std::vector<int32_t>{14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(g_BoardEventLog, (std::vector<int32_t>{1, 6, 2, 7, 3, 4}));
    EXPECT_EQ(g_PlayerEventQueue.front().param[2], 1) << "the heal of one";

    g_PlayerEventQueue.clear();
    g_BoardEventLog.clear();
    Match_QueueChapterBoardEvents(7);
    EXPECT_TRUE(g_PlayerEventQueue.empty()) << "chapter 7 is no multiple of 5 or 6";
}

TEST_F(ChapterStart, AForcedEventFiresInAnyChapterAndModeFiveKeepsSprintForced)
{
    g_ChapterBoardEvent = 9; // not enabled
    Match_QueueChapterBoardEvents(1);
    EXPECT_EQ(QueuedKinds(), std::vector<int32_t>{22});
    EXPECT_EQ(g_BoardEventLog, std::vector<int32_t>{9});

    g_PlayerEventQueue.clear();
    g_MatchState.boardEventSettingA = 11;
    g_GameMode = GameModeSnowCastle;
    g_ChapterBoardEvent = 0;
    Match_QueueChapterBoardEvents(6);
    EXPECT_TRUE(g_PlayerEventQueue.empty());
    g_ChapterBoardEvent = 11;
    Match_QueueChapterBoardEvents(6);
    EXPECT_EQ(QueuedKinds(), std::vector<int32_t>{24});
}

TEST_F(ChapterStart, OnlyTheFirstCountdownRunsOutInAChapter)
{
    g_IsMatchHost = 1;
    for (int p : {3, 7, 9}) {
        g_Board.panels[size_t(p)].bomb.present = 1;
        g_Board.panels[size_t(p)].bomb.countdown = p == 9 ? 5 : 1;
    }
    g_ChapterCounter = 1;
    g_MatchPhase = 100;
    RunPhase();
    int bombs = 0;
    for (const SPlayerEvent& e : g_PlayerEventQueue)
        if (e.kind == 27) {
            ++bombs;
            EXPECT_EQ(e.param[0], 3);
        }
    EXPECT_EQ(bombs, 1);
    EXPECT_EQ(g_Board.panels[7].bomb.countdown, 1) << "not counted down this chapter";
}

TEST_F(ChapterStart, TheBonusGrowsEveryFiveChaptersAndTheTurnGoesToSlotZero)
{
    struct SRow {
        int chapter, extra, bonus;
    };
    g_IsMatchHost = 1; // the host starts the chapter without waiting for a message
    for (const SRow& r : {SRow{1, 0, 1}, SRow{5, 0, 2}, SRow{12, 1, 4}}) {
        for (CInGamePlayer& p : g_Players)
            p.stars = 0;
        g_MatchState.tallies = SMatchTallies();
        g_MatchState.tallies.extraChapterBonusStars = r.extra;
        g_ChapterCounter = r.chapter;
        g_MatchPhase = 100;
        g_MatchPhaseTimer = 0;
        g_CurrentPlayer = -1;
        RunPhase();
        EXPECT_EQ(g_MatchPhase, 200) << r.chapter;
        EXPECT_EQ(g_CurrentPlayer, 0);
        EXPECT_EQ(g_MatchPhaseTimer, 0);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(P(i).stars, r.bonus) << "chapter " << r.chapter << " player " << i;
        EXPECT_TRUE(g_MatchSeedKnown);
    }
}

// Online, each chapter start adds the remote humans seated and the levels their members
// reported to the match's sums (a member's negative level counts as 0; the sums stop at the
// largest value).
TEST_F(ChapterStart, EachChapterAddsTheRemoteHumansAndTheirLevels)
{
    P(1).controllerKind = P(3).controllerKind = kControllerRemoteHuman;
    P(2).controllerKind = kControllerLocalCpu;
    g_LobbyMembers.assign(4, SLobbyMember());
    g_LobbyMembers[1].level = 8;
    g_LobbyMembers[2].level = 40; // a computer's seat: not counted
    g_LobbyMembers[3].level = -5;
    SMatchTallies& t = g_MatchState.tallies;
    t.remotePlayerCounters[0] = 2;
    Match_CountRemoteHumansForChapter();
    Match_CountRemoteHumansForChapter();
    EXPECT_EQ(t.remoteChapterStats[0], 4);
    EXPECT_EQ(t.remoteChapterStats[1], 16);
    t.remoteChapterStats[1] = INT32_MAX - 3;
    Match_CountRemoteHumansForChapter();
    EXPECT_EQ(t.remoteChapterStats[1], INT32_MAX);
    g_LobbyMembers.clear();
}

// The state a chapter began with is noted before its first update: the host, which draws the
// chapter's seed in that update, notes what a client notes before the seed reaches it; a second
// update notes nothing more.
TEST_F(ChapterStart, TheChapterIsHashedAsItBeganBeforeTheHostDrawsItsSeed)
{
    g_IsMatchHost = 1;
    g_MatchState.tallies = SMatchTallies();
    g_ChapterCounter = 3;
    g_MatchPhase = 100;
    g_MatchPhaseTimer = 0;
    const uint64_t began = Match_ComputeSharedStateHash();
    Match_UpdateChapterStartPhase();
    ASSERT_TRUE(g_MatchSeedKnown);
    EXPECT_NE(Match_ComputeSharedStateHash(), began);
    EXPECT_EQ(Match_GetChapterStartState().chapter, 3);
    EXPECT_EQ(Match_GetChapterStartState().sharedHash, began);
    ++g_MatchPhaseTimer;
    Match_UpdateChapterStartPhase();
    EXPECT_EQ(Match_GetChapterStartState().sharedHash, began);
}

} // namespace
