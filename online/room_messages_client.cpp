// A member's side of the room messages: reading the host's settings, slots, game setup, co-op
// choices, switch answer, removal and heartbeat on channel 20.
#include <vector>

#include "engine/byte_order.h"
#include "engine/debug_log.h"
#include "match/online_match_calls.h"
#include "match/state/game_packet.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "online/match_members.h"
#include "online/room_messages.h"
#include "online/session_members.h"
#include "shell/base/frame_globals.h"
#include "sound/effect_table.h"

namespace {

// Bounds are checked because the host index may name no record yet; the time is then left alone.
void HostHeard()
{
    if (g_HostMemberIndex >= 0 && size_t(g_HostMemberIndex) < g_LobbyMembers.size())
        g_LobbyMembers[size_t(g_HostMemberIndex)].lastHeardTime = g_FrameTickCount;
}

} // namespace

// Drains channel 20 and hands each packet to the handler for its type. Every case tests the sender
// and the phase itself: game setup and co-op choices count only while a match is under way,
// settings only before it. Returns true only when the host removed this member, so the caller
// knows the session has ended.
bool Client_ListenForServerPackets()
{
    std::vector<uint8_t> b;
    uint64_t sender = 0;
    // The loop runs until the channel reports None. Any result other than Read skips just that
    // packet, so one bad packet does not hold up those behind it.
    for (ENetRead read; (read = Net_ReadChannelPacket(kRoomChannel, kGamePacketBytes, b, sender)) != ENetRead::None;) {
        if (read != ENetRead::Read)
            continue;
        const int32_t type = Match_GetLe32(b.data());
        const uint16_t tag = Match_GetLeU16(b.data() + 4);
        const uint8_t* payload = b.data() + kGamePacketPayload;
        const size_t size = b.size() - kGamePacketPayload;
        Eng_DebugLog("Received packet type %d from server.\n", int(type));
        const bool valid = Net_IsValidSessionPacket(sender, g_HostMemberIndex, tag);
        // Before the first settings the member has no session id yet: the host's word still counts.
        const bool fromHostBeforeSession = sender != 0 && sender == g_HostSteamId && g_SessionId == 0;
        const bool inDeckPhase = g_RoomLink.matchUnderWay != 0;
        switch (type) {
        case kGameSetupType:
            // Setup is applied only in the deck phase; the room gets the entries as applied, not
            // the raw payload.
            if (valid && inDeckPhase) {
                SGameSetupPacket applied;
                if (Net_ApplyGameSetupPacket(payload, size, &applied)) {
                    Eng_DebugLog("Room: game setup received, hash %08x.\n", unsigned(Net_HashRoomBytes(payload, kGameSetupPayloadBytes)));
                    if (g_RoomLink.takeGameSetup)
                        g_RoomLink.takeGameSetup(applied);
                }
            }
            break;
        case kCoopChoicesType:
            if (valid && inDeckPhase)
                Net_ApplyCoopChoices(payload);
            break;
        case kRoomSettingsType:
            // Settings are refused once a match is under way, so the field or mode cannot change
            // beneath the deck phase. Applying them also stores the session id that later packets
            // are tested against.
            if ((valid || fromHostBeforeSession) && !inDeckPhase) {
                SRoomSettings applied;
                if (Net_ApplyRoomSettings(payload, size, false, &applied) == ERoomSettingsApply::Applied) {
                    if (g_RoomLink.takeRoomSettings)
                        g_RoomLink.takeRoomSettings(applied);
                    // The sound belongs to applied settings only; a refused block stays silent.
                    Snd_PlayEffect(4);
                }
            }
            break;
        case kRemovalType:
            if (valid) {
                Eng_DebugLog("Room: removed from the room by the host.\n");
                Match_EndMatchSession(false, 0, 2);
                // Returns at once: the session is over, so packets still queued must not be
                // applied to it.
                return true;
            }
            break;
        case kPlayerSlotsType:
            if (valid) {
                const SSlotApplyOutcome outcome =
                    Net_ApplyPlayerSlots(payload, size, false, g_RoomLink.onMemberPage != 0, inDeckPhase);
                if (outcome.applied && g_RoomLink.takePlayerSlots)
                    g_RoomLink.takePlayerSlots(outcome);
                // A slots packet from the host proves it is alive even when its contents were not
                // applied.
                HostHeard();
            }
            break;
        case kSwitchAnswerType:
            // Granted or refused, the answer only ends the wait. A granted move itself shows in
            // the host's next player slots.
            if (valid)
                g_RoomLink.slotRequestPending = 0;
            break;
        case kLobbyStateType:
            // A heartbeat counts only if its code fits this side's phase: results before the
            // match, deck phase during it. Another code leaves the host's last-heard time as it
            // was.
            if ((valid || fromHostBeforeSession) &&
                ((!inDeckPhase && payload[0] == kLobbyAtResults) || (inDeckPhase && payload[0] == kLobbyDeckPhase))) {
                HostHeard();
                Eng_DebugLog("Client_ListenForServerPackets: Server's heartbeat received.\n");
            }
            break;
        default:
            break;
        }
    }
    return false;
}

// Takes the other seats' choices from four arrays laid end to end: unit ids at 0, roles at 8,
// levels at 12, hyper flags at 20. Seat 2, for example, is read from bytes 4, 10, 16 and 22.
void Net_ApplyCoopChoices(const uint8_t* payload)
{
    if (!g_RoomLink.matchUnderWay)
        return;
    for (int i = 0; i < 4 && size_t(i) < g_Players.size(); ++i) {
        // The local seat keeps its own choices, which may be newer than the host's copy. A
        // spectator's slot id of 54 or more matches no seat here, so it takes all four.
        if (i == g_LocalPlayer)
            continue;
        // The host's values go through the repair of its game setup.
        SGameSetupEntry e = Net_GameSetupEntryOf(i);
        e.exists = 1;
        e.unitId = Match_GetLeU16(payload + 2 * i);
        e.coopRole = int8_t(payload[8 + i]);
        e.coopLevel = Match_GetLeU16(payload + 12 + 2 * i);
        e.roleHyper = payload[20 + i];
        Net_RepairGameSetupEntry(e, i, g_GameMode);
        CInGamePlayer& p = g_Players[size_t(i)];
        p.unitId = e.unitId;
        Match_SetCoopRole(p, e.coopRole);
        Match_SetCoopLevel(p, e.coopLevel);
        Match_SetCoopRoleHyper(p, e.roleHyper != 0);
    }
}
