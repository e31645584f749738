// Snow a player collected on the board (game mode 5): the flake the in-match events send flying to
// the player adds its amount to the player's snow (capped at 9999) and the record keeps the flake
// until it has arrived.
#pragma once

#include <memory>

class CQZAGameObject_SnowCurrency;

void Match_CollectSnowCurrency(int player, std::unique_ptr<CQZAGameObject_SnowCurrency> object);
