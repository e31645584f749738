// The arcade's words: the text section "arcade" (ids 826..848), loaded once a run; the rarity
// captions and the pet panel's captions read it too.
#pragma once

#include <string>

#include "text/text_table.h"

constexpr int kArcadeTextRarityCommon = 828;
constexpr int kArcadeTextRarityUncommon = 829;
constexpr int kArcadeTextRarityRare = 830;
constexpr int kArcadeTextRaritySuperRare = 831;
constexpr int kArcadeTextNoPet = 832;
constexpr int kArcadeTextPetGet = 834;
constexpr int kArcadeTextCommonGet = 835;
constexpr int kArcadeTextNewPetColour = 836;
constexpr int kArcadeTextPlay = 837;
constexpr int kArcadeTextExchange = 838;
constexpr int kArcadeTextLoading = 839;
constexpr int kArcadeTextExchangeNoPet = 840;
constexpr int kArcadeTextExchangeConfirm = 841;
constexpr int kArcadeTextErrorSteam = 842;
constexpr int kArcadeTextErrorMisc = 843;
constexpr int kArcadeTextErrorTokenCount = 844;
constexpr int kArcadeTextErrorExchangeQuantity = 845;
constexpr int kArcadeTextErrorTimeout = 846;
constexpr int kArcadeTextTooltipPlay = 847;
constexpr int kArcadeTextTooltipExchange = 848;

const TextKeyTable& Arcade_GetTextKeys();
// Loads the section (nothing when it is already loaded; a language change loads it again).
void Arcade_LoadTexts();
// The text of an id, empty when there is none.
std::string Arcade_GetText(int id);
