// The co-op board the co-op boss tests run on: 7 x 7 plain panels with the four homes in the
// corners, the four players in a row above the middle, the boss of the chosen type and level made
// by the controller and standing on the middle panel, the turn seed and session id known, the
// event queue empty.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "seasonal/coop_boss_controller.h"
#include "shell/startup/layer_match_services.h"
#include "tests/match/board_sketch.h"
#include "tests/match/match_test_support.h"

namespace cooptest {

inline const std::vector<std::string> kRows = {
    "HoooooH", "ooooooo", "ooooooo", "ooooooo", "ooooooo", "ooooooo", "HoooooH",
};
constexpr int kBoss = 4;
constexpr int kMiddle = 24; // row 3, column 3

inline int Panel(int row, int column)
{
    return row * 7 + column;
}

class CoopBoard : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        Game_InstallSeasonalMatchServices();
        matchtest::MakeBoard(kRows);
        const int homes[4] = {0, 6, 42, 48};
        for (int i = 0; i < 4; ++i) {
            P(i).homePanel = homes[i];
            P(i).teamId = 0;
            Place(i, Panel(2, 2 + i));
        }
        g_GameMode = GameModeCoopBoss;
        g_CoopBossController = CCoopBossController();
        g_MatchSeed = 777;
        g_SessionId = 0x3030;
        g_ChapterCounter = 1;
    }
    void TearDown() override
    {
        Season_ClearCoopBossList();
        g_CoopBossController = CCoopBossController();
        g_GameMode = GameModeStandard;
        MatchTest::TearDown();
    }
    // The boss of the type at the level on the middle panel; its first events dropped.
    void MakeBoss(int32_t type, int32_t level)
    {
        Season_SetCoopBossSelection(type, level);
        Season_CreateCoopBoss(false);
        ASSERT_GT(g_Players.size(), size_t(kBoss));
        Place(kBoss, kMiddle);
        g_PlayerEventQueue.clear();
    }
    void Place(int n, int panel) { P(n).panel = P(n).nextPanel = panel; }
    // A minion of the boss's team on the panel.
    int AddMinion(int panel, int hp = 3)
    {
        g_Players.emplace_back();
        CInGamePlayer& m = g_Players.back();
        m.playerIndex = int32_t(g_Players.size()) - 1;
        m.unitId = 10000;
        m.hp = m.maxHp = hp;
        m.teamId = P(kBoss).teamId;
        Place(m.playerIndex, panel);
        return m.playerIndex;
    }
    // The boss's events 38 in the queue: mode and code of each.
    std::vector<std::pair<int32_t, int32_t>> BossEvents() const
    {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const SPlayerEvent& e : g_PlayerEventQueue)
            if (e.kind == 38)
                out.emplace_back(e.param[0], e.param[1]);
        return out;
    }
};

} // namespace cooptest
