// The state of the Halloween mode's candy events (matchview/candy_exchange.h runs them): the
// hand-out at the first chapter and every third, and the exchange between two players who meet.
#pragma once

#include <cstdint>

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

extern SCandyHandout g_CandyHandout;
extern SCandyExchange g_CandyExchange;

// Both events cleared (the match setup, candy mode; the view clears its slots itself).
void Match_ResetCandyEvents();
