/*
 * Settles a battle once a side is knocked out: who takes which spoils, whether the loser strikes
 * back, what is healed afterwards and what goes into the battle log. The steps share g_Battle,
 * where `state` picks the step and `timer` measures the time spent in it; each change of state
 * here also sets the timer to zero. A pending revenge runs from 601 and ends in 900. The closing
 * steps then lead through 901 to 940, with 902 in between when a card restores hit points. An
 * avoided battle takes its own short path through 950 and 951.
 */
#include "rules/battle_end.h"

#include <algorithm>
#include <cmath>

#include "match/state/player_voices.h"
#include "match/state/card_id_mappings.h"
#include "engine/random.h"
#include "match/presentation/match_pickup_view.h"
#include "match/presentation/match_popup_view.h"
#include "match/state/battle_state.h"
#include "match/state/field_npc.h"
#include "match/state/in_game_player.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/unit_motions.h"
#include "online/steam/steam_services.h"
#include "rules/battle_setup.h"
#include "rules/battle_steps.h"
#include "rules/battle_voices.h"
#include "rules/knock_out_hooks.h"
#include "rules/knockout_followup.h"
#include "rules/status_effects.h"
#include "rules/status_triggers.h"
#include "shell/save_data.h"
#include "sound/effect_table.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int32_t kAvengerRole = 3; // the co-op role whose battles the save counts

// These units give up a quarter of their holdings where others give up half. Both ends of the
// range count: 10018, 10019, 10020, and 20017 besides.
bool IsLowShareUnit(int32_t unit)
{
    return (unit >= 10018 && unit <= 10020) || unit == 20017;
}

// Matching the local seat is not enough, as its controller kind may be another one. The
// achievements and the saved count rely on both tests.
bool IsLocalHuman(const SBattleCombatant& c)
{
    const CInGamePlayer* p = Rule_GetCombatantPlayer(c);
    return p && c.participant == g_LocalPlayer && p->controllerKind == kControllerLocalHuman;
}

// A knocked-out side that gives nothing away.
bool IsShielded(const SBattleCombatant& c)
{
    return Rule_IsCombatantShielded(c);
}

void OnBattleKnockOut(int winnerSide, int loserSide)
{
    if (winnerSide >= 0 && winnerSide <= 1 && loserSide >= 0 && loserSide <= 1)
        Rule_OnBattleKnockOut(g_BattleCombatants[winnerSide], g_BattleCombatants[loserSide]);
}

void KnockOutPlayer(int player)
{
    Rule_KnockOutPlayer(player, kKnockOutInBattle);
}

// Spawns the pickups at a side's position and leaves all tallies to the caller. Equal bounds fix
// the item without drawing a random number; a count of 0 or less spawns nothing.
void Pickups(int fromSide, int count, int motion, int itemLow, int itemHigh)
{
    float x = 0.0f, y = 0.0f;
    Rule_GetBattleSidePosition(fromSide, x, y);
    for (int i = 0; i < count; ++i)
        Match_SpawnPickup(motion, -1, x, y, itemLow == itemHigh ? itemLow : Eng_RandomInt(itemLow, itemHigh));
}

// One pickup plus one for each full ten chips: 9 chips give 1, 10 give 2, 25 give 3, and none give
// none.
int ChipPickups(int c)
{
    return c > 0 ? c / 10 + 1 : 0;
}

