/*
 * Marks on the board the panels that announced boss actions concern, and clears those marks again.
 * Groups 6, 7 and 8 serve the areas round the boss, and each teammate's area goes to a group
 * derived from its record index. A refresh starts from a clear, turns each pending card back into
 * an action code and marks that code for the listed bosses. The marks follow the positions at the
 * time of the call, so a unit that moves needs another one.
 */
#include "seasonal/coop_danger_areas.h"

#include <algorithm>
#include <set>
#include <vector>

#include "board/game_object.h"
#include "board/highlight_groups.h"
#include "board/panel.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/unit_motions.h"
#include "seasonal/coop_boss_controller.h"

namespace {

SHighlightColour Colour(float a, float r, float g, float b)
{
    return Board_MakeHighlightColour(a, r, g, b, true);
}

int BossPlayer(int32_t n)
{
    const CCoopBoss* boss = Season_GetCoopBossUnit(n);
    // Gives -1 both for an unknown boss and for one without a valid player record; callers test it
    // before indexing g_Players.
    return boss && Match_IsValidPlayerIndex(boss->GetPlayerIndex()) ? boss->GetPlayerIndex() : -1;
}

// The other records of the boss's team, alive only when asked.
std::vector<int> Teammates(int boss, bool aliveOnly)
{
    std::vector<int> mates;
    // `boss` must already be a valid record index, which the callers get from BossPlayer.
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (int(i) != boss && Match_IsSameTeam(g_Players[size_t(boss)], int(i)) &&
            (!aliveOnly || !Match_IsKnockedOut(g_Players[i])))
            mates.push_back(int(i));
    return mates;
}

int TeammateGroup(int record)
{
    // Record 5 gets group 7. A record whose group would lie past the last one gets -1, which
    // Season_HighlightCoopArea and RemoveFromGroup ignore.
    return record + 2 < kHighlightGroupCount ? record + 2 : -1;
}

void RemoveFromGroup(int group, const std::vector<int32_t>& panels)
{
    SHighlightGroup* g = group >= 0 ? Board_GetHighlightGroup(group) : nullptr;
    if (!g || !g->active)
        return;
    const std::set<int32_t> drop(panels.begin(), panels.end());
    std::vector<int32_t> keep;
    for (int32_t p : g->panelList)
        if (!drop.count(p))
            keep.push_back(p);
    // `g` points at the group the next call rewrites, so the colour is copied out first.
    const SHighlightColour colour = g->colour;
    Board_SetHighlightGroup(group, keep, true, false, colour);
}

bool IsMarkedCode(int32_t code)
{
    // Must list the same codes as the switch in Season_MarkCoopBossActionArea; a code missing here
    // would keep its marks after a clear.
    switch (code) {
    case 24: case 26: case 30: case 46: case 55: case 56: case 65: case 66: case 80: return true;
    default: return false;
    }
}

} // namespace

void Season_HighlightCoopArea(int group, int32_t panel, int radius, int innerRadius, const SHighlightColour& colour)
{
    if (group < 0 || group >= kHighlightGroupCount)
        return;
    Board_SetHighlightGroup(group, Board_CollectPanelsInArea(AreaSquare, panel, radius, innerRadius), false, false,
                            colour);
}

