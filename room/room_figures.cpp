/*
 * Keeps four menu figures in step with the first four lobby records, index for index. SeatRecord
 * decides whether a seat has something to show; the other functions then set, clear or exchange
 * the figures and never write to the records.
 */
#include "room/room_figures.h"

#include <utility>

#include "database/unit_look.h"
#include "frontend/menu_character.h"
#include "match/state/online_session.h"
#include "shell/unit_availability.h"

CMenuCharacter g_RoomFigures[4];

namespace {

constexpr int kSeats = 4;

// Null for a slot outside 0..3, past the end of the member list, or without a valid unit, so
// callers treat all three alike as an empty seat.
const SLobbyMember* SeatRecord(int slot)
{
    if (slot < 0 || slot >= kSeats || size_t(slot) >= g_LobbyMembers.size())
        return nullptr;
    const SLobbyMember& m = g_LobbyMembers[size_t(slot)];
    return Game_IsValidUnitId(m.unitId, false) ? &m : nullptr;
}

} // namespace

void Net_RefreshMemberFigures()
{
    for (int i = 0; i < kSeats; ++i) {
        g_RoomFigures[i].Clear();
        if (const SLobbyMember* m = SeatRecord(i))
            g_RoomFigures[i].SetLooks(Match_MakeUnitLookList(m->unitId, m->looks[0], m->looks[1]), 0);
    }
}

void Room_ShowMemberFigure(int slot)
{
    if (slot < 0 || slot >= kSeats)
        return;
    if (const SLobbyMember* m = SeatRecord(slot))
        g_RoomFigures[slot].LoadGraphics(Match_MakeUnitLookList(m->unitId, m->looks[0], m->looks[1]));
    else
        g_RoomFigures[slot].Clear();
}

void Room_ShowSeatedFigures()
{
    // A record with unitId 0 is skipped, so its figure stays as it was; a nonzero but invalid id
    // does clear it.
    for (int i = 0; i < kSeats && size_t(i) < g_LobbyMembers.size(); ++i)
        if (g_LobbyMembers[size_t(i)].unitId != 0)
            Room_ShowMemberFigure(i);
}

void Room_ClearMemberFigures()
{
    for (CMenuCharacter& f : g_RoomFigures)
        f.Clear();
}

void Room_SwapMemberFigures(int a, int b)
{
    if (a < 0 || a >= kSeats || b < 0 || b >= kSeats || a == b)
        return;
    // The sets are plain references: swapping the records moves them without loading or releasing.
    std::swap(g_RoomFigures[a], g_RoomFigures[b]);
}
