// The barrel whack played here offline: the schedule of a seed, the score a bomb leaves, the prize
// classes, the speed steps, a computer that never takes three bombs in a row, the big bomb's
// knock-down, a replaying machine's 100 ms window, whole games of a computer replayed from its
// messages to the same result, and the kind-48 codec's bounds.
#include <gtest/gtest.h>

#include <vector>

#include "ingame_events/minigame_whack.h"
#include "ingame_events/whack_message.h"
#include "match/state/game_messages.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"

namespace {

// Plays the whack game frame by frame, without a display or a network, by setting the globals it
// reads and calling its methods directly. The fixture provides one player, a local computer; tests
// of the replaying side switch that player to a remote computer before Launch. Launch runs Setup
// and then Start, and AllUp may follow to replace the barrels' scheduled state with a known one.
// Messages are observed through g_LastSentGameMessage and fed to a second game with TakeRecord.
class WhackGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        g_FrameDeltaMs = 16.0f;
        g_FrameTickCount = 1000;
        g_Players.clear();
        g_Players.emplace_back();
        g_Players[0].controllerKind = kControllerLocalCpu;
    }
    void TearDown() override { g_Players.clear(); }

    void Launch(CMinigame_WhackBombo& g, uint16_t seed, int32_t opponent = -1)
    {
        g.Setup(0, 0, seed, -1, 0, opponent);
        g.Start();
    }
    // Every barrel up with the kinds given.
    void AllUp(const std::vector<int32_t>& kinds)
    {
        for (size_t i = 0; i < game.m_Barrels.size(); ++i) {
            SWhackBarrel& b = game.m_Barrels[i];
            // The kinds repeat over the barrels: with {0, 0, 0, 2}, barrel 3 shows kind 2 and
            // barrel 4 starts again at 0.
            b.kind = kinds[i % kinds.size()];
            b.time = 10.0f;
            b.state = 0;
            b.hit = 0;
        }
    }

    CMinigame_WhackBombo game;
};

TEST(WhackSchedule, TheSameSeedGivesTheSameKinds)
{
    // Two generators are needed because building a schedule draws from the one it is given; a
    // second build from the same generator would not start at the seed.
    SRandomGenerator a, b;
    Eng_SeedRandomGenerator(a, 99);
    Eng_SeedRandomGenerator(b, 99);
    const std::vector<int32_t> s = Minigame_BuildWhackSchedule(a);
    EXPECT_EQ(s, Minigame_BuildWhackSchedule(b));
    ASSERT_EQ(s.size(), 90u);
    int count[3] = {};
    // The 30/15/15 split is checked for the first 60 entries only; the other 30 are just compared
    // between the two schedules.
    for (size_t i = 0; i < 60; ++i)
        count[s[i]]++;
    EXPECT_EQ(count[0], 30);
    EXPECT_EQ(count[1], 15);
    EXPECT_EQ(count[2], 15);
}

TEST(WhackScore, BombsTakeTheirShareAndTheResultGivesTheClass)
{
    // Kind 1 takes a quarter and kind 2 half. A quarter of 250 is 62.5, and the whole score left
    // is 188, not 187.
    EXPECT_EQ(Minigame_WhackScoreAfterBomb(250, 1), 188);
    EXPECT_EQ(Minigame_WhackScoreAfterBomb(250, 2), 125);
    EXPECT_EQ(Minigame_WhackScoreAfterBomb(0, 1), 0);
    struct SCase {
        int32_t score, mistakes;
        bool opponent;
        int32_t prize;
    };
    // Class 3 needs 2300 points, no mistakes and an opponent; missing any one of them gives class
    // 0 here. 1700 points with one mistake still give 0, a second mistake gives 2, and fewer than
    // 1000 points or a third mistake gives 1. The class numbers therefore don't rise with the
    // score.
    for (const SCase c : {SCase{2300, 0, true, 3}, SCase{2300, 0, false, 0}, SCase{2299, 0, true, 0},
                          SCase{2300, 1, true, 0}, SCase{1700, 1, false, 0}, SCase{1700, 2, false, 2},
                          SCase{1000, 2, false, 2}, SCase{999, 0, false, 1}, SCase{1000, 3, false, 1}})
        EXPECT_EQ(Minigame_WhackPrizeClass(c.score, c.mistakes, c.opponent), c.prize)
            << c.score << " with " << c.mistakes << " mistakes";
}

