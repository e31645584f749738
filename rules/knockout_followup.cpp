/*
 * Works out what follows a battle knock-out for winner and loser. Rule_OnBattleKnockOut leads: it
 * plays the line, feeds the counting functions when the winner is the local human, then applies
 * the status effects and settles the candy exchange. The counting functions raise counters on the
 * player, in g_KnockOutCounters and in the save, and unlock achievements from them.
 * Rule_GetKnockOutWins stands apart and only computes a value.
 */
#include "rules/knockout_followup.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "match/state/battle_state.h"
#include "match/state/candy_exchange_records.h"
#include "match/state/coop_profile_calls.h"
#include "match/state/field_npc.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "online/steam/steam_services.h"
#include "rules/battle_voices.h"
#include "rules/field_effects.h"
#include "rules/status_effects.h"
#include "shell/community_flags.h"
#include "shell/save_data.h"
#include "shell/unit_availability.h"

SKnockOutCounters g_KnockOutCounters;

namespace {

bool In(int32_t v, std::initializer_list<int32_t> list)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

// A counter row: raise the counter and unlock the achievement once it reaches the threshold.
void Count(int32_t& counter, int32_t threshold, int32_t achievement)
{
    // Past the threshold each further call asks for the unlock again; the counter is not reset.
    if (++counter >= threshold)
        Net_UnlockAchievement(achievement);
}

// A progress counter of the save, raised without passing its type's largest value.
template <class T>
void Raise(T& counter, int32_t by)
{
    // The sum is formed in 64 bits, so it cannot wrap before the limit is applied: an 8-bit
    // unsigned counter at 254 raised by 3 ends at 255.
    const int64_t next = int64_t(counter) + by;
    counter = T(std::min<int64_t>(next, std::numeric_limits<T>::max()));
}

int32_t CombatantHp(const SBattleCombatant& c)
{
    return Rule_GetCombatantHp(c);
}

bool IsTransformed20020(const SBattleCombatant& c)
{
    // The participant must be known to be a player before its status effects are asked for.
    return c.unitId == 20020 && Rule_IsPlayerParticipant(c.participant) && Rule_HasStatusEffect(c.participant, 3001);
}

const SUnitLook* LookOf(int participant)
{
    // The clamp keeps a look number outside 0 and 1 from reading past the two looks.
    if (const CInGamePlayer* p = Rule_GetParticipantPlayer(participant))
        return &p->looks[std::clamp(p->activeLook, 0, 1)];
    if (const SFieldNpc* n = Rule_GetParticipantNpc(participant))
        return &n->look;
    return nullptr;
}

} // namespace

// Multiplies base by a factor for the beaten unit and doubles it for a player under 1044. Unit
// 30003 with base 1 under 1044 gives 2 * 1 * 3 = 6, while a player's 10029 gives 0 whatever the
// rest.
int32_t Rule_GetKnockOutWins(int32_t unit, int participant, int32_t base)
{
    int32_t c = 1;
    if (Rule_IsPlayerParticipant(participant)) {
        if (In(unit, {10000, 10001, 10002, 10018, 10019, 10020, 20017}))
            c = 1;
        else if (unit == 30003)
            c = 3;
        else if (unit == 10029)
            c = 0;
        else
            c = 2;
    } else {
        // Neutral participants are numbered from kFieldNpcParticipantBase, so the difference is
        // the index. The special one is tested first and counts 3 even if its unit lies in the
        // range that counts 2.
        const int index = participant - kFieldNpcParticipantBase;
        if (index == g_SpecialNpcIndex)
            c = 3;
        else if (unit >= 10003 && unit <= 10014)
            c = 2;
        else
            c = 1;
    }
    const bool wanted = Rule_IsPlayerParticipant(participant) && Rule_HasStatusEffect(participant, 1044);
    return (wanted ? 2 : 1) * base * c;
}

bool Rule_IsCombatantShielded(const SBattleCombatant& c)
{
    return c.spoilsGuard != 0 || IsTransformed20020(c);
}

