// The texts printed on a card face, copied into the card record while the card table is built.
#pragma once

#include <cstdint>

#include "database/card_def.h"

// The first line of the unit-origin table: a unit of this game.
constexpr int32_t kThisGameOriginTextId = 290;

// Stores the id of the line that names the game a unit comes from.
void Db_SetCardOriginText(SCardDef& card, int32_t textId);
