// Questions many rules ask about one or several player records: valid indices, teams, distances,
// ranges, reversed movement, who may be targeted, met or seen, whether a panel's stop effect
// applies, which board events the match has, where a unit stands, and how a row of cards fits the
// screen. None of them changes the match state.
#pragma once

#include <cstdint>
#include <vector>

#include "board/game_object.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"

class CCamera;

// Asked many times an update, so inline.
inline bool Match_IsValidPlayerIndex(int n)
{
    return n >= 0 && size_t(n) < g_Players.size();
}
// The record of a valid player index; null for any other.
inline CInGamePlayer* Match_GetPlayer(int n)
{
    return Match_IsValidPlayerIndex(n) ? &g_Players[size_t(n)] : nullptr;
}
// The record's index in g_Players, -1 for a record that is not one of them.
int Match_IndexOfRecord(const CInGamePlayer& record);
bool Match_IsCoopMode();
bool Match_IsCollectionEventMode();
bool Match_AllowsHeldCardEffects(int32_t unitId);
bool Match_IsSameTeam(const CInGamePlayer& record, int n);
int Match_CountTeammates(const CInGamePlayer& record);
int Match_CountHumanPlayers();
bool Match_HasOnlineHumans();
int Match_GetPanelDistance(const CInGamePlayer& record, int n);
std::vector<int32_t> Match_ListPlayersInRange(const CInGamePlayer& record, int range, bool excludeSelf,
                                              bool excludeKnockedOut);
bool Match_IsMovementReversed(const CInGamePlayer& record);
bool Match_IsMovementReversed(int player); // false for an invalid index
bool Match_IsPlayerTargetable(const CInGamePlayer& record);
bool Match_CanMeetPlayer(int mover, int other);
bool Match_IsHandCardVisible(int viewer, int owner, int handIndex);
bool Match_PanelTakesEffect(const CInGamePlayer& record, int panelIndex);
bool Match_IsBoardEventEnabled(int kind);

// Icy: the panel shows the ice kind now (a timed kind change counts), or an ice object (card 3507)
// lies on it.
bool Match_IsPanelIcy(int panelIndex);
// The unit's point between its panel and its next panel by its move progress (z 0).
bool Match_ComputePlayerUnitPos(int n, SVector3& out);
SVector3 Match_GetPlayerUnitPos(int n, bool raise);
// Screen pixels of a board point through the match camera (the last applied camera when there is
// none); false when the point lies behind it.
bool Match_ProjectToScreenInt(const SVector3& world, int32_t out[2]);
bool Match_ProjectToScreen(const SVector3& world, float out[2]);

std::vector<int32_t> Match_ListPlayersInTurnOrder();

struct SCardRowLayout {
    float scale = 0.0f;
    float baseScale = 0.0f;
    float spacing = 0.0f;
};
// Width and height below 0 take the screen's.
SCardRowLayout Match_FitCardRowLayout(int count, int layoutKind, int width, int height);
// A living player with the unit (or its family); with the prefer flag the first local human at
// once, otherwise one of the candidates at random (g_Random); -1 when none.
int Match_FindPlayerByUnit(int32_t unitId, bool preferLocalHuman, bool matchFamily);
// The colour index of a player record: its seat 0..3, or 4 (grey) for records beyond the four
// players and for a seat out of range.
int View_GetColourIndex(int player);