TEST_F(WhackGame, AHitBombCountsAMistakeAtAScoreOfZeroAndTheBigBombKnocksDownTheRest)
{
    Launch(game, 4);
    AllUp({1});
    game.HitBarrel(0, 1, false);
    EXPECT_EQ(game.m_Score, 0);
    EXPECT_EQ(game.m_Mistakes, 1);
    EXPECT_FALSE(game.m_Barrels[0].IsUp());
    game.HitBarrel(0, 1, false);
    EXPECT_EQ(game.m_Mistakes, 1) << "a barrel already hit cannot be hit again";

    // AllUp resets the barrels but not the score or the mistakes, so the count goes on from 1.
    AllUp({0, 0, 0, 2});
    game.m_Score = 400;
    game.HitBarrel(0, 0, false);
    EXPECT_EQ(game.m_Score, 500);
    game.HitBarrel(3, 2, false);
    // Half of 500 and nothing more: the characters that the big bomb knocks down earn no points.
    EXPECT_EQ(game.m_Score, 250);
    EXPECT_EQ(game.m_Mistakes, 2);
    for (const SWhackBarrel& b : game.m_Barrels)
        EXPECT_FALSE(b.IsUp()) << "every character was knocked down";
}

TEST_F(WhackGame, TheComputerNeverTakesThreeBombsInARow)
{
    Launch(game, 6);
    // Three of every four barrels are bombs, so runs of three would soon occur by chance. Nothing
    // is hit in the loop, so the barrels stay up and each call must find a target.
    AllUp({0, 1, 2, 1});
    int inRow = 0, most = 0, strikes = 0;
    for (int n = 0; n < 3000; ++n) {
        float x = 0.0f, y = 0.0f;
        if (!game.ChooseComputerHit(350.0f, x, y))
            continue;
        ++strikes;
        for (const SWhackBarrel& b : game.m_Barrels)
            if (b.Contains(x, y))
                inRow = b.kind == 0 ? 0 : inRow + 1;
        most = std::max(most, inRow);
    }
    EXPECT_EQ(strikes, 3000);
    EXPECT_EQ(most, 2);
}

TEST_F(WhackGame, TheBarrelsSpeedUpAtSevenAndFifteenSeconds)
{
    Launch(game, 7);
    struct SCase {
        float at;
        int32_t level;
    };
    for (int n = 0; n < 60 * 60 && game.m_Phase != WHACK_PLAY; ++n)
        game.Update();
    // The times must ascend, as one game runs through them all. Each lies 100 ms from a step,
    // which leaves room for a 16 ms frame to overshoot it.
    for (const SCase c : {SCase{6900.0f, 1}, SCase{7100.0f, 2}, SCase{14900.0f, 2}, SCase{15100.0f, 3}}) {
        while (game.m_PhaseClock < c.at)
            game.Update();
        EXPECT_EQ(game.m_SpeedLevel, c.level) << c.at;
    }
}

TEST_F(WhackGame, AReplayHitsOnlyWithinItsHundredMilliseconds)
{
    g_Players[0].controllerKind = kControllerRemoteCpu;
    Launch(game, 8);
    for (int n = 0; n < 60 * 60 && game.m_Phase != WHACK_PLAY; ++n)
        game.Update();
    ASSERT_EQ(game.m_Phase, WHACK_PLAY);
    AllUp({0});
    const int now = int(game.m_PhaseClock);
    // The first record is due within 100 ms and the second is not, even after the coming 16 ms
    // frame. The third is due but names kind 1, while its barrel shows kind 0.
    game.m_ReceivedHits.push_back({now + 90, 1, 0, 100, 0, 0, 0});
    game.m_ReceivedHits.push_back({now + 300, 2, 0, 200, 0, 0, 0});
    game.m_ReceivedHits.push_back({now + 10, 3, 1, 0, 1, 0, 0}); // shows another kind
    game.Update();
    EXPECT_FALSE(game.m_Barrels[1].IsUp());
    EXPECT_TRUE(game.m_Barrels[2].IsUp()) << "its time has not come";
    EXPECT_TRUE(game.m_Barrels[3].IsUp()) << "another kind is never replayed";
    // A replayed record stays in the list, and a time of -1 marks it as used.
    EXPECT_EQ(game.m_ReceivedHits[0].time, -1);
    EXPECT_EQ(game.m_Score, 100);
}

