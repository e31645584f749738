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

// Presents and treasure chests: chest placement (29, 31), chest opening (30), the present box of
// turn action 37.
void View_StartChestPlacement(int32_t chestKind);
void View_UpdateChestPlacement();
void View_StartChestOpening(int opener, int panel);
void View_UpdateChestOpening();
void View_DrawChestOpening();
void View_StartGiftSequence(int user);
void View_UpdateGiftSequence();
void View_DrawGiftSequence();

// Board-event sequences of the card-effect modules: AMP 32, chocolate frenzy 33, chocolate store
// 34, playground 35, terror 37.
void View_StartAmpEvent();
void View_UpdateAmpEvent();
void View_StartChocolateFrenzy();
void View_UpdateChocolateFrenzy();
void View_StartChocolateStore(int player);
void View_UpdateChocolateStore();
void View_StartPlaygroundPanels();
void View_UpdatePlaygroundPanels();
void View_StartTerrorEvent();
void View_UpdateTerrorEvent();

// The candy mode: the candy event (39) and the candy exchange (40).
void View_StartCandyEvent();
void View_UpdateCandyEvent();
void View_StartCandyExchange(int player, int other);
void View_UpdateCandyExchange();
void View_DrawCandyExchange();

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
