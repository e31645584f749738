/*
 * Packs the start and decision messages at fixed byte offsets from 8 upward and unpacks them at
 * the same offsets, so an encoder and its decoder must change together. Each decoder checks the
 * kind first and leaves its output untouched on a mismatch.
 */
#include "ingame_events/snowball_fight_messages.h"

SGamePacket Evt_EncodeSnowballStart(const SSnowballStartMessage& message)
{
    SGamePacket packet = Match_MakeGameMessage(kSnowballStartKind);
    Match_PutMessageWord(packet, 8, message.targetPanel);
    Match_PutMessageShort(packet, 12, int16_t(message.token));
    return packet;
}

bool Evt_DecodeSnowballStart(const SGamePacket& packet, SSnowballStartMessage& out)
{
    if (Match_GetMessageKind(packet) != kSnowballStartKind)
        return false;
    out.targetPanel = Match_GetMessageWord(packet, 8);
    out.token = uint16_t(Match_GetMessageShort(packet, 12));
    return true;
}

SGamePacket Evt_EncodeSnowballDecision(const SSnowballDecisionMessage& message)
{
    SGamePacket packet = Match_MakeGameMessage(kSnowballDecisionKind);
    Match_PutMessageShort(packet, 8, int16_t(message.token));
    Match_PutMessageByte(packet, 10, message.player);
    Match_PutMessageByte(packet, 11, 0);
    Match_PutMessageShort(packet, 12, message.targets[0]);
    Match_PutMessageShort(packet, 14, message.targets[1]);
    // The hand index travels as one byte: -1 is written as 255 and turned back into -1 by the
    // decoder's int8_t cast, so "no card" survives the trip. Byte 11 is filler that the decoder
    // does not read.
    Match_PutMessageByte(packet, 16, uint8_t(message.cardHandIndex));
    return packet;
}

bool Evt_DecodeSnowballDecision(const SGamePacket& packet, SSnowballDecisionMessage& out)
{
    if (Match_GetMessageKind(packet) != kSnowballDecisionKind)
        return false;
    out.token = uint16_t(Match_GetMessageShort(packet, 8));
    out.player = Match_GetMessageByte(packet, 10);
    out.targets[0] = Match_GetMessageShort(packet, 12);
    out.targets[1] = Match_GetMessageShort(packet, 14);
    out.cardHandIndex = int8_t(Match_GetMessageByte(packet, 16));
    return true;
}
