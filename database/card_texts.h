// The card text stores: every unit-card and card text laid out per card size class, the template
// of the player-name text, and the card face labels.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "text/card_text.h"

using CardTextMap = std::map<int32_t, SCardText>;

// Per size class 0, 1, 2: text id to the text laid out for that class (class 0 stays empty).
extern CardTextMap g_CardTexts[3];
// Per size class: the player-name template (text 163) as loaded, before layout; classes 1 and 2.
extern CardTextMap g_CardTextTemplates[3];
// The "cards_misc" labels by text id (304 the hit-point label).
extern std::map<int32_t, std::string> g_CardMiscLabels;

// Loads "cards_misc" into g_CardMiscLabels.
void Db_LoadCardMiscLabels();
// Loads "units", lays its texts out as unit cards for classes 1 and 2, and builds the unit and
// campaign character names.
void Db_LoadUnitTexts();
// Loads the four card sections, lays their texts out for classes 1 and 2, and keeps the template.
void Db_LoadCardTexts();

// A copy of the text of the id in the class, or an empty record.
SCardText Db_GetCardText(int32_t textId, int32_t sizeClass);
