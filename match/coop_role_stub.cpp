/*
 * Keeps a role and a role-hyper flag per player slot, set through Match_SetStubCoopRole and read
 * back only for a valid player in a co-op boss match.
 */
#include "match/coop_role_stub.h"

#include "match/match_services.h"

int32_t g_LocalPlayer = 0;
int32_t g_TragedyConversions = 0;

namespace {
constexpr int32_t kSlots = 8;
int32_t s_Roles[kSlots] = {-1, -1, -1, -1, -1, -1, -1, -1};
bool s_UsesRoleHyper[kSlots] = {};

// Bounds the fixed arrays; the setter ignores an index outside 0 to 7.
bool InSlots(int32_t player)
{
    return player >= 0 && player < kSlots;
}
} // namespace

int32_t Match_GetCoopRole(int32_t player)
{
    if (g_GameMode != GameModeCoopBoss || !Match_IsValidPlayerIndex(player) || !InSlots(player)) {
        return -1;
    }
    return s_Roles[player];
}

bool Match_UsesCoopRoleHyper(int32_t player)
{
    return g_GameMode == GameModeCoopBoss && Match_IsValidPlayerIndex(player) && InSlots(player) &&
           s_UsesRoleHyper[player];
}

void Match_SetStubCoopRole(int32_t player, int32_t role, bool usesRoleHyper)
{
    if (InSlots(player)) {
        s_Roles[player] = role;
        s_UsesRoleHyper[player] = usesRoleHyper;
    }
}