// The spoils of a player knocked out by a player.
void PlayerTakesFromPlayer(int a, int d)
{
    SBattleState& b = g_Battle;
    SBattleCombatant& A = b.combatants[a];
    SBattleCombatant& D = b.combatants[d];
    CInGamePlayer* winner = Rule_GetCombatantPlayer(A);
    CInGamePlayer* loser = Rule_GetCombatantPlayer(D);
    const bool shielded = IsShielded(D);
    // A shield or a battle without spoils leaves the loser's stars, wins, chips and snow alone.
    if (!shielded && !b.noSpoils) {
        const int n = Rule_GetStarsLostInBattle(D, A);
        // The winner is credited with what was really removed, not with the amount asked for,
        // since the computed loss can exceed what the loser holds.
        const int taken = Match_RemoveStars(D.participant, n, D.participant < 4);
        Match_AddStars(A.participant, taken, 4, d, false, false);
        Match_AddPlayerWins(*winner, D.knockOutWins, false);
        if (g_GameMode == 1) {
            const int c = Rule_GetChipsLostInBattle(D);
            loser->chipsCarried -= c;
            // The winner's chips stop at 9999 while the loser still pays in full: a loser with 50
            // pays 25, and a winner at 9990 ends at 9999.
            winner->chipsCarried = std::min(9999, winner->chipsCarried + c);
            Pickups(d, ChipPickups(c), 100, 1, 6);
        } else if (g_GameMode == 5) {
            const int s = Rule_GetSnowLostInBattle(D);
            Match_RemoveSnow(D.participant, s);
            Match_AddSnow(A.participant, s);
            Pickups(d, s, 100, 7, 8);
        }
    }
    // Sound and knock-out hooks follow in every case; the shield changes the sound but does not
    // suppress the hooks.
    Snd_PlayEffect(shielded ? 38 : 29);
    OnBattleKnockOut(a, d);
}

// The spoils of a player knocked out by a neutral unit.
void NpcTakesFromPlayer(int a, int d)
{
    SBattleState& b = g_Battle;
    SBattleCombatant& A = b.combatants[a];
    SBattleCombatant& D = b.combatants[d];
    SFieldNpc* npc = Rule_GetParticipantNpc(A.participant);
    CInGamePlayer* loser = Rule_GetCombatantPlayer(D);
    if (!IsShielded(D)) {
        const int n = Rule_GetStarsLostInBattle(D, A);
        const int taken = Match_RemoveStars(D.participant, n, D.participant < 4);
        // A unit that acts for a player passes the stars to that owner. Without an owner it keeps
        // them itself and the pickups are shown. Chips and snow below go to the unit either way.
        if (CInGamePlayer* owner = Match_GetPlayer(A.ownerPlayer)) {
            Match_AddStars(A.ownerPlayer, taken, 4, d, false, false);
            if (owner->unitId == 20027) {
                // A small take (below 11) or a large one (above 49); nothing in between.
                if (taken < 11 || taken > 49)
                    Snd_PlayPlayerVoice(*owner, taken < 11 ? 572 : 573, -1, nullptr, -1.0f, false);
                if (A.ownerPlayer == g_LocalPlayer && owner->controllerKind == kControllerLocalHuman) {
                    // Adds up the stars taken over several battles; the achievement is due once
                    // the sum reaches 100.
                    g_MatchAchievements.unit20027StarCount += taken;
                    if (g_MatchAchievements.unit20027StarCount > 99)
                        Net_UnlockAchievement(130);
                }
            }
        } else if (npc) {
            npc->stars += taken;
            Pickups(d, taken, 200, 0, 0);
        }
        if (g_GameMode == 1 && npc) {
            const int c = Rule_GetChipsLostInBattle(D);
            loser->chipsCarried -= c;
            npc->chips += c;
            // Fewer pickups than ChipPickups gives, but at least one for any loss: 25 chips give
            // 2, 5 chips give 1.
            Pickups(d, c > 0 ? std::max(1, c / 10) : 0, 200, 1, 6);
        } else if (g_GameMode == 5 && npc) {
            const int s = Rule_GetSnowLostInBattle(D);
            Match_RemoveSnow(D.participant, s);
            npc->snow += s;
            Pickups(d, s, 200, 7, 8);
        }
    } else {
        Snd_PlayEffect(38);
    }
    if (npc && npc->isBoss && D.participant != g_LocalPlayer) {
        const CInGamePlayer* local = Match_GetPlayer(g_LocalPlayer);
        // The index is negative when the loser does not have status 124, so it is tested before
        // statusEffects is read. The achievement also needs the local player to be the source of
        // that status.
        const int i = Rule_FindStatusEffect(D.participant, 124, false);
        if (local && local->unitId == 20010 && i >= 0 && loser->statusEffects[size_t(i)].source == g_LocalPlayer)
            Net_UnlockAchievement(70);
    }
    if (g_MatchAchievements.battles < 2)
        Net_UnlockAchievement(103);
    Rule_PlayCombatantLine(A, 18, -1);
}

