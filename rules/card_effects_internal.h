// The handler tables of the card effects: the hyper and boost cards, and the event, later and
// co-op cards. Each returns false for a card id it has no handler for.
#pragma once

#include <cstdint>

#include "rules/card_effect_roll.h"

bool Rule_ResolveHyperOrBoostCard(int user, int32_t cardId, const SCardEffectRoll& roll);
bool Rule_ResolveLaterCard(int user, int32_t cardId, const SCardEffectRoll& roll);
