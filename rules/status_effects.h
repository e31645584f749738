// Status effects of a player, as far as the board asks about them.
#pragma once

#include <cstdint>

class CInGamePlayer;

bool Rule_HasStatusEffect(const CInGamePlayer& player, int32_t cardId);
