// Hit points, stars and wins.
#include <algorithm>

#include "board/field_info.h"
#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "database/unit_def.h"
#include "match/presentation/match_pickup_view.h"
#include "match/state/match_globals.h"
#include "match/state/player_objects.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/status_effect_list.h"
#include "online/steam/steam_services.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_utils.h"
#include "sound/character_voices.h"
#include "match/state/player_voices.h"
#include "sound/effect_table.h"

namespace {

// An unknown unit counts as 0 HP, which Match_RecalcMaxHp then lifts to its minimum.
int32_t UnitHp(int32_t unit)
{
    const SUnitDef* def = Db_FindUnit(unit);
    return def ? def->maxHp : 0;
}

bool IsLocalHuman(const CInGamePlayer& p)
{
    return p.controllerKind == kControllerLocalHuman;
}

} // namespace

// Returns the HP really gained. A player at 0 HP or below is not healed, so this cannot revive
// anyone.
int Match_HealPlayer(int player, int amount, bool allowOverMax, bool showPopup, bool silent)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p || p->hp <= 0)
        return 0;
    // This unit gains nothing here and shows popup 7 in place of the amount.
    if (p->unitId == 20019) {
        if (showPopup)
            Match_AddPopupAtUnit(player, 7, -1);
        return 0;
    }
    int gain = 0;
    if (allowOverMax) {
        p->hp += amount;
        gain = amount;
    } else {
        // With 3 of 5 HP and an amount of 4 the room is 2, so HP becomes 5 and the gain is 2. A
        // player already above the maximum has negative room and keeps the surplus.
        const int room = p->maxHp - p->hp;
        if (room >= amount) {
            p->hp += amount;
            gain = amount;
        } else if (room >= 1) {
            p->hp = p->maxHp;
            gain = room;
        }
    }
    if (showPopup)
        Match_AddPopupAtUnit(player, 0, gain);
    // The popup above appears even for a gain of 0; the sound and the voice need a real gain.
    if (gain > 0) {
        if (!silent)
            Snd_PlayEffect(14);
        Snd_PlayCharacterVoice(p->unitId, 9, p->controllerKind, player, -1, nullptr, -1.0f, false);
    }
    if (player == g_LocalPlayer && p->unitId == 20005 && p->hp > 8)
        Net_UnlockAchievement(58);
    return gain;
}

// Rebuilds the maximum from the unit and its statuses instead of adjusting the old value, so
// repeated calls do not add up. Current HP is left alone. The player index must be valid, as it is
// not checked.
void Match_RecalcMaxHp(int player)
{
    CInGamePlayer& p = g_Players[size_t(player)];
    int32_t unit = p.unitId;
    // These statuses borrow the base HP of another unit entry; the record's unitId stays as it is.
    if (unit == 20020 && Rule_RecordHasStatus(p, 3001))
        unit = 30000;
    else if (unit == 20024 && Rule_RecordHasStatus(p, 3005))
        unit = 30001;
    int32_t hp = UnitHp(unit);
    // A base of 5 with two stacks of 3503 and one of 2539 gives 5 + 2 - 1 = 6.
    for (const SStatusEffect& e : p.statusEffects) {
        if (e.cardId == 3503 || e.cardId == 2596 || e.cardId == 2598)
            hp += e.stacks;
        else if (e.cardId == 2539 || e.cardId == 3007)
            hp -= e.stacks;
    }
    p.maxHp = std::max(hp, 2);
}

int Match_GetHandLimit(const CInGamePlayer& record)
{
    const SUnitDef* def = Db_FindUnit(record.unitId);
    if (!def)
        return 0;
    int limit = def->handLimit;
    for (const SStatusEffect& e : record.statusEffects)
        if (e.cardId == 3506)
            limit += e.stacks;
    // Clamped to 0..5: a limit of 4 with three stacks of 3506 makes 7 and returns 5.
    return limit < 0 ? 0 : limit >= 6 ? 5 : limit;
}

// Returns the count with the unit's bonus added and changes no record. An unknown player gets the
// count back unchanged.
int Match_StarBonusForUnit(int player, int count)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return count;
    switch (p->unitId) {
    case 20030:
        for (const SHandCard& c : p->hand) {
            const SCardDef* def = Db_FindCard(c.cardId);
            if (def && (def->kind == 6 || def->kind == 12))
                ++count;
        }
        break;
    case 20031: {
        const int32_t card = Db_GetCoopCardVariant(760, true);
        // One more star for each panel that holds this card and belongs to the player.
        for (const CPanel& panel : g_Board.panels)
            if (panel.card.cardId == card && panel.card.owner == player)
                ++count;
        break;
    }
    case 20034: {
        const int32_t most = Rule_GetMaxStatusStacks(player, 3008);
        if (most > 0)
            count += most;
        break;
    }
    default:
        break;
    }
    return count;
}