void Rule_OnBattleKnockOut(const SBattleCombatant& w, const SBattleCombatant& l)
{
    // A neutral winner has no player record, so nothing at all follows its win.
    CInGamePlayer* winner = Rule_GetParticipantPlayer(w.participant);
    if (!winner)
        return;
    if (!g_Battle.noSpoils)
        Rule_PlayKnockOutWinLine(w.participant, l.participant);
    // Achievements, statistics and save counters belong to the person at this machine, so wins of
    // CPU and remote players must not reach them.
    if (winner->controllerKind == kControllerLocalHuman) {
        if (Rule_IsPlayerParticipant(l.participant))
            Rule_CountPlayerKnockOut(w, l);
        else if (l.participant >= kFieldNpcParticipantBase)
            Rule_CountNeutralKnockOut(w, l);
        Rule_CountKnockOutStreak(w, l);
    }
    if (!IsTransformed20020(l)) {
        // 2518 takes precedence: a winner with both 2518 and 2590 gets only 2519.
        if (Rule_HasStatusEffect(w.participant, 2518))
            Rule_ApplyStatusEffect(Rule_MakeStatusEffect(2519, 99, w.participant, -1, 1), w.participant, true, 999);
        else if (Rule_HasStatusEffect(w.participant, 2590))
            Rule_ApplyStatusEffect(Rule_MakeStatusEffect(2600, 99, w.participant, -1, 2), w.participant, true, 999);
    }
    // Depends on the loser alone, so it also runs when the loser is the transformed 20020 that
    // gave the winner no status above.
    if (Rule_IsPlayerParticipant(l.participant) && Rule_HasStatusEffect(l.participant, 2592))
        Rule_ConsumeStatusStacks(l.participant, 2600, 2);
    // The candy mode: a battle won by the tricked player of the last candy exchange against the
    // player who tricked it takes the candy that was picked.
    SCandyExchange& x = g_CandyExchange;
    CInGamePlayer* wp = Match_GetPlayer(w.participant);
    // The direction counts: playerA must beat playerB, not the reverse. A shielded loser keeps the
    // candy unless its revenge is above 0.
    if (g_GameMode == GameModeCandy && wp && x.playerA >= 0 && x.playerB >= 0 && w.participant == x.playerA &&
        l.participant == x.playerB && wp->candyExchanged && (!Rule_IsCombatantShielded(l) || l.revenge > 0)) {
        // The exchange is cleared before the candy moves and even when none was picked, so it can
        // be settled only once.
        wp->candyExchanged = 0;
        x.playerA = x.playerB = -1;
        if (x.pickedCandy >= 0)
            Match_PassCandy(l.participant, w.participant, x.pickedCandy);
    }
}

void Rule_CountPlayerKnockOut(const SBattleCombatant& w, const SBattleCombatant& l)
{
    CInGamePlayer* wp = Rule_GetParticipantPlayer(w.participant);
    const CInGamePlayer* lp = Rule_GetParticipantPlayer(l.participant);
    if (!wp || !lp)
        return;
    const int wi = w.participant, li = l.participant;
    // The tally grows on demand: beating player 3 with an empty list makes it 4 long, with zeros
    // for the others.
    if (wp->koAgainst.size() <= size_t(li))
        wp->koAgainst.resize(size_t(li) + 1, 0);
    ++wp->koAgainst[size_t(li)];
    SKnockOutCounters& k = g_KnockOutCounters;
    const int32_t wu = w.unitId, lu = l.unitId;
    if (wu == 20004 && Rule_HasStatusEffect(wi, 116)) {
        Count(wp->koWithMark, 5, 46);
        if (Game_UnitHasTrait(lu, 1)) {
            if (wp->koAgainstTrait.size() <= size_t(li))
                wp->koAgainstTrait.resize(size_t(li) + 1, 0);
            ++wp->koAgainstTrait[size_t(li)];
        }
    }
    // Comes after both tallies are raised, so whatever it reads from them includes this win.
    Match_CheckKnockOutAchievements();
    if (Rule_HasStatusEffect(wi, 1002))
        Count(k.under1002, 1, 48);
    // Asks for exactly 1 hit point left, not for 1 or less.
    if (g_Battle.noSpoils && CombatantHp(w) == 1)
        Net_UnlockAchievement(50);
    if (k.achievement40)
        Net_UnlockAchievement(40);
    if (wu == 20000 && lu == 100)
        Net_UnlockAchievement(41);
    else if (wu == 20001 && lu == 101)
        Net_UnlockAchievement(38);
    if (Rule_IsBoardEventActive(10) && g_BattleCombatants[0].participant == g_LocalPlayer)
        Net_UnlockAchievement(55);
    // The loser's 124 must have been caused by the local player; one match is enough, so the
    // search stops there.
    if (wu == 20010 && lu == 110)
        for (const SStatusEffect& s : lp->statusEffects)
            if (s.cardId == 124 && s.source == g_LocalPlayer) {
                Net_UnlockAchievement(71);
                break;
            }
    if (wu == 20011 && Rule_HasStatusEffect(wi, 125))
        Count(k.unit20011Under125, 3, 73);
    if (wu == 20014) {
        bool visible = false;
        // Stops at the first visible card, so a win counts once however many cards of the loser
        // can be seen.
        for (size_t i = 0; i < lp->hand.size() && !visible; ++i)
            visible = Match_IsHandCardVisible(wi, li, int(i));
        if (visible)
            Count(k.unit20014Visible, 3, 81);
    }
    if ((Rule_HasStatusEffect(wi, 1024) || Rule_HasStatusEffect(wi, 2602)) && CombatantHp(w) > 0)
        Net_UnlockAchievement(85);
    // Exactly 3 stacks are needed; a higher number does not count.
    if (wu == 20016 && Rule_GetMaxStatusStacks(wi, 3000) == 3)
        Count(k.unit20016Stacks, 3, 94);
    if ((wu == 20017 || wu == 20018) && lu == 104)
        Net_UnlockAchievement(96);
    if (Rule_HasStatusEffect(wi, 142) && (wu == 20017 || wu == 20018))
        Count(k.under142, 5, 97);
    if (wp->diceSkin == 17)
        ++wp->challengeCounters[0];
    if (Game_HasStatFlag(168, false) && (lu == 107 || lu == 108) && Game_HasStatusInfo4Flag(false))
        Net_AddToStat(168, g_OnlineSession ? 10 : 2);
    if (Match_CountCardInHand(*wp, 1043) > 0)
        Count(k.holding1043, 3, 115);
    if (wu == 20026 && Match_CountHandCardsOfKind(*wp, 6) > 0)
        Count(k.unit20026Gifts, 5, 127);
    if (wu == 20028 && Match_CountCardInHand(*wp, 756) > 0)
        Count(k.unit20028Holding756, 5, 132);
    if (k.unit20032Flag && CombatantHp(w) == 1 && !IsTransformed20020(l))
        Net_UnlockAchievement(149);
    if (wu == 20022 && lu == 10029)
        ++k.unit20022Vs10029;
}

