/*
 * Packs a whack hit record into a game message at fixed offsets and reads it back; both functions
 * must agree on offsets and widths.
 */
#include "ingame_events/whack_message.h"

SGamePacket Evt_EncodeWhackMessage(const SWhackHitRecord& r)
{
    SGamePacket packet = Match_MakeGameMessage(kWhackMessageKind);
    Match_PutMessageWord(packet, 8, r.time);
    Match_PutMessageShort(packet, 12, r.barrel);
    Match_PutMessageShort(packet, 14, r.kind);
    Match_PutMessageShort(packet, 16, r.score);
    Match_PutMessageShort(packet, 18, r.mistakes);
    Match_PutMessageShort(packet, 20, r.prize);
    Match_PutMessageByte(packet, 22, r.final);
    return packet;
}

bool Evt_DecodeWhackMessage(const SGamePacket& packet, SWhackHitRecord& r)
{
    if (Match_GetMessageKind(packet) != kWhackMessageKind)
        return false;
    // From here on the caller's record is overwritten, even if the range check at the end returns
    // false.
    r.time = Match_GetMessageWord(packet, 8);
    r.barrel = Match_GetMessageShort(packet, 12);
    r.kind = Match_GetMessageShort(packet, 14);
    r.score = Match_GetMessageShort(packet, 16);
    r.mistakes = Match_GetMessageShort(packet, 18);
    r.prize = Match_GetMessageShort(packet, 20);
    r.final = Match_GetMessageByte(packet, 22) ? 1 : 0;
    // A final message returns before the barrel and kind are checked, and a bad prize is replaced
    // rather than refused.
    if (r.final) {
        if (r.prize < 0 || r.prize > 13)
            r.prize = -1;
        return true;
    }
    return r.barrel >= 0 && r.barrel < kWhackBarrels && r.kind >= 0 && r.kind <= 2;
}
