// The in-match message packet: 592 bytes, offset 0 i32 kind, 4 u16 session id, 6 u16 sequence
// number, 8.. payload (584 bytes), little-endian; a message channel n of sender index s travels on
// transport channel s + 5 n. How the messages are sent and received is match/game_messages.h.
#pragma once

#include <array>
#include <cstdint>

constexpr int kGamePacketBytes = 592;
constexpr int kGamePacketPayload = 8;
using SGamePacket = std::array<uint8_t, kGamePacketBytes>;

SGamePacket Match_MakeGameMessage(int32_t kind);
int32_t Match_GetMessageKind(const SGamePacket& packet);
// Little-endian fields inside the packet; reads out of range give 0, writes do nothing.
void Match_PutMessageWord(SGamePacket& packet, int offset, int32_t value);
int32_t Match_GetMessageWord(const SGamePacket& packet, int offset);
void Match_PutMessageShort(SGamePacket& packet, int offset, int16_t value);
int16_t Match_GetMessageShort(const SGamePacket& packet, int offset);
void Match_PutMessageByte(SGamePacket& packet, int offset, uint8_t value);
uint8_t Match_GetMessageByte(const SGamePacket& packet, int offset);

// The header: session id at 4, the low 16 bits of the sequence at 6.
void Match_StampGameMessage(SGamePacket& packet, uint16_t session, int32_t sequence);
uint16_t Match_GetMessageSession(const SGamePacket& packet);
uint16_t Match_GetMessageSequence(const SGamePacket& packet);
// The transport channel of message channel n sent by sender index s: s + 5 n. A sender index of 5
// or more would collide with another sender's channel of the next message channel.
constexpr int kGameMessageChannelStride = 5;
int32_t Match_TransportChannel(int senderIndex, int channel);
