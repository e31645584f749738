// The effect of a card lying on a panel on the player who stopped there (the roll's other
// player); the owner is the roll's acting player. A handler sets the remove flag when the card
// leaves the panel after it.
#pragma once

#include <cstdint>

#include "rules/card_effect_roll.h"

struct SPanelCard;

void Rule_ResolvePanelCardEffect(int32_t cardId, const SCardEffectRoll* roll, int16_t age, const SPanelCard* record,
                                 uint8_t* removeFlag);
