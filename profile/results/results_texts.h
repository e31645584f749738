// The results screen's words: the text section "result" (ids 887..904), each laid out once in its
// font and box into g_ResultTexts when the fonts are loaded.
#pragma once

#include "text/text_object.h"
#include "text/text_table.h"

constexpr int kResultTextHeader = 887;
constexpr int kResultTextFirstRow = 888; // the score rows 888..899
constexpr int kResultTextStarDecay = 899;
constexpr int kResultTextTotal = 900;
constexpr int kResultTextLevel = 901;
constexpr int kResultTextExperience = 902;
constexpr int kResultTextToNextLevel = 903;
constexpr int kResultTextSpeedAdjust = 904;

extern TextObjectMap g_ResultTexts;

const TextKeyTable& Results_GetTextKeys();
// Loads the section and lays every text out (the map is emptied first).
void Results_LoadTexts();
// A copy of the text laid out under id; an empty text when there is none.
STextObject Results_GetText(int id);
// 888 + row for rows 0..10; 899 (the star decay) for any other row.
int Results_GetScoreRowTextId(int row);
