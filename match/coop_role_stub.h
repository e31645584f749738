// Stand-in for the rest of the match state that the card-id mappings read, until the match is
// built: the local player's index, the co-op roles and role-hyper choices of the players, and the
// match's count of custards turned into Tragedy cards for a local human.
#pragma once

#include <cstdint>

constexpr int32_t kControllerLocalHuman = 1;

extern int32_t g_LocalPlayer;
// Cleared by the match setup.
extern int32_t g_TragedyConversions;

// The player's co-op role 0 to 4 in a co-op match, -1 otherwise.
int32_t Match_GetCoopRole(int32_t player);
// In a co-op match, whether the player plays the role's hyper card instead of the unit's.
bool Match_UsesCoopRoleHyper(int32_t player);

// Test hooks of the stand-in: the role (-1 none) and the role-hyper choice of a player 0 to 7.
void Match_SetStubCoopRole(int32_t player, int32_t role, bool usesRoleHyper);
