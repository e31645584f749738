/*
 * Puts the board's units and home marks into drawing order. View_BuildUnitDrawList makes an entry
 * for each player record and each home panel on the board, then passes the list to
 * View_SortUnitDrawList, which orders it and counts the entries sharing a panel. View_UnitSpread
 * turns those counts into a sideways shift.
 */
#include "matchview/unit_draw_list.h"

#include <algorithm>

#include "board/field_info.h"
#include "engine/debug_log.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "match/state/match_state.h"
#include "match/state/player_records.h"

// The result is above every player index, so home ids never meet unit ids: 4 records give 10, 10
// give 20.
int View_HomeBase()
{
    return 10 * (int(g_Players.size()) / 10 + 1);
}

int View_TurnPlayer()
{
    if (g_CurrentPlayer < 0)
        return -1;
    return Game_FindPlayerIndexById(g_CurrentPlayer);
}

bool View_GetPanelPos(int panel, SVector3& out)
{
    if (panel < 0 || size_t(panel) >= g_Board.panels.size())
        return false;
    out = Board_CellPosition(panel, g_Board.width, g_Board.height);
    return true;
}

void View_SortUnitDrawList(std::vector<SUnitDrawEntry>& list)
{
    std::stable_sort(list.begin(), list.end(), [](const SUnitDrawEntry& a, const SUnitDrawEntry& b) {
        if (a.hidden != b.hidden)
            return a.hidden < b.hidden;
        if (a.y != b.y)
            return a.y < b.y;
        if (a.x != b.x)
            return a.x < b.x;
        return a.id == a.turnPlayer && b.id != b.turnPlayer;
    });
    // Rank follows the sorted order, so the counting must come after the sort. Hidden entries
    // count too.
    for (SUnitDrawEntry& e : list) {
        e.panelCount = 1;
        e.panelRank = 0;
    }
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = 0; j < list.size(); ++j)
            if (j != i && list[j].panel == list[i].panel) {
                ++list[i].panelCount;
                if (j < i)
                    ++list[i].panelRank;
            }
}

std::vector<SUnitDrawEntry> View_BuildUnitDrawList()
{
    std::vector<SUnitDrawEntry> list;
    const int turn = View_TurnPlayer();
    for (size_t n = 0; n < g_Players.size(); ++n) {
        const CInGamePlayer& p = g_Players[n];
        SUnitDrawEntry e;
        e.id = int32_t(n);
        e.turnPlayer = turn;
        e.panel = p.panel;
        e.hidden = p.drawOnBoard ? 0 : 1;
        SVector3 at = Board_Vector(0.0f, 0.0f, 0.0f);
        Match_ComputePlayerUnitPos(int(n), at);
        // Nudges the sort key so that the turn player's unit comes after the others at the same
        // spot.
        if (int(n) == turn) {
            at.x += 0.5f;
            at.y += 0.5f;
        }
        e.x = at.x;
        e.y = at.y;
        list.push_back(e);
    }
    const int base = View_HomeBase();
    for (size_t n = 0; n < g_Players.size(); ++n) {
        SVector3 at;
        if (!View_GetPanelPos(g_Players[n].homePanel, at))
            continue;
        SUnitDrawEntry e;
        e.id = base + int32_t(n);
        e.turnPlayer = 0;
        e.panel = g_Players[n].homePanel;
        e.x = at.x - 0.5f;
        e.y = at.y - 0.5f;
        list.push_back(e);
    }
    View_SortUnitDrawList(list);
    return list;
}

float View_UnitSpread(const SUnitDrawEntry& e)
{
    // One entry gives 0, two give -5 and 5, three give -10, 0 and 10.
    const int n = e.panelCount, r = e.panelRank;
    return float(10 * (r - n / 2) + 5 * (1 - n % 2));
}
