// The game's Steam services object on the embedded backend: the statistics' rules, unlocks,
// leaderboards, the experience table, and every default while the services are off.
#include <gtest/gtest.h>

#include "match/coop_achievement_rule.h"
#include "match/state/match_globals.h"
#include "online/steam/achievement_hold_back.h"
#include "online/steam/steam_services.h"
#include "platform/steam/steam_platform.h"
#include "platform/steam/steam_test_hooks.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_steam.h"

namespace {

// Runs the Net_ functions against an embedded backend that the fixture starts afresh for each
// test, with the statistics already arrived and the co-op hold-back rule installed. Requests such
// as finding a board are answered only while callbacks run, so tests pump before they check those
// answers. The state is global: g_SteamManager holds the tables, g_GameMode steers the hold-back.
// Tests that need another beginning stop the fixture's backend first, then go through
// SteamTest_Setup, Steam_Start and Net_InitSteam in that order.
class SteamServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_GameMode = GameModeStandard;
        Net_SetAchievementHoldBack(Match_HoldsBackAchievement); // as start-up installs it
        testsupport::StartTestSteam();
    }
    // The switch, the hold-back and the game mode are global, so they are put back here, which
    // also covers a test that a failed ASSERT ended early.
    void TearDown() override
    {
        testsupport::StopTestSteam();
        Steam_SwitchOff(false);
        Net_SetAchievementHoldBack(nullptr);
        g_GameMode = GameModeStandard;
    }
    // One run is not enough for chained requests: the boards are found one after the other, each
    // answer leading to the next request.
    static void Pump(int times = 12)
    {
        for (int i = 0; i < times; ++i)
            Net_RunSteamCallbacks();
    }
    // The handle is read before the pump, so the board must have been found by then; the pump lets
    // a pending upload through. -1 means the service gave no score.
    static int32_t BoardScore(int32_t board)
    {
        int32_t score = -1;
        const uint64_t handle = g_SteamManager.leaderboards->boards[size_t(board)].handle;
        Pump();
        return Net_GetSteamServices()->GetLeaderboardScore(handle, &score) ? score : -1;
    }
};

TEST_F(SteamServices, StartsWithTheStatisticsArrived)
{
    EXPECT_TRUE(Net_IsSteamAvailable());
    EXPECT_TRUE(g_SteamManager.achStats->statsReceived);
    EXPECT_EQ(g_SteamStatsReceived, 1);
    EXPECT_EQ(g_GlobalStatsReady, 1);
    EXPECT_EQ(Net_GetStat(0), 0);
    EXPECT_EQ(Net_GetStat(337), 0);
    // Statistics run from 0 to 337 and global ones from 0 to 30; an index just outside answers -1.
    EXPECT_EQ(Net_GetStat(338), -1);
    EXPECT_EQ(Net_GetStat(-1), -1);
    EXPECT_EQ(Net_GetGlobalStat(29), 0);
    EXPECT_EQ(Net_GetGlobalStat(30), 0) << "ours: the Christmas 2018 switch";
    EXPECT_EQ(Net_GetGlobalStat(31), -1);
    // A row added or dropped further up a table would move these names off their index.
    EXPECT_STREQ(g_SteamManager.achStats->globalStats[30].apiName, "STAT_EVT_XMAS2018");
    EXPECT_STREQ(g_SteamManager.achStats->achievements[15].apiName, "ACH_GAMES_PLAYED");
    EXPECT_STREQ(g_SteamManager.achStats->stats[337].apiName, "STAT_PELV2_GAMES");
    EXPECT_STREQ(g_SteamManager.achStats->globalStats[23].apiName, "STAT_EVT_PIG");
    EXPECT_EQ(g_SteamManager.achStats->globalStats[23].statIndex, 292);
    // The display texts are the service's once the statistics arrived.
    EXPECT_STRNE(g_SteamManager.achStats->achievements[15].displayName, "Achievement 16");
    // Every board found, one after the other.
    Pump();
    for (const SLeaderboard& b : g_SteamManager.leaderboards->boards)
        EXPECT_NE(b.handle, 0u) << b.name;
}

