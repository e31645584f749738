// The card shuffle's in-match message (kind 45, channel 70): the shuffle plan that the controlling
// machine sends once in the intro, and the pointer and pick of the player during the pick. Free of
// any state: Encode and Decode work on the 592-byte packet, little-endian:
//
//   @8  u8  type: 1 plan, 0 pointer or pick
//   @9  i8  card index (-1 none; 0xFF in a plan)
//   @10 u8  1 picked, 0 only pointed at (0 in a plan)
//   @12 plan only: 70 entries of 6 bytes {u16 start ms, i8 card (-1 ends), i8 target slot,
//       u16 duration ms}: every move of card 0 in order, then of card 1, and so on.
//
// What a peer sent is bounded by Evt_ValidateCardShuffleMessage against the row on this machine.
#pragma once

#include <cstdint>
#include <vector>

#include "ingame_events/minigame_card_shuffle_plan.h"
#include "match/state/game_packet.h"

constexpr int32_t kCardShuffleMessageKind = 45;
constexpr int kCardShufflePlanEntries = 70;
constexpr int kCardShufflePlanOffset = 12;
constexpr int kCardShufflePlanEntryBytes = 6;

enum ECardShuffleMessageType : uint8_t {
    CARD_SHUFFLE_POINTER = 0,
    CARD_SHUFFLE_PLAN = 1,
};

struct SCardShufflePlanEntry {
    uint16_t startMs = 0;
    int8_t card = -1;
    int8_t slot = 0;
    uint16_t durationMs = 0;
};

struct SCardShuffleMessage {
    uint8_t type = CARD_SHUFFLE_POINTER;
    int8_t card = -1;
    uint8_t picked = 0;
    std::vector<SCardShufflePlanEntry> plan; // plan messages: the entries before the end mark
};

// The packet of a message: kind 45, the fields above; at most 70 plan entries, the rest marked
// unused (card -1). The header's session and sequence are left 0 for the send to stamp.
void Evt_EncodeCardShuffleMessage(const SCardShuffleMessage& message, uint8_t out[kGamePacketBytes]);
// False for another kind. A plan's entries are read up to the first negative card index.
bool Evt_DecodeCardShuffleMessage(const uint8_t in[kGamePacketBytes], SCardShuffleMessage& message);

// A decoded message against a row of `count` cards: plan entries whose card or slot lies outside
// 0..count-1 are dropped and durations raised to 1 ms at least; a pointer or pick is refused
// (false) unless its card lies in 0..count-1, or is -1 (nothing pointed at) for a mere pointer.
// A type other than 0 and 1 is refused.
bool Evt_ValidateCardShuffleMessage(SCardShuffleMessage& message, int count);

// A plan as its entries (card 0's moves first; at most 70) and back into per-card move lists.
std::vector<SCardShufflePlanEntry> Evt_CardShufflePlanEntries(const CardShufflePlan& plan);
CardShufflePlan Evt_CardShufflePlanFromEntries(const std::vector<SCardShufflePlanEntry>& entries, int count);