// The spoils of a neutral unit knocked out (by anyone).
void TakeFromNpc(int a, int d)
{
    SBattleState& b = g_Battle;
    SBattleCombatant& A = b.combatants[a];
    SBattleCombatant& D = b.combatants[d];
    SFieldNpc* npc = Rule_GetParticipantNpc(D.participant);
    CInGamePlayer* winner = Rule_GetCombatantPlayer(A);
    // Only a player can take from a neutral unit, and only if it is not shielded. The line and the
    // two sounds at the end play regardless.
    if (winner && npc && !IsShielded(D)) {
        const int n = Rule_GetStarsLostInBattle(D, A);
        npc->stars -= n;
        int c = 0, s = 0;
        if (g_GameMode == 1) {
            // The unit gives up its chips or snow before noSpoils is looked at: in a battle
            // without spoils they leave the unit, but nobody receives them.
            c = npc->chips;
            npc->chips = 0;
        } else if (g_GameMode == 5) {
            s = npc->snow;
            npc->snow = 0;
        }
        if (!b.noSpoils) {
            Match_AddStars(A.participant, n, 4, d, false, false);
            if (g_GameMode == 1) {
                winner->chipsCarried = std::min(9999, winner->chipsCarried + c);
                Pickups(d, ChipPickups(c), 100, 1, 6);
            } else if (g_GameMode == 5) {
                Match_AddSnow(A.participant, s);
                Pickups(d, s, 100, 7, 8);
            }
            // Unit 20023 earns stars and seasonal items here but no wins.
            if (A.unitId != 20023)
                Match_AddPlayerWins(*winner, D.knockOutWins, false);
            if (npc->isBoss)
                winner->bossDefeats += 1;
        }
        OnBattleKnockOut(a, d);
    }
    Rule_PlayCombatantLine(D, 19, -1);
    Snd_PlayEffect(29);
    Snd_PlayEffect(15);
}

} // namespace

// The first matching rule decides, so the order counts: a losing 30003 and a winning 30002
// override the shares below. Divisions round down: 25 stars cost 3 in co-op, 6 for a low-share
// unit and 12 otherwise. The first two rules ignore what the player holds, so callers must use the
// amount Match_RemoveStars returns.
int32_t Rule_GetStarsLostInBattle(const SBattleCombatant& loser, const SBattleCombatant& winner)
{
    if (const CInGamePlayer* p = Rule_GetCombatantPlayer(loser)) {
        if (loser.unitId == 30003)
            return 25;
        // Depends on the loser's level, not on its stars: a level value of 3 costs 40.
        if (winner.unitId == 30002)
            return (p->level + 1) * 10;
        if (Match_IsCoopMode() && loser.participant < 4)
            return p->stars / 8;
        if (IsLowShareUnit(loser.unitId))
            return p->stars / 4;
        return p->stars / 2;
    }
    if (SFieldNpc* n = Rule_GetParticipantNpc(loser.participant)) {
        // Not a pure query: asking about unit 30002 empties its stars, so the result is 0 from
        // then on.
        if (n->unitId == 30002)
            n->stars = 0;
        return n->stars;
    }
    return 0;
}

namespace {

// A player loses half of what it holds (a quarter for the low-share units); a neutral unit all.
template <typename PlayerCount, typename NpcCount>
int32_t SeasonalLoss(const SBattleCombatant& loser, PlayerCount player, NpcCount npc)
{
    // Rounds down, so a player holding 7 loses 3, or 1 as a low-share unit, and a player holding a
    // single one loses nothing.
    if (const CInGamePlayer* p = Rule_GetCombatantPlayer(loser))
        return player(*p) / (IsLowShareUnit(loser.unitId) ? 4 : 2);
    if (const SFieldNpc* n = Rule_GetParticipantNpc(loser.participant))
        return npc(*n);
    return 0;
}

} // namespace

// Computes the loss without taking it; the callers subtract it from the loser themselves.
int32_t Rule_GetChipsLostInBattle(const SBattleCombatant& loser)
{
    return SeasonalLoss(loser, [](const CInGamePlayer& p) { return p.chipsCarried; },
                        [](const SFieldNpc& n) { return n.chips; });
}

