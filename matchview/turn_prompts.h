// Three short interludes of a turn: the home-stop prompt (stop at one's home?), the hand-discard
// prompt (pick a card to throw away at the end of a turn with too many cards) and the played-card
// display (the card shown large before its effect runs; its random effect parameters are rolled
// once, by the acting player's machine, and shared).
#pragma once

#include <cstdint>

constexpr int32_t kHomeStopChannel = 45;
constexpr int32_t kHomeStopMessageKind = 4;
constexpr int32_t kHandDiscardChannel = 41;
constexpr int32_t kHandDiscardMessageKind = 9;
constexpr int32_t kCardUseChannel = 40;
constexpr int32_t kCardUseMessageKind = 13;
constexpr int kCardEffectParamBytes = 404;

struct SHomeStopPrompt {
    uint8_t active = 0;
    int32_t state = 0; // 100 asking, 200 closing
    int32_t timer = 0;
    int32_t choice = -1; // -1 none, 0 YES stop, 1 NO go on
    int32_t player = -1;
};
extern SHomeStopPrompt g_HomeStopPrompt;

struct SHandDiscardPrompt {
    uint8_t active = 0;
    int32_t state = 0; // 100 choosing, 300 discarding, 400 closing
    int32_t timer = 0;
    int32_t player = -1;
    int32_t chosen = -1; // hand index
};
extern SHandDiscardPrompt g_HandDiscardPrompt;

struct SCardUseDisplay {
    uint8_t active = 0;
    uint8_t noSync = 0;
    int32_t state = 0; // 100 sync, 300 flip, 310 grow
    int32_t timer = 0;
    int32_t player = -1;
    int32_t card = 0;
    uint8_t effectParams[kCardEffectParamBytes] = {};
};
extern SCardUseDisplay g_CardUseDisplay;
extern uint8_t g_CardParamsSynced;

void View_StartHomeStopPrompt(int player);
void View_UpdateHomeStopPrompt();
void View_DrawHomeStopPrompt();

void View_StartHandDiscard(int player);
void View_UpdateHandDiscard();
void View_DrawHandDiscard();

void View_StartCardUseDisplay(int player, int32_t cardId, uint8_t noSync);
void View_UpdateCardUseDisplay();
void View_DrawCardUseDisplay();
// The effect parameters' other-player field (16-bit at offset 2), which the card-use phase sets to
// the chosen target.
void View_SetCardUseTarget(int32_t target);
int32_t View_GetCardUseTarget();
