/*
 * Turns a hand card into four bytes and back, writing the id's low byte first whatever the
 * machine's own byte order.
 */
#include "match/state/card_entry_packing.h"

void Rule_PackCardEntry(const SHandCard& entry, uint8_t out[kPackedCardEntryBytes])
{
    uint16_t id = uint16_t(entry.cardId);
    // Card 2646 (0x0A56) gives 0x56 here and 0x0A next; an id above 65535 has already lost its
    // upper bits.
    out[0] = uint8_t(id & 0xFF);
    out[1] = uint8_t(id >> 8);
    out[2] = entry.flipped;
    out[3] = entry.toDiscard;
}

void Rule_UnpackCardEntry(const uint8_t in[kPackedCardEntryBytes], SHandCard& entry)
{
    entry.cardId = int32_t(uint32_t(in[0]) | (uint32_t(in[1]) << 8));
    entry.flipped = in[2];
    entry.toDiscard = in[3];
}

SHandCard Rule_InitCardEntry(int32_t cardId, uint8_t flipped, uint8_t toDiscard)
{
    SHandCard entry;
    entry.cardId = cardId;
    entry.flipped = flipped;
    entry.toDiscard = toDiscard;
    return entry;
}

SHandCard Rule_InitDefaultCardEntry()
{
    return SHandCard();
}
