#include "online/chat.h"

#include <algorithm>
#include <cstring>

#include "engine/byte_order.h"
#include "engine/debug_log.h"
#include "engine/utf8.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "online/match_members.h"
#include "online/steam/game_packet_transport.h"

std::vector<uint8_t> Net_MakeChatPacket(const SChatMessage& message)
{
    std::vector<uint8_t> packet(kChatPacketBytes, 0);
    // At most 599 bytes, cut before a character that would not fit whole.
    std::size_t n = std::min(message.text.size(), kChatTextBytes - 1);
    while (n > 0 && n < message.text.size() && (uint8_t(message.text[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(packet.data(), message.text.data(), n);
    Match_PutLe32(packet.data() + kChatTextBytes, message.slot);
    Match_PutLe32(packet.data() + kChatTextBytes + 4, message.kind);
    return packet;
}

bool Net_ReadChatPacket(const uint8_t* bytes, std::size_t size, SChatMessage& out)
{
    if (size != kChatPacketBytes)
        return false;
    // The text up to its zero byte, at most 599 bytes of it (an unterminated one is cut there).
    const uint8_t* end = std::find(bytes, bytes + kChatTextBytes - 1, uint8_t(0));
    out.text = Eng_Utf8StripInvalid(std::string(reinterpret_cast<const char*>(bytes), std::size_t(end - bytes)));
    out.slot = Match_GetLe32(bytes + kChatTextBytes);
    out.kind = Match_GetLe32(bytes + kChatTextBytes + 4) == 1 ? 1 : 0;
    return true;
}

void Net_ReceiveChatLine()
{
    std::vector<uint8_t> bytes;
    uint64_t sender = 0;
    const ENetRead r = Net_ReadChannelPacket(kChatChannel, kChatPacketBytes, bytes, sender);
    SChatMessage message;
    if (r != ENetRead::Read || !Net_ReadChatPacket(bytes.data(), bytes.size(), message) || sender == 0)
        return;
    message.speakerId = sender;
    if (!g_IsMatchHost) {
        if (sender != g_HostSteamId)
            return;
        Net_AddChatLine(message, false);
        return;
    }
    int record = -1;
    for (std::size_t i = 0; i < g_LobbyMembers.size(); ++i) {
        const SLobbyMember& m = g_LobbyMembers[i];
        if (m.steamId == sender && (m.state == 1 || m.state == 2) && &m != Net_GetLocalMember())
            record = int(i);
    }
    if (record < 0)
        return;
    // A member speaks only for itself: the slot is the sender's own (its display position in a
    // match line when it holds a seat), whatever it wrote.
    const int slotId = Net_SlotOfMemberRecord(record);
    message.slot = slotId;
    if (message.kind == 1 && record < 4 && std::size_t(record) < g_Players.size())
        message.slot = g_Players[std::size_t(record)].turnSlot;
    if (!Net_AddChatLine(message, false))
        return;
    const std::vector<uint8_t> relayed = Net_MakeChatPacket(message);
    for (std::size_t i = 0; i < g_LobbyMembers.size(); ++i) {
        const SLobbyMember& m = g_LobbyMembers[i];
        if (int(i) != record && &m != Net_GetLocalMember() && m.steamId != 0 && (m.state == 1 || m.state == 2))
            Net_SendGamePacket(m.steamId, relayed.data(), kChatPacketBytes, kChatChannel);
    }
}
