/*
 * Moves seats and the host role between members while a match runs. Net_MigrateMatchHost frees the
 * lost host's record, picks a successor with Net_FindFirstHuman, and either seats a spectator
 * through Net_SeatMemberAsPlayer or leaves the old seat to a computer. Both paths work on
 * g_LobbyMembers, g_Players and the remote player counters, which have to stay in step.
 */
#include "online/match_host_change.h"

#include <string>
#include <utility>

#include "engine/debug_log.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "online/match_members.h"
#include "online/steam/game_packet_transport.h"
#include "online/steam/steam_services.h"
#include "shell/base/frame_globals.h"
#include "shell/local_unit.h"
#include "sound/effect_table.h"

namespace {

constexpr int kSpectatorSlotBase = 50;

bool HasNameCode(const SLobbyMember& m)
{
    for (uint8_t c : m.nameCode)
        if (c != 0)
            return true;
    return false;
}

// Counts counter 0 afresh from the seats, replacing the steps up and down made to it before; the
// other counters keep theirs.
void RecountRemoteHumans()
{
    int count = 0;
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i)
        count += g_Players[i].controllerKind == kControllerRemoteHuman ? 1 : 0;
    g_MatchState.tallies.remotePlayerCounters[0] = count;
}

// Takes one from each counter ahead of the raise in Net_SeatMemberAsPlayer, and stops at zero.
void LowerHumanCounters()
{
    for (int32_t& c : g_MatchState.tallies.remotePlayerCounters)
        if (c > 0)
            --c;
}

// This machine runs the match now: its computers too.
void BecomeHost()
{
    g_IsMatchHost = 1;
    for (CInGamePlayer& p : g_Players)
        if (p.controllerKind == kControllerRemoteCpu)
            p.controllerKind = kControllerLocalCpu;
}

// Publishes g_HostSteamId, so the new host must be stored there first.
void WriteHostToLobby()
{
    if (!Net_IsLobbyOwner())
        return;
    if (ISteamServices* s = Net_GetSteamMatchmaking())
        s->SetLobbyData(Net_GetCurrentLobbyId(), "hostid", std::to_string(g_HostSteamId));
    Net_WriteLobbyPlayerCount();
}

} // namespace

int Net_FindFirstHuman(bool withSpectators)
{
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i)
        if (g_Players[i].controllerKind == kControllerLocalHuman || g_Players[i].controllerKind == kControllerRemoteHuman)
            return int(i);
    // Adding 50 keeps spectators apart from seats: record 6 comes back as 56, so a caller can tell
    // the two by comparing with 50.
    if (withSpectators)
        for (size_t i = 4; i < g_LobbyMembers.size(); ++i)
            if (g_LobbyMembers[i].state == 2 && g_LobbyMembers[i].loadFlags[0])
                return int(i) + kSpectatorSlotBase;
    return -1;
}

void Net_SeatMemberAsPlayer(int slot, int player)
{
    const int d = Net_MemberRecordOfSlot(slot);
    if (d < 0 || player < 0 || player > 3 || !Match_IsValidPlayerIndex(player) ||
        size_t(player) >= g_LobbyMembers.size()) {
        Eng_DebugLog("Seat %d not given to slot %d: no such seat or member\n", player, slot);
        return;
    }
    // Taken before g_LocalPlayer changes further down.
    const bool local = slot == g_LocalPlayer;
    CInGamePlayer& p = g_Players[size_t(player)];
    p.controllerKind = kControllerRemoteHuman;
    const bool localSpectator = g_LocalPlayer >= kSpectatorSlotBase;
    // With an all-zero name code the seat keeps the name it already had.
    if (localSpectator && !HasNameCode(g_LobbyMembers[size_t(d)]))
        LowerHumanCounters();
    else
        std::copy(std::begin(g_LobbyMembers[size_t(d)].nameCode), std::end(g_LobbyMembers[size_t(d)].nameCode),
                  p.encodedName);
    if (d != player) {
        // The member moves into the seat's record and the old occupant's record lands in d, where
        // it is freed. For slot 56 and seat 1, records 1 and 6 trade places and record 6 is
        // emptied.
        std::swap(g_LobbyMembers[size_t(player)], g_LobbyMembers[size_t(d)]);
        Room_FreeMemberSlot(Net_SlotOfMemberRecord(d));
        p.controllerKind = kControllerRemoteHuman; // freeing a seat's record empties only its own seat
    }
    SLobbyMember& seated = g_LobbyMembers[size_t(player)];
    seated.lastHeardTime = g_FrameTickCount;
    seated.state = 1;
    for (int32_t& c : g_MatchState.tallies.remotePlayerCounters)
        ++c;
    p.autoPlay = 0;
    p.autoTurns = 0;
    p.steamId = seated.steamId;
    Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
    Game_MakeSmallPlayerNameText(p.nameTextSmall, p.encodedName, 1.0f);
    // The local unit and colour come from the seat's player record, so this machine carries on
    // with the unit already in play.
    if (local) {
        g_LocalPlayer = player;
        p.controllerKind = kControllerLocalHuman;
        g_LocalTakingOverSeat = 0;
        g_LocalUnitId = Game_LocalUnitIdOf(p.unitId);
        g_LocalColourVariant = p.looks[0].colourVariant;
    }
    if (Net_IsLobbyOwner())
        Net_WriteLobbyPlayerCount();
    RecountRemoteHumans();
    Snd_PlayEffect(22);
}

void Net_ApplySeatTakeover(int slot, int player)
{
    Net_SeatMemberAsPlayer(slot, player);
}

void Net_MigrateMatchHost()
{
    const int oldHost = g_HostMemberIndex;
    if (oldHost < 0 || size_t(oldHost) >= g_LobbyMembers.size())
        return;
    // Freed before the search, so the departed host is not found as the first human.
    Room_FreeMemberSlot(Net_SlotOfMemberRecord(oldHost));
    const int n = Net_FindFirstHuman(true);
    if (n < 0) {
        Eng_DebugLog("The host is gone and no human is left: the match ends\n");
        g_MatchState.tallies.leaveRequested = 1;
        return;
    }
    if (n >= kSpectatorSlotBase) {
        LowerHumanCounters();
        // Compared before seating, which changes g_LocalPlayer from the spectator slot to the
        // seat. g_HostMemberIndex can stay, because the new host now sits in the old host's
        // record.
        if (n == g_LocalPlayer)
            BecomeHost();
        Net_SeatMemberAsPlayer(n, oldHost);
        g_HostSteamId = g_LobbyMembers[size_t(oldHost)].steamId;
        // The spectator has a seat now, so no other seat may go on waiting for that slot to take
        // it over.
        for (CInGamePlayer& p : g_Players)
            if (p.takeoverMember == n)
                p.takeoverMember = -1;
    } else {
        if (g_Players[size_t(n)].controllerKind == kControllerLocalHuman)
            BecomeHost();
        Net_MakePlayerComputer(oldHost);
        g_HostSteamId = g_LobbyMembers[size_t(n)].steamId;
        g_HostMemberIndex = n;
    }
    WriteHostToLobby();
    RecountRemoteHumans();
    // Restarts each member's silence time, so the time spent on losing the host does not count
    // against them.
    for (SLobbyMember& m : g_LobbyMembers)
        m.lastHeardTime = g_FrameTickCount;
    if (oldHost < 4 && size_t(oldHost) < g_Players.size())
        g_Players[size_t(oldHost)].seatState = 3;
    Eng_DebugLog("The match moved to a new host: slot %d%s\n", n, g_IsMatchHost ? " (this machine)" : "");
}
