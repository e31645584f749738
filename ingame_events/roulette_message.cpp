/*
 * Packs an SRouletteMessage into a game packet and unpacks it again. The float travels as its raw
 * bits, copied with memcpy, so both sides must use the same offsets.
 */
#include "ingame_events/roulette_message.h"

#include <algorithm>
#include <cmath>
#include <cstring>

SGamePacket Evt_EncodeRouletteMessage(const SRouletteMessage& message)
{
    SGamePacket packet = Match_MakeGameMessage(kRouletteMessageKind);
    int32_t bits = 0;
    std::memcpy(&bits, &message.angle, 4);
    Match_PutMessageWord(packet, 12, bits);
    Match_PutMessageWord(packet, 16, message.stopFrame);
    return packet;
}

bool Evt_DecodeRouletteMessage(const SGamePacket& packet, SRouletteMessage& message)
{
    // Both refusals return before the caller's message is written.
    if (Match_GetMessageKind(packet) != kRouletteMessageKind)
        return false;
    const int32_t bits = Match_GetMessageWord(packet, 12);
    float angle = 0.0f;
    std::memcpy(&angle, &bits, 4);
    if (!std::isfinite(angle))
        return false;
    angle = std::fmod(angle, 360.0f);
    // fmod keeps the sign: -30 becomes 330, while 725 is already 5.
    if (angle < 0.0f)
        angle += 360.0f;
    // A tiny negative such as -1e-9 plus 360 rounds to exactly 360, outside the range.
    if (angle >= 360.0f)
        angle = 0.0f;
    message.angle = angle;
    message.stopFrame = std::clamp(Match_GetMessageWord(packet, 16), 0, kRouletteMaxStopFrame);
    return true;
}
