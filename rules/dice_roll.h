// The dice overlay: every roll of the board game outside battles (the movement roll, the rolls of
// the star sequences, the revival roll). The overlay takes the number of dice and their faces from
// the player's die bias, status effects, held cards and the active board events; the machine that
// controls the player rolls and sends the faces, every machine shows the thrown dice and the total,
// and the caller waits until the overlay has closed, then reads the total.
#pragma once

#include <cstdint>

#include "match/state/dice_roll_record.h"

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

void Rule_StartDiceRoll(int player, int32_t rollKind);
void Rule_UpdateDiceRoll();
void Rule_ThrowDice(int count, int32_t unitId);
void Rule_UpdateDiceTumble();
// Mode 1: 1 for a value of 3 or less, 6 for 4 or more; otherwise the value.
int32_t Rule_PolarizeDie(int32_t value, int32_t mode);
