/*
 * Turns what can influence a fight into numbers on the two records of g_Battle: attack, defence
 * and evasion, plus shared limits such as exchangeLimit, diceCount and forcedFace. The functions
 * add to the same records one after another, so a repeated call can count an effect twice and
 * another order can give other values. Player statuses link them: one function hands out a status
 * whose stacks another reads or removes. Rule_ApplyRevealValueSteps has to follow the cards,
 * because it reads the damageCharge and reversalCount they set, then clamps the values and flips
 * their signs last.
 */
#include "rules/battle_values.h"

#include <algorithm>
#include <utility>

#include "board/field_info.h"
#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "database/unit_def.h"
#include "engine/random.h"
#include "match/presentation/match_pickup_view.h"
#include "match/state/battle_state.h"
#include "match/state/field_npc.h"
#include "match/state/in_game_player.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_event.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "match/state/player_resources.h"
#include "online/steam/steam_services.h"
#include "rules/battle_rolls.h"
#include "rules/battle_setup.h"
#include "rules/battle_steps.h"
#include "rules/card_play_rules.h"
#include "rules/field_effects.h"
#include "rules/rule_counters.h"
#include "rules/status_effects.h"
#include "shell/unit_availability.h"
#include "sound/effect_table.h"

namespace {

// Compares addresses, not contents, so a copied record gives -1 even when it describes a fighter
// of the running battle. Callers test for -1 before they index by side.
int SideOf(const SBattleCombatant& c)
{
    if (&c == &g_Battle.combatants[0])
        return 0;
    if (&c == &g_Battle.combatants[1])
        return 1;
    return -1;
}

// Applies no limit; sums may pass kBattleValueLimit until Rule_ClampBattleValues runs.
void AddAll(SBattleCombatant& c, int32_t v)
{
    c.attack += v;
    c.defence += v;
    c.evasion += v;
}

const SUnitDef* Unit(int32_t id)
{
    return Db_FindUnit(id);
}

// Gives the player a status for n turns (set, 1 stack, the player as its source).
void GiveStatus(int player, int32_t card, int32_t turns, bool add, int32_t cap)
{
    Rule_ApplyStatusEffect(Rule_MakeStatusEffect(card, turns, player, -1, 1), player, add, cap);
}

// A card without a definition lasts 0 turns.
int32_t CardTurns(int32_t card)
{
    const SCardDef* def = Db_FindCard(card);
    return def ? def->effectTurns : 0;
}

// Both tests are needed: the local player's seat may be run by another kind of controller, and a
// neutral unit has no player record at all.
bool IsLocalHuman(int participant)
{
    const CInGamePlayer* p = Rule_GetParticipantPlayer(participant);
    return p && participant == g_LocalPlayer && p->controllerKind == kControllerLocalHuman;
}

// param[1] is the reverse of the card player's side: 1 when side 0 played the card, 0 when side 1
// did.
void QueueBattleEvent(int player, int second, int side)
{
    SPlayerEvent e;
    e.player = player;
    e.kind = 2;
    e.param[0] = second;
    e.param[1] = side == 0 ? 1 : 0;
    e.param[2] = g_Battle.battlePanel;
    e.param[3] = 0;
    g_PlayerEventQueue.push_back(e);
}

// Spawns one pickup per unit of count, all from the same point; a count of zero or less spawns
// nothing.
void DropStars(int side, int count, int kind)
{
    float x = 0.0f, y = 0.0f;
    Rule_GetBattleSidePosition(side, x, y);
    for (int i = 0; i < count; ++i)
        Match_SpawnPickup(kind, -1, x, y, 0);
}

} // namespace

// Holds the three values within -9 to 9, the same distance on both sides of zero, so the sign flip
// of a reversal cannot leave the range.
void Rule_ClampBattleValues(SBattleCombatant& c)
{
    c.attack = std::clamp(c.attack, -kBattleValueLimit, kBattleValueLimit);
    c.defence = std::clamp(c.defence, -kBattleValueLimit, kBattleValueLimit);
    c.evasion = std::clamp(c.evasion, -kBattleValueLimit, kBattleValueLimit);
}

