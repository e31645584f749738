#include "profile/coop_profile_stub.h"

#include <algorithm>

#include "database/card_def.h"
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

bool Profile_HasCoopUnlock(int player, int32_t kind)
{
    if (g_GameMode != GameModeCoopBoss || !Match_IsValidPlayerIndex(player))
        return false;
    auto it = Unlocks().find(player);
    if (it != Unlocks().end() && it->second.count(kind) > 0)
        return true;
    // The role's table: the first row holding the ability, reached by the player's level.
    const CInGamePlayer& p = g_Players[size_t(player)];
    for (const SCoopUnlockEntry& e : Profile_GetCoopUnlockTable(Match_GetCoopRole(p)))
        if (e.value == kind)
            return Match_GetCoopLevel(p) >= e.level;
    return false;
}

void Profile_ApplyCoopAbilities(CInGamePlayer&) {}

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

int32_t Profile_GetCoopDeckPointCost(int32_t cardId)
{
    auto it = Profile_StubCoopCosts().find(cardId);
    if (it != Profile_StubCoopCosts().end())
        return it->second;
    const SCardDef* def = Db_FindCard(cardId);
    if (!def || def->cardClass == CARD_CLASS_HYPER)
        return 999;
    return cardId < 200 ? 0 : cardId < 1000 ? 2 : 5;
}

bool Profile_IsCardAllowedInCoopDeck(int32_t cardId)
{
    // The exclusion list of the co-op tables first, then the cost.
    if (std::find(g_CoopExcludedCards.begin(), g_CoopExcludedCards.end(), cardId) != g_CoopExcludedCards.end())
        return false;
    return Profile_GetCoopDeckPointCost(cardId) != 999;
}

std::vector<int32_t> Profile_GetDefaultCoopDeck()
{
    return {250, 162, 163, 163, 151, 202, 202, 201, 201, 150};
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
