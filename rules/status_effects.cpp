#include "rules/status_effects.h"

#include <algorithm>

#include "match/in_game_player.h"

bool Rule_HasStatusEffect(const CInGamePlayer& player, int32_t cardId)
{
    return std::find(player.statusEffects.begin(), player.statusEffects.end(), cardId) !=
           player.statusEffects.end();
}
