// The state of the dice overlay (rules/dice_roll.h runs it): the roll's kind and player, the
// dice's faces and total, and the thrown dice.
#pragma once

#include <cstdint>

struct SDieSprite {
    uint8_t active = 0;
    int32_t tumble = 0;  // tumble counter
    int32_t face = 0;    // face shown, 0..5
    int32_t bounces = 0;
    float travel = 0.0f; // x travel, pixels
    float height = 0.0f;
    float speedX = 0.0f;
    float speedY = 0.0f;
};

struct SDiceRoll {
    uint8_t active = 0;
    int32_t rollKind = 0;
    int32_t player = -1;
    int32_t state = 0;   // 100 waiting for the roll, 200 thrown
    int32_t counter = 0; // updates in the state
    int32_t diceCount = 1;
    int32_t dieValue[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int32_t total = 1;
    int32_t forcedFace = -1;
    int16_t modifier = 0;
    int16_t reveal = -255; // -255 hidden; the total's opacity is (51 - |reveal|) x 5
    int16_t totalShift = 0;
    int32_t biasType = 3;
    SDieSprite dice[10];
};

extern SDiceRoll g_DiceRoll;