int32_t Rule_GetSnowLostInBattle(const SBattleCombatant& loser)
{
    return SeasonalLoss(loser, [](const CInGamePlayer& p) { return p.snow; }, [](const SFieldNpc& n) { return n.snow; });
}

// Side `a` has knocked out side `d`. A player with a pending revenge goes to state 601 and no
// spoils change hands here; any other loser is settled at once, by whether each side is a player
// or a neutral unit.
void Rule_BattleKnockOut(int a, int d)
{
    SBattleState& b = g_Battle;
    SBattleCombatant& A = b.combatants[a];
    SBattleCombatant& D = b.combatants[d];
    D.knockedOut = 1;
    // The avenger pair's co-op battles, counted in the save for the results' hat 12.
    if (Match_IsCoopMode() && D.unitId >= 10002 && D.unitId <= 10005 && (A.unitId == 20017 || A.unitId == 20018) &&
        Rule_IsFieldNpcParticipant(D.participant) && IsLocalHuman(A) &&
        Match_GetCoopRole(A.participant) == kAvengerRole && g_SaveData.BattleFeatCount < INT32_MAX)
        ++g_SaveData.BattleFeatCount;
    if (Rule_IsPlayerParticipant(D.participant)) {
        KnockOutPlayer(D.participant);
        // `revenge` 1 means a strike is still owed and 2 that it has been made, so each side
        // strikes back at most once per setting.
        if (D.revenge == 1) {
            b.state = 601;
            b.timer = 0;
            Snd_PlayEffect(34);
            return;
        }
        D.damageCharge = D.chargeAtLastCheck = -1;
        if (Rule_IsPlayerParticipant(A.participant))
            PlayerTakesFromPlayer(a, d);
        else
            NpcTakesFromPlayer(a, d);
        return;
    }
    TakeFromNpc(a, d);
}

