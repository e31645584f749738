/*
 * Turns the parts of a panel into small byte arrays and back, and clears the board before such
 * arrays are applied. Packing narrows each value to its slot without a check, so a value has to
 * fit to survive the trip. Unpacking tests the bytes before it writes to the caller's object. The
 * presets for kind changes, card objects and chips are refused by their own unpack functions,
 * while the all-zero ones for placed cards and placements unpack as nothing present.
 */
#include "match/panel_packing.h"

#include <algorithm>

#include "board/board_events.h"
#include "match/state/player_queries.h"
#include "match/state/card_entry_packing.h"

namespace {

// A player index as a placed card keeps it: -1 for none, else a player of the match.
bool IsPlayerOrNone(int value)
{
    return value == -1 || Match_IsValidPlayerIndex(value);
}

} // namespace

SPackedKindChange Board_PackIntsToBytes(const SPanelKindChange& change)
{
    // Turns must stay within 0..127: 200 would travel as 0xC8, be read back as -56 and be refused.
    return {uint8_t(change.kind), uint8_t(change.turnsLeft), change.everyTurn};
}

bool Board_UnpackKindChange(const SPackedKindChange& bytes, SPanelKindChange& change)
{
    int kind = int8_t(bytes[0]);
    int turns = int8_t(bytes[1]);
    if (kind < 0 || kind > 31 || turns < 0 || bytes[2] > 1)
        return false;
    change.kind = kind;
    change.turnsLeft = turns;
    change.everyTurn = bytes[2];
    return true;
}

SPackedKindChange Board_InitPackedKindChange()
{
    return {0xFF, 0xFF, 0};
}

SPackedCardObject Board_PackCardObject(const SCardObjectEntry& entry)
{
    // Low byte first: card 3507 (0x0DB3) becomes 0xB3, 0x0D.
    return {uint8_t(entry.cardId & 0xFF), uint8_t(entry.cardId >> 8), uint8_t(entry.turnsLeft),
            entry.everyTurn};
}

bool Board_UnpackCardObject(const SPackedCardObject& bytes, SCardObjectEntry& entry)
{
    uint16_t id = uint16_t(bytes[0] | (bytes[1] << 8));
    int8_t turns = int8_t(bytes[2]);
    if (id == 0 || turns < 0 || bytes[3] > 1)
        return false;
    entry.cardId = id;
    entry.turnsLeft = turns;
    entry.everyTurn = bytes[3];
    return true;
}

SPackedCardObject Board_InitPackedCardObject()
{
    // Refused on two counts when unpacked: the id is 0, and 0xFF reads as -1 turns.
    return {0, 0, 0xFF, 0};
}

SPackedPlacedCard Board_PackPlacedCard(const SPanelCard& card)
{
    SPackedPlacedCard out{};
    uint16_t id = uint16_t(card.cardId);
    out[0] = uint8_t(id & 0xFF);
    out[1] = uint8_t(id >> 8);
    out[2] = card.flag;
    out[3] = uint8_t(card.owner);
    out[4] = uint8_t(card.age);
    out[5] = uint8_t(card.counter);
    out[6] = uint8_t(card.extraValue);
    // Cards past the twentieth are dropped. Twenty slots of 4 bytes after the 8-byte head fill the
    // 88 bytes exactly, the last one starting at 84.
    size_t n = std::min<size_t>(card.extraCards.size(), kPackedExtraCardSlots);
    out[7] = uint8_t(n);
    for (size_t i = 0; i < n; ++i)
        Rule_PackCardEntry(card.extraCards[i], &out[8 + 4 * i]);
    return out;
}

