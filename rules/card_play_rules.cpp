/*
 * Handles what follows when a card is played, builds the list of players a card may target, and
 * answers which traps apply to a player. Rule_OnCardPlayed is the entry for a play: it voices the
 * player, then a partner unit, then settles the star cost and checks achievements. Target choice
 * has two forms: a mask that filters only ever narrow, or a portrait list that replaces the mask.
 * The trap queries at the end only read state. Game mode 3 switches many target and trap rules,
 * and player indices from 4 up are treated separately in several of them.
 */
#include "rules/card_play_rules.h"

#include "board/panel_records.h"
#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "database/unit_def.h"
#include "match/state/battle_state.h"
#include "match/state/coop_boss_queries.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "online/steam/steam_services.h"
#include "rules/card_rule_queries.h"
#include "rules/card_use_rules.h"
#include "rules/field_effects.h"
#include "rules/rule_counters.h"
#include "rules/status_effects.h"
#include "sound/character_voices.h"
#include "match/state/player_voices.h"

namespace {

// The result tells callers whether a line played, which lets them fall back to a more general one.
bool Voice(const CInGamePlayer& r, int player, int category, int clip = -1)
{
    return Snd_PlayCharacterVoice(r.unitId, category, r.controllerKind, player, clip, nullptr, -1.0f, false);
}

bool PlayerVoice(const CInGamePlayer& r, int category, int clip = -1)
{
    return Snd_PlayPlayerVoice(r, category, clip, nullptr, -1.0f, false);
}

bool IsLocal(int player)
{
    return player == g_LocalPlayer;
}

// The category of a hyper card's line: type 10, or trap of the hyper class, speaks for others with 2.
int HyperCategory(const SCardDef& def, int player, int category)
{
    if (def.kind == 10 || (def.kind == CARD_KIND_TRAP && def.cardClass == CARD_CLASS_HYPER))
        return IsLocal(player) ? category : 2;
    return category;
}

// The unit's own line for the card; true when one was played.
bool UnitLine(const CInGamePlayer& r, int p, int32_t c)
{
    const int u = r.unitId;
    // Both helpers pass the sound call's result through, so a matching card whose line does not
    // play also returns false and ReactionLine goes on to its general lines.
    auto line = [&](int category) { return Voice(r, p, category); };
    auto pline = [&](int category) { return PlayerVoice(r, category); };
    switch (u) {
    case 107: case 108: case 20009:
        if (c == 1009) return line(248);
        if (c == 250) return line(249);
        return false;
    case 104: case 20023:
        return c == 159 && line(292);
    case 105:
        if (c == 167) return line(327);
        if (c == 261) return line(328);
        return false;
    case 106:
        if (c == 159) return line(357);
        if (c == 152) return line(362);
        if (c == 116) return line(363);
        if (c == Db_GetCoopCardVariant(106, true)) return line(364);
        return false;
    case 112: case 150:
        return c == 257 && line(397);
    case 20024:
        if (c == Db_GetCoopCardVariant(148, true)) return line(25);
        if (c == Db_GetCoopCardVariant(149, true)) return Voice(r, p, 5, 1);
        if (c == 257) return line(397);
        return false;
    case 109: case 20015:
        if (c == 1028) return line(431);
        if (c == 155) return line(432);
        if (c == 163) return line(433);
        return false;
    case 110: case 20012:
        if (c == 166) return line(466);
        if (c == 1005) return line(467);
        if (c == 1020) return line(468);
        return false;
    case 111:
        if (c == 160) return line(495);
        if (c == Db_GetCoopCardVariant(1024, true)) return line(504);
        return false;
    case 20027:
        if (c == 1024 || c == 2602) return line(568);
        if (c == 165) return line(555);
        if (c == 167) return line(570);
        // The line depends on the first combatant's battle card: 561 while it is 0, otherwise 562.
        if (c == 1000) return line(g_BattleCombatants[0].battleCard == 0 ? 561 : 562);
        if (c == 1040) return line(563);
        if (c == 1042) return line(569);
        return false;
    case 20028:
        return c == Db_GetCoopCardVariant(755, true) && line(751);
    case 20031:
        return c == Db_GetCoopCardVariant(760, true) && line(844);
    case 20033:
        return c == 762 && pline(Snd_RandomInRange(1061, 1064));
    case 20011: {
        if (c == 162) return pline(1127);
        if (c == 167) return pline(1128);
        if (c == 153) {
            // Needs some other player at exactly 1 hp; without one the card gets a general line.
            for (size_t i = 0; i < g_Players.size(); ++i)
                if (int(i) != p && g_Players[i].hp == 1)
                    return pline(1130);
            return false;
        }
        if (c == Db_GetCoopCardVariant(1024, true)) return pline(1131);
        if (c == 1023) return pline(1132);
        if (c == 258) return pline(1133);
        return false;
    }
    case 20030: {
        const SCardDef* def = Db_FindCard(c);
        // The guard stops the count at 5, so the unlock is requested only on the step from 4 to 5.
        // Returning false afterwards keeps the usual voice line.
        if (IsLocal(p) && g_HyperCardPlayCount < 5 && def && def->cardClass == CARD_CLASS_HYPER) {
            ++g_HyperCardPlayCount;
            if (g_HyperCardPlayCount == 5)
                Net_UnlockAchievement(138);
        }
        return false;
    }
    default:
        return false;
    }
}

// Tries lines from most to least specific: the unit's own hyper card, the unit's line for this
// card, the hyper class line, then one by card kind.
void ReactionLine(const CInGamePlayer& r, int p, int32_t c)
{
    const SUnitDef* unit = Db_FindUnit(r.unitId);
    const int32_t ownHyper = unit ? Db_GetCoopCardVariant(unit->hyperCard, true) : 0;
    const SCardDef* def = Db_FindCard(c);
    const int u = r.unitId;
    // A unit that is not found gives ownHyper 0, which must not match a card. Units 20002 and
    // 20024 skip this branch and go on to UnitLine, where 20024 has its own cases.
    if (ownHyper != 0 && c == ownHyper && u != 20002 && u != 20024) {
        if (u == 20009 || u == 20012)
            Voice(r, p, 47);
        else if (u == 20015 || (u == 20004 && Rule_RecordHasStatus(r, 116)))
            ;
        else if (u == 20025)
            Voice(r, p, 44);
        else if (def)
            Voice(r, p, HyperCategory(*def, p, 4));
        return;
    }
    if (UnitLine(r, p, c))
        return;
    if (def && def->cardClass == CARD_CLASS_HYPER && Voice(r, p, HyperCategory(*def, p, 46)))
        return;
    const int32_t type = def ? def->kind : 0;
    Voice(r, p, type == CARD_KIND_BATTLE ? 3 : type == CARD_KIND_TRAP ? 2 : 1);
}

// Lets another player's unit answer cards 159 and 259. The partner must differ from the player of
// the card, and the index is checked before it is used on g_Players.
void PartnerLine(int p, int32_t c)
{
    int partner = -1;
    int line = 0;
    if (c == 159) {
        partner = Match_FindPlayerByUnit(104, true, true);
        line = 291;
    } else if (c == 259) {
        partner = Match_FindPlayerByUnit(20011, true, false);
        line = 1126;
    }
    if (partner != p && Match_IsValidPlayerIndex(partner))
        PlayerVoice(g_Players[size_t(partner)], line);
}

// Exactly one of three branches applies. Status 1004 comes first and waives the cost, field effect
// 2562 leaves the player's stars alone and may credit a boss, and otherwise the cost is removed.
void PayCost(CInGamePlayer& r, int p, int32_t c)
{
    const int32_t n = Rule_GetCardStarCost(c, p);
    if (Rule_RecordHasStatus(r, 1004)) {
        if (r.controllerKind == kControllerLocalHuman && n > 0) {
            // The whole waived cost counts as saved: 58 plus a cost of 3 gives 61, which passes
            // the threshold of 60 in the check that follows.
            g_SavedStarsCounter += n;
            Rule_CheckSavedStarsAchievement(p);
        }
    } else if (Rule_IsFieldEffectActive(2562)) {
        if (p < 4) {
            for (int32_t boss : Match_ListCoopBossPlayers()) {
                if (!Match_IsValidPlayerIndex(boss))
                    continue;
                const SCardDef* def = Db_FindCard(c);
                // The amount comes from the card's minimum level, not its star cost: level 2 gives
                // (2 + 1) * 10 = 30, and a card without a definition gives 10.
                const int amount = ((def ? def->minLevel : 0) + 1) * 10;
                if (Rule_IsBattleActive())
                    Match_AddStars(boss, amount, 5, Rule_IsSecondCombatant(p) ? 1 : 0, true, true);
                else
                    Match_AddStars(boss, amount, 1, -1, true, true);
                // Only the first boss with a valid index receives the stars.
                break;
            }
        }
    } else {
        Match_RemoveStars(p, n, true);
    }
}

// Any value other than 1, 2 or 3 accepts every player.
bool PassesHpFilter(const CInGamePlayer& r, int hpFilter)
{
    switch (hpFilter) {
    case 1: return !Match_IsKnockedOut(r);
    case 2: return Match_IsKnockedOut(r);
    case 3: return r.hp >= r.maxHp;
    default: return true;
    }
}

// An unknown chooser has no teammates, so team filter 1 then rejects everyone and 2 rejects no
// one.
bool Teammate(int chooser, int i)
{
    const CInGamePlayer* u = Match_GetPlayer(chooser);
    return u && Match_IsSameTeam(*u, i);
}

// Only sets entries to 0, so successive calls add up and a player must survive every test. The
// test is a plain function pointer, so lambdas passed here cannot capture; the chooser arrives as
// an argument instead.
void ClearIf(SCardTargetChoice& choice, bool (*test)(int chooser, int i, const CInGamePlayer& r))
{
    for (int i = 0; i < 4 && i < int(g_Players.size()); ++i)
        if (test(choice.chooser, i, g_Players[size_t(i)]))
            choice.mask[i] = 0;
}

} // namespace

