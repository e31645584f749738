/*
 * Sending stamps a packet with the session and sequence number, then fans it out from the host or
 * passes it to the host from a client. Receiving looks among the held messages first, then takes
 * packets off the transport, checks them and, on the host, relays them before the reader gets its
 * copy. Sends and accepted receives advance the same g_GameMessageSeq. The held queue and the
 * relay checks are state shared by the readers of different channels.
 */
#include "match/state/game_messages.h"

#include <deque>
#include <map>
#include <vector>

#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/state/pause_menu_record.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "online/steam/game_packet_transport.h"

SSentGameMessage g_LastSentGameMessage;

namespace {

// Keyed by message channel n, not by transport channel.
std::map<int, GameRelayCheck> s_RelayChecks;

constexpr int kChannelStride = kGameMessageChannelStride;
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

// The index serves both as an addend of the transport channel and as a subscript of
// g_LobbyMembers, so it must pass both bounds. The sign test comes first because the cast to
// size_t would turn -1 into a huge number.
bool IsHostIndexUsable()
{
    return g_HostMemberIndex >= 0 && g_HostMemberIndex < kChannelStride &&
           size_t(g_HostMemberIndex) < g_LobbyMembers.size();
}

// Whether the host sends to member i.
bool IsRecipient(size_t i)
{
    const SLobbyMember& m = g_LobbyMembers[i];
    if (m.steamId == 0)
        return false;
    // The first four members are paired with the seats of the same index, so a seat held by a
    // local human or a computer player gets nothing. Later members have no seat test and need
    // state 2 and inMatch instead.
    if (i < 4)
        return i < g_Players.size() && g_Players[i].controllerKind == kControllerRemoteHuman;
    return m.state == 2 && m.inMatch != 0;
}

} // namespace

