// The immediate effect of a played card: one handler per card id (or group of ids); ids without
// a handler do nothing. Every machine runs the same handler with the same exchanged roll.
#pragma once

#include <cstdint>

#include "rules/card_effect_roll.h"

void Rule_ResolveCardEffect(int player, int32_t cardId, SCardEffectRoll roll);