void Rule_ApplyPanelBattleModifier(SBattleCombatant& c, int panel)
{
    // The panel index is checked first because -1 means no panel. Several objects with card 750
    // still cost 1 attack in total.
    if (panel >= 0 && size_t(panel) < g_Board.panels.size() && g_Board.panels[size_t(panel)].CountObjectsWithCard(750) > 0)
        c.attack -= 1;
}

// The order matters: form differences come first, then the statuses that overwrite or swap the
// values, then the passives, which add to whatever is left. p is the participant whose record c
// is, and o is the opponent.
void Rule_ApplyUnitBattleModifiers(SBattleCombatant& c, int p, int o, bool sound, bool noPassives, bool estimateOnly)
{
    CInGamePlayer* r = Rule_GetParticipantPlayer(p);
    if (!r)
        return;
    // An estimate stays silent even if the caller asked for sound.
    const bool withSound = sound && !estimateOnly;
    auto play = [&](int n) {
        if (withSound)
            Snd_PlayEffect(n);
    };
    const int32_t unit = c.unitId;
    // Adds the difference between two unit definitions rather than copying the new form's values,
    // so earlier changes survive. With attack 1 in the old form, 3 in the new one and a record
    // lowered to 0 by a panel, the result is 0 + 3 - 1 = 2.
    auto addFormDifference = [&](int32_t form) {
        const SUnitDef* from = Unit(unit);
        const SUnitDef* to = Unit(form);
        if (!from || !to)
            return;
        c.attack += to->attack - from->attack;
        c.defence += to->defence - from->defence;
        c.evasion += to->evasion - from->evasion;
    };
    if (unit == 20020 && Rule_HasStatusEffect(p, 3001))
        addFormDifference(30000);
    else if (unit == 20024 && Rule_HasStatusEffect(p, 3005))
        addFormDifference(30001);
    // Overwrites all three values, so panel and form changes made before this are lost, while
    // passives added below still count from -1. Rule_ApplyBattleStatuses removes both statuses, so
    // this function has to see them first.
    if (Rule_SumStatusStacks(p, 2561) >= 1 || Rule_SumStatusStacks(p, 1049) >= 1)
        c.attack = c.defence = c.evasion = -1;
    // Exchanges the current values, not the base ones. Rule_ApplyRevealValueSteps tests the same
    // status to find where the base attack ended up.
    if (Rule_HasStatusEffect(p, 116)) {
        std::swap(c.attack, c.defence);
        play(13);
    }
    if (noPassives)
        return;
    if (unit == 20002)
        for (const SHandCard& h : r->hand) {
            // Each comparison adds 0 or 1, so every held copy counts: two copies of card 159 give
            // 2 evasion.
            c.evasion += h.cardId == 159;
            c.defence += h.cardId == 200;
            c.attack += h.cardId == 202;
        }
    if (unit == 20014) {
        if (Rule_IsPlayerParticipant(o)) {
            int seen = 0;
            const CInGamePlayer& other = g_Players[size_t(o)];
            // Counts the opponent's cards that p can see; three visible cards add 3 to each of the
            // three values.
            for (size_t i = 0; i < other.hand.size(); ++i)
                seen += Match_IsHandCardVisible(p, o, int(i)) ? 1 : 0;
            AddAll(c, seen);
            if (seen > 0)
                play(13);
        } else {
            return;
        }
    }
    if (unit == 20000 && Rule_GetCombatantHp(c) == 1) {
        c.attack += 1;
        c.evasion += 1;
        play(13);
    }
    if (unit == 20026 && Match_CountHandCardsOfKind(*r, 6) > 0) {
        c.attack += 2;
        play(13);
    }
    if (unit == 20034) {
        // Every machine draws the same from the match seed.
        SRandomGenerator rng;
        // The seed depends on the match seed, the opponent and the chapter counter alone. Repeated
        // calls with the same three therefore agree, and an estimate predicts the same bonus as
        // the real battle.
        Eng_SeedRandomGenerator(rng, int(g_MatchSeed) + o + g_ChapterCounter);
        if (Eng_RandomGeneratorInt(rng, 0, 1) == 0)
            c.defence += 1;
        else
            c.attack += 1;
    }
    if (Match_AllowsHeldCardEffects(unit)) {
        const int n = Match_CountCardInHand(*r, 756);
        if (n > 0) {
            AddAll(c, n);
            play(13);
        }
    }
    // Each player record from index 5 up that still has hit points costs 1 attack and 1 defence.
    if (unit == 10026)
        for (size_t i = 5; i < g_Players.size(); ++i)
            if (g_Players[i].hp > 0) {
                c.attack -= 1;
                c.defence -= 1;
            }
    if (estimateOnly)
        return; // the rest changes the battle or the player, never an estimate
    const int side = SideOf(c);
    // The side test keeps a copied record, whose side is -1, from indexing combatants[2].
    if (unit == 30003 && side >= 0)
        g_Battle.combatants[1 - side].starStealFactor = 3;
    if (unit == 10029 && (Rule_HasStatusEffect(p, 2573) || Rule_HasStatusEffect(p, 2581)))
        GiveStatus(p, 2600, 99, true, 999);
}

