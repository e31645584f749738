#include "profile/coop_profile_stub.h"

#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "profile/coop_unlock_tables.h"

uint8_t g_Unit10024Defeated = 0;

namespace {

std::map<int, std::set<int32_t>>& Unlocks()
{
    static std::map<int, std::set<int32_t>> unlocks;
    return unlocks;
}

} // namespace

bool Profile_IsStubCoopUnlockGranted(int player, int32_t kind)
{
    if (g_GameMode != GameModeCoopBoss)
        return false;
    const auto it = Unlocks().find(player);
    return it != Unlocks().end() && it->second.count(kind) > 0;
}

void Profile_InitCoopCooldowns(CInGamePlayer& record)
{
    static const int32_t kUnlocks[5] = {6, 12, 21, 27, 35};
    const int player = Match_IndexOfRecord(record);
    for (int k = 0; k < 5; ++k)
        record.abilityCooldowns[k] = Profile_HasCoopUnlock(player, kUnlocks[k]) ? 0 : 99;
}

void Profile_CountDownRoleCooldowns(CInGamePlayer& record)
{
    for (int32_t& c : record.abilityCooldowns)
        if (c >= 1 && c <= 98)
            --c;
}

void Profile_SetStubCoopUnlocks(int player, const std::set<int32_t>& kinds)
{
    Unlocks()[player] = kinds;
}

std::map<int32_t, int32_t>& Profile_StubCoopCosts()
{
    static std::map<int32_t, int32_t> costs;
    return costs;
}
