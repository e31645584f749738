// The texts printed on a card face, copied into the card record while the card table is built.
#pragma once

#include <cstdint>
#include <vector>

#include "database/card_def.h"

// The first line of the unit-origin table: a unit of this game.
constexpr int32_t kThisGameOriginTextId = 290;

// Replaces the list with three entries: an empty one for class 0, then the texts of the id for
// classes 1 and 2 as stored (empty where a class lacks the id), laid out at their first read
// (Text_GetCardText).
void Db_SetCardTexts(std::vector<SCardText>& texts, int32_t textId);

// Stores the id of the line that names the game a unit comes from.
void Db_SetCardOriginText(SCardDef& card, int32_t textId);

// Lays the hit-point caption of a unit card ("HP" label, a space and its unit's maximum hit
// points) into texts entries 1 and 2. Needs the unit table and three texts entries.
void Db_SetUnitCardHpCaption(SCardDef& card);
