// The dice overlay: every roll of the board game outside battles (the movement roll, the rolls of
// the star sequences, the revival roll). The overlay takes the number of dice and their faces from
// the player's die bias, status effects, held cards and the active board events; the machine that
// controls the player rolls and sends the faces, every machine shows the thrown dice and the total,
// and the caller waits until the overlay has closed, then reads the total.
#pragma once

#include <cstdint>

// Roll kinds: 1 move, 2 move with two dice, 3 star gain, 4 star gain with two dice (kept as 3),
// 5 star loss, 6 star loss with two dice (kept as 5), 7 revival.
constexpr int32_t kRollMove = 1;
constexpr int32_t kRollMoveTwoDice = 2;
constexpr int32_t kRollStarGain = 3;
constexpr int32_t kRollStarGainTwoDice = 4;
constexpr int32_t kRollStarLoss = 5;
constexpr int32_t kRollStarLossTwoDice = 6;
constexpr int32_t kRollRevival = 7;

// The roll message: kind 3 on message channel 42, the ten faces as bytes from offset 8, the total's
// low byte at offset 18.
constexpr int32_t kDiceRollChannel = 42;
constexpr int32_t kDiceRollMessageKind = 3;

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

void Rule_StartDiceRoll(int player, int32_t rollKind);
void Rule_UpdateDiceRoll();
void Rule_DrawDiceRoll();
void Rule_ThrowDice(int count, int32_t unitId);
void Rule_UpdateDiceTumble();
// Mode 1: 1 for a value of 3 or less, 6 for 4 or more; otherwise the value.
int32_t Rule_PolarizeDie(int32_t value, int32_t mode);
