// The action choice of the current player (phase 200): roll, open the hand or take one of the
// game mode's turn actions; the card choice (201), the snowball fight's target and end (210, 211);
// and the per-update turning of the unit sprites.
#pragma once

#include <cstdint>
#include <vector>

// Turn messages travel on channel 47 with their kind at offset 0.
constexpr int32_t kTurnMessageChannel = 47;
constexpr int32_t kActionRoll = 33;
constexpr int32_t kActionCards = 34;

// The hovered turn action of phase 200 (an index into the list, -1 none); the hand display reads it.
extern int32_t& g_TurnActionSelection;

void Match_UpdateTurnActionPhase();
void Match_UpdateCardChoicePhase();
void Match_UpdateSnowballTargetPhase();
void Match_UpdateSnowballEndPhase();
void Match_UpdateUnitFacing();

// The action list of a local human: 33, then 34 with a card in hand, then the turn actions.
std::vector<int32_t> Match_BuildTurnActionList(int player);
// The action button under the pointer (x, y) for a row of n buttons, -1 none (the last hit wins).
int Match_HitTestTurnActions(int n, int x, int y);
// The roll of phase 200 (also the computer's and the auto-play's): dice roll kind 1, phase 300.
void Match_StartMovementRoll(int player, bool sendMessage);
