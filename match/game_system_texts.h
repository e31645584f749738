// Three short texts of the match laid out once per language load: the revival-roll prompt and the
// two column captions of the winner screen (section "game_system").
#pragma once

#include <map>

#include "text/text_object.h"
#include "text/text_table.h"

constexpr int kTextRollToRevive = 379;
constexpr int kTextWinnerScreenStars = 380;
constexpr int kTextWinnerScreenWins = 381;

extern std::map<int, STextObject> g_GameSystemTexts;

const TextKeyTable& Match_GetGameSystemTextKeys();
void Match_LoadGameSystemTexts();
// A copy of the stored text; an empty text object for an id that is not stored.
STextObject Match_GetGameSystemText(int textId);
