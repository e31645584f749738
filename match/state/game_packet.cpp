/*
 * Builds packets and reads and writes their fields at fixed byte offsets. The word and short
 * accessors assemble values byte by byte, so the layout does not depend on the machine's byte
 * order. The kind, session and sequence helpers are built on them and share their bounds checks.
 */
#include "match/state/game_packet.h"

#include <cstddef>

SGamePacket Match_MakeGameMessage(int32_t kind)
{
    // Zeroed first, so payload bytes that nobody writes are sent as 0.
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
    // The whole field must fit: the last valid word offset is 588, as 588 + 4 = 592.
    if (offset < 0 || offset + 4 > kGamePacketBytes)
        return;
    // Unsigned, so that negative values shift as plain bits.
    const uint32_t v = uint32_t(value);
    for (int i = 0; i < 4; ++i)
        packet[size_t(offset + i)] = uint8_t(v >> (8 * i));
}

int32_t Match_GetMessageWord(const SGamePacket& packet, int offset)
{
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
    // The sequence wraps in the packet: 65537 is stamped as 1.
    Match_PutMessageShort(packet, 6, int16_t(uint16_t(uint32_t(sequence) & 0xFFFF)));
}

uint16_t Match_GetMessageSession(const SGamePacket& packet)
{
    return uint16_t(Match_GetMessageShort(packet, 4));
}

uint16_t Match_GetMessageSequence(const SGamePacket& packet)
{
    return uint16_t(Match_GetMessageShort(packet, 6));
}

int32_t Match_TransportChannel(int senderIndex, int channel)
{
    // Sender 2 on message channel 72 gives 2 + 5 * 72 = 362.
    return senderIndex + kGameMessageChannelStride * channel;
}