// Handles the field effects first and the players' statuses second. An effect may swap the sides,
// and the status rules below depend on who stands on side 0.
void Rule_ApplyBattleStatuses()
{
    SBattleState& b = g_Battle;
    for (size_t i = 0; i < g_FieldEffects.size();) {
        const int32_t id = g_FieldEffects[i].cardId;
        // Swaps the whole records unless the strike order is already decided, and is used up
        // either way. Because erasing moves the next effect into slot i, the loop continues
        // without advancing.
        if (id == 204) {
            if (!b.orderDecided)
                std::swap(b.combatants[0], b.combatants[1]);
            g_FieldEffects.erase(g_FieldEffects.begin() + std::ptrdiff_t(i));
            continue;
        }
        switch (id) {
        case 253:
            b.combatants[0].mayPlayBattleCard = b.combatants[1].mayPlayBattleCard = 0;
            break;
        case 259:
            b.exchangeLimit *= 2;
            Snd_PlayEffect(13);
            break;
        case 1008:
            g_MatchAchievements.battlesUnder1008[0] += 1;
            break;
        case 1048:
            // Applies to both sides alike, but only to player participants with an index below 4.
            for (SBattleCombatant& c : b.combatants)
                if (Rule_IsPlayerParticipant(c.participant) && c.participant < 4) {
                    c.defence -= 1;
                    c.evasion += 1;
                }
            Snd_PlayEffect(35);
            Snd_PlayEffect(34);
            break;
        default:
            break;
        }
        ++i;
    }
    const bool coop = Match_IsCoopMode();
    for (int side = 0; side < 2; ++side) {
        SBattleCombatant& c = b.combatants[side];
        SBattleCombatant& o = b.combatants[1 - side];
        CInGamePlayer* r = Rule_GetCombatantPlayer(c);
        // A side without a player record has no statuses to go through.
        if (!r)
            continue;
        const int p = c.participant;
        for (size_t i = 0; i < r->statusEffects.size();) {
            // Works on a copy, so the entry's values stay readable whatever happens to the list. x
            // is its stack count, used by the statuses that scale.
            const SStatusEffect e = r->statusEffects[i];
            const int32_t x = e.stacks;
            int sound = 0;
            bool remove = false;
            switch (e.cardId) {
            // Multiplies instead of setting: a player holding both 103 and 1104 rolls four times
            // the dice count.
            case 103: case 1104: b.diceCount[side] *= 2; sound = 13; break;
            case 104: case 2532: case 2611: c.evasion -= 2; sound = 34; break;
            case 105: b.forcedFace[side] = 6; sound = 13; break;
            case 109: case 2614:
                // Works for side 0 only, by barring the other side's counter in this exchange.
                if (side == 0) {
                    o.mayCounterThisExchange = 0;
                    sound = 13;
                }
                break;
            // remove is set inside the side test, so a holder on side 1 keeps the status.
            case 2515:
                if (side == 0) {
                    o.mayCounterThisExchange = 0;
                    c.attack += 2;
                    sound = 35;
                    remove = true;
                }
                break;
            case 118: case 2580: c.attack -= 2; sound = 35; remove = true; break;
            // Trades defence for attack, stack by stack: with 3 stacks, attack 1 and defence 2
            // become 4 and -1. Status 2613 below gives the same attack but charges the defence to
            // unit 20006 alone.
            case 119: c.defence -= x; c.attack += x; sound = c.unitId == 20006 ? 13 : 34; break;
            case 2613:
                if (c.unitId == 20006)
                    c.defence -= x;
                c.attack += x;
                sound = c.unitId == 20006 ? 13 : 34;
                break;
            case 121: case 2605: c.attack += x; break;
            case 124: b.forcedFace[side] = 1; break;
            case 125:
                // In co-op the evasion goes to the opponent and the status is spent; otherwise the
                // holder gains it and keeps the status.
                if (coop) {
                    o.evasion += 1;
                    remove = true;
                } else {
                    c.evasion += 1;
                }
                break;
            case 2631: c.evasion += 1; remove = true; break;
            case 126: b.forcedFace[side] = 5; sound = 13; break;
            case 132: c.defence -= 1; sound = coop ? 28 : 34; remove = true; break;
            case 134: case 2519: case 2545: case 2585: case 2598: case 3002: case 3500: c.attack += x; sound = 13; break;
            case 135: case 2645: c.defence += 2; sound = 13; break;
            case 206: case 2533: c.defence -= 2; sound = 34; break;
            case 257: c.attack += 2; sound = 35; remove = true; break;
            case 751: case 2581: c.attack += 2; sound = 13; break;
            case 2594: c.attack += 2; c.defence += 1; sound = 13; break;
            // Removed without any change here, since Rule_ApplyUnitBattleModifiers has already
            // read these two to set the values to -1. Clearing them earlier would cancel their
            // effect.
            case 1049: case 2561: remove = true; break;
            case 1107: case 2647: c.damageShield += 2; remove = true; break;
            case 2507: c.evasion += 2; sound = 13; remove = true; break;
            case 2510: c.attack += 2; sound = 13; break;
            case 2511: c.attack += 2; c.evasion += 2; sound = 13; remove = true; break;
            case 2524: c.attack -= 2; sound = 34; break;
            case 2534: c.attack += 2; sound = 13; remove = true; break;
            case 2537: b.forcedFace[side] = 7; break;
            case 2540: case 2582: remove = true; break;
            case 2543: c.mayPlayBattleCard = 0; break;
            case 2544: c.defence -= 2; c.evasion -= 2; break;
            case 2558: c.attack += 3; o.starStealFactor = 10; sound = 13; break;
            case 2570: case 3003: case 3501: c.defence += x; sound = 13; break;
            case 2590: c.attack += 5; sound = 35; break;
            case 2592: c.attack += 1; c.defence += 1; c.evasion -= 1; sound = 35; break;
            case 2610: c.defence += 2; sound = 35; remove = true; break;
            // The bonus is stored on the opponent's record, not on the holder's.
            case 2646: case 2652: o.flatDamageBonus += x; remove = true; break;
            // Takes the largest value rather than the sum: stacks of 2 and 5 give a reviveHp of 5.
            case 2649: case 2660: c.reviveHp = std::max(c.reviveHp, x); break;
            case 2651: c.damageShield += x; break;
            case 2655: c.damageShield += x; remove = true; break;
            case 3000: {
                const int32_t s = Rule_GetMaxStatusStacks(p, 3000);
                c.attack += s;
                c.defence += s;
                c.evasion -= s;
                sound = 13;
                break;
            }
            case 3004: case 3504: c.evasion += x; sound = 13; break;
            default: break;
            }
            if (sound)
                Snd_PlayEffect(sound);
            // After a removal the next status sits at index i, so i must stay put or that status
            // would be skipped.
            if (remove)
                Match_RemoveStatusEffectAt(*r, int(i));
            else
                ++i;
        }
    }
}