// The knocked-out side D strikes back at A. D acts in 601 and deals the damage, A shakes in 602,
// and if A in turn has a revenge pending it acts in 603 and D shakes in 604. Both routes end in
// state 900.
void Rule_BattleStepRevenge(int a, int d)
{
    SBattleState& b = g_Battle;
    SBattleCombatant& A = b.combatants[a];
    SBattleCombatant& D = b.combatants[d];
    switch (b.state) {
    case 601:
        if (b.timer < 200) {
            D.pose = kBattlePoseActing;
            return;
        }
        Snd_PlayEffect(32);
        D.pose = kBattlePoseKnockedOut;
        b.state = 602;
        b.timer = 0;
        {
            // In co-op the strike is worth D's full hit points; elsewhere it equals all that A has
            // left, so it knocks A out unless status 2528 reduces it.
            int32_t n = Match_IsCoopMode() ? (Rule_GetCombatantPlayer(D) ? Rule_GetCombatantPlayer(D)->maxHp : 0)
                                           : Rule_GetCombatantHp(A);
            if (Rule_IsPlayerParticipant(A.participant) && Rule_HasStatusEffect(A.participant, 2528) && n > 0) {
                // A third, rounded up: 10 becomes 4, 9 becomes 3, 1 stays 1. The test for n > 0
                // matters, because 0 would come out as 1.
                n = (n - 1) / 3 + 1;
                Snd_PlayEffect(38);
                Rule_ConsumeStatusStacks(A.participant, 2528, n);
                // Once the last stack is used up, status 2544 replaces it, and A's defence and
                // evasion in the running battle drop by 2 each.
                if (!Rule_HasStatusEffect(A.participant, 2528)) {
                    Rule_ApplyStatusEffect(Rule_MakeStatusEffect(2544, 6, A.participant, -1, 1), A.participant, false,
                                           999);
                    A.defence -= 2;
                    A.evasion -= 2;
                }
            }
            b.damageTextFade = -56;
            b.damage = n;
            // Hit points stop at 0, while b.damage keeps the full amount dealt.
            const int32_t left = std::max(0, Rule_GetCombatantHp(A) - n);
            Rule_SetCombatantHp(A, left);
            if (left == 0)
                A.knockedOut = 1;
            D.revenge = 2;
            if (D.unitId == 20007 && Rule_IsPlayerParticipant(D.participant)) {
                Rule_ApplyStatusEffect(Rule_MakeStatusEffect(Db_GetCoopCardVariant(121, true), 99, D.participant, -1, 1),
                                       D.participant, true, 3);
                // Counts the local player's revenges with unit 20007; the achievement comes with
                // the third.
                if (IsLocalHuman(D) && ++g_MatchAchievements.unit20007Revenges > 2)
                    Net_UnlockAchievement(64);
            }
            Snd_PlayEffect(30);
            if (SFieldNpc* npc = Rule_GetParticipantNpc(A.participant)) {
                // The unit drops all its stars as pickups. The tally is cleared only afterwards
                // because it supplies the number of pickups.
                Pickups(a, npc->stars, 200, 0, 0);
                npc->stars = 0;
                if (npc->isBoss && D.unitId == 20007 && IsLocalHuman(D))
                    Net_UnlockAchievement(65);
            } else if (A.knockedOut && Rule_IsPlayerParticipant(A.participant)) {
                KnockOutPlayer(A.participant);
                if (!IsShielded(A)) {
                    // Half of A's stars scatter as pickups; no player is credited with them here.
                    const int taken = Match_RemoveStars(A.participant, g_Players[size_t(A.participant)].stars / 2, true);
                    Pickups(a, taken, 200, 0, 0);
                } else {
                    Snd_PlayEffect(38);
                }
            }
        }
        return;
    case 602:
        A.pose = kBattlePoseHit;
        // A new random jolt on every fourth tick, around a sideways drift of half the timer: at
        // 80, A is 20 to 60 pixels off.
        if (b.timer % 4 == 0) {
            A.offsetX = Eng_RandomFloat(-20.0f, 20.0f) + float(b.timer) * 0.5f;
            A.offsetY = Eng_RandomFloat(-10.0f, 10.0f);
        }
        if (b.timer > 100) {
            Snd_PlayEffect(29);
            Snd_PlayEffect(15);
            b.timer = 0;
            A.offsetX = A.offsetY = 0.0f;
            // A was owed a revenge too, so the exchange goes one round further before the battle
            // closes.
            if (A.revenge == 1) {
                b.state = 603;
                Snd_PlayEffect(34);
            } else {
                b.state = 900;
            }
        }
        return;
    case 603:
        D.pose = kBattlePoseKnockedOut;
        if (b.timer < 200) {
            A.pose = kBattlePoseActing;
            return;
        }
        Snd_PlayEffect(32);
        A.pose = kBattlePoseKnockedOut;
        A.revenge = 2;
        b.state = 604;
        b.timer = 0;
        Snd_PlayEffect(24);
        return;
    // State 604: D shakes in place, keeping its last offset between the fourth ticks, and the
    // battle moves on once the timer passes 100.
    default:
        A.pose = D.pose = kBattlePoseKnockedOut;
        D.offsetX = (b.timer % 4 == 0) ? Eng_RandomFloat(-20.0f, 20.0f) : D.offsetX;
        if (b.timer > 100) {
            D.offsetX = 0.0f;
            b.state = 900;
            b.timer = 0;
        }
        return;
    }
}

// Turns each fighter once around and settles its pose, then closes the step after 200. A side that
// has made its revenge strike does not spin and stays in the knocked-out pose.
void Rule_BattleStepKnockOutEnd()
{
    SBattleState& b = g_Battle;
    for (SBattleCombatant& c : b.combatants) {
        if (c.revenge == 2) {
            c.pose = kBattlePoseKnockedOut;
            continue;
        }
        // The angle grows by 0.25 per tick and stops at a full turn, reached at tick 26. The final
        // pose appears past three quarters of the turn, from tick 19 on.
        c.spinAngle = std::min(float(b.timer) * 0.25f, 2.0f * kPi);
        c.offsetY = 0.0f;
        if (c.spinAngle > 1.5f * kPi)
            c.pose = c.knockedOut ? kBattlePoseKnockedOut : kBattlePoseDown;
        else
            c.pose = c.knockedOut ? kBattlePoseHit : kBattlePoseStand;
    }
    if (b.timer > 200) {
        // A boss that has lost its hit points leaves the board: encounters are ordinary again.
        uint8_t& bossOut = g_MatchState.tallies.bossAppeared[0];
        for (const SFieldNpc& npc : g_FieldNpcs)
            if (npc.isBoss) {
                if (bossOut && npc.hp < 1)
                    bossOut = 0;
                // Only the first boss in the list is considered.
                break;
            }
        b.state = 901;
        b.timer = 0;
    }
}

