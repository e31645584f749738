// Stand-in for the in-match messages, until they are built (docs/stubs.md): a message is stamped
// with the session id and the sequence number and the sequence advances; offline there is nobody
// to send it to, so it goes nowhere. The last message is kept for tests.
#pragma once

#include <array>
#include <cstdint>

constexpr int kGamePacketBytes = 592;
using SGamePacket = std::array<uint8_t, kGamePacketBytes>;

// Offset 0 i32 kind, 4 u16 session, 6 u16 sequence, 8.. payload.
SGamePacket Match_MakeGameMessage(int32_t kind);
void Match_PutMessageWord(SGamePacket& packet, int offset, int32_t value);
bool Match_SendGameMessage(int player, SGamePacket& packet, int channel);

struct SSentGameMessage {
    int32_t player = -1;
    int32_t channel = -1;
    SGamePacket packet{};
    int32_t count = 0;
};
extern SSentGameMessage g_LastSentGameMessage;
