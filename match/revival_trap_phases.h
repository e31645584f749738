// The revival phases of a knocked-out player's turn (400 count down, 410 roll, 420 result) and the
// trap placement phases after a trap card was played (600, 610).
#pragma once

void Match_UpdateRevivalPhase();
void Match_UpdateTrapPlacementPhase();
