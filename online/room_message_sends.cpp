// The room messages this machine sends: the host's settings, slots, game setup and co-op choices to
// every member, and a member's lobby state, seat switch request, own setup and co-op choice to the
// host.
#include <algorithm>
#include <cstring>

#include "engine/byte_order.h"
#include "engine/debug_log.h"
#include "match/state/game_packet.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/room_match_setup_stub.h"
#include "online/match_members.h"
#include "online/room_messages.h"
#include "online/session_members.h"
#include "online/steam/game_packet_transport.h"
#include "platform/steam/steam_types.h"
#include "shell/base/frame_globals.h"
#include "sound/effect_table.h"

namespace {

// Every room message starts here, so each carries its type and the current session id before the
// payload goes in.
SGamePacket Packet(int32_t type)
{
    SGamePacket packet = Match_MakeGameMessage(type);
    Match_StampGameMessage(packet, g_SessionId, 0);
    return packet;
}

// Data longer than the payload is cut without notice. The player-slot block fits exactly: 592 - 8
// = 584 bytes.
void PutPayload(SGamePacket& packet, const uint8_t* data, size_t size)
{
    std::memcpy(packet.data() + kGamePacketPayload, data, std::min(size, size_t(kGamePacketBytes - kGamePacketPayload)));
}

void ToAll(const SGamePacket& packet)
{
    Net_BroadcastPacket(packet.data(), int32_t(packet.size()), SteamSendReliable, kRoomChannel, 0);
}

// A failed send is only logged; it is not repeated and the caller does not learn of it.
void ToHost(const SGamePacket& packet)
{
    if (!Net_SendGamePacket(g_HostSteamId, packet.data(), uint32_t(packet.size()), kRoomChannel))
        Eng_DebugLog("Room: packet type %d could not be sent to the host.\n", int(Match_GetMessageKind(packet)));
}

} // namespace

void Net_BroadcastRoomSettings()
{
    const SRoomSettingsBlock block = Net_BuildRoomSettings(-1, g_RoomLink.matchUnderWay != 0);
    SGamePacket packet = Packet(kRoomSettingsType);
    PutPayload(packet, block.data(), block.size());
    ToAll(packet);
    // Every change of the rules asks the members to confirm they are ready again.
    const uint64_t now = g_FrameTickCount;
    // Seat i and member record i belong together, so the status and the waiting time are reset as
    // a pair. The host's own seat and computer players keep their status.
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i) {
        if (g_Players[i].controllerKind != kControllerRemoteHuman)
            continue;
        g_Players[i].seatState = kRoomNotReady;
        if (i < g_LobbyMembers.size())
            g_LobbyMembers[i].idleSince = now;
    }
}

void Net_BroadcastPlayerSlots(int kind)
{
    // Without the room's hook the seconds are 0; for kinds other than 1 and 2 the builder drops
    // them anyway.
    const int seconds = g_RoomLink.countdownSeconds ? g_RoomLink.countdownSeconds() : 0;
    const SPlayerSlotsBlock block = Net_BuildPlayerSlots(kind, seconds);
    SGamePacket packet = Packet(kPlayerSlotsType);
    PutPayload(packet, block.data(), block.size());
    ToAll(packet);
}

void Net_SendGameSetup(bool randomField, const int16_t (&roomEvents)[3])
{
    SGameSetupPacket p;
    const SGameSetupBlock block = Net_BuildGameSetup(randomField, roomEvents);
    // The setup is filled by reading back the block just built, so it holds the values as they
    // survive the block's format.
    Net_ReadGameSetup(block.data(), block.size(), p.setup);
    // The draw pile is copied as it stands now, so the card order must be settled before this
    // call.
    std::copy(std::begin(g_MatchCardOrder), std::begin(g_MatchCardOrder) + kDrawPileOrderBytes, p.drawPileOrder.begin());
    p.npcVariant = g_RoomNpcVariant;
    const SGameSetupPayload payload = Net_WriteGameSetupPacket(p);
    SGamePacket packet = Packet(kGameSetupType);
    PutPayload(packet, payload.data(), payload.size());
    ToAll(packet);
    // The hash covers the payload without the packet header, so the session id does not affect it.
    Eng_DebugLog("Room: game setup sent, hash %08x.\n", unsigned(Net_HashRoomBytes(payload.data(), payload.size())));
}

