// The game message texts (section "game_message"): one line each, laid out in the system font
// into a 340 x 26 box, keyed by game message id. Ids run from 313 in registration order; the three
// keys after GAME_MESSAGE_RAIDBOSS_SKIP_ABILITY take 349, 347 and 348. Id 312 is no key: it
// stands for a text the caller passes.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "text/text_object.h"
#include "text/text_table.h"

constexpr int kGameMessageCustomText = 312;
constexpr int kGameMessageYourTurn = 313;
constexpr int kGameMessageEventPrefix = 337;
constexpr int kGameMessageEventSuffix = 338;

extern std::map<int, STextObject> g_GameMessageTexts;
// The raw texts by id, as loaded (the texts with their placeholders).
extern TextStringTable g_GameMessageStrings;

// The 48 keys with their ids, in registration order.
const std::vector<std::pair<std::string, int>>& View_GetGameMessageKeyList();
const TextKeyTable& View_GetGameMessageKeys();
void View_LoadGameMessageTexts();
// A copy of the laid-out text; for an id not in the table an empty text in the game-system medium
// font with a 9999 x 9999 box.
STextObject View_GetGameMessageText(int id);
// The raw text; empty when absent.
std::string View_GetGameMessageString(int id);
