/*
 * Builds status effects, converts them to and from their 6-byte form, and checks received ones.
 * Unpacking accepts any bytes, so Rule_IsReceivedStatusEffectValid has to be asked separately
 * before an effect is applied.
 */
#include "match/state/status_effect.h"

#include "database/card_def.h"
#include "engine/debug_log.h"
#include "engine/byte_order.h"
#include "match/state/field_npc.h"
#include "match/state/player_queries.h"

SStatusEffect Rule_InitStatusEffect()
{
    return SStatusEffect{};
}

SStatusEffect Rule_MakeStatusEffect(int32_t cardId, int32_t turns, int32_t source, int32_t extra, int32_t stacks)
{
    return SStatusEffect{cardId, turns, source, extra, stacks};
}

SPackedStatusEffect Rule_PackStatusEffect(const SStatusEffect& effect)
{
    SPackedStatusEffect out{};
    Match_PutLe16(&out[0], effect.cardId);
    // Only the low eight bits survive: -1 becomes FF and returns as -1, but 200 would return as
    // -56. Values must lie within -128..127 to survive the trip.
    out[2] = uint8_t(effect.turns);
    out[3] = uint8_t(effect.source);
    out[4] = uint8_t(effect.extra);
    out[5] = uint8_t(effect.stacks);
    return out;
}

SStatusEffect Rule_UnpackStatusEffect(const SPackedStatusEffect& bytes)
{
    SStatusEffect effect;
    effect.cardId = Match_GetLeU16(&bytes[0]);
    effect.turns = int8_t(bytes[2]);
    effect.source = int8_t(bytes[3]);
    effect.extra = int8_t(bytes[4]);
    effect.stacks = int8_t(bytes[5]);
    return effect;
}

SPackedStatusEffect Rule_InitPackedStatusEffect()
{
    return Rule_PackStatusEffect(Rule_InitStatusEffect());
}

bool Rule_IsReceivedStatusEffectValid(const SStatusEffect& effect)
{
    const bool cardOk = effect.cardId == 0 || Db_FindCard(effect.cardId) != nullptr;
    // With two neutral units, sources 100 and 101 pass and 102 is refused. The lower bound is
    // tested first so that the subtraction cannot go negative before the unsigned cast.
    const bool sourceOk = effect.source == -1 || Match_IsValidPlayerIndex(effect.source) ||
                          (effect.source >= 100 && size_t(effect.source - 100) < g_FieldNpcs.size());
    if (cardOk && sourceOk)
        return true;
    Eng_DebugLog("Refused a status effect of card %d from participant %d.\n", effect.cardId, effect.source);
    return false;
}