void Rule_OnCardPlayed(int32_t cardId, int player)
{
    CInGamePlayer* r = Match_GetPlayer(player);
    if (!r)
        return;
    ReactionLine(*r, player, cardId);
    PartnerLine(player, cardId);
    PayCost(*r, player, cardId);
    const SCardDef* def = Db_FindCard(cardId);
    // True when the minimum level is at least two above the player's level: level 1 with minimum 3
    // gives 3 < 4, while minimum 2 gives 3 < 3 and fails.
    if (def && Match_CountCardInHand(*r, 1045) > 0 && r->controllerKind == kControllerLocalHuman &&
        r->level + 2 < def->minLevel + 1)
        Net_UnlockAchievement(114);
}

void Rule_CheckSavedStarsAchievement(int player)
{
    const CInGamePlayer* r = Match_GetPlayer(player);
    if (r && r->controllerKind == kControllerLocalHuman && g_SavedStarsCounter >= 60)
        Net_UnlockAchievement(51);
}

// Switches the choice to portraits. The mask is zeroed, so earlier mask filtering has no effect on
// the result, and the loop covers all of g_Players rather than the first four. The list may end up
// empty.
void Rule_OpenFilteredTargetChoice(SCardTargetChoice& choice, int teamFilter, bool includeSelf, int hpFilter,
                                   uint8_t flag)
{
    for (uint8_t& m : choice.mask)
        m = 0;
    choice.portrait = true;
    choice.portraitFlag = flag;
    choice.portraitPlayers.clear();
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const int n = int(i);
        if (n == choice.chooser && !includeSelf)
            continue;
        const bool mate = Teammate(choice.chooser, n);
        // Filter 1 keeps teammates, 2 keeps non-teammates, and other values ignore teams.
        if ((teamFilter == 1 && !mate) || (teamFilter == 2 && mate))
            continue;
        if (!PassesHpFilter(g_Players[i], hpFilter))
            continue;
        choice.portraitPlayers.push_back(n);
    }
}

