// Chocolate chips (game mode 1), snow and castles (game mode 5).
#include <algorithm>

#include "match/state/moving_chocolate_chip.h"
#include "match/state/match_globals.h"
#include "match/state/player_objects.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"

namespace {

CInGamePlayer* SnowPlayer(int n)
{
    // Null outside mode 5 as well as for a missing player, so the changes below do nothing there
    // and the counts answer -1, which differs from a real 0.
    return g_GameMode == GameModeSnowCastle ? Match_GetPlayer(n) : nullptr;
}

} // namespace

void Match_CollectChocolateChip(int player, const CQZAGameObject_MovingChocolateChip& chip)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return;
    // The player gets a copy, so doubling its value leaves the caller's chip as it was.
    auto copy = std::make_unique<CQZAGameObject_MovingChocolateChip>(chip);
    if (Match_CountCardInHand(*p, 1100) > 0 && Match_AllowsHeldCardEffects(p->unitId))
        copy->SetValue(copy->GetValue() * 2);
    // The value is read before the move below leaves the pointer empty. A chip worth 3 adds 6 when
    // doubled.
    p->chipsCarried = std::min(p->chipsCarried + copy->GetValue(), kCounterCap);
    Match_AttachPlayerObject(player, std::move(copy));
}

void Match_CountUpShownChips(int player, int n)
{
    if (CInGamePlayer* p = Match_GetPlayer(player))
        p->chipsShown = std::min(p->chipsShown + n, p->chipsCarried);
}

void Match_BankChips(int player)
{
    if (CInGamePlayer* p = Match_GetPlayer(player)) {
        // At the cap the surplus is lost, since the carried chips are cleared either way: 9990
        // banked and 20 carried give 9999.
        p->chipsBanked = std::min(p->chipsBanked + p->chipsCarried, kCounterCap);
        p->chipsCarried = p->chipsShown = 0;
    }
}

int Match_GetSnowCount(int player)
{
    const CInGamePlayer* p = SnowPlayer(player);
    return p ? p->snow : -1;
}

int Match_GetCastleCount(int player)
{
    const CInGamePlayer* p = SnowPlayer(player);
    // Read back as unsigned 16 bits: a count of 40000 is stored as -25536 and still comes out as
    // 40000.
    return p ? int(uint16_t(p->castles)) : -1;
}

void Match_AddSnow(int player, int n)
{
    if (CInGamePlayer* p = SnowPlayer(player)) {
        p->snow = std::clamp(p->snow + n, 0, kCounterCap);
        // Only ever lowers the shown count. After a gain it stays behind until
        // Match_CountUpShownSnow brings it up; after a loss it drops at once.
        p->shownSnow = std::min(p->shownSnow, p->snow);
    }
}

void Match_RemoveSnow(int player, int n)
{
    if (CInGamePlayer* p = SnowPlayer(player)) {
        p->snow = std::max(0, p->snow - n);
        p->shownSnow = std::min(p->shownSnow, p->snow);
    }
}

void Match_SetSnowCount(int player, int n, bool jump)
{
    if (CInGamePlayer* p = SnowPlayer(player)) {
        // Kept within 0..9999 whoever sets it: a peer's snapshot carries any 16-bit value.
        p->snow = std::clamp(n, 0, kCounterCap);
        // With jump the display takes the new count straight away; without it, a higher count is
        // left to be counted up.
        if (jump)
            p->shownSnow = p->snow;
        p->shownSnow = std::min(p->shownSnow, p->snow);
    }
}

void Match_CountUpShownSnow(int player, int n)
{
    if (CInGamePlayer* p = SnowPlayer(player))
        p->shownSnow = std::min(p->shownSnow + n, p->snow);
}

void Match_SetCastleCount(int player, int n)
{
    if (CInGamePlayer* p = SnowPlayer(player))
        p->castles = int16_t(n);
}

void Match_ClearSnow(int player)
{
    // Looks the player up directly, so the fields are cleared in every game mode.
    if (CInGamePlayer* p = Match_GetPlayer(player))
        p->castles = 0, p->snow = 0, p->shownSnow = 0;
}