// Writes the header into the caller's packet, so bytes 4 to 7 are overwritten.
bool Match_SendGameMessage(int player, SGamePacket& packet, int channel)
{
    Match_StampGameMessage(packet, g_SessionId, g_GameMessageSeq);
    bool ok = true;
    if (g_IsMatchHost) {
        // With no members ok stays true, which is the offline case.
        if (!g_LobbyMembers.empty()) {
            if (!IsHostIndexUsable()) {
                Eng_DebugLog("No usable host member index (%d): game packet type %d not sent.\n",
                             g_HostMemberIndex, Match_GetMessageKind(packet));
                ok = false;
            } else {
                // The host sends on its own index whatever player is; player is then just recorded
                // in g_LastSentGameMessage.
                const int32_t c = Match_TransportChannel(g_HostMemberIndex, channel);
                // A failed send clears ok but does not end the loop, so the remaining recipients
                // still get the packet.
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
    // Reached on failed sends too, so the sequence and the record count attempts, not deliveries.
    ++g_GameMessageSeq;
    g_LastSentGameMessage.player = player;
    g_LastSentGameMessage.channel = channel;
    g_LastSentGameMessage.packet = packet;
    ++g_LastSentGameMessage.count;
    return ok;
}

namespace {

// The transport channel a receive for player p on message channel n reads; false when there is
// none.
bool ReceiveChannel(int player, int channel, int32_t& c)
{
    // The host listens on the client's own channel. A client listens on the host's channel for
    // every player, since relayed messages arrive there as well.
    if (g_IsMatchHost) {
        if (player < 0 || player >= kChannelStride)
            return false; // neutral units and the host's own decisions are never read
        c = Match_TransportChannel(player, channel);
        return true;
    }
    if (!IsHostIndexUsable())
        return false;
    c = Match_TransportChannel(g_HostMemberIndex, channel);
    return true;
}

// Messages read by a reader that waited for another kind, by transport channel, oldest first.
struct SHeldMessage {
    int32_t transportChannel;
    SGamePacket packet;
};
// One queue for all channels; its order is the order in which the messages were read.
std::deque<SHeldMessage> s_Held;

// The oldest held message of the channel (of the kind, unless kind is -1) into out.
bool TakeHeld(int32_t c, int32_t kind, SGamePacket& out)
{
    // Messages of an earlier session go.
    std::erase_if(s_Held, [](const SHeldMessage& h) { return Match_GetMessageSession(h.packet) != g_SessionId; });
    // Messages of other sessions are already gone here, so a match belongs to the current one.
    // Searching from the front finds the oldest.
    for (auto it = s_Held.begin(); it != s_Held.end(); ++it) {
        if (it->transportChannel != c || (kind != -1 && Match_GetMessageKind(it->packet) != kind))
            continue;
        // Copied before the erase, which destroys the element.
        out = it->packet;
        s_Held.erase(it);
        return true;
    }
    return false;
}

void Hold(int32_t c, const SGamePacket& packet)
{
    size_t onChannel = 0;
    for (const SHeldMessage& h : s_Held)
        onChannel += h.transportChannel == c ? 1 : 0;
    // The limit counts this channel alone, so a busy channel cannot push out another's messages.
    // With four held, the first goes and the new one becomes the fourth.
    if (onChannel >= kHeldGameMessagesPerChannel) {
        for (auto it = s_Held.begin(); it != s_Held.end(); ++it)
            if (it->transportChannel == c) {
                Eng_DebugLog("Dropped held game packet type %d on channel %d.\n", Match_GetMessageKind(it->packet),
                             c);
                s_Held.erase(it);
                // The erase invalidates the iterator, so the loop must end here.
                break;
            }
    }
    s_Held.push_back({c, packet});
}

// One message from the transport (see Match_ReceiveGameMessage).
bool ReadFromTransport(int player, int32_t c, int channel, SGamePacket& out)
{
    uint32_t size = 0;
    if (!Net_IsGamePacketAvailable(&size, c))
        return false;
    uint64_t sender = 0;
    // Only exactly 592 bytes fit the fixed packet array and its field offsets.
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
    // The host expects the client of this seat as the sender; a client expects the host, whichever
    // player the message concerns.
    const int slot = g_IsMatchHost ? player : g_HostMemberIndex;
    // The check comes before the counter, the relay and the copy to out, so a refused packet
    // changes none of them.
    if (!Net_IsValidSessionPacket(sender, slot, Match_GetMessageSession(packet))) {
        Eng_DebugLog("Refused game packet type %d on channel %d (session %u, sender slot %d).\n",
                     Match_GetMessageKind(packet), c, unsigned(Match_GetMessageSession(packet)), slot);
        return false;
    }
    // If a send is stamped 10 and one message is then accepted, the next send is stamped 12.
    ++g_GameMessageSeq;
    Eng_DebugLog("Received packet type %d from participant #%d.\n", Match_GetMessageKind(packet), player);
    if (g_IsMatchHost) {
        // A refused relay does not keep the message from the local reader: out is filled either
        // way.
        const auto check = s_RelayChecks.find(channel);
        if (check != s_RelayChecks.end() && !check->second(player, packet))
            Eng_DebugLog("Game packet type %d from participant #%d on channel %d not relayed.\n",
                         Match_GetMessageKind(packet), player, channel);
        else
            Match_RelayGameMessage(player, packet, Match_TransportChannel(g_HostMemberIndex, channel));
    }
    out = packet;
    return true;
}

} // namespace

// Held messages were read earlier, so taking them first keeps the channel's order. They were
// relayed when first read and are not relayed again.
bool Match_ReceiveGameMessage(int player, SGamePacket& out, int channel)
{
    int32_t c = 0;
    if (!ReceiveChannel(player, channel, c))
        return false;
    if (TakeHeld(c, -1, out))
        return true;
    return ReadFromTransport(player, c, channel, out);
}

bool Match_ReceiveGameMessageOfKind(int player, SGamePacket& out, int channel, int32_t kind)
{
    int32_t c = 0;
    if (!ReceiveChannel(player, channel, c))
        return false;
    if (TakeHeld(c, kind, out))
        return true;
    // One call reads at most five packets (n from 0 to 4), which keeps a busy channel from
    // trapping the caller. An empty channel or a rejected packet ends the call early.
    for (size_t n = 0; n <= kHeldGameMessagesPerChannel; ++n) {
        SGamePacket packet{};
        if (!ReadFromTransport(player, c, channel, packet))
            return false;
        if (Match_GetMessageKind(packet) == kind) {
            out = packet;
            return true;
        }
        Hold(c, packet);
    }
    return false;
}

// Counts all channels together, including messages of an earlier session until the next receive
// clears them.
size_t Match_CountHeldGameMessages()
{
    return s_Held.size();
}

// The packet is not stamped again, so receivers see the original sender's sequence number. Neither
// the counter nor g_LastSentGameMessage changes.
bool Match_RelayGameMessage(int senderSlot, const SGamePacket& packet, int transportChannel)
{
    if (!g_IsMatchHost || !IsHostIndexUsable())
        return false;
    bool ok = true;
    for (size_t i = 0; i < g_LobbyMembers.size(); ++i)
        if (int(i) != senderSlot && IsRecipient(i) && !SendTo(g_LobbyMembers[i].steamId, packet, transportChannel))
            ok = false;
    return ok;
}

void Match_SetGameRelayCheck(int channel, GameRelayCheck check)
{
    if (check)
        s_RelayChecks[channel] = check;
    else
        s_RelayChecks.erase(channel);
}

bool Match_IsNetworkSyncIdle()
{
    return g_OnlineMatchNotice.kind == 0 && !g_PauseMenu.inputHold;
}

void Match_ExchangeMatchSeed()
{
    if (g_MatchSeedKnown)
        return;
    if (g_IsMatchHost) {
        const uint16_t seed = uint16_t(Eng_RandomInt(0, 65534));
        SGamePacket packet = Match_MakeGameMessage(kMatchSeedKind);
        // The field is a signed short, but the casts keep the bits: a seed of 40000 is stored as
        // -25536 and read back as 40000.
        Match_PutMessageShort(packet, 8, int16_t(seed));
        Match_SendGameMessage(g_HostMemberIndex, packet, kMatchSeedChannel);
        g_MatchSeed = seed;
        g_MatchSeedKnown = 1;
        return;
    }
    SGamePacket packet{};
    // A client does not block here. Each call takes at most one message, so the call must be
    // repeated until g_MatchSeedKnown is set.
    if (Match_ReceiveGameMessage(g_HostMemberIndex, packet, kMatchSeedChannel) &&
        Match_GetMessageKind(packet) == kMatchSeedKind) {
        g_MatchSeed = uint16_t(Match_GetMessageShort(packet, 8));
        g_MatchSeedKnown = 1;
    }
}
