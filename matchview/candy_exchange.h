// The Halloween mode's candy events: the hand-out at the first chapter and every third (player
// event 39) and the exchange between two players who meet (player event 40): the first picks one
// of the second's candies face down, the second gives it up or plays a random trick. Picks and
// answers of humans travel as in-match messages 51 and 52 on channel 73; the computer's choices
// and the trick come from private generators seeded from the match seed, so every machine agrees.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/ui/basic_sprite.h"

constexpr int32_t kCandyExchangeChannel = 73;
constexpr int32_t kCandyPickKind = 51, kCandyAnswerKind = 52;

struct SCandyHandout {
    uint8_t active = 0;
    float timer = 0.0f;    // milliseconds
    uint8_t handedOut = 0; // the candies of this hand-out were given (also with no frame time)
};

struct SCandyExchange {
    int32_t state = 0; // 0 announce, 1 A picks, 2 B answers, 3 the flip, 4 the outcome, 5 the end
    uint8_t active = 0;
    float timer = 0.0f;      // milliseconds, kept below 50000
    int32_t pickedSlot = -1; // -1 none
    int32_t answer = -1;     // -1 none, 0 give, 1 trick
    int32_t pickedCandy = -1; // index in B's candy list
    int32_t chooser = -1;    // the player whose input is awaited
    uint8_t announce = 0;
    int32_t playerA = -1, playerB = -1;
    int32_t slide = 0; // 0..100
    int32_t flipWidth = -60, flipTarget = -60;
    uint8_t holdTimer = 0;
};

struct SCandySlot {
    CBasicSprite sprite;
    int32_t hit[4] = {0, 0, 0, 0}; // left, top, right, bottom: the sprite's rectangle less 16 pixels
    int32_t candy = -1;            // index in B's candy list
};

extern SCandyHandout g_CandyHandout;
extern SCandyExchange g_CandyExchange;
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