// Chooses what follows the knock-out: 902 if a side still standing played card 1027, otherwise
// straight to 940. A knocked-out side's card does not count.
void Rule_BattleStepAfterCheck()
{
    SBattleState& b = g_Battle;
    bool restore = false;
    for (const SBattleCombatant& c : b.combatants)
        restore = restore || (!c.knockedOut && c.battleCard == 1027);
    b.timer = 0;
    if (!restore) {
        b.state = 940;
        return;
    }
    b.resultFade = -56;
    b.state = 902;
    // Puts a standing fighter back in its neutral pose before the healing; a side that is down or
    // knocked out keeps its pose.
    for (SBattleCombatant& c : b.combatants)
        if (c.pose != kBattlePoseDown && !c.knockedOut)
            c.pose = kBattlePoseStand;
}

// Heals the players who used card 1027, then holds the poses until the timer passes 250.
void Rule_BattleStepRestoration()
{
    SBattleState& b = g_Battle;
    // A negative healedAmount on both sides means nobody has been healed yet. Storing a result of
    // 0 or more closes this block, so later ticks do not heal again.
    if (b.combatants[0].healedAmount < 0 && b.combatants[1].healedAmount < 0)
        for (int side = 0; side < 2; ++side) {
            SBattleCombatant& c = b.combatants[side];
            if (c.battleCard != 1027 || c.knockedOut || !Rule_IsPlayerParticipant(c.participant))
                continue;
            // Restores only what was lost since the battle began: a start of 8 and 3 left ask for
            // 5. A fighter above its starting value asks for 0.
            const int heal = std::max(0, c.startHp - Rule_GetCombatantHp(c));
            const int healed = Match_HealPlayer(c.participant, heal, true, false, false);
            c.healedAmount = int16_t(healed);
            float x = 0.0f, y = 0.0f;
            Rule_GetBattleSidePosition(side, x, y);
            // When nothing was healed a different popup appears in place of the number.
            if (healed < 1)
                Match_PopupView().AddPopup(7, -1, -1, Board_Vector(x, y - 60.0f, 0.0f), 2, 200, false);
            else
                Match_PopupView().AddPopup(0, healed, -1, Board_Vector(x, y - 60.0f, 0.0f), 2, 240, false);
            if (IsLocalHuman(c) && healed > 4)
                Net_UnlockAchievement(90);
        }
    for (int side = 0; side < 2; ++side) {
        SBattleCombatant& c = b.combatants[side];
        const SBattleCombatant& o = b.combatants[1 - side];
        // Only a side that really gained hit points spins back up to standing.
        if (c.healedAmount >= 1) {
            Rule_SpinBattleSide(side, 0.25f, kBattlePoseDown, kBattlePoseStand);
        } else {
            // -1 stands for an opponent that was not healed, which makes the test below look for 0
            // hit points. For a healed one it looks for 1 before the healing, as with 4 now and 3
            // healed.
            const int otherHealed = o.healedAmount >= 0 ? o.healedAmount : -1;
            // True when the dice averaged below 5: two dice need a sum of 9 or less. A side
            // without dice does not pass.
            if (b.diceSum[side] < 5 * b.diceCount[side] &&
                (Rule_GetCombatantHp(o) - otherHealed == 1 || o.healedAmount > 4))
                c.pose = kBattlePoseKnockedOut;
        }
    }
    if (b.timer > 250) {
        b.state = 940;
        b.timer = 0;
    }
}

