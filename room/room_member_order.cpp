/*
 * Reorders the shared member table g_LobbyMembers and keeps g_Players, g_HostMemberIndex and
 * g_LocalPlayer in step with it. The host move comes first: it swaps member records and then
 * rewrites the names and controller kinds of the two seats, without swapping the players
 * themselves. Compaction then closes gaps, swapping players and figures along with the first four
 * records.
 */
#include "room/room_member_order.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_records.h"
#include "online/match_members.h"
#include "room/room_figures.h"

namespace {

constexpr int32_t kRemotePerson = 2;
constexpr int32_t kLocalPerson = 1;
constexpr int32_t kHostComputer = 3;
constexpr int32_t kClientComputer = 4;
constexpr int kPlayerRecords = 4;
constexpr int kRecords = 8;

void TakeName(CInGamePlayer& player, const SLobbyMember& record)
{
    std::copy(std::begin(record.nameCode), std::end(record.nameCode), player.encodedName);
    Game_MakePlayerNameText(player.nameText, player.encodedName, 1.0f);
}

// Moves every record of `state` in [first, last) to the front of the range, in order.
void MoveUp(int first, int last, int32_t state, bool withPlayers)
{
    // A gap of -1 means no free record has been met yet, so a leading run of matching records
    // stays put. With states 2, 1, 0, 1 and state 1 wanted, the swaps give 1, 2, 0, 1 and then 1,
    // 1, 0, 2: the wanted records keep their order, the displaced ones need not.
    int gap = -1;
    for (int i = first; i < last; ++i) {
        const bool filled = g_LobbyMembers[size_t(i)].state == state;
        if (!filled) {
            if (gap < 0)
                gap = i;
            continue;
        }
        if (gap < 0)
            continue;
        std::swap(g_LobbyMembers[size_t(gap)], g_LobbyMembers[size_t(i)]);
        // Spectator records have no player behind them, so swapping g_Players there could index
        // past its end.
        if (withPlayers) {
            std::swap(g_Players[size_t(gap)], g_Players[size_t(i)]);
            Room_SwapMemberFigures(gap, i);
        }
        // The first free record after the old gap is the next gap (the one just vacated at the latest).
        int next = gap + 1;
        while (next <= i && g_LobbyMembers[size_t(next)].state == state)
            ++next;
        gap = next;
    }
}

} // namespace

void Net_MoveHostToSlot0()
{
    // The host's record must lie in 0..3 and exist in both tables; otherwise nothing changes. An
    // index of 0 still passes, which refreshes the name and controller kind of seat 0.
    const int h = g_HostMemberIndex;
    if (h < 0 || h >= kPlayerRecords || size_t(h) >= g_Players.size() || size_t(h) >= g_LobbyMembers.size() ||
        g_Players.empty())
        return;
    std::swap(g_LobbyMembers[0], g_LobbyMembers[size_t(h)]);
    TakeName(g_Players[0], g_LobbyMembers[0]);
    TakeName(g_Players[size_t(h)], g_LobbyMembers[size_t(h)]);
    if (h != 0)
        g_Players[size_t(h)].controllerKind = g_LobbyMembers[size_t(h)].state == 1 ? kRemotePerson
                                              : g_IsMatchHost                    ? kHostComputer
                                                                                 : kClientComputer;
    if (g_IsMatchHost) {
        g_Players[0].controllerKind = kLocalPerson;
        g_LocalPlayer = 0;
    } else {
        g_Players[0].controllerKind = kRemotePerson;
    }
    // Set last, since the swap and both seats depend on the old index; a repeated call then swaps
    // record 0 with itself.
    g_HostMemberIndex = 0;
}

void Net_CompactMembers()
{
    if (g_LobbyMembers.size() < size_t(kRecords) || g_Players.size() < size_t(kPlayerRecords))
        return;
    // The id is copied out before the moves, because swapping changes which member a given record
    // holds.
    const SLobbyMember* localRecord = Net_GetLocalMember();
    const uint64_t local = localRecord ? localRecord->steamId : 0;
    MoveUp(0, kPlayerRecords, 1, true);
    MoveUp(kPlayerRecords, kRecords, 2, false);
    // Without a local id there is nothing to follow, and g_LocalPlayer keeps its value.
    if (local == 0)
        return;
    for (int i = 0; i < kRecords; ++i)
        if (g_LobbyMembers[size_t(i)].steamId == local)
            g_LocalPlayer = Net_SlotOfMemberRecord(i);
}
