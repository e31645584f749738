/*
 * Builds, stamps, sends and receives the fixed-size packets of an online match. A guest exchanges
 * packets only with the host; the host sends to every recipient and relays what it accepts from
 * one guest to the others. Values are written byte by byte at fixed offsets: kind at 0, session at
 * 4, sequence at 6, payload from 8. Each send and each accepted packet advances g_GameMessageSeq.
 */
#include "match/game_messages.h"

#include <vector>

#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/pause_menu.h"
#include "match/state/online_session.h"
#include "online/steam/game_packet_transport.h"
#include "match/state/match_state.h"

SSentGameMessage g_LastSentGameMessage;

namespace {

// Transport channels are sender index + 5 n, so a sender index of 5 or more would collide with
// another sender's channel of the next message channel.
constexpr int kChannelStride = 5;
// A mis-sized packet is read into this much and dropped.
constexpr uint32_t kLargestDiscard = 256 * 1024;

bool SendTo(uint64_t peer, const SGamePacket& packet, int32_t transportChannel)
{
    const bool sent = Net_SendGamePacket(peer, packet.data(), kGamePacketBytes, transportChannel);
    if (!sent)
        Eng_DebugLog("Could not send game packet type %d on channel %d.\n", Match_GetMessageKind(packet),
                     transportChannel);
    return sent;
}

// The host's index serves both as a lobby index and as a part of the transport channel, so it must
// fit the member list and stay below the stride.
bool IsHostIndexUsable()
{
    return g_HostMemberIndex >= 0 && g_HostMemberIndex < kChannelStride &&
           size_t(g_HostMemberIndex) < g_LobbyMembers.size();
}

// Whether the host sends to member i.
bool IsRecipient(size_t i)
{
    // The first four members share their index with g_Players and receive only while that seat is
    // a remote human's. Later members have no seat and qualify by their lobby state.
    const SLobbyMember& m = g_LobbyMembers[i];
    if (m.steamId == 0)
        return false;
    if (i < 4)
        return i < g_Players.size() && g_Players[i].controllerKind == kControllerRemoteHuman;
    return m.state == 2 && m.inMatch != 0;
}

} // namespace

SGamePacket Match_MakeGameMessage(int32_t kind)
{
    SGamePacket packet{};
    Match_PutMessageWord(packet, 0, kind);
    return packet;
}

int32_t Match_GetMessageKind(const SGamePacket& packet)
{
    return Match_GetMessageWord(packet, 0);
}

void Match_PutMessageWord(SGamePacket& packet, int offset, int32_t value)
{
    // A word that would run past the end is not written at all; the last offset that fits is
    // kGamePacketBytes - 4.
    if (offset < 0 || offset + 4 > kGamePacketBytes)
        return;
    // Stored low byte first whatever the machine's byte order: 0x01020304 becomes 04 03 02 01. The
    // unsigned copy keeps the shifts of negative values plain.
    const uint32_t v = uint32_t(value);
    for (int i = 0; i < 4; ++i)
        packet[size_t(offset + i)] = uint8_t(v >> (8 * i));
}

int32_t Match_GetMessageWord(const SGamePacket& packet, int offset)
{
    // An offset outside the packet reads as 0, which the caller cannot tell from a stored 0.
    if (offset < 0 || offset + 4 > kGamePacketBytes)
        return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(packet[size_t(offset + i)]) << (8 * i);
    return int32_t(v);
}

void Match_PutMessageShort(SGamePacket& packet, int offset, int16_t value)
{
    if (offset < 0 || offset + 2 > kGamePacketBytes)
        return;
    // Made unsigned before the shift, so no sign bits get into the high byte: -2 is 0xFFFE and is
    // stored as FE FF.
    packet[size_t(offset)] = uint8_t(uint16_t(value) & 0xFF);
    packet[size_t(offset + 1)] = uint8_t(uint16_t(value) >> 8);
}

