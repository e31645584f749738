// One lasting effect of a card: on a player (its status list), on the whole field (the field-wide
// list) or a running board event; keyed by the id of the card that caused it. Also its 6-byte
// form in the snapshot and the in-match messages.
#pragma once

#include <array>
#include <cstdint>

struct SStatusEffect {
    int32_t cardId = 0;
    int32_t turns = 0;  // turns left; 90 and more never count down
    int32_t source = 0; // the player that caused it (field effects count down at its turns)
    int32_t extra = -1; // extra value, -1 for none
    int32_t stacks = 0; // 0 or less: removed when stacks are consumed

    bool operator==(const SStatusEffect&) const = default;
};

// A running board event: its id and the chapters it still runs.
struct SBoardEventEntry {
    int32_t eventId = 0;
    int32_t turns = 0;

    bool operator==(const SBoardEventEntry&) const = default;
};

// uint16 card id, then turns, source, extra and stacks as signed bytes.
constexpr int kPackedStatusEffectBytes = 6;
using SPackedStatusEffect = std::array<uint8_t, kPackedStatusEffectBytes>;

// The empty effect: card 0, turns 0, source 0, extra -1, stacks 0.
SStatusEffect Rule_InitStatusEffect();
SStatusEffect Rule_MakeStatusEffect(int32_t cardId, int32_t turns, int32_t source, int32_t extra, int32_t stacks);
// Each value truncated to its width.
SPackedStatusEffect Rule_PackStatusEffect(const SStatusEffect& effect);
// The card id zero-extended, the four bytes sign-extended.
SStatusEffect Rule_UnpackStatusEffect(const SPackedStatusEffect& bytes);
// The packed empty effect: 00 00 00 00 FF 00.
SPackedStatusEffect Rule_InitPackedStatusEffect();
// For effects received from a peer or read from a snapshot: the card id must be 0 (an empty
// entry) or a card of the card table (looked up without adding a record), the source -1, a player or
// 100 + a neutral unit of the match. A refused effect is logged and must not be applied.
bool Rule_IsReceivedStatusEffectValid(const SStatusEffect& effect);
