// Stand-ins for the effect sequences whose own kinds are not built yet (docs/stubs.md): each start
// ends at once (its sequence never becomes active), each update and draw does nothing. They carry
// the names and arguments of their sequences, so that the framework's table of kinds
// (matchview/effect_sequences.cpp) calls them as it will call the real ones.
#pragma once

#include <cstdint>
#include <vector>

#include "board/game_object.h"

// The active test of every stand-in: false.
bool View_StandInSequenceActive();

// Hyper-card strikes 61, 62, 63, 65, 68; flower bloom 66; heals and gifts 69, 70.
void View_StartScalpelStrike(int user);
void View_UpdateScalpelStrike();
void View_StartHairWall(int user, int target);
void View_UpdateHairWall();
void View_StartHairWallBreak(int holder);
void View_UpdateHairWallBreak();
void View_StartRevengeStrike(int user);
void View_UpdateRevengeStrike();
void View_StartChristsmasher(int user, uint8_t trueStrike, int32_t range);
void View_UpdateChristsmasher();
void View_StartFlowerBloom(int user);
void View_UpdateFlowerBloom();
void View_StartCookingTime(int user, uint8_t unitIs20029);
void View_UpdateCookingTime();
void View_StartWonderRover(int user, int32_t count);
void View_UpdateWonderRover();
