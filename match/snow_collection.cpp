/*
 * Credits the flake's snow at once, without waiting for it to land.
 */
#include "match/snow_collection.h"

#include <algorithm>

#include "match/state/snow_currency.h"
#include "match/state/player_objects.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"

void Match_CollectSnowCurrency(int player, std::unique_ptr<CQZAGameObject_SnowCurrency> object)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p || !object)
        return;
    // The amount is read first because the pointer is given away below.
    p->snow = std::min(p->snow + object->GetAmount(), kCounterCap);
    Match_AttachPlayerObject(player, std::move(object));
}
