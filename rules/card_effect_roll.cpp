/*
 * Converts the outcome of a card's roll to and from a fixed byte form, and checks a roll against
 * the match before it is used. Both directions share one layout of little-endian 16-bit fields.
 * Validation tests the two player fields, then the values by rules chosen from the card id. Those
 * rules read the live hands, draw pile and board, so the answer holds only for the state at the
 * time of the call.
 */
#include "rules/card_effect_roll.h"

#include <algorithm>
#include <vector>

#include "board/field_info.h"
#include "engine/debug_log.h"
#include "engine/byte_order.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "rules/card_rule_queries.h"

// The acting player is at byte 0, the other player at 2 and value k at 4 + 2k, so value 3 starts
// at byte 10. A change here needs the same change in the unpacking.
SPackedCardEffectRoll Rule_PackCardEffectRoll(const SCardEffectRoll& roll)
{
    SPackedCardEffectRoll out{};
    Match_PutLe16(out.data(), roll.actingPlayer);
    Match_PutLe16(out.data() + 2, roll.otherPlayer);
    for (int k = 0; k < kCardEffectRollValues; ++k)
        Match_PutLe16(out.data() + 4 + 2 * k, roll.values[k]);
    return out;
}

// No length is passed: the caller must supply 4 + 2 * kCardEffectRollValues readable bytes.
SCardEffectRoll Rule_UnpackCardEffectRoll(const uint8_t* bytes)
{
    SCardEffectRoll roll;
    // The sign must survive the round trip, since -1 stands for no player.
    roll.actingPlayer = int16_t(Match_GetLeS16(bytes));
    roll.otherPlayer = int16_t(Match_GetLeS16(bytes + 2));
    for (int k = 0; k < kCardEffectRollValues; ++k)
        roll.values[k] = int16_t(Match_GetLeS16(bytes + 4 + 2 * k));
    return roll;
}

SCardEffectRoll Rule_UnpackCardEffectRoll(const SPackedCardEffectRoll& bytes)
{
    return Rule_UnpackCardEffectRoll(bytes.data());
}