void Season_MarkCoopBossActionArea(int32_t n, int32_t code)
{
    const int boss = BossPlayer(n);
    if (boss < 0)
        return;
    const SHighlightColour standard = Colour(0.5f, 0.75f, 0.15f, 0.35f);
    const int32_t at = g_Players[size_t(boss)].panel;
    const std::vector<int> mates = Teammates(boss, true);
    switch (code) {
    case 24:
        // Code 24 marks only round the living teammates, so with none left nothing is marked.
        for (int m : mates)
            Season_HighlightCoopArea(TeammateGroup(m), g_Players[size_t(m)].panel, 1, -1, standard);
        return;
    case 26:
    case 30:
        Season_HighlightCoopArea(6, at, 1, -1, standard);
        return;
    case 46:
        // A group holds one colour, so the areas of radius 1, 2 and 3 need a group each.
        Season_HighlightCoopArea(6, at, 1, -1, Colour(0.5f, 0.9f, 0.0f, 0.2f));
        Season_HighlightCoopArea(7, at, 2, 2, Colour(0.5f, 0.75f, 0.425f, 0.25f));
        Season_HighlightCoopArea(8, at, 3, 3, Colour(0.5f, 0.75f, 0.75f, 0.25f));
        return;
    case 55:
    case 65: {
        // The wide areas are all set before anything is cut out, because setting a group again
        // would bring the removed panels back.
        Season_HighlightCoopArea(6, at, 99, -1, standard);
        for (int m : mates)
            Season_HighlightCoopArea(TeammateGroup(m), g_Players[size_t(m)].panel, 99, -1, standard);
        // The safe zones round the boss and each teammate stay unmarked.
        const std::vector<int32_t> nearBoss = Board_CollectPanelsInArea(AreaSquare, at, 2, -1);
        // The boss's zone leaves the teammates' groups as well: the wide areas overlap, and a
        // panel kept in one group would still be marked.
        RemoveFromGroup(6, nearBoss);
        for (int m : mates)
            RemoveFromGroup(TeammateGroup(m), nearBoss);
        for (int m : mates) {
            const std::vector<int32_t> nearMate = Board_CollectPanelsInArea(AreaSquare, g_Players[size_t(m)].panel, 2, -1);
            RemoveFromGroup(TeammateGroup(m), nearMate);
            RemoveFromGroup(6, nearMate);
        }
        return;
    }
    case 56:
    case 66: {
        // Code 56 widens with the boss level, from 1 at level 0 to 4 at level 3; code 66 stays at
        // 2.
        const int radius = code == 56 ? g_CoopBossController.bossLevel + 1 : 2;
        Season_HighlightCoopArea(6, at, radius, -1, standard);
        for (int m : mates)
            Season_HighlightCoopArea(TeammateGroup(m), g_Players[size_t(m)].panel, radius, -1, standard);
        return;
    }
    case 80:
        Season_HighlightCoopArea(6, at, 2, -1, standard);
        return;
    default:
        return;
    }
}

void Season_ClearCoopBossActionArea(int32_t n, int32_t code)
{
    // Ending an action that marks nothing must not wipe the marks of another one.
    if (!IsMarkedCode(code))
        return;
    // Done before the boss lookup, so these groups are cleared even when the boss has no valid
    // record.
    for (int group : {6, 7, 8})
        Board_ClearHighlight(group);
    const int boss = BossPlayer(n);
    if (boss < 0)
        return;
    // Knocked-out teammates are included, since one may have fallen after its area was marked.
    for (int m : Teammates(boss, false))
        if (TeammateGroup(m) >= 0)
            Board_ClearHighlight(TeammateGroup(m));
}

void Season_RefreshCoopBossActionAreas()
{
    Board_ClearHighlight(-1);
    const std::vector<int32_t> codes = Season_ListCoopBossActionCodes();
    const std::vector<int32_t> cards = Season_GetCoopBossPendingCards();
    for (int32_t card : cards) {
        // The first code showing the card wins; a later code with the same card is not marked. A
        // card that no code shows is skipped.
        const auto it = std::find_if(codes.begin(), codes.end(), [card](int32_t code) {
            return Season_GetCoopBossActionSlot(code).shownCard == card;
        });
        if (it == codes.end())
            continue;
        // A card does not tell whose action it is, so its area is marked for each listed boss; one
        // without a valid record is passed over inside the call.
        for (int32_t i : Season_ListCoopBossIndexes())
            Season_MarkCoopBossActionArea(i, *it);
    }
}

void Season_FocusCoopBoss(int32_t n)
{
    const int boss = BossPlayer(n);
    // Without a valid record the camera goes to the origin and no motion is set.
    if (boss < 0) {
        View_MoveCameraTo(Board_Vector(0.0f, 0.0f, 0.0f), 2.0f, 0.02f);
        return;
    }
    View_MoveCameraTo(Match_GetPlayerUnitPos(boss, true), 0.6f, 0.01f);
    Match_SetPlayerMotion(boss, 8, 400, 1.0f, 1.0f, 1.0f, 1.0f);
}