TEST_F(SteamServices, StatisticRules)
{
    struct SCase {
        int32_t stat;
        int32_t before;
        int32_t amount;
        int32_t after;
        int32_t unlocks; // achievement, 0 none
    };
    // The cap looks at the value before the addition: 998 is below 999, so all 5 are added and
    // give 1003. For statistic 12, adding 0 to 1 would leave 1; the expected 0 shows that it is
    // set. Unlock rows step onto the threshold from one below, as 69 + 1 = 70.
    const SCase cases[] = {
        {3, 998, 5, 1003, 0},  // the level rises while below 999
        {3, 999, 5, 999, 0},   // and not from 999
        {125, 7, 50, 8, 0},    // status infos count one
        {0, 69, 1, 70, 16},    // 70 games played
        {1, 34, 1, 35, 17},    // 35 games won
        {7, 99, 1, 100, 25},   // 100 neutral units beaten
        {12, 1, 0, 0, 0},      // ownership statistics are set
        {81, 0, 1, 1, 0},
        {203, 2, 1, 3, 74},
        {171, 9, 1, 10, 36},   // ten games with a unit
        {312, 9, 1, 10, 166},
        {100, 5, -7, -2, 0},   // nothing clamps
    };
    for (const SCase& c : cases) {
        // A fresh start for each row, as unlocks left by an earlier row would fail the check for
        // no achievements.
        testsupport::StartTestSteam();
        testsupport::SetTestStat(c.stat, c.before);
        Net_AddToStat(c.stat, c.amount, true);
        EXPECT_EQ(Net_GetStat(c.stat), c.after) << c.stat;
        if (c.unlocks)
            EXPECT_TRUE(Net_IsAchievementUnlocked(c.unlocks)) << c.stat;
        else
            EXPECT_TRUE(testsupport::TestAchievements().empty()) << c.stat;
    }
    // Statistic 4 follows the level's cap.
    testsupport::SetTestStat(3, 999);
    Net_AddToStat(4, 10);
    // The 10 was dropped because statistic 3 stands at 999.
    EXPECT_EQ(Net_GetStat(4), 0);
    // Nothing is checked afterwards; the calls only have to return for indexes outside the table.
    Net_AddToStat(-1, 1);
    Net_AddToStat(338, 1);
}

TEST_F(SteamServices, StatisticsGoToTheirLeaderboards)
{
    // The boards need their handles before a score can be uploaded or read back.
    Pump();
    testsupport::SetTestStat(3, 998);
    Net_AddToStat(3, 5);
    EXPECT_EQ(BoardScore(3), 1003);
    Net_AddToStat(3, 5); // at the cap: nothing more is uploaded
    Net_AddToStat(0, 4);
    Net_AddToStat(246, 2);
    // Had the second addition passed the cap, this would be 1008.
    EXPECT_EQ(BoardScore(3), 1003);
    EXPECT_EQ(BoardScore(0), 4);
    // Board numbers are not statistic numbers: statistic 246 feeds board 6.
    EXPECT_EQ(BoardScore(6), 2);
    Net_UploadLeaderboardScore(8, 77);
    EXPECT_EQ(BoardScore(8), 77);
    Net_UploadLeaderboardScore(9, 77);
}

TEST_F(SteamServices, UnlocksKeepTheCoopExceptionsAndTheCompletionAchievement)
{
    g_GameMode = GameModeCoopBoss;
    for (int32_t id : {18, 20, 32, 33, 34})
        Net_UnlockAchievement(id);
    EXPECT_TRUE(testsupport::TestAchievements().empty());
    // 19 lies between the held-back 18 and 20, so the exceptions are single ids and not a range.
    Net_UnlockAchievement(19);
    EXPECT_TRUE(Net_IsAchievementUnlocked(19));
    g_GameMode = GameModeStandard;
    // The earlier refusal is not remembered: the same id unlocks once the mode allows it.
    Net_UnlockAchievement(18);
    EXPECT_TRUE(Net_IsAchievementUnlocked(18));
    Net_UnlockAchievement(0);
    Net_UnlockAchievement(179);
    // Every achievement that completion asks for but the last: not yet.
    std::vector<int32_t> needed;
    // Completion takes 34 ids from this range and 14 from the list below, 48 in all. The range
    // includes 18, 20 and 32 to 34, so the mode must be back to standard by now.
    for (int32_t id = 2; id <= 35; ++id)
        needed.push_back(id);
    for (int32_t id : {54, 55, 83, 111, 112, 113, 114, 115, 116, 117, 118, 144, 145, 146})
        needed.push_back(id);
    for (size_t i = 0; i + 1 < needed.size(); ++i)
        Net_UnlockAchievement(needed[i]);
    EXPECT_FALSE(Net_IsAchievementUnlocked(1));
    // 146 is the last one missing, and its unlock brings achievement 1 within the same call,
    // without a pump.
    Net_UnlockAchievement(needed.back());
    EXPECT_TRUE(Net_IsAchievementUnlocked(1));
}