// Every held copy counts: the variant of 148 adds 1 attack and the variant of 1050 takes 1
// defence. Neutral units and units barred from held-card effects are passed over.
void Rule_ApplyHeldCardBattleModifiers()
{
    for (SBattleCombatant& c : g_Battle.combatants) {
        const CInGamePlayer* r = Rule_GetCombatantPlayer(c);
        if (!r || !Match_AllowsHeldCardEffects(r->unitId))
            continue;
        c.attack += Match_CountCardInHand(*r, Db_GetCoopCardVariant(148, true));
        c.defence -= Match_CountCardInHand(*r, Db_GetCoopCardVariant(1050, true));
    }
}

void Rule_ApplyLateUnitBattleModifiers(SBattleCombatant& c)
{
    const int side = SideOf(c);
    // The side 0 penalty has to come before the subtraction, which uses the new defence. On side
    // 0, attack 3 and defence 2 become defence 1 and attack 2; a negative defence raises attack
    // instead.
    if (c.unitId == 20006) {
        if (side == 0)
            c.defence -= 1;
        c.attack -= c.defence;
    }
    // Applies during the unit's own turn against a player with an index below 4. It changes no
    // value here: it hands over status 2545, whose stacks Rule_ApplyBattleStatuses turns into
    // attack.
    if (c.unitId == 10027 && Rule_IsPlayerParticipant(c.participant) && side >= 0 &&
        g_CurrentPlayer >= 0 && Game_FindPlayerIndexById(g_CurrentPlayer) == c.participant) {
        const int o = g_Battle.combatants[1 - side].participant;
        if (Rule_IsPlayerParticipant(o) && o < 4)
            GiveStatus(c.participant, 2545, 1, true, 999);
    }
    if (Rule_IsFieldEffectActive(2568) && Game_HasCharacterRecord(c.unitId)) {
        const SUnitDef* def = Unit(c.unitId);
        if (def && def->baseUnitId == 107)
            c.attack += 2;
    }
}

