/*
 * Makes, stamps and records messages without sending them. Sending overwrites bytes 4 to 7, so a
 * payload must begin at 8, and the copy in g_LastSentGameMessage carries the stamp.
 */
#include "match/game_messages_stub.h"

#include "online/online_match_stub.h"
#include "shell/match_state.h"

SSentGameMessage g_LastSentGameMessage;

SGamePacket Match_MakeGameMessage(int32_t kind)
{
    SGamePacket packet{};
    Match_PutMessageWord(packet, 0, kind);
    return packet;
}

void Match_PutMessageWord(SGamePacket& packet, int offset, int32_t value)
{
    if (offset < 0 || offset + 4 > kGamePacketBytes)
        return;
    const uint32_t v = uint32_t(value);
    for (int i = 0; i < 4; ++i)
        packet[size_t(offset + i)] = uint8_t(v >> (8 * i));
}

bool Match_SendGameMessage(int player, SGamePacket& packet, int channel)
{
    // Both numbers go low byte first; the sequence keeps only 16 bits, so 65537 is stamped as 1.
    packet[4] = uint8_t(g_SessionId & 0xFF);
    packet[5] = uint8_t(g_SessionId >> 8);
    packet[6] = uint8_t(g_GameMessageSeq & 0xFF);
    packet[7] = uint8_t((g_GameMessageSeq >> 8) & 0xFF);
    ++g_GameMessageSeq;
    g_LastSentGameMessage.player = player;
    g_LastSentGameMessage.channel = channel;
    g_LastSentGameMessage.packet = packet;
    ++g_LastSentGameMessage.count;
    return true;
}
