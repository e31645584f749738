// Which card frame the card drawing uses for a card record.
#pragma once

#include <cstdint>

#include "database/card_def.h"

// Sets the record's frameClass from its kind and class, and for a unit card from its unit's
// colour class.
void View_AssignCardFrameClass(SCardDef& card, int32_t cardId);
