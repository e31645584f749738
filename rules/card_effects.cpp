#include "rules/card_effects.h"

void Rule_ResolveCardEffect(int, int32_t, SCardEffectRoll) {}
