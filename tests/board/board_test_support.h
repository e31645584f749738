// Shared set-up of the board tests: a clean board, players and frame state before every test.
#pragma once

#include <gtest/gtest.h>

#include "board/field_info.h"
#include "board/highlight_groups.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_objects.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "shell/base/frame_globals.h"
#include "shell/base/display_state.h"
#include "shell/base/settings_record.h"
#include "shell/startup/layer_hooks.h"

namespace boardtest {

// A board of width x height panels of `kind` (every panel a real one unless kind says otherwise).
inline void MakeBoard(int width, int height, int kind = PanelPlain)
{
    g_Board = SFieldInfo();
    g_Board.width = width;
    g_Board.height = height;
    g_Board.panels.assign(size_t(width * height), CPanel());
    for (CPanel& p : g_Board.panels)
        p.SetBaseKind(kind);
    Board_InitBoard();
}

inline void AddPlayers(int count, int hp = 5)
{
    g_Players.clear();
    for (int i = 0; i < count; ++i) {
        g_Players.emplace_back();
        g_Players.back().hp = hp;
    }
}

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Board = SFieldInfo();
        g_Players.clear();
        g_GameMode = GameModeStandard;
        g_MatchFieldNumber = -1;
        g_IcedThisMove.clear();
        g_UpdatesPerFrame = 1;
        g_UpdateCounter = 0;
        g_UpdateIndex = 0;
        g_FrameDeltaMs = 16.0f;
        g_Settings.backgroundAnimation = 10;
        // The board reaches the match view and the in-match events through the start-up's hooks.
        Game_InstallLayerHooks();
    }
};

} // namespace boardtest