int16_t Match_GetMessageShort(const SGamePacket& packet, int offset)
{
    if (offset < 0 || offset + 2 > kGamePacketBytes)
        return 0;
    return int16_t(uint16_t(packet[size_t(offset)] | (packet[size_t(offset + 1)] << 8)));
}

void Match_PutMessageByte(SGamePacket& packet, int offset, uint8_t value)
{
    if (offset >= 0 && offset < kGamePacketBytes)
        packet[size_t(offset)] = value;
}

uint8_t Match_GetMessageByte(const SGamePacket& packet, int offset)
{
    return offset >= 0 && offset < kGamePacketBytes ? packet[size_t(offset)] : 0;
}

void Match_StampGameMessage(SGamePacket& packet, uint16_t session, int32_t sequence)
{
    Match_PutMessageShort(packet, 4, int16_t(session));
    // Only the low 16 bits travel, so the number wraps: 65537 is stamped as 1.
    Match_PutMessageShort(packet, 6, int16_t(uint16_t(uint32_t(sequence) & 0xFFFF)));
}

uint16_t Match_GetMessageSession(const SGamePacket& packet)
{
    // The cast undoes the signed storage: session 40000 is held as -25536 and comes back as 40000.
    return uint16_t(Match_GetMessageShort(packet, 4));
}

uint16_t Match_GetMessageSequence(const SGamePacket& packet)
{
    return uint16_t(Match_GetMessageShort(packet, 6));
}

int32_t Match_TransportChannel(int senderIndex, int channel)
{
    // Sender 2 on message channel 3 uses transport channel 2 + 5 * 3 = 17. The result is unique
    // only for sender indices 0 to 4.
    return senderIndex + kChannelStride * channel;
}

bool Match_SendGameMessage(int player, SGamePacket& packet, int channel)
{
    // The stamp goes into the caller's packet, overwriting bytes 4 to 7, before any copy of it
    // leaves.
    Match_StampGameMessage(packet, g_SessionId, g_GameMessageSeq);
    bool ok = true;
    if (g_IsMatchHost) {
        // With no lobby members the host has nobody to send to, and that counts as success.
        if (!g_LobbyMembers.empty()) {
            if (!IsHostIndexUsable()) {
                Eng_DebugLog("No usable host member index (%d): game packet type %d not sent.\n",
                             g_HostMemberIndex, Match_GetMessageKind(packet));
                ok = false;
            } else {
                const int32_t c = Match_TransportChannel(g_HostMemberIndex, channel);
                // One failed send does not stop the loop; the others still get the packet and the
                // result is false.
                for (size_t i = 0; i < g_LobbyMembers.size(); ++i)
                    if (IsRecipient(i) && !SendTo(g_LobbyMembers[i].steamId, packet, c))
                        ok = false;
            }
        }
    } else if (player < 0 || player >= kChannelStride || !IsHostIndexUsable()) {
        Eng_DebugLog("Game packet type %d for player %d has no channel to the host.\n",
                     Match_GetMessageKind(packet), player);
        ok = false;
    } else {
        ok = SendTo(g_LobbyMembers[size_t(g_HostMemberIndex)].steamId, packet,
                    Match_TransportChannel(player, channel));
    }
    // Done after a failed send as well, so the sequence number and the record of the last message
    // advance on every call.
    ++g_GameMessageSeq;
    g_LastSentGameMessage.player = player;
    g_LastSentGameMessage.channel = channel;
    g_LastSentGameMessage.packet = packet;
    ++g_LastSentGameMessage.count;
    return ok;
}

