// The action choice of the current player (phase 200): roll, open the hand or take one of the
// game mode's turn actions; the card choice (201), the snowball fight's target and end (210, 211);
// and the per-update turning of the unit sprites.
#pragma once

#include <cstdint>

// Turn messages travel on channel 47 with their kind at offset 0.
constexpr int32_t kTurnMessageChannel = 47;
constexpr int32_t kActionRoll = 33;
constexpr int32_t kActionCards = 34;
constexpr int32_t kActionSnowball = 38; // the snow-castle mode's throw

// The hovered turn action of phase 200 (an index into the list, -1 none); the hand display reads it.
extern int32_t& g_TurnActionSelection;

void Match_UpdateTurnActionPhase();
void Match_UpdateCardChoicePhase();
void Match_UpdateSnowballTargetPhase();
void Match_UpdateSnowballEndPhase();
void Match_UpdateUnitFacing();

// The roll of phase 200 (also the computer's and the auto-play's): dice roll kind 1, phase 300.
void Match_StartMovementRoll(int player, bool sendMessage);