// Works on the mask the caller has already filled, except where a card opens portraits or rebuilds
// it. A card without a case keeps that mask minus untargetable players.
void Rule_OpenCardTargetChoice(SCardTargetChoice& choice, int32_t cardId)
{
    const bool coop = g_GameMode == 3;
    ClearIf(choice, [](int, int, const CInGamePlayer& r) { return !Match_IsPlayerTargetable(r); });
    auto self = [](int u, int i, const CInGamePlayer&) { return i == u; };
    auto hp0 = [](int, int, const CInGamePlayer& r) { return r.hp == 0; };
    switch (cardId) {
    case 132:
        if (coop)
            return Rule_OpenFilteredTargetChoice(choice, 2, false, 1, 1);
        ClearIf(choice, [](int u, int i, const CInGamePlayer& r) { return i == u || Teammate(u, i) || r.hp == 0; });
        return;
    case 153: case 106: case 2619:
        if (coop)
            return Rule_OpenFilteredTargetChoice(choice, 2, false, 1, 1);
        ClearIf(choice, self);
        ClearIf(choice, hp0);
        return;
    case 110:
        ClearIf(choice, self);
        ClearIf(choice, hp0);
        return;
    case 2626:
        return Rule_OpenFilteredTargetChoice(choice, 2, false, 1, 1);
    case 145:
        if (coop)
            return Rule_OpenFilteredTargetChoice(choice, 0, true, 1, 1);
        // The chooser stays eligible here; only players at 0 hp or already holding status 145 drop
        // out.
        ClearIf(choice, [](int, int, const CInGamePlayer& r) { return r.hp == 0 || Rule_RecordHasStatus(r, 145); });
        return;
    case 1047:
        return Rule_OpenFilteredTargetChoice(choice, 0, true, 1, 1);
    case 1009:
        if (coop)
            return Rule_OpenFilteredTargetChoice(choice, 1, false, 1, 1);
        ClearIf(choice, [](int u, int i, const CInGamePlayer& r) {
            // The target's unit must be found and have a hyper card; the null test has to come
            // before hyperCard is read.
            const SUnitDef* unit = Db_FindUnit(r.unitId);
            return i == u || r.hp == 0 || !unit || unit->hyperCard == 0;
        });
        return;
    case 1024: case 2602:
        if (coop)
            return Rule_OpenFilteredTargetChoice(choice, 2, false, 3, 1);
        // Same idea as hp filter 3 above: only opponents at full hp remain.
        ClearIf(choice, [](int u, int i, const CInGamePlayer& r) { return i == u || Teammate(u, i) || r.hp < r.maxHp; });
        return;
    case 1108: case 2648: case 2658: case 2659:
        // Hp filter 2 offers knocked-out teammates only, never the chooser.
        return Rule_OpenFilteredTargetChoice(choice, 1, false, 2, 0);
    case 2651:
        if (coop)
            return Rule_OpenFilteredTargetChoice(choice, 1, false, 1, 0);
        // Starts again from a full mask, so the single test below decides alone: another teammate,
        // above 0 hp, without status 2651.
        for (uint8_t& m : choice.mask)
            m = 1;
        ClearIf(choice, [](int u, int i, const CInGamePlayer& r) {
            return !(i != u && Teammate(u, i) && r.hp > 0 && !Rule_RecordHasStatus(r, 2651));
        });
        return;
    case 2686:
        return Rule_OpenFilteredTargetChoice(choice, 1, false, 1, 0);
    default:
        return;
    }
}

