// The room's three records from the host, whatever their bytes (the first byte picks the record:
// room settings, room packet 20 with the game setup, or the player slots): a member takes only
// what stays inside its tables. The host record is a seat of the member table, the local slot
// names a record, the game mode, field, speed and counts stay in their ranges, every player's
// setup is one the tables hold, the card order stays a permutation, controller kinds are 0, 1,
// 2 or 4 and member states 0..2. A record read and written again reads the same.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "database/pet_table.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/room_match_setup_stub.h"
#include "online/chat.h"
#include "online/game_setup_block.h"
#include "online/player_slot_block.h"
#include "online/room_settings_block.h"
#include "online/session_members.h"
#include "shell/unit_availability.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

void Reset(const uint8_t* data, size_t size)
{
    g_Players.resize(4);
    for (CInGamePlayer& p : g_Players) {
        p.controllerKind = 2;
        p.seatState = 1;
    }
    g_LobbyMembers.assign(size > 1 ? 1 + data[1] % 8 : 8, SLobbyMember());
    g_LocalPlayer = 0;
    g_IsMatchHost = 0;
    for (int k = 0; k < kMatchCardOrderSize; ++k)
        g_MatchCardOrder[k] = uint8_t(k);
    Net_ClearChat();
}

void RoomSettings(const uint8_t* data, size_t size, bool first)
{
    SRoomSettings s;
    if (Net_ReadRoomSettings(data, size, s)) {
        SRoomSettings again;
        const SRoomSettingsBlock b = Net_WriteRoomSettings(s);
        Check(Net_ReadRoomSettings(b.data(), b.size(), again) && again == s);
    }
    SRoomSettings applied;
    if (Net_ApplyRoomSettings(data, size, first, &applied) != ERoomSettingsApply::Applied)
        return;
    Check(g_HostMemberIndex >= 0 && g_HostMemberIndex < 4 && size_t(g_HostMemberIndex) < g_LobbyMembers.size());
    Check(!first || (g_LocalPlayer >= 0 && g_LocalPlayer <= 3) || (g_LocalPlayer >= 54 && g_LocalPlayer <= 57));
    Check(g_GameMode >= 0 && g_GameMode <= 5);
    Check(g_MatchFieldNumber >= -1 && g_MatchFieldNumber <= kLastFieldIndex);
    Check(g_RoomPlayerCount >= 1 && g_RoomPlayerCount <= 4);
    Check(applied.gameSpeed >= 1 && applied.gameSpeed <= 4);
}

void GameSetup(const uint8_t* data, size_t size)
{
    SGameSetupPacket p;
    if (Net_ReadGameSetupPacket(data, size, p)) {
        SGameSetupPacket again;
        const SGameSetupPayload b = Net_WriteGameSetupPacket(p);
        Check(Net_ReadGameSetupPacket(b.data(), b.size(), again) && again == p);
    }
    if (!Net_ApplyGameSetupPacket(data, size, nullptr))
        return;
    Check(g_GameMode >= 0 && g_GameMode <= 5);
    Check(g_MatchFieldNumber >= 0 && g_MatchFieldNumber <= kLastFieldIndex);
    for (const CInGamePlayer& pl : g_Players) {
        Check(pl.unitId == 100 || Game_IsValidUnitId(pl.unitId, true));
        Check(pl.diceSkin >= 0 && pl.diceSkin <= 48 && pl.homeMark >= 0 && pl.homeMark <= 23);
        Check(pl.coopRole >= -1 && pl.coopRole <= 4 && pl.coopLevel >= 1 && pl.coopLevel <= 25);
        for (int32_t c : pl.abilityCooldowns)
            Check(c >= 0 && c <= 99);
        Check(pl.petId == -1 || Shop_FindPet(pl.petId));
        Check(pl.turnSlot >= 0 && pl.turnSlot <= 3);
    }
    Check(Net_IsDrawPileOrder(std::to_array(g_MatchCardOrder), g_GameMode));
}

void PlayerSlots(const uint8_t* data, size_t size, bool first)
{
    SPlayerSlots s;
    if (Net_ReadPlayerSlots(data, size, s)) {
        SPlayerSlots again;
        const SPlayerSlotsBlock b = Net_WritePlayerSlots(s);
        Check(Net_ReadPlayerSlots(b.data(), b.size(), again) && again == s);
    }
    if (!Net_ApplyPlayerSlots(data, size, first, true, true).applied)
        return;
    for (const CInGamePlayer& p : g_Players) {
        Check(p.controllerKind == 0 || p.controllerKind == 1 || p.controllerKind == 2 || p.controllerKind == 4);
        Check(p.seatState >= 0 && p.seatState <= 5);
    }
    for (const SLobbyMember& m : g_LobbyMembers) {
        Check(m.state >= 0 && m.state <= 2);
        Check(m.level >= 0 && m.level <= 9999 && m.onlineGames >= 0 && m.onlineGames <= 9999);
        Check(m.onlineWins >= 0 && m.onlineWins <= 9999);
    }
    Check(g_LobbyMembers.size() >= 8);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    Reset(data, size);
    const bool first = (data[0] & 0x80) != 0;
    switch ((data[0] & 0x7F) % 3) {
    case 0: RoomSettings(data + 2, size - 2, first); break;
    case 1: GameSetup(data + 2, size - 2); break;
    default: PlayerSlots(data + 2, size - 2, first); break;
    }
    return 0;
}