namespace {

// Card 113's seven sums over every player record.
int32_t Card113Value(int index, int own)
{
    // S, W and H total the stars, wins and hand sizes of all records; the 01 sums cover the first
    // two records and the 23 sums the rest. They are 64-bit because they get multiplied below.
    int64_t S = 0, W = 0, H = 0, S01 = 0, W01 = 0, S23 = 0, W23 = 0;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CInGamePlayer& p = g_Players[i];
        S += p.stars;
        W += p.wins;
        H += int64_t(p.hand.size());
        if (i < 2) {
            S01 += p.stars;
            W01 += p.wins;
        } else {
            S23 += p.stars;
            W23 += p.wins;
        }
    }
    const int64_t s = g_Players[size_t(own)].stars;
    const int64_t C = g_ChapterCounter;
    int64_t t = 0;
    switch (index) {
    case 0: t = s + S * C; break;
    case 1: t = s + W + S + C; break;
    case 2: t = (W + H) * S + s; break;
    case 3: t = s + W01 + S01 + C; break;
    case 4: t = s + W23 + S23 + C; break;
    case 5: t = s + S01 * C + W01; break;
    default: t = s + S23 * C + W23; break;
    }
    // The remainder of a negative number is negative in C++, so 3 is added and the remainder taken
    // again. For t = -4 that runs -1, 2, 2, which keeps the result within 0 to 2.
    return int32_t(((t % 3) + 3) % 3);
}

} // namespace

