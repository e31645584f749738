// The Halloween mode's candy events: the hand-out at the first chapter and every third (player
// event 39) and the exchange between two players who meet (player event 40): the first picks one
// of the second's candies face down, the second gives it up or plays a random trick. Picks and
// answers of humans travel as in-match messages 51 and 52 on channel 73; the computer's choices
// and the trick come from private generators seeded from the match seed, so every machine agrees.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/ui/basic_sprite.h"
#include "match/state/candy_exchange_records.h"

constexpr int32_t kCandyExchangeChannel = 73;
constexpr int32_t kCandyPickKind = 51, kCandyAnswerKind = 52;

struct SCandySlot {
    CBasicSprite sprite;
    int32_t hit[4] = {0, 0, 0, 0}; // left, top, right, bottom: the sprite's rectangle less 16 pixels
    int32_t candy = -1;            // index in B's candy list
};

extern std::vector<SCandySlot> g_CandySlots;

void Evt_StartCandyHandout();
void Evt_UpdateCandyHandout();

void Evt_StartCandyExchange(int playerA, int playerB);
void Evt_SetCandyExchangeState(int32_t chooser, int32_t state);
void Evt_UpdateCandyExchange();
void Evt_ApplyCandyTrick();
void View_DrawCandyExchange();

// The exchange, its slots and the hand-out cleared (match setup, candy mode).
void View_ResetCandyExchange();
