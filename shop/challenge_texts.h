// The daily challenges' words: the text section "challenges" (851..878; no key at 865), loaded at
// start-up and again at a language change.
#pragma once

#include <string>

#include "text/text_table.h"

constexpr int kChallengeTextRerollTooltip = 851;
constexpr int kChallengeTextStarCount = 852;
constexpr int kChallengeTextGenericPlays = 853;
constexpr int kChallengeTextCurrent = 875;
constexpr int kChallengeTextNotLoaded = 876;
constexpr int kChallengeTextDays = 877;
constexpr int kChallengeTextRerollConfirm = 878;

extern TextStringTable g_ChallengeTexts;
const TextKeyTable& Shop_GetChallengeTextKeys();
void Shop_LoadChallengeTexts();
// The text of an id, empty when there is none.
std::string Shop_GetChallengeText(int id);
