/*
 * Turns a shuffle plan, or the player's pointer and pick, into a fixed-size packet and back. The
 * sender flattens the per-card moves with Evt_CardShufflePlanEntries before encoding. The receiver
 * decodes, validates against its own row and then rebuilds the moves with
 * Evt_CardShufflePlanFromEntries. Decoding checks the kind but no card or slot ranges, so
 * validation has to come before the values are used.
 */
#include "ingame_events/card_shuffle_message.h"

#include <algorithm>
#include <cstring>

namespace {

void Put16(uint8_t* at, uint16_t v)
{
    // The low byte goes first whatever the machine's own order: 1000 (0x03E8) becomes E8 03.
    at[0] = uint8_t(v & 0xFF);
    at[1] = uint8_t(v >> 8);
}

uint16_t Get16(const uint8_t* at)
{
    return uint16_t(at[0] | (at[1] << 8));
}

uint16_t ClampMs(float ms)
{
    // Fractions are cut and the ends held: 12.9 gives 12, -5 gives 0 and 70000 gives 65535. The
    // value must fit an int before the clamp.
    return uint16_t(std::clamp(int(ms), 0, 65535));
}

} // namespace

void Evt_EncodeCardShuffleMessage(const SCardShuffleMessage& message, uint8_t out[kGamePacketBytes])
{
    std::memset(out, 0, kGamePacketBytes);
    const uint32_t kind = uint32_t(kCardShuffleMessageKind);
    for (int i = 0; i < 4; ++i)
        out[i] = uint8_t(kind >> (8 * i));
    const bool plan = message.type == CARD_SHUFFLE_PLAN;
    out[8] = message.type;
    out[9] = plan ? 0xFF : uint8_t(message.card);
    out[10] = plan ? 0 : message.picked;
    for (int i = 0; i < kCardShufflePlanEntries; ++i) {
        // Entry 2 starts at byte 24, and the last, entry 69, ends at byte 431.
        uint8_t* e = out + kCardShufflePlanOffset + kCardShufflePlanEntryBytes * i;
        if (plan && size_t(i) < message.plan.size()) {
            const SCardShufflePlanEntry& entry = message.plan[size_t(i)];
            Put16(e, entry.startMs);
            e[2] = uint8_t(entry.card);
            e[3] = uint8_t(entry.slot);
            Put16(e + 4, entry.durationMs);
        } else {
            // 0xFF reads back as -1 and ends the plan; the zero from the memset would decode as a
            // move of card 0.
            e[2] = 0xFF; // unused
        }
    }
}

bool Evt_DecodeCardShuffleMessage(const uint8_t in[kGamePacketBytes], SCardShuffleMessage& message)
{
    const uint32_t kind = uint32_t(in[0]) | (uint32_t(in[1]) << 8) | (uint32_t(in[2]) << 16) | (uint32_t(in[3]) << 24);
    if (int32_t(kind) != kCardShuffleMessageKind)
        return false;
    // The reset empties the plan of a reused message, since the loop below appends.
    message = SCardShuffleMessage();
    message.type = in[8];
    message.card = int8_t(in[9]);
    message.picked = in[10];
    if (message.type != CARD_SHUFFLE_PLAN)
        return true;
    for (int i = 0; i < kCardShufflePlanEntries; ++i) {
        const uint8_t* e = in + kCardShufflePlanOffset + kCardShufflePlanEntryBytes * i;
        SCardShufflePlanEntry entry;
        entry.card = int8_t(e[2]);
        if (entry.card < 0)
            break;
        entry.startMs = Get16(e);
        entry.slot = int8_t(e[3]);
        entry.durationMs = Get16(e + 4);
        message.plan.push_back(entry);
    }
    return true;
}

bool Evt_ValidateCardShuffleMessage(SCardShuffleMessage& message, int count)
{
    if (message.type == CARD_SHUFFLE_PLAN) {
        std::vector<SCardShufflePlanEntry> kept;
        for (SCardShufflePlanEntry entry : message.plan) {
            if (entry.card < 0 || entry.card >= count || entry.slot < 0 || entry.slot >= count)
                continue;
            entry.durationMs = std::max<uint16_t>(entry.durationMs, 1);
            kept.push_back(entry);
        }
        message.plan = std::move(kept);
        // A plan is accepted even if the filter has left it empty.
        return true;
    }
    if (message.type != CARD_SHUFFLE_POINTER)
        return false;
    if (message.card == -1 && !message.picked)
        return true;
    return message.card >= 0 && message.card < count;
}

std::vector<SCardShufflePlanEntry> Evt_CardShufflePlanEntries(const CardShufflePlan& plan)
{
    std::vector<SCardShufflePlanEntry> entries;
    for (size_t c = 0; c < plan.size(); ++c)
        for (const SCardShuffleMove& move : plan[c]) {
            // Moves beyond the 70th are dropped silently, so the cards with the highest indices
            // lose theirs first.
            if (int(entries.size()) == kCardShufflePlanEntries)
                return entries;
            entries.push_back({ClampMs(move.startTime), int8_t(c), int8_t(move.slot), ClampMs(move.duration)});
        }
    return entries;
}

CardShufflePlan Evt_CardShufflePlanFromEntries(const std::vector<SCardShufflePlanEntry>& entries, int count)
{
    // A card without entries keeps an empty list, and a negative count gives an empty plan.
    CardShufflePlan plan(size_t(std::max(0, count)));
    for (const SCardShufflePlanEntry& e : entries)
        if (e.card >= 0 && e.card < count)
            plan[size_t(e.card)].push_back({float(e.startMs), e.slot, float(e.durationMs)});
    return plan;
}
