// The texts of the new-game screen (section "characterselect"): one line on each starting
// character, laid out once the fonts are there.
#pragma once

#include "text/text_object.h"
#include "text/text_table.h"

extern TextStringTable g_CharacterSelectStrings;
extern TextObjectMap g_CharacterSelectTexts;

const TextKeyTable& Menu_GetCharacterSelectTextKeys();
// Loads the section and fits each text into 620 x 80 (registered with the text subsystem).
void Menu_LoadCharacterSelectTexts();
// A copy of the laid-out text; an empty text object for an id not loaded.
STextObject Menu_GetCharacterSelectText(int id);