void Net_BroadcastCoopChoices()
{
    SGamePacket packet = Packet(kCoopChoicesType);
    uint8_t* at = packet.data() + kGamePacketPayload;
    // Each field has its own array over the seats: seat 2 has its unit at 4, role at 10, level at
    // 16 and role hyper at 22.
    for (int i = 0; i < 4 && size_t(i) < g_Players.size(); ++i) {
        const CInGamePlayer& p = g_Players[size_t(i)];
        Match_PutLe16(at + 2 * i, p.unitId);
        // A negative role survives the byte: -1 goes out as 255 and reads back as -1 when taken as
        // signed.
        at[8 + i] = uint8_t(int8_t(Match_GetCoopRole(p)));
        Match_PutLe16(at + 12 + 2 * i, Match_GetCoopLevel(p));
        at[20 + i] = Match_UsesCoopRoleHyper(p) ? 1 : 0;
    }
    ToAll(packet);
}

void Net_SendLobbyState(bool toAll, int32_t code)
{
    // When the online record cannot be read, zeros are sent in place of older values still in the
    // globals.
    if (!Room_ReadOnlineRecord())
        g_OnlineLevel = g_OnlineGames = g_OnlineWins = 0;
    SGamePacket packet = Packet(kLobbyStateType);
    uint8_t* at = packet.data() + kGamePacketPayload;
    at[0] = uint8_t(code);
    Match_PutLe16(at + 2, g_OnlineLevel);
    Match_PutLe16(at + 4, g_OnlineGames);
    Match_PutLe16(at + 6, g_OnlineWins);
    if (toAll) {
        ToAll(packet);
        return;
    }
    // The host is addressed through its member record here; with no valid index nothing is sent
    // and nothing is logged.
    if (g_HostMemberIndex < 0 || size_t(g_HostMemberIndex) >= g_LobbyMembers.size())
        return;
    Net_SendGamePacket(g_LobbyMembers[size_t(g_HostMemberIndex)].steamId, packet.data(), uint32_t(packet.size()),
                       kRoomChannel);
}

void Net_SendSwitchRequest(bool toSpectator)
{
    SGamePacket packet = Packet(kSwitchRequestType);
    packet[kGamePacketPayload] = toSpectator ? kSwitchToSpectator : kSwitchToPlayer;
    ToHost(packet);
    // Plays on asking, whether or not the request could be sent; the host's answer comes
    // separately.
    Snd_PlayEffect(1);
}

void Net_SendPlayerSetup()
{
    SGameSetupEntry e = Net_GameSetupEntryOf(g_LocalPlayer);
    e.exists = 1; // the deck page's confirm has already left out a pet the player does not own
    const SGameSetupEntryBytes bytes = Net_WriteGameSetupEntry(e);
    SGamePacket packet = Packet(kPlayerSetupType);
    PutPayload(packet, bytes.data(), bytes.size());
    ToHost(packet);
}

void Net_SendCoopChoice()
{
    // Spectator slots start at 54 and have no player record, so a spectator sends nothing.
    if (g_LocalPlayer < 0 || size_t(g_LocalPlayer) >= g_Players.size() || g_LocalPlayer >= 4)
        return;
    const CInGamePlayer& p = g_Players[size_t(g_LocalPlayer)];
    SGamePacket packet = Packet(kCoopChoicesType);
    uint8_t* at = packet.data() + kGamePacketPayload;
    // Uses the offsets of seat 0 whichever seat this machine holds; the payload does not name the
    // seat, so the receiver has to know it from the sender.
    Match_PutLe16(at, p.unitId);
    at[8] = uint8_t(int8_t(Match_GetCoopRole(p)));
    Match_PutLe16(at + 12, Match_GetCoopLevel(p));
    at[20] = Match_UsesCoopRoleHyper(p) ? 1 : 0;
    ToHost(packet);
}

uint32_t Net_HashRoomBytes(const uint8_t* data, size_t size)
{
    // The xor comes before the multiplication, and the product wraps at 32 bits. Both matter for
    // equal hashes on two machines: the single byte 0x61 gives e40c292c, and an empty record gives
    // the start value 811c9dc5.
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 16777619u;
    return h;
}
