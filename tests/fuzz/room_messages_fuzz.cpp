// The room messages a host and a member read, whatever their bytes: a lobby state, a seat switch
// request, a member's own setup or co-op choice at the host (the first byte picks one, the second
// the sending record, the third the phase and the tag), or the host's co-op choices at a member.
// Afterwards the member table still has its eight records with every user in one of them at
// most, levels and wins stay within four digits, room statuses within 0..5, controller kinds
// within 0..4, and every seat's unit, co-op role and level are ones the tables hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "database/pet_table.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "online/chat.h"
#include "online/room_messages.h"
#include "shell/unit_availability.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

void Reset(bool host)
{
    g_Players.resize(4);
    for (size_t i = 0; i < 4; ++i) {
        CInGamePlayer& p = g_Players[i];
        p.controllerKind = i == 0 ? 1 : 2;
        p.seatState = 1;
        p.unitId = 100;
        p.coopRole = 0;
        p.coopLevel = 1;
    }
    g_LobbyMembers.assign(8, SLobbyMember());
    for (size_t i = 0; i < 6; ++i) {
        g_LobbyMembers[i].steamId = 0x0110000100000100ull + i;
        g_LobbyMembers[i].state = i < 4 ? 1 : 2;
    }
    g_LocalPlayer = 0;
    g_IsMatchHost = host ? 1 : 0;
    g_HostMemberIndex = 0;
    g_SessionId = 0x4242;
    g_RoomLink = SRoomLink();
    Net_ClearChat();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const int record = data[1] % 8;
    Reset(data[0] % 6 != 5);
    g_RoomLink.matchUnderWay = data[2] & 1;
    uint8_t payload[584] = {};
    for (size_t k = 3; k < size && k - 3 < sizeof payload; ++k)
        payload[k - 3] = data[k];
    const uint16_t tag = data[2] & 2 ? g_SessionId : uint16_t(g_SessionId + 1);
    switch (data[0] % 6) {
    case 0: case 1: Net_ApplyLobbyState(record, payload, tag); break;
    case 2: Net_HandleSwitchRequest(record, payload); break;
    case 3: Net_ApplyClientSetup(record, payload); break;
    case 4: Net_ApplyClientCoopChoices(record, payload); break;
    default: g_LocalPlayer = 1; Net_ApplyCoopChoices(payload); break;
    }
    Check(g_LobbyMembers.size() == 8);
    std::set<uint64_t> users;
    for (const SLobbyMember& m : g_LobbyMembers) {
        Check(m.level >= 0 && m.level <= 9999 && m.onlineWins >= 0 && m.onlineWins <= 9999);
        Check(m.state >= 0 && m.state <= 2);
        if (m.steamId != 0)
            Check(users.insert(m.steamId).second);
    }
    for (const CInGamePlayer& p : g_Players) {
        Check(p.seatState >= 0 && p.seatState <= 5);
        Check(p.controllerKind >= 0 && p.controllerKind <= 4);
        Check(Game_IsValidUnitId(p.unitId, true));
        Check(p.coopRole >= -1 && p.coopRole <= 4 && p.coopLevel >= 0 && p.coopLevel <= 25);
        Check(p.petId == -1 || Shop_FindPet(p.petId));
        for (int32_t card : p.deck)
            Check(card >= 0);
    }
    return 0;
}
