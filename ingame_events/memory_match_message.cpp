/*
 * Packs a memory match move into bytes 8 to 10 of a game message and reads it back. Decoding
 * checks just the message kind; the card's range needs the separate validation.
 */
#include "ingame_events/memory_match_message.h"

SGamePacket Evt_EncodeMemoryMatchMessage(const SMemoryMatchMessage& message)
{
    SGamePacket packet = Match_MakeGameMessage(kMemoryMatchMessageKind);
    Match_PutMessageByte(packet, 8, message.thrown);
    Match_PutMessageByte(packet, 9, uint8_t(message.card));
    Match_PutMessageByte(packet, 10, message.picked);
    return packet;
}

bool Evt_DecodeMemoryMatchMessage(const SGamePacket& packet, SMemoryMatchMessage& message)
{
    if (Match_GetMessageKind(packet) != kMemoryMatchMessageKind)
        return false;
    message.thrown = Match_GetMessageByte(packet, 8) ? 1 : 0;
    // The signed cast restores a card of -1, which travels as 255.
    message.card = int8_t(Match_GetMessageByte(packet, 9));
    message.picked = Match_GetMessageByte(packet, 10) ? 1 : 0;
    return true;
}

// With 12 cards a pick accepts 0 to 11, otherwise -1 passes too; a throw ignores the card.
bool Evt_ValidateMemoryMatchMessage(const SMemoryMatchMessage& message, int count)
{
    if (message.thrown)
        return true;
    const int low = message.picked ? 0 : -1;
    return message.card >= low && message.card < count;
}