// s must be 0 or 1, and any other side is ignored. The unit passives run before the switch, so the
// card's own rule sees values they have already changed. A neutral unit has no player record, and
// the parts that need one are skipped for it.
void Rule_ApplyBattleCard(int s, int32_t k)
{
    if (s < 0 || s > 1)
        return;
    SBattleState& b = g_Battle;
    SBattleCombatant& c = b.combatants[s];
    SBattleCombatant& o = b.combatants[1 - s];
    const int own = c.participant;
    CInGamePlayer* r = Rule_GetCombatantPlayer(c);
    if (r) {
        if (c.unitId == 20016) {
            // The stacks are read before GiveStatus adds one. At 2 stacks the values still change;
            // at 3 they do not.
            if (Rule_GetMaxStatusStacks(own, 3000) < 3) {
                c.attack += 1;
                c.defence += 1;
                c.evasion -= 1;
            }
            GiveStatus(own, 3000, 99, true, 3);
        }
        // Needs a real card, since k = 0 stands for none. The maximum hit points are recalculated
        // after the status is in place.
        if (c.unitId == 20019 && k != 0) {
            c.attack += 1;
            c.evasion += 1;
            GiveStatus(own, 3007, 99, true, 999);
            Match_RecalcMaxHp(own);
        }
    }
    // Cards 144 and 2625 skip their sound 29 and their event when both sides hold the same card.
    const bool cardsDiffer = c.battleCard != o.battleCard;
    switch (k) {
    case 100:
        c.attack += 2;
        c.spoilsGuard = 1;
        Snd_PlayEffect(13);
        if (r)
            GiveStatus(own, 100, CardTurns(100), false, 999);
        break;
    case 108:
        if (r) {
            // The extra 1 makes the card work with an empty hand; with 3 cards in hand it gives 4
            // attack, 4 defence and -4 evasion.
            const int32_t n = int32_t(r->hand.size()) + 1;
            c.attack += n;
            c.defence += n;
            c.evasion -= n;
            Snd_PlayEffect(35);
        }
        break;
    case 112:
        if (r) {
            // Missing hit points become the bonus, so 2 of 5 left gives 3 to each value. The floor
            // of 0 prevents a penalty when hp is above maxHp.
            const int32_t d = std::max(0, r->maxHp - r->hp);
            AddAll(c, d);
            if (IsLocalHuman(own) && c.unitId == 20000 && r->hp == 1) {
                const CInGamePlayer* other = Rule_GetCombatantPlayer(o);
                const bool full = other ? other->hp >= other->maxHp : false;
                if (full)
                    g_MatchAchievements.lowHpWinner = 1;
            }
        }
        break;
    case 113:
        if (r) {
            // Each of the seven results puts one point somewhere: 0 on attack, 1 on defence, 2 on
            // evasion. The card therefore adds 7 points in total.
            for (int i = 0; i < 7; ++i) {
                const int32_t t = Card113Value(i, own);
                (t == 0 ? c.attack : t == 1 ? c.defence : c.evasion) += 1;
            }
            if (IsLocalHuman(own) && c.unitId == 20001 && (c.attack > 6 || c.defence > 6 || c.evasion > 6))
                Net_UnlockAchievement(37);
        }
        break;
    case 121:
    case 2605:
        c.revenge = 1;
        break;
    case 126:
        b.forcedFace[s] = 5;
        Snd_PlayEffect(40);
        if (r)
            GiveStatus(own, 126, 1, false, 999);
        break;
    case 131:
        // Zero switches the charge on: Rule_ApplyRevealValueSteps treats a damageCharge of 0 or
        // more as active and a negative one as absent.
        c.damageCharge = 0;
        c.chargeAtLastCheck = 0;
        break;
    case 138:
    case 2624:
        if (r) {
            // With status 1004 or a randomly chosen card no stars are spent, and the bonus is the
            // minimum of 1.
            int32_t n = Rule_HasStatusEffect(own, 1004) || c.cardWasRandom ? 0 : r->stars;
            int32_t plus;
            if (k == 138) {
                // Whole steps of 20 stars count, so 45 stars give 45 / 20 + 1 = 3, yet all 45 are
                // spent.
                plus = n / 20 + 1;
            } else {
                // Spends no more than is needed to bring attack to 9. With attack 3 and 70 stars,
                // n is 50 and the bonus 6; from attack 8 up, n is 0 and the bonus 1.
                n = std::max(0, std::min(n, (8 - c.attack) * 10));
                plus = n / 10 + 1;
            }
            c.attack += plus;
            c.defence += plus;
            Snd_PlayEffect(13);
            if (n > 0) {
                if (k == 138) {
                    if (n >= 200 && own == g_LocalPlayer && c.unitId == 20016)
                        Net_UnlockAchievement(93);
                    r->stars = 0;
                    r->shownStars = std::min(r->shownStars, 0);
                } else {
                    // n becomes the count that was returned, so the pickups dropped below match
                    // it.
                    n = Match_RemoveStars(own, n, true);
                }
                DropStars(s, n, 200);
            }
        }
        break;
    case 142:
    case 2636: {
        int32_t n = 0;
        if (k == 142) {
            const CInGamePlayer* other = Rule_GetCombatantPlayer(o);
            if (!other)
                break;
            // Counts the card the opponent has already played as if it were still in hand. A
            // neutral opponent has no hand, so the card then does nothing.
            n = int32_t(other->hand.size()) + (o.battleCard > 0 ? 1 : 0);
        } else if (r) {
            int32_t sum = 0;
            // Adds up the teammates' hands without the player's own and halves the sum, rounding
            // down: 5 cards give 2, while a single card gives nothing and ends the case.
            for (size_t i = 0; i < g_Players.size(); ++i)
                if (int(i) != own && Match_IsSameTeam(*r, int(i)))
                    sum += int32_t(g_Players[i].hand.size());
            n = sum / 2;
            if (n <= 0)
                break;
        }
        c.attack += n;
        c.defence += n;
        c.evasion -= n;
        Snd_PlayEffect(40);
        if (r)
            GiveStatus(own, 142, 1, false, 999);
        break;
    }
    case 144:
        b.retreatMode = 2;
        if (IsLocalHuman(own) && c.unitId == 20020 && s == 1)
            g_MatchAchievements.battles = 0;
        if (cardsDiffer) {
            Snd_PlayEffect(29);
            if (Rule_IsPlayerParticipant(o.participant) && Rule_IsFieldNpcParticipant(kFieldNpcParticipantBase + g_SpecialNpcIndex))
                QueueBattleEvent(o.participant, kFieldNpcParticipantBase + g_SpecialNpcIndex, s);
        }
        Snd_PlayEffect(19);
        break;
    case 2625:
        b.retreatMode = 2;
        if (cardsDiffer) {
            Snd_PlayEffect(29);
            const int npc = Match_FindFieldNpc(10016);
            if (npc >= 0 && Rule_IsPlayerParticipant(o.participant)) {
                Match_RespawnFieldNpc(g_FieldNpcs[size_t(npc)]);
                QueueBattleEvent(o.participant, kFieldNpcParticipantBase + npc, s);
            }
        }
        Snd_PlayEffect(19);
        break;
    case 1000:
        // Any card played by the opponent blocks the retreat, and no stars change hands.
        if (o.battleCard > 0) {
            Snd_PlayEffect(19);
            break;
        }
        if (r) {
            // Level 2 costs 15 stars, and each held copy of card 1045 adds 5 where held cards
            // count.
            int32_t cost = (r->level + 1) * 5;
            if (Match_AllowsHeldCardEffects(r->unitId))
                cost += 5 * Match_CountCardInHand(*r, 1045);
            // Playing for free also sets retreatMode to 2 instead of 1. The saved cost is counted
            // for status 1004 and a local human, so it must be read before it is set to 0.
            if (Rule_HasStatusEffect(own, 1004) || c.cardWasRandom) {
                if (Rule_HasStatusEffect(own, 1004) && r->controllerKind == kControllerLocalHuman && cost > 0) {
                    g_SavedStarsCounter += cost;
                    Rule_CheckSavedStarsAchievement(own);
                }
                cost = 0;
                b.retreatMode = 2;
            } else {
                b.retreatMode = 1;
            }
            const int taken = Match_RemoveStars(own, cost, true);
            if (Rule_IsPlayerParticipant(o.participant)) {
                Match_AddStars(o.participant, taken, 4, 1 - s, false, false);
            } else if (SFieldNpc* n = Rule_GetParticipantNpc(o.participant)) {
                // The payment goes to the neutral unit's owner if a player owns it, otherwise onto
                // the unit itself, with pickups to show it. The amount is what Match_RemoveStars
                // returned, not the price asked.
                if (Rule_IsPlayerParticipant(o.ownerPlayer))
                    Match_AddStars(o.ownerPlayer, taken, 4, 1 - s, false, false);
                else {
                    n->stars += taken;
                    DropStars(s, taken, 200);
                }
            }
        } else {
            b.retreatMode = 1;
        }
        Snd_PlayEffect(29);
        break;
    case 1020:
        Snd_PlayEffect(40);
        if (r)
            GiveStatus(own, 1020, 1, false, 999);
        break;
    case 1027:
        Snd_PlayEffect(40);
        if (r)
            GiveStatus(own, 1027, 1, false, 999);
        break;
    case 1040:
        c.attack += 2;
        o.defence -= 2;
        o.starStealFactor = 5;
        break;
    case 1046:
        c.dieMode = 1;
        break;
    case 1100:
        if (r && Match_AllowsHeldCardEffects(r->unitId))
            o.chipTheft = 1;
        break;
    case 1106:
        c.attack += 3;
        Snd_PlayEffect(40);
        break;
    case 1109:
        c.damageFactor = o.damageFactor = 2;
        Snd_PlayEffect(56);
        break;
    case 2630:
        b.forcedFace[1 - s] = 1;
        break;
    case 162:
        c.attack += 1;
        c.defence -= 1;
        Snd_PlayEffect(13);
        break;
    case 163:
        c.defence += 2;
        // Forces the choice between defending and evading: the side may defend but no longer
        // evade.
        c.mayDefend = 1;
        c.mayEvade = 0;
        Snd_PlayEffect(13);
        break;
    case 164:
        c.evasion += 2;
        c.defence -= 1;
        Snd_PlayEffect(13);
        break;
    case 165:
        // The cost of one hit point is refused at 1, so the card cannot knock out its own player.
        if (Rule_GetCombatantHp(c) > 1) {
            c.attack += 2;
            Rule_SetCombatantHp(c, Rule_GetCombatantHp(c) - 1);
            Snd_PlayEffect(13);
        }
        break;
    case 166:
        // Has an effect for side 1 only, which gives up its own attack in return.
        if (s == 1) {
            c.defence += 3;
            c.mayAttack = 0;
            Snd_PlayEffect(38);
        }
        break;
    case 167:
        b.exchangeLimit += 18;
        Snd_PlayEffect(13);
        break;
    case 168:
        // Counted rather than set, because reversals cancel in pairs; Rule_ApplyRevealValueSteps
        // looks at the parity.
        b.reversalCount += 1;
        Snd_PlayEffect(17);
        break;
    default:
        break;
    }
}

