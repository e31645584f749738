// The card text stores: every unit-card and card text laid out per card size class, the template
// of the player-name text, and the card face labels.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "text/card_text.h"

using CardTextMap = std::map<int32_t, SCardText>;

// Per size class 0, 1, 2: text id to the text for that class (class 0 stays empty): kept as
// loaded until it is first read through Db_GetCardText, then laid out for the class.
extern CardTextMap g_CardTexts[3];
// Per size class: the player-name template (text 163) as loaded, before layout; classes 1 and 2.
extern CardTextMap g_CardTextTemplates[3];
// The "cards_misc" labels by text id (304 the hit-point label).
extern std::map<int32_t, std::string> g_CardMiscLabels;

// Loads "cards_misc" into g_CardMiscLabels.
void Db_LoadCardMiscLabels();
// Loads "units", keeps its texts for classes 1 and 2 to be laid out as unit cards when first
// read, and builds the unit and campaign character names.
void Db_LoadUnitTexts();
// Loads the four card sections, keeps their texts for classes 1 and 2 to be laid out when first
// read, and keeps the template.
void Db_LoadCardTexts();

// A copy of the text of the id in the class, laid out (at its first read), or an empty record.
SCardText Db_GetCardText(int32_t textId, int32_t sizeClass);
// A copy of the text as it is stored: laid out, or still waiting for its layout (a card record
// takes it so and lays it out when its texts are first read).
SCardText Db_GetStoredCardText(int32_t textId, int32_t sizeClass);
