/*
 * Tries the hyper and boost handlers, then the later ones if those return false.
 */
#include "rules/card_effects.h"

#include "rules/card_effects_internal.h"

void Rule_ResolveCardEffect(int player, int32_t cardId, SCardEffectRoll roll)
{
    if (!Rule_ResolveHyperOrBoostCard(player, cardId, roll))
        Rule_ResolveLaterCard(player, cardId, roll);
}