void Rule_CountNeutralKnockOut(const SBattleCombatant& w, const SBattleCombatant& l)
{
    Net_AddToStat(7, 1);
    SKnockOutCounters& k = g_KnockOutCounters;
    // The win is counted only under 1008. Both numbers must be exactly 3 at this moment, so a
    // third win that took a fourth battle unlocks nothing, and later wins cannot make up for it.
    if (Rule_HasStatusEffect(w.participant, 1008) && ++k.under1008 == 3 && k.under1008Battles == 3)
        Net_UnlockAchievement(52);
    const SFieldNpc* npc = Rule_GetParticipantNpc(l.participant);
    // From here on only bosses matter; the statistic and the 1008 count above take in every
    // neutral unit.
    if (!npc || !npc->isBoss)
        return;
    switch (l.unitId) {
    case 10015: Net_UnlockAchievement(22); break;
    case 10016: Net_UnlockAchievement(23); break;
    case 10017: Net_UnlockAchievement(24); break;
    case 10024: Net_UnlockAchievement(117); break;
    default: break;
    }
    if (l.unitId == 10024 && (w.unitId == 107 || w.unitId == 20009))
        Match_NoteUnit10024Defeated();
    const SUnitLook* look = LookOf(w.participant);
    if (w.unitId == 107 && look && look->colourVariant == 9)
        Raise(g_SaveData.UnlockWord1, g_OnlineSession ? 3 : 1);
}

void Rule_CountKnockOutStreak(const SBattleCombatant& w, const SBattleCombatant& l)
{
    CInGamePlayer* wp = Rule_GetParticipantPlayer(w.participant);
    if (!wp)
        return;
    // Raised for beaten players and neutral units alike; from the fifth win on, each further one
    // asks for the unlock again.
    if (++wp->koStreak >= 5)
        Net_UnlockAchievement(31);
    const SUnitLook* look = LookOf(w.participant);
    if (w.unitId == 20005 && look && look->hat == 8 && In(l.unitId, {10001, 10019, 10016, 10022, 20020}))
        Raise(g_SaveData.KnockoutCount, 1);
    const SUnitLook* loserLook = LookOf(l.participant);
    // Adds the loser's knockOutWins instead of 1, so a loser worth 3 raises the points by 3. The
    // loser may be a neutral unit, whose look comes from its own record.
    if (w.unitId == 107 && look && look->colourVariant == 14 && loserLook && loserLook->hat == 9)
        Raise(g_SaveData.KnockoutPoints, l.knockOutWins);
}
