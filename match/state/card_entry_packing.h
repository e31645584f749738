// The 4-byte network form of a hand card: uint16 LE card id (truncated), byte flipped, byte
// toDiscard.
#pragma once

#include <cstdint>

#include "board/hand_card.h"

constexpr int kPackedCardEntryBytes = 4;

void Rule_PackCardEntry(const SHandCard& entry, uint8_t out[kPackedCardEntryBytes]);
// The card id is read back zero-extended.
void Rule_UnpackCardEntry(const uint8_t in[kPackedCardEntryBytes], SHandCard& entry);

SHandCard Rule_InitCardEntry(int32_t cardId, uint8_t flipped, uint8_t toDiscard);
// Card 0, not flipped, to the discard pile.
SHandCard Rule_InitDefaultCardEntry();