bool Rule_IsOwnSelfSafeTrap(int player, const SPanelCard& trap)
{
    return player == trap.owner && (trap.cardId == 118 || trap.cardId == 128 || trap.cardId == 753);
}

// Each group has its own rule, and a card not listed is never harmless. The owner index is
// validated before it is used on g_Players.
bool Rule_IsTrapHarmlessFor(int player, const SPanelCard& trap)
{
    const int owner = trap.owner;
    switch (trap.cardId) {
    case 128: case 2617: case 2628: case 2633:
        return g_GameMode == 3 && (player == owner || (Match_IsValidPlayerIndex(owner) &&
                                                       Match_IsSameTeam(g_Players[size_t(owner)], player)));
    case 208: case 209:
        return g_GameMode == 3 && player >= 4;
    case 2557: case 2580:
        return player == owner || player >= 4;
    case 2606:
        // Reversed compared with the first group: harmless to those outside the owner's team, and
        // also when the owner index is invalid.
        return !(Match_IsValidPlayerIndex(owner) && Match_IsSameTeam(g_Players[size_t(owner)], player));
    default:
        return false;
    }
}

// Consults only the owner's exemption, not Rule_IsTrapHarmlessFor. In mode 3, trap 128 is harmless
// to the owner's teammate, yet this still returns true for that teammate.
bool Rule_CanTrapTrigger(int player, const SPanelCard& trap)
{
    return !Rule_IsOwnSelfSafeTrap(player, trap);
}
