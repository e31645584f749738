// The memory match's in-match message (kind 46, channel 70): the controlling machine's die throw,
// the card its player points at and the cards it picks. Free of any state; the 592-byte packet:
//
//   @8  u8  1 the die is thrown, 0 a pointer or a pick
//   @9  i8  card index (-1 none)
//   @10 u8  1 a pick, 0 only pointed at
#pragma once

#include <cstdint>

#include "match/state/game_packet.h"

constexpr int32_t kMemoryMatchMessageKind = 46;
// A turn has two picks: a machine that replays queues no more than that.
constexpr int kMemoryMatchQueuedPicks = 2;

struct SMemoryMatchMessage {
    uint8_t thrown = 0;
    int8_t card = -1;
    uint8_t picked = 0;
};

SGamePacket Evt_EncodeMemoryMatchMessage(const SMemoryMatchMessage& message);
// False for another kind.
bool Evt_DecodeMemoryMatchMessage(const SGamePacket& packet, SMemoryMatchMessage& message);
// A decoded pointer or pick against a grid of `count` cards: a pick needs a card in 0..count-1, a
// pointer one in -1..count-1. A throw is always usable.
bool Evt_ValidateMemoryMatchMessage(const SMemoryMatchMessage& message, int count);