// The unit bonus is worked out once, for the named player, and before sharing, so the whole team
// receives the raised count.
void Match_AddStars(int player, int count, int sourceKind, int sourceArgument, bool shareWithTeam, bool unitBonus)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p || count <= 0)
        return;
    if (unitBonus)
        count = Match_StarBonusForUnit(player, count);
    if (Match_IsCoopMode() && shareWithTeam) {
        const int32_t team = p->teamId;
        // Source 2 starts the pickups at the receiver's own screen position. Shared stars use 1,
        // so they start at the screen centre for every member.
        const int kind = sourceKind == 2 ? 1 : sourceKind;
        // The loop includes the named player. Passing false for both flags stops further sharing
        // and a second bonus.
        for (size_t i = 0; i < g_Players.size(); ++i)
            if (g_Players[i].teamId == team)
                Match_AddStars(int(i), count, kind, sourceArgument, false, false);
        return;
    }
    p->stars += count;
    Match_CapStars(player);
    // Other sources have no pickups, so the shown count jumps straight to the total.
    if (sourceKind < 1 || sourceKind > 5) {
        p->shownStars = p->stars;
        return;
    }
    float x = float(g_ResolutionWidth) / 2.0f, y = float(g_ResolutionHeight) / 2.0f;
    if (sourceKind == 2) {
        x = p->screenPos[0];
        y = p->screenPos[1];
    } else if (sourceKind == 3) {
        const CInGamePlayer* from = Match_GetPlayer(sourceArgument) ? Match_GetPlayer(sourceArgument) : p;
        x = from->screenPos[0];
        y = from->screenPos[1];
    } else if (sourceKind >= 4) {
        // Argument 0 starts 250 pixels left of the centre, argument 1 250 pixels right of it.
        x = float(g_ResolutionWidth) / 2.0f + 500.0f * float(sourceArgument) - 250.0f;
    }
    int particles = count;
    // At most 60 pickups: for 100 stars the shown count is set to 60 below the total, the same
    // number as the pickups spawned.
    if (count > 60) {
        particles = 60;
        p->shownStars = p->stars - 60;
    }
    for (int i = 0; i < particles; ++i)
        Match_SpawnPickup(100, player, x, y, 0);
    if (p->unitId == 20000 && count > 99) {
        p->voiceState.lastLineTime = g_FrameTickCount;
        Snd_PlayPlayerVoice(*p, 609, -1, nullptr, -1.0f, false);
    }
}

// The player index must be valid. At the cap the shown count is set too, so both hold the same
// value.
void Match_CapStars(int player)
{
    CInGamePlayer& p = g_Players[size_t(player)];
    if (p.stars >= kCounterCap) {
        p.stars = kCounterCap;
        p.shownStars = kCounterCap;
    }
    if (IsLocalHuman(p) && p.stars >= 700)
        Net_UnlockAchievement(18);
}

int Match_RemoveStars(int player, int amount, bool shareWithTeam)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p || amount < 1)
        return 0;
    // Never goes below zero: taking 8 from a player with 5 stars removes and returns 5.
    const int taken = std::min(p->stars, amount);
    p->stars -= taken;
    // Each teammate loses up to the full amount from their own stars; the return value covers just
    // the named player.
    if (Match_IsCoopMode() && shareWithTeam && Match_CountTeammates(*p) > 0)
        for (CInGamePlayer& other : g_Players)
            if (&other != p && other.teamId == p->teamId)
                other.stars -= std::min(other.stars, amount);
    return taken;
}

// When shared, every team member, the record itself included, gets the full amount through a call
// with sharing off, which also checks the achievement for each.
void Match_AddPlayerWins(CInGamePlayer& record, int amount, bool shareWithTeam)
{
    if (Match_IsCoopMode() && shareWithTeam) {
        const int32_t team = record.teamId;
        for (CInGamePlayer& other : g_Players)
            if (other.teamId == team)
                Match_AddPlayerWins(other, amount, false);
        return;
    }
    record.wins += amount;
    if (IsLocalHuman(record) && record.wins >= 21)
        Net_UnlockAchievement(34);
}
