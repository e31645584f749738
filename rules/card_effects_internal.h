// The handler tables of the card effects: the hyper and boost cards, the event, later and co-op
// cards, and the cards lying on panels. Each returns false for a card id it has no handler for.
#pragma once

#include <cstdint>

#include "rules/card_effect_roll.h"

bool Rule_ResolveHyperOrBoostCard(int user, int32_t cardId, const SCardEffectRoll& roll);
bool Rule_ResolveLaterCard(int user, int32_t cardId, const SCardEffectRoll& roll);

struct SPanelCard;
// The card's handler as a panel card (no unit reaction before it).
bool Rule_ResolvePanelCardHandler(int32_t cardId, const SCardEffectRoll& roll, int16_t age, const SPanelCard* record,
                                  uint8_t& remove);
