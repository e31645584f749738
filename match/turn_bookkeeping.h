// The bookkeeping around the turn phases: the test that holds the phase handler back while a
// sequence, prompt, roll or battle runs, the reset of the turn state, the end of a turn and the
// start of the next player's turn, and a few lookups the turn flow, the battle and the card
// effects share.
#pragma once

#include <cstdint>

#include "board/game_object.h"

class CCamera;

bool Match_IsAnySequenceActive();
void Match_ResetTurnState();
void Match_EndTurn();
// Callers set phase 200 with timer 0 first.
void Match_BeginPlayerTurn();
void Match_SetAllPlayersMoveReady();
// The board point (z 0) under a screen point, through the camera's projection and view.
SVector3 Match_ScreenToBoard(float x, float y, const CCamera& camera);