bool Match_ReceiveGameMessage(int player, SGamePacket& out, int channel)
{
    // The host listens on the channel of the player asked for. A guest listens on the host's
    // channel whichever player it asks for, because relayed packets arrive there too.
    int32_t c = 0;
    if (g_IsMatchHost) {
        if (player < 0 || player >= kChannelStride)
            return false; // neutral units and the host's own decisions are never read
        c = Match_TransportChannel(player, channel);
    } else {
        if (!IsHostIndexUsable())
            return false;
        c = Match_TransportChannel(g_HostMemberIndex, channel);
    }
    uint32_t size = 0;
    if (!Net_IsGamePacketAvailable(&size, c))
        return false;
    uint64_t sender = 0;
    if (size != uint32_t(kGamePacketBytes)) {
        // Read and drop it, so that it does not block the channel.
        std::vector<uint8_t> scratch(size < kLargestDiscard ? size : kLargestDiscard);
        uint32_t read = 0;
        Net_ReadGamePacket(scratch.data(), uint32_t(scratch.size()), &read, &sender, c);
        Eng_DebugLog("Dropped a game packet of %u bytes on channel %d.\n", size, c);
        return false;
    }
    SGamePacket packet{};
    uint32_t read = 0;
    if (!Net_ReadGamePacket(packet.data(), kGamePacketBytes, &read, &sender, c) || read != uint32_t(kGamePacketBytes))
        return false;
    // The slot that must have sent the packet: the player itself on the host, the host on a guest.
    // Sender and session are checked before the packet is counted, relayed or handed out.
    const int slot = g_IsMatchHost ? player : g_HostMemberIndex;
    if (!Net_IsValidSessionPacket(sender, slot, Match_GetMessageSession(packet))) {
        Eng_DebugLog("Refused game packet type %d on channel %d (session %u, sender slot %d).\n",
                     Match_GetMessageKind(packet), c, unsigned(Match_GetMessageSession(packet)), slot);
        return false;
    }
    ++g_GameMessageSeq;
    Eng_DebugLog("Received packet type %d from participant #%d.\n", Match_GetMessageKind(packet), player);
    // Passed on under the host's own index, where the guests listen: a packet that came from
    // player 2 on channel 17 leaves on channel 15 when the host is member 0.
    if (g_IsMatchHost)
        Match_RelayGameMessage(player, packet, Match_TransportChannel(g_HostMemberIndex, channel));
    // Written only on success; after a false the caller's packet is unchanged.
    out = packet;
    return true;
}

bool Match_RelayGameMessage(int senderSlot, const SGamePacket& packet, int transportChannel)
{
    if (!g_IsMatchHost || !IsHostIndexUsable())
        return false;
    bool ok = true;
    // The original sender is left out, since it already has its own message. The packet keeps that
    // sender's sequence number.
    for (size_t i = 0; i < g_LobbyMembers.size(); ++i)
        if (int(i) != senderSlot && IsRecipient(i) && !SendTo(g_LobbyMembers[i].steamId, packet, transportChannel))
            ok = false;
    return ok;
}

bool Match_IsNetworkSyncIdle()
{
    return g_OnlineMatchNotice.kind == 0 && !g_PauseMenu.inputHold;
}

void Match_ExchangeMatchSeed()
{
    // Can be called repeatedly: it does nothing once the seed is known, and a guest without a
    // message simply returns and tries again on the next call.
    if (g_MatchSeedKnown)
        return;
    if (g_IsMatchHost) {
        const uint16_t seed = uint16_t(Eng_RandomInt(0, 65534));
        SGamePacket packet = Match_MakeGameMessage(kMatchSeedKind);
        Match_PutMessageShort(packet, 8, int16_t(seed));
        Match_SendGameMessage(g_HostMemberIndex, packet, kMatchSeedChannel);
        // The host adopts its seed whether or not every send succeeded.
        g_MatchSeed = seed;
        g_MatchSeedKnown = 1;
        return;
    }
    SGamePacket packet{};
    // A packet of another kind on this channel has been read by now and is discarded; the seed
    // stays unknown.
    if (Match_ReceiveGameMessage(g_HostMemberIndex, packet, kMatchSeedChannel) &&
        Match_GetMessageKind(packet) == kMatchSeedKind) {
        g_MatchSeed = uint16_t(Match_GetMessageShort(packet, 8));
        g_MatchSeedKnown = 1;
    }
}
