// Shared set-up of the match tests: the real unit and card tables, four plain records on a small
// board of plain panels, and the stand-ins' logs cleared.
#pragma once

#include <gtest/gtest.h>

#include "board/field_info.h"
#include "board/highlight_groups.h"
#include "database/card_def.h"
#include "database/unit_def.h"
#include "match/presentation/presentation_calls.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_event.h"
#include "match/state/recent_cards.h"
#include "match/turn_bookkeeping.h"
#include "match/state/game_message_texts.h"
#include "online/steam/steam_services.h"
#include "rules/field_effects.h"
#include "shell/base/display_state.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "tests/support/match_fixture.h"
#include "tests/support/test_steam.h"

namespace matchtest {

inline SStatusEffect Effect(int32_t card, int32_t turns = 99, int32_t stacks = 1, int32_t source = 0)
{
    return SStatusEffect{card, turns, source, -1, stacks};
}

class MatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::BuildDatabaseOnce();
        testsupport::ClearMatchForTest();
        g_FieldEffects.clear();
        g_ActiveBoardEvents.clear();
        // The null presentation only records what the match asks to show: nothing reaches a view.
        Match_ClearPresentationCalls();
        // Each game message shows "#<id>", so that tests can tell which one the bubble shows.
        g_GameMessageTexts.clear();
        for (const auto& [key, id] : View_GetGameMessageKeys())
            g_GameMessageTexts[id] = Text_SetTextObject(-1, "#" + std::to_string(id), 340, 26);
        g_PlayerEventQueue.clear();
        g_MatchState.tallies = SMatchTallies();
        Match_ResetRecentCards(800);
        Match_ResetTurnState();
        testsupport::StartTestSteam();
        testsupport::ClearTestAchievements();
        g_Board.width = 5;
        g_Board.height = 5;
        g_Board.panels.assign(25, CPanel());
        for (CPanel& p : g_Board.panels)
            p.SetBaseKind(1);
        Board_InitBoard();
        for (int i = 0; i < 4; ++i) {
            g_Players.emplace_back();
            g_Players.back().playerIndex = i;
            g_Players.back().turnSlot = i;
            g_Players.back().unitId = 100;
            g_Players.back().hp = g_Players.back().maxHp = 5;
        }
        g_LocalPlayer = 0;
        g_Players[0].controllerKind = 1;
    }
    void TearDown() override
    {
        testsupport::ClearMatchForTest();
        testsupport::StopTestSteam();
    }
    CInGamePlayer& P(int n) { return g_Players[size_t(n)]; }
    // The card ids of a player's hand and status list, in order.
    std::vector<int32_t> HandIds(int player)
    {
        std::vector<int32_t> ids;
        for (const SHandCard& c : P(player).hand)
            ids.push_back(c.cardId);
        return ids;
    }
    std::vector<int32_t> StatusIds(int player)
    {
        std::vector<int32_t> ids;
        for (const SStatusEffect& e : P(player).statusEffects)
            ids.push_back(e.cardId);
        return ids;
    }
    bool Unlocked(int32_t achievement) { return testsupport::TestAchievements().count(achievement) > 0; }
};

} // namespace matchtest