void Rule_ApplyShieldCounterCard(int s, int32_t k)
{
    if (k != 1005 || s != 1)
        return;
    SBattleState& b = g_Battle;
    const SBattleCombatant& o = b.combatants[1 - s];
    // Turns the attacker's attack against its own defence, with at least 1 damage: attack 5 and
    // defence 2 give 3, attack 1 and defence 4 give 1. The damage rules of the side being hit then
    // adjust the amount.
    const int32_t damage = std::max(1, o.attack - o.defence);
    b.damage = Rule_AdjustBattleDamageOf(1 - s, false, damage);
    b.noSpoils = 1;
    // No exchange is left after this one, and the state is set directly, without any roll.
    b.exchangeLimit = 0;
    b.exchange += 1;
    b.damageTextFade = -56;
    b.timer = 0;
    b.state = 510;
}

void Rule_ApplyRevealValueSteps()
{
    SBattleState& b = g_Battle;
    for (SBattleCombatant& c : b.combatants)
        if (c.unitId == 20006) {
            // Each point of defence below the base becomes a point of attack, and each point above
            // it costs one. Base 2, defence -1 and attack 3 give 6.
            c.attack = c.attack + c.baseDefence - c.defence;
            if (c.participant == g_LocalPlayer && Rule_IsPlayerParticipant(c.participant) && c.defence < -4)
                Net_UnlockAchievement(62);
        }
    for (SBattleCombatant& c : b.combatants)
        if (c.damageCharge >= 0) {
            // Takes the unit's own attack out, leaving just the bonuses, and keeps that as the
            // base of the charge. Under status 116 the two values were swapped, so the base attack
            // is taken from defence.
            if (!Rule_IsPlayerParticipant(c.participant) || !Rule_HasStatusEffect(c.participant, 116))
                c.attack -= c.baseAttack;
            else
                c.defence -= c.baseAttack;
            c.chargeAttackBase = int16_t(c.attack);
        }
    // The reactions run before the clamp, so whatever they add is limited too.
    for (int side = 0; side < 2; ++side)
        Rule_ApplyHpLossReactions(side, -1);
    for (SBattleCombatant& c : b.combatants)
        Rule_ClampBattleValues(c);
    // An odd count flips every sign and an even one changes nothing. Attack 4 and defence -1
    // become -4 and 1.
    if (b.reversalCount % 2 != 0)
        for (SBattleCombatant& c : b.combatants) {
            c.attack = -c.attack;
            c.defence = -c.defence;
            c.evasion = -c.evasion;
        }
}