TEST_F(WhackGame, AComputersRoundReplaysElsewhereToTheSameResult)
{
    for (uint16_t seed : {21, 22, 23}) {
        SCOPED_TRACE(seed);
        // The deciding machine: what it sends, by frame.
        std::vector<std::pair<int, SWhackHitRecord>> sent;
        // Odd seeds play with an opponent and even ones without, so both ways of deciding the
        // prize are replayed.
        Launch(game, seed, seed % 2 ? 1 : -1);
        // The count is read after Launch, so messages sent earlier, such as those of the previous
        // seed, are not taken for this round's.
        int32_t count = g_LastSentGameMessage.count;
        int frames = 0;
        for (; frames < 60 * 60 && game.IsRunning(); ++frames) {
            game.Update();
            if (g_LastSentGameMessage.count != count) {
                count = g_LastSentGameMessage.count;
                SWhackHitRecord r;
                ASSERT_TRUE(Evt_DecodeWhackMessage(g_LastSentGameMessage.packet, r));
                sent.push_back({frames, r});
            }
        }
        ASSERT_FALSE(game.IsRunning());
        ASSERT_GE(sent.size(), 2u);
        EXPECT_TRUE(sent.back().second.final);
        EXPECT_EQ(sent.back().second.prize, game.m_OutcomeType);
        EXPECT_GE(game.m_OutcomeType, 0);

        g_Players[0].controllerKind = kControllerRemoteCpu;
        CMinigame_WhackBombo replay;
        Launch(replay, seed, seed % 2 ? 1 : -1);
        size_t next = 0;
        int hits = 0;
        for (int n = 0; n < 60 * 60 && replay.IsRunning(); ++n) {
            // Each record is handed over before the Update of the frame that sent it, so the
            // replay has it no later than the deciding game did.
            for (; next < sent.size() && sent[next].first <= n; ++next)
                replay.TakeRecord(sent[next].second);
            // The sum is compared because a bomb hit at a score of 0 changes only the mistakes.
            const int32_t before = replay.m_Mistakes + replay.m_Score;
            replay.Update();
            hits += replay.m_Mistakes + replay.m_Score != before ? 1 : 0;
        }
        EXPECT_FALSE(replay.IsRunning());
        EXPECT_EQ(replay.m_Score, game.m_Score);
        EXPECT_EQ(replay.m_Mistakes, game.m_Mistakes);
        EXPECT_EQ(replay.m_OutcomeType, game.m_OutcomeType);
        EXPECT_GT(hits, 0) << "the hits were replayed, not only the final record";
        g_Players[0].controllerKind = kControllerLocalCpu;
    }
}

TEST(WhackMessage, HitsAreBoundedAndAPrizeOutOfRangeIsNoOutcome)
{
    struct SCase {
        SWhackHitRecord record;
        bool usable;
        int16_t prize;
    };
    // Barrels 0 to 7 and kinds 0 to 2 are accepted; anything else makes the whole record unusable.
    // A prize outside 0 to 13 only turns into -1, so the rest of that record still counts.
    for (const SCase& c : {SCase{{100, 7, 2, 300, 1, 0, 0}, true, 0}, SCase{{100, 8, 0, 0, 0, 0, 0}, false, 0},
                           SCase{{100, -1, 0, 0, 0, 0, 0}, false, 0}, SCase{{100, 0, 3, 0, 0, 0, 0}, false, 0},
                           SCase{{20000, 0, 0, 900, 2, 13, 1}, true, 13}, SCase{{20000, 0, 0, 900, 2, 14, 1}, true, -1},
                           SCase{{20000, 0, 0, 900, 2, -3, 1}, true, -1}}) {
        SWhackHitRecord out;
        EXPECT_EQ(Evt_DecodeWhackMessage(Evt_EncodeWhackMessage(c.record), out), c.usable) << c.record.barrel;
        if (c.usable) {
            EXPECT_EQ(out.prize, c.prize);
            EXPECT_EQ(out.score, c.record.score);
            EXPECT_EQ(out.barrel, c.record.barrel);
        }
    }
    CMinigame_WhackBombo g;
    // Ten records more than the limit are offered, each with its own time, and the list must not
    // grow past it.
    for (size_t i = 0; i < kWhackMaxHitRecords + 10; ++i)
        g.TakeRecord({int32_t(30000 + i), 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(g.m_ReceivedHits.size(), kWhackMaxHitRecords);
}

} // namespace
