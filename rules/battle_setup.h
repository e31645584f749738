// The start of a battle: the two sides filled from the participants, the strike order and the
// start-of-battle values.
#pragma once

#include <cstdint>

// Starts a battle of attacker a against defender d (player indices, or 100 + a neutral-unit
// index). defenderFirst: the defender strikes first; opening: the battle opens a meeting (the
// pre-strike and co-op opening rules); panel: the board panel of the fight (-1 none); winFactor
// multiplies the knock-out wins. Equal participants start nothing.
void Rule_StartBattle(int a, int d, uint8_t defenderFirst, uint8_t opening, int panel, int winFactor);

// The screen point of a side's unit (popups, dice and pickups start from it).
void Rule_GetBattleSidePosition(int side, float& x, float& y);
