// Norma goals: the goal types with their amounts, the two choices of each level, the test whether
// a goal is met and the goal texts (section "game_norma").
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "text/text_object.h"
#include "text/text_table.h"

class CInGamePlayer;

extern std::map<int, std::string> g_NormaStrings;
extern std::map<int, STextObject> g_NormaTextObjects;

// Levels 0..4: {1, 11}, {2, 6}, {3, 7}, {4, 8}, {5, 9}; the star goal first.
void Match_BuildNormaChoices();
int32_t Match_GetStarNormaAmount(int32_t type, float factor);
int32_t Match_GetWinNormaAmount(int32_t type, float factor);
// With three teammates (co-op) star goals count 1.5 times and win goals twice.
int32_t Match_GetNormaAmount(const CInGamePlayer& player, int32_t type);
// 1 stars, 2 wins, 0 anything else.
int Match_GetNormaKind(int32_t type);
bool Match_IsNormaReached(int32_t type, int player, bool coop);
bool Match_IsCoopNormaReached(int player);

const TextKeyTable& Match_GetNormaTextKeys();
void Match_LoadNormaTexts();
int Match_GetNormaTextId(int32_t type);
// The text of the id with its first "<normaamount>" replaced by the player's amount for the goal
// type (0: the player's current goal); player -1 leaves the marker.
std::string Match_GetNormaString(int textId, int player, int32_t type);
STextObject Match_MakeNormaText(int textId, int player, int32_t type);
