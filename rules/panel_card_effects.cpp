#include "rules/panel_card_effects.h"

#include "board/panel_records.h"

void Rule_ResolvePanelCardEffect(int32_t, const SCardEffectRoll*, int16_t, const SPanelCard*, uint8_t*) {}
