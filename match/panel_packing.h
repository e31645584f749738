// Fixed-size byte forms of a panel's parts for the full-state snapshot. Each record is written and
// read byte by byte, little-endian; the snapshot message around them (lists led by panel indices)
// belongs to the online code. Every unpack checks what it reads and refuses a malformed record
// (false, output untouched), so that a peer's bytes never reach the board unchecked.
#pragma once

#include <array>
#include <cstdint>

#include "board/panel_records.h"
#include "board/field_info.h"

constexpr int kPackedExtraCardSlots = 20;

using SPackedKindChange = std::array<uint8_t, 3>;   // int8 kind, int8 turns, uint8 every-turn
using SPackedCardObject = std::array<uint8_t, 4>;   // uint16 card id, uint8 turns, uint8 every-turn
using SPackedPlacedCard = std::array<uint8_t, 88>;  // see Board_PackPlacedCard
using SPackedBomb = std::array<uint8_t, 2>;         // present, countdown (low byte)
using SPackedPlacement = std::array<uint8_t, 8>;    // present, owner, 2 reserved, int32 value
using SPackedChip = uint8_t;                        // chip picture 0..5

// What a packed card object carries.
struct SCardObjectEntry {
    uint16_t cardId = 0;
    int8_t turnsLeft = 0;
    uint8_t everyTurn = 0;
};

// Kind changes: the low byte of each value.
SPackedKindChange Board_PackIntsToBytes(const SPanelKindChange& change);
// Kind and turns sign-extended. Refused: a kind outside 0..31, negative turns, a flag above 1
// (so the receiver's preset entry, kind -1, never becomes a kind change).
bool Board_UnpackKindChange(const SPackedKindChange& bytes, SPanelKindChange& change);
SPackedKindChange Board_InitPackedKindChange();  // kind -1, turns -1, flag 0

SPackedCardObject Board_PackCardObject(const SCardObjectEntry& entry);
// Refused: card id 0 (the preset), negative turns, a flag above 1.
bool Board_UnpackCardObject(const SPackedCardObject& bytes, SCardObjectEntry& entry);
SPackedCardObject Board_InitPackedCardObject();  // card 0, turns 255, flag 0

// 88 bytes: uint16 card id, uint8 flag, int8 owner, uint8 age, uint8 counter, int8 extra value,
// uint8 number of extra cards (at most 20 are sent), then 20 slots of 4 bytes, the extra cards
// first and zeros after them.
SPackedPlacedCard Board_PackPlacedCard(const SPanelCard& card);
// Owner and extra value sign-extended, age and counter zero-extended; cards 128 and 2633 get a new
// hover. Refused: more than 20 extra cards, an owner or extra value that is neither -1 nor a valid
// player index while a card lies on the panel.
bool Board_UnpackPlacedCard(const SPackedPlacedCard& bytes, SPanelCard& card);
SPackedPlacedCard Board_InitPackedPanelEvent();  // all zero

SPackedBomb Board_PackBombState(const SPanelBomb& bomb);
// Countdown unpacked as 0..255; a present bomb gets a new wobble. Refused: a present byte above 1.
bool Board_UnpackBombState(const SPackedBomb& bytes, SPanelBomb& bomb);

SPackedPlacement Board_PackPlacementState(const SPanelPlacement& placement);
// Refused: a present byte above 1.
bool Board_UnpackPlacementState(const SPackedPlacement& bytes, SPanelPlacement& placement);
SPackedPlacement Board_InitPackedIntPair();  // all zero

SPackedChip Board_PackChip(int32_t variant);
// Refused: anything but the six chip pictures 0..5 (255 is the preset).
bool Board_UnpackChip(SPackedChip byte, int32_t& variant);
SPackedChip Board_InitPackedChip();  // 255

// The snapshot's lists are led by panel indices: only real panels of g_Board may be named.
bool Board_IsSnapshotPanelIndex(int32_t index);
// Before a snapshot is applied: every real panel loses its placed card, bomb and hop; every panel
// loses its kind changes, card objects and chips, its visit count (-1) and its snow (-1).
void Board_ResetPanelsForSnapshot();