bool Board_UnpackPlacedCard(const SPackedPlacedCard& bytes, SPanelCard& card)
{
    int32_t id = int32_t(bytes[0] | (bytes[1] << 8));
    int owner = int8_t(bytes[3]);
    int extraValue = int8_t(bytes[6]);
    int n = bytes[7];
    // Must come before the loop below, which trusts the count: a 21st entry would be read from
    // byte 88, past the end of the array.
    if (n > kPackedExtraCardSlots)
        return false;
    // Without a card the owner and extra value are not tested, which lets the all-zero preset
    // through.
    if (id != 0 && (!IsPlayerOrNone(owner) || !IsPlayerOrNone(extraValue)))
        return false;
    card.cardId = id;
    card.flag = bytes[2];
    card.owner = int16_t(owner);
    card.age = bytes[4];
    card.counter = bytes[5];
    card.extraValue = int16_t(extraValue);
    // The record replaces the list, so cards already in the target must not stay in front of the
    // new ones.
    card.extraCards.clear();
    for (int i = 0; i < n; ++i) {
        SHandCard entry;
        Rule_UnpackCardEntry(&bytes[8 + 4 * i], entry);
        card.extraCards.push_back(entry);
    }
    // The hover is not part of the record, so the receiver makes up its own.
    if (Board_CardHovers(id))
        Board_RandomizeCardHover(card.hover);
    return true;
}

SPackedPlacedCard Board_InitPackedPanelEvent()
{
    return SPackedPlacedCard{};
}

SPackedBomb Board_PackBombState(const SPanelBomb& bomb)
{
    // Only the low byte travels: a countdown of 300 would arrive as 44.
    return {bomb.present, uint8_t(bomb.countdown & 0xFF)};
}

bool Board_UnpackBombState(const SPackedBomb& bytes, SPanelBomb& bomb)
{
    if (bytes[0] > 1)
        return false;
    bomb.present = bytes[0];
    bomb.countdown = bytes[1];
    if (bomb.present)
        Board_InitPanelBombMotion(bomb.motion);
    return true;
}

SPackedPlacement Board_PackPlacementState(const SPanelPlacement& placement)
{
    // Going through unsigned keeps the shifts well defined and carries negative values whole: -2
    // travels as FE FF FF FF and comes back as -2.
    uint32_t v = uint32_t(placement.value);
    return {placement.present, uint8_t(placement.owner), 0, 0,
            uint8_t(v & 0xFF), uint8_t((v >> 8) & 0xFF), uint8_t((v >> 16) & 0xFF),
            uint8_t(v >> 24)};
}

bool Board_UnpackPlacementState(const SPackedPlacement& bytes, SPanelPlacement& placement)
{
    if (bytes[0] > 1)
        return false;
    placement.present = bytes[0];
    placement.owner = bytes[1];
    placement.value = int32_t(uint32_t(bytes[4]) | (uint32_t(bytes[5]) << 8) |
                              (uint32_t(bytes[6]) << 16) | (uint32_t(bytes[7]) << 24));
    return true;
}

SPackedPlacement Board_InitPackedIntPair()
{
    return SPackedPlacement{};
}

SPackedChip Board_PackChip(int32_t variant)
{
    return uint8_t(variant);
}

bool Board_UnpackChip(SPackedChip byte, int32_t& variant)
{
    // The byte is unsigned, so one upper bound is enough and also catches the 0xFF preset.
    if (byte > 5)
        return false;
    variant = byte;
    return true;
}

SPackedChip Board_InitPackedChip()
{
    return 0xFF;
}

bool Board_IsSnapshotPanelIndex(int32_t index)
{
    // The range is tested first because the index is then used on the panel list.
    return index >= 0 && index < int32_t(g_Board.panels.size()) &&
           g_Board.panels[size_t(index)].IsPanel();
}

// Run this before unpacking, not after: it wipes whatever the board holds, so that a panel the
// snapshot does not list keeps nothing from before.
void Board_ResetPanelsForSnapshot()
{
    for (CPanel& panel : g_Board.panels) {
        if (panel.IsPanel()) {
            panel.card.cardId = 0;
            panel.card.age = 0;
            panel.card.counter = 0;
            panel.card.extraCards.clear();
            panel.card.extraValue = -1;
            panel.card.owner = -1;
            panel.card.flag = 0;
            panel.bomb.present = 0;
            panel.StopHop();
            panel.modelVariant = 0;
        }
        // From here on the clearing also covers entries that are not real panels.
        panel.ClearKindChanges();
        panel.ClearCardObjects();
        panel.chips.clear();
        panel.turnsSinceVisit = -1;
        // The next level is cleared along with the current one, so no earlier snow change stays
        // pending.
        panel.snow.SetLevel(-1);
        panel.snow.SetNextLevel(-1);
    }
}