namespace {

// Adds one entry to g_BattleLog. For an avoided battle the damage, knock-outs and star changes are
// logged as 0, and only the participants and the players' units are filled in.
void LogBattle(bool avoided)
{
    const SBattleState& b = g_Battle;
    SBattleLogEntry e;
    e.chapter = g_ChapterCounter;
    e.avoided = avoided ? 1 : 0;
    for (int side = 0; side < 2; ++side) {
        e.participants[side] = b.combatants[side].participant;
        e.units[side] = avoided ? 0 : b.combatants[side].unitId;
        e.damageTaken[side] = avoided ? 0 : b.damageTaken[side];
        e.knockedOut[side] = avoided ? 0 : b.combatants[side].knockedOut;
        // starsAtStart is ordered attacker first, not by side, so the entry is matched by
        // participant: an attacker on side 1 uses starsAtStart[0]. The difference is negative for
        // a side that lost stars.
        const int32_t atStart =
            e.participants[side] == b.attackerParticipant ? b.starsAtStart[0] : b.starsAtStart[1];
        e.starsGained[side] = avoided ? 0 : Rule_GetParticipantStars(e.participants[side]) - atStart;
    }
    // An avoided battle takes the unit from the player's own record; a neutral unit's entry stays
    // 0.
    if (const CInGamePlayer* p = Rule_GetParticipantPlayer(e.participants[0]); avoided && p)
        e.units[0] = p->unitId;
    if (const CInGamePlayer* p = Rule_GetParticipantPlayer(e.participants[1]); avoided && p)
        e.units[1] = p->unitId;
    g_BattleLog.push_back(e);
}

} // namespace

// Closes a fought battle: marks it inactive, logs it, clears the players' battle statuses and
// hands the idle timers back. In co-op it may also end the match.
void Rule_BattleStepEnd()
{
    SBattleState& b = g_Battle;
    b.active = 0;
    LogBattle(false);
    for (const SBattleCombatant& c : b.combatants)
        if (Rule_IsPlayerParticipant(c.participant))
            Rule_ClearBattleStatuses(c.participant);
    g_MatchAchievements.lowHpWinner = 0;
    // A negative count is left alone, so it blocks this achievement. The comparison with exactly
    // 10 unlocks it on the tenth counted battle and not again on later ones.
    for (const SBattleCombatant& c : b.combatants)
        if (IsLocalHuman(c) && c.unitId == 20022 && g_MatchAchievements.unit20022CleanBattles >= 0)
            if (++g_MatchAchievements.unit20022CleanBattles == 10)
                Net_UnlockAchievement(108);
    for (int side = 0; side < 2; ++side) {
        CInGamePlayer* p = Rule_GetCombatantPlayer(b.combatants[side]);
        if (!p || !Match_HasOnlineHumans())
            continue;
        // With humans online, the idle timer resumes for side 0 unless a computer plays it; side
        // 1's timer stops and its autoPlay is cleared.
        if (side == 0 && !Match_IsComputerControlled(*p, true))
            p->idleTimer.SetRunning(true);
        if (side == 1) {
            p->idleTimer.Stop();
            p->autoPlay = 0;
        }
    }
    // Outside co-op the winner check is not even called here; in co-op a winner moves the match to
    // phase 990.
    if (Match_IsCoopMode() && Rule_CheckForWinner(false)) {
        g_MatchPhase = 990;
        g_MatchPhaseTimer = 0;
    }
}

// An avoided battle in two waits: past 50 in state 950 the avoidance is paid for and side 0 gets
// its motion, then past 150 in 951 the battle is closed and logged. No spoils or statuses are
// handled on this path beyond status 122.
void Rule_BattleStepAvoided()
{
    SBattleState& b = g_Battle;
    if (b.state == 950) {
        if (b.timer > 50) {
            // Side 1 is the one that pays for status 122; a neutral unit there pays nothing.
            if (Rule_IsPlayerParticipant(b.combatants[1].participant))
                Rule_ConsumeStatusWithHpCost(122, b.combatants[1].participant);
            if (Rule_IsPlayerParticipant(b.combatants[0].participant))
                Match_SetPlayerMotion(b.combatants[0].participant, 9, -1, 1.0f, 1.0f, 1.0f, 1.0f);
            b.state = 951;
            b.timer = 0;
        }
        return;
    }
    if (b.timer > 150) {
        b.active = 0;
        LogBattle(true);
    }
}
