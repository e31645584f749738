// The barrel whack's in-match message (kind 48, channel 70): each hit of the controlling machine's
// player, and at the end the final score, mistakes and prize. Free of any state; the 592-byte
// packet, little-endian:
//
//   @8  i32 time: the play clock in whole ms of the hit (20000 in the final message)
//   @12 i16 barrel index, @14 i16 kind of the character hit (both 0 in the final message)
//   @16 i16 score after the hit (the final score), @18 i16 mistakes
//   @20 i16 prize type (final message only), @22 u8 1 = final
//
// A hit is usable only with a barrel in 0..7 and a kind in 0..2; a prize type outside 0..13 is
// read as -1, no outcome.
#pragma once

#include <cstddef>
#include <cstdint>

#include "match/state/game_packet.h"

constexpr int32_t kWhackMessageKind = 48;
constexpr int kWhackBarrels = 8;
// Received hit records kept at most: a round of 20 s never has more hits.
constexpr size_t kWhackMaxHitRecords = 512;

struct SWhackHitRecord {
    int32_t time = 0; // -1 once replayed
    int16_t barrel = 0;
    int16_t kind = 0;
    int16_t score = 0;
    int16_t mistakes = 0;
    int16_t prize = 0;
    uint8_t final = 0;
};

SGamePacket Evt_EncodeWhackMessage(const SWhackHitRecord& record);
// False for another kind, and for a hit whose barrel or kind is out of range. The prize of a final
// message outside 0..13 becomes -1.
bool Evt_DecodeWhackMessage(const SGamePacket& packet, SWhackHitRecord& record);
