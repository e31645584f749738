// Three short interludes of a turn: the home-stop prompt (stop at one's home?), the hand-discard
// prompt (pick a card to throw away at the end of a turn with too many cards) and the played-card
// display (the card shown large before its effect runs; its random effect parameters are rolled
// once, by the acting player's machine, and shared). Their looks: matchview/turn_prompt_draws.h.
#pragma once

#include <cstdint>

#include "match/state/prompt_records.h"

constexpr int32_t kHomeStopChannel = 45;
constexpr int32_t kHomeStopMessageKind = 4;
constexpr int32_t kHandDiscardChannel = 41;
constexpr int32_t kHandDiscardMessageKind = 9;
constexpr int32_t kCardUseChannel = 40;
constexpr int32_t kCardUseMessageKind = 13;

// The home-stop buttons: centred at W / 2 - 100 + 200 i on the shared prompt row.
int Match_HomeStopButtonX(int i);

// The hand-discard row: the cards' scale and spacing, a card's centre x and the row's y.
struct SCardRowPlace {
    float scale = 0.0f;
    float spacing = 0.0f;
};
SCardRowPlace Match_DiscardRowLayout(int n);
int Match_DiscardCardX(int n, int i, const SCardRowPlace& row);
int Match_DiscardRowY(const SCardRowPlace& row);

void View_StartHomeStopPrompt(int player);
void View_UpdateHomeStopPrompt();

void View_StartHandDiscard(int player);
void View_UpdateHandDiscard();

void View_StartCardUseDisplay(int player, int32_t cardId, uint8_t noSync);
void View_UpdateCardUseDisplay();
// The effect parameters' other-player field (16-bit at offset 2), which the card-use phase sets to
// the chosen target.
void View_SetCardUseTarget(int32_t target);
int32_t View_GetCardUseTarget();