TEST_F(SteamServices, ExperienceOfALevel)
{
    testsupport::SetTestStat(3, 10);
    // Level 0 stands for the player's own, statistic 3. The formula is 50 * level * (level + 13),
    // here 50 * 10 * 23 = 11500.
    EXPECT_EQ(Net_GetExperienceForLevel(0), 11500);
    EXPECT_EQ(Net_GetExperienceForLevel(1), 700);
    EXPECT_EQ(Net_GetExperienceForLevel(2), 1500);
    EXPECT_EQ(Net_GetExperienceForLevel(998), 50 * 998 * 1011);
    testsupport::SetTestStat(3, 999);
    // A fixed value in place of the formula, lower than the 50448900 of level 998.
    EXPECT_EQ(Net_GetExperienceForLevel(999), 9999999);
    testsupport::SetTestStat(3, 0);
    // The formula would give 50 * -3 * 10 = -1500; the answer is 0 instead.
    EXPECT_EQ(Net_GetExperienceForLevel(-3), 0);
}

// Until the statistics arrive the values are the built-in zeros and unlocks are refused; what
// is added before is overwritten by the arrival.
TEST_F(SteamServices, BeforeTheStatisticsArrive)
{
    testsupport::StopTestSteam();
    Steam_SwitchOff(false);
    SteamTest_Setup(SSteamTestSetup());
    ASSERT_TRUE(Steam_Start(std::string()));
    ASSERT_TRUE(Net_InitSteam());
    // No callbacks may run between Net_InitSteam and the checks up to Net_StoreStats, since a
    // single run delivers the statistics.
    EXPECT_FALSE(g_SteamManager.achStats->statsReceived);
    EXPECT_EQ(Net_GetStat(0), 0);
    Net_UnlockAchievement(16);
    EXPECT_FALSE(Net_IsAchievementUnlocked(16));
    Net_AddToStat(5, 3);
    EXPECT_EQ(Net_GetStat(5), 3);
    EXPECT_FALSE(Net_StoreStats());
    Net_RunSteamCallbacks();
    EXPECT_TRUE(g_SteamManager.achStats->statsReceived);
    EXPECT_EQ(Net_GetStat(5), 0);
    Net_UnlockAchievement(16);
    EXPECT_TRUE(Net_IsAchievementUnlocked(16));
}

TEST_F(SteamServices, SwitchedOffEverythingAnswersItsDefault)
{
    testsupport::StopTestSteam();
    Steam_SwitchOff(true);
    EXPECT_FALSE(Net_InitSteam());
    EXPECT_FALSE(Net_IsSteamAvailable());
    EXPECT_EQ(Net_GetSteamServices(), nullptr);
    EXPECT_EQ(Net_GetStat(3), -1);
    EXPECT_EQ(Net_GetGlobalStat(3), -1);
    EXPECT_FALSE(Net_IsAchievementUnlocked(16));
    EXPECT_FALSE(Net_RequestGlobalStats());
    EXPECT_FALSE(Net_StoreStats());
    // With the services on, level 3 would be 50 * 3 * 16 = 2400.
    EXPECT_EQ(Net_GetExperienceForLevel(3), 9999999);
    Net_AddToStat(0, 1, true);
    Net_UnlockAchievement(16);
    Net_UploadLeaderboardScore(0, 1);
    Net_RunSteamCallbacks();
    EXPECT_EQ(Net_GetStat(0), -1);
    // Switched on again, a later start picks the services up.
    Steam_SwitchOff(false);
    SteamTest_Setup(SSteamTestSetup());
    ASSERT_TRUE(Steam_Start(std::string()));
    EXPECT_TRUE(Net_InitSteam());
    EXPECT_TRUE(Net_IsSteamAvailable());
}

TEST_F(SteamServices, StoredStatisticsAreThereAfterARestart)
{
    testsupport::StopTestSteam();
    const std::string db = testsupport::ScratchDir(testsupport::CurrentTestName()) + "/services.db";
    for (int run = 0; run < 2; ++run) {
        SteamTest_Setup(SSteamTestSetup());
        ASSERT_TRUE(Steam_Start(db));
        ASSERT_TRUE(Net_InitSteam());
        // Needed before anything is changed: until the arrival the unlock would be refused and the
        // added 2 overwritten.
        Net_RunSteamCallbacks();
        if (run == 0) {
            Net_AddToStat(0, 2, true);
            Net_UnlockAchievement(5);
        } else {
            EXPECT_EQ(Net_GetStat(0), 2);
            EXPECT_TRUE(Net_IsAchievementUnlocked(5));
        }
        // Ends the run, so the second round can find the values only through the database file.
        Net_ShutdownSteam();
    }
}

} // namespace