namespace {

bool IsPlayer(int32_t n)
{
    return Match_IsValidPlayerIndex(n);
}

bool InRange(int32_t v, int32_t lo, int32_t hi)
{
    return v >= lo && v <= hi;
}

// Values 0 .. n-1 hold each of 0 .. n-1 once.
bool IsPermutation(const int16_t* values, size_t n)
{
    std::vector<uint8_t> seen(n, 0);
    for (size_t k = 0; k < n; ++k) {
        // The range is tested before the value is used as an index. With n values, all in range
        // and none repeated, each occurs once: 2, 0, 1 passes, while 0, 0, 1 stops at the second
        // value. An n of 0 passes.
        if (values[k] < 0 || size_t(values[k]) >= n || seen[size_t(values[k])])
            return false;
        seen[size_t(values[k])] = 1;
    }
    return true;
}

bool ValidGiftDeal(const SCardEffectRoll& roll)
{
    // One owner per pooled card, each of records 0 to 3 as often as it holds cards, then 99.
    const size_t records = std::min(g_Players.size(), size_t(4));
    std::vector<size_t> counts(records, 0);
    size_t pool = 0;
    for (size_t i = 0; i < records; ++i)
        pool += g_Players[i].hand.size();
    // A pool larger than the roll could not have an owner named for each card.
    if (pool > size_t(kCardEffectRollValues))
        return false;
    for (size_t k = 0; k < size_t(kCardEffectRollValues); ++k) {
        const int32_t v = roll.values[k];
        if (k >= pool) {
            if (v != 99)
                return false;
            continue;
        }
        // IsPlayer rejects negative values before the conversion to size_t.
        if (!IsPlayer(v) || size_t(v) >= records)
            return false;
        ++counts[size_t(v)];
    }
    // The deal must keep hand sizes: with hands of 2 and 1 cards, 1, 0, 0 followed by 99s passes,
    // but 1, 1, 0 does not.
    for (size_t i = 0; i < records; ++i)
        if (counts[i] != g_Players[i].hand.size())
            return false;
    return true;
}

bool ValidPanelShuffle(const SCardEffectRoll& roll)
{
    // Counts the panels that hold a card; only that many leading values may name a panel.
    size_t n = 0;
    for (const CPanel& panel : g_Board.panels)
        if (panel.IsPanel() && panel.card.cardId != 0)
            ++n;
    std::vector<uint8_t> used(g_Board.panels.size(), 0);
    for (size_t k = 0; k < size_t(kCardEffectRollValues); ++k) {
        const int32_t v = roll.values[k];
        // -1 is accepted at every position, including those beyond n.
        if (v == -1)
            continue;
        // Rule_IsRealPanel has to come before the value indexes the panels. Ice panels are
        // refused, and so is a panel named twice.
        if (k >= n || !Rule_IsRealPanel(v) || g_Board.panels[size_t(v)].GetBaseKind() == PanelIce || used[size_t(v)])
            return false;
        used[size_t(v)] = 1;
    }
    return true;
}

bool ValidWhimOfFate(const SCardEffectRoll& roll)
{
    const int32_t source = roll.values[0];
    const int32_t position = roll.values[1];
    // The first value selects the source: -2 goes only with position -1, -1 means a place in the
    // draw pile, and anything else must be a player other than the acting one.
    if (source == -2)
        return position == -1;
    if (source == -1)
        return InRange(position, 0, int32_t(g_DrawPile.size()) - 1);
    return IsPlayer(source) && source != roll.actingPlayer &&
           InRange(position, 0, int32_t(g_Players[size_t(source)].hand.size()) - 1);
}

bool ValidValues(int32_t cardId, const SCardEffectRoll& roll)
{
    const int16_t* v = roll.values;
    switch (cardId) {
    case 101:
        return IsPlayer(roll.otherPlayer);
    case 107:
        return InRange(v[0], 0, 119) && InRange(v[1], 0, 119) && InRange(v[2], 0, 119) && InRange(v[3], 0, 119);
    case 200:
        return InRange(v[0], 0, 119);
    case 133:
    case 1030: {
        const CInGamePlayer* acting = Match_GetPlayer(roll.actingPlayer);
        // When the acting player is missing or its unit does not allow held card effects, the
        // value is not checked at all.
        if (!acting || !Match_AllowsHeldCardEffects(acting->unitId))
            return true;
        return IsPlayer(v[0]) && v[0] != roll.actingPlayer;
    }
    case 205:
        return Rule_IsRealPanel(v[0]);
    case 250:
    case 1041:
    case 2503:
        // One value per player, where -1 is allowed; values beyond the player count are ignored.
        for (size_t i = 0; i < g_Players.size() && i < size_t(kCardEffectRollValues); ++i)
            if (v[i] != -1 && !Rule_IsRealPanel(v[i]))
                return false;
        return true;
    case 254:
        return ValidGiftDeal(roll);
    case 255:
        return ValidPanelShuffle(roll);
    case 1010: {
        const CInGamePlayer* other = Match_GetPlayer(roll.otherPlayer);
        if (!other)
            return true;
        // The size test comes first, as it keeps IsPermutation within the roll's values.
        return other->hand.size() <= size_t(kCardEffectRollValues) && IsPermutation(v, other->hand.size());
    }
    case 1025:
        return ValidWhimOfFate(roll);
    case 2641:
        return IsPlayer(roll.otherPlayer);
    // Cards without a case pass unchecked, so a new card that uses its values needs a case here.
    default:
        return true;
    }
}

} // namespace

// The card's own rules run only after both player fields have passed, so they see either -1 or a
// valid index there.
bool Rule_ValidateCardEffectRoll(int32_t cardId, const SCardEffectRoll& roll)
{
    // A card nobody owns (a board event's mine) rolls with acting player -1; each caller checks the
    // acting player is the one it expects.
    const bool ok = (roll.actingPlayer == -1 || IsPlayer(roll.actingPlayer)) &&
                    (roll.otherPlayer == -1 || IsPlayer(roll.otherPlayer)) &&
                    ValidValues(cardId, roll);
    if (!ok)
        Eng_DebugLog("card roll refused: card %d, players %d and %d", int(cardId), int(roll.actingPlayer),
                     int(roll.otherPlayer));
    return ok;
}
