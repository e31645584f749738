/*
 * Prepares the shared record g_Battle for a new battle. Rule_StartBattle clears both sides, fills
 * each from a player or a field unit, settles who goes first, and then applies the modifiers,
 * whose order matters. From the swap on, side 0 is the one that goes first, while
 * attackerParticipant and defenderParticipant keep the roles the battle was started with. The file
 * also gives the screen position of a side, which the voice lists and the popups use.
 */
#include "rules/battle_setup.h"

#include <cstdlib>
#include <utility>

#include "database/card_def.h"
#include "database/unit_def.h"
#include "match/state/battle_state.h"
#include "match/state/coop_profile_calls.h"
#include "match/state/field_npc.h"
#include "match/state/in_game_player.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "online/steam/steam_services.h"
#include "rules/battle_values.h"
#include "rules/battle_voices.h"
#include "rules/knockout_followup.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"
#include "shell/base/window_services.h"
#include "sound/effect_table.h"
#include "match/state/character_voice_list.h"

namespace {

// The wins a side's knock-out is worth.
int32_t KnockOutWins(const SBattleCombatant& c, int factor)
{
    return Rule_GetKnockOutWins(c.unitId, c.participant, factor);
}

void ResetCombatant(SBattleCombatant& c)
{
    // The voice list is carried over the reset; assigning a fresh combatant would otherwise drop
    // this side's hold on it. Rule_StartBattle replaces it near its end.
    std::shared_ptr<CQZACharacterVoiceList> voices = std::move(c.voiceList);
    c = SBattleCombatant();
    c.voiceList = std::move(voices);
}

// The opponent is passed by index because side 0 is filled while side 1 is still blank.
void FillFromPlayer(SBattleCombatant& c, int p, int o, int panel)
{
    const CInGamePlayer& r = g_Players[size_t(p)];
    c.participant = p;
    c.unitId = r.unitId;
    // previousHp starts at the present hit points, so the first loss in the battle is measured
    // from here.
    c.shownHp = c.previousHp = r.hp;
    c.startHp = int16_t(r.hp);
    if (const SUnitDef* def = Db_FindUnit(r.unitId)) {
        c.attack = def->attack;
        c.defence = def->defence;
        c.evasion = def->evasion;
    }
    c.handSize = int32_t(r.hand.size());
    c.attackDieBias = r.dieBias[3];
    c.defenceDieBias = r.dieBias[4];
    c.evasionDieBias = r.dieBias[5];
    // The base values are taken before the panel and unit modifiers below change the working ones.
    c.baseDefence = c.defence;
    c.baseAttack = int16_t(c.attack);
    Rule_ApplyPanelBattleModifier(c, panel);
    Rule_ApplyUnitBattleModifiers(c, p, o, true, false);
}

void FillFromNpc(SBattleCombatant& c, int participant, int panel)
{
    // The index is only good for a field unit's participant number, which the caller checks first.
    // Unlike a player's, the die biases come from the unit definition; without one, the values and
    // biases keep their defaults.
    const SFieldNpc& n = g_FieldNpcs[size_t(participant - kFieldNpcParticipantBase)];
    c.participant = participant;
    c.unitId = n.unitId;
    c.shownHp = c.previousHp = n.hp;
    c.startHp = int16_t(n.hp);
    if (const SUnitDef* def = Db_FindUnit(n.unitId)) {
        c.attack = def->attack;
        c.defence = def->defence;
        c.evasion = def->evasion;
        c.attackDieBias = def->dieBias[DIE_BIAS_ATTACK][0];
        c.defenceDieBias = def->dieBias[DIE_BIAS_DEFENCE][0];
        c.evasionDieBias = def->dieBias[DIE_BIAS_EVASION][0];
    }
    c.ownerPlayer = n.linkedPlayer;
    c.baseDefence = c.defence;
    c.baseAttack = int16_t(c.attack);
    Rule_ApplyPanelBattleModifier(c, panel);
}

bool IsBossSide(const SBattleCombatant& c)
{
    if (const CInGamePlayer* p = Rule_GetCombatantPlayer(c))
        return Match_IsCoopBoss(*p);
    const SFieldNpc* n = Rule_GetParticipantNpc(c.participant);
    return n && n->isBoss;
}

bool HasUnlock(const SBattleCombatant& c, int kind)
{
    return Rule_IsPlayerParticipant(c.participant) && Match_HasCoopUnlock(c.participant, kind);
}

// The player test comes first, so a field unit's number is never used to look up a player's
// statuses; it simply counts as not having one.
bool HoldsStatus(const SBattleCombatant& c, int32_t status)
{
    return Rule_IsPlayerParticipant(c.participant) && Rule_HasStatusEffect(c.participant, status);
}

} // namespace

void Rule_StartBattle(int a, int d, uint8_t defenderFirst, uint8_t opening, int panel, int factor)
{
    // A participant cannot fight itself. The record is left untouched, including its active flag.
    if (a == d)
        return;
    SBattleState& b = g_Battle;
    b.active = 1;
    b.timer = 0;
    b.state = 100;
    b.defenderChoice = 0;
    b.exchange = 0;
    b.attackTotal = b.defenceTotal = 0;
    b.exchangeLimit = 2;
    b.battlePanel = panel;
    b.attackerParticipant = a;
    b.defenderParticipant = d;
    b.peekedCard = 0;
    b.refusedMessages = 0;
    b.damageTaken[0] = b.damageTaken[1] = 0;
    b.starsAtStart[0] = Rule_GetParticipantStars(a);
    b.starsAtStart[1] = Rule_GetParticipantStars(d);
    // A defender with status 122 and without 125 goes to state 950 instead of a fight. The sides
    // are not reset on this path, so of the combatants only the participants are current, and the
    // battle is not counted.
    if (Rule_IsPlayerParticipant(d) && Rule_HasStatusEffect(d, 122) && !Rule_HasStatusEffect(d, 125)) {
        b.combatants[0].participant = a;
        b.combatants[1].participant = d;
        b.state = 950;
        return;
    }
    g_MatchAchievements.battles += 1;
    b.introFade = -55;
    b.attackTextFade = b.defenceTextFade = b.damageTextFade = b.resultFade = -255;
    b.reversalCount = 0;
    b.noSpoils = 0;
    b.retreatMode = 0;
    b.damage = 0;
    b.preStrike = 0;
    g_MatchAchievements.lowHpWinner = 0;
    g_MatchAchievements.battleStarThefts = 0;
    for (int side = 0; side < 2; ++side) {
        ResetCombatant(b.combatants[side]);
        b.diceCount[side] = b.savedDiceCount[side] = 1;
        b.diceCountSet[side] = 0;
        b.diceSum[side] = 0;
        // No forced face: Rule_RollBattleDice replaces a die only when this is above 0.
        b.forcedFace[side] = -1;
        for (int i = 0; i < kBattleMaxDice; ++i) {
            b.dieFaces[side][i] = 0;
            b.dice[side][i] = SBattleDieAnimation();
        }
        b.revealY[side] = b.revealSpeed[side] = 0.0f;
    }
    b.inputCountdown = 0;
    const int participants[2] = {a, d};
    for (int side = 0; side < 2; ++side) {
        SBattleCombatant& c = b.combatants[side];
        const int p = participants[side];
        if (Rule_IsPlayerParticipant(p)) {
            FillFromPlayer(c, p, participants[1 - side], panel);
            const CInGamePlayer& r = g_Players[size_t(p)];
            // This unit keeps the right to play a battle card only while its hand has a card of
            // kind 6 with use timing 2 or 3. An empty hand therefore loses it.
            if (c.unitId == 10021) {
                bool gift = false;
                for (const SHandCard& h : r.hand) {
                    const SCardDef* def = Db_FindCard(h.cardId);
                    gift = gift || (def && def->kind == 6 && (def->useTiming == 2 || def->useTiming == 3));
                }
                if (!gift)
                    c.mayPlayBattleCard = 0;
            }
            if (c.unitId == 20008)
                c.mayEvade = 0;
            // As the defender, this unit bars an opposing player from battle cards and may strike
            // only with status 135. Side 0 is already filled by now, so the bar is not
            // overwritten.
            if (side == 1 && c.unitId == 10023) {
                if (Rule_IsPlayerParticipant(b.combatants[0].participant))
                    b.combatants[0].mayPlayBattleCard = 0;
                c.mayAttack = Rule_HasStatusEffect(p, 135) ? 1 : 0;
            }
            const int o = participants[1 - side];
            // Picks one card of the opposing player's hand for the local player to see. The hand
            // must not be empty, since its size is the divisor; otherwise peekedCard stays 0.
            if (c.unitId == 20007 && p == g_LocalPlayer && Rule_IsPlayerParticipant(o) && !g_Players[size_t(o)].hand.empty()) {
                const auto& hand = g_Players[size_t(o)].hand;
                b.peekedCard = hand[size_t(std::rand()) % hand.size()].cardId;
            }
        } else if (Rule_IsFieldNpcParticipant(p)) {
            FillFromNpc(c, p, panel);
        } else {
            c.participant = p;
        }
    }
    for (SBattleCombatant& c : b.combatants)
        c.knockOutWins = KnockOutWins(c, factor);

    bool swap = defenderFirst != 0;
    b.orderDecided = defenderFirst;
    SBattleCombatant* s = b.combatants;
    // When exactly one side is unit 20011, it goes second whatever defenderFirst says: on side 0
    // it is swapped away, on side 1 it stays. Two of them cancel out and the caller's order holds.
    if ((s[0].unitId == 20011) != (s[1].unitId == 20011)) {
        swap = s[0].unitId == 20011;
        b.orderDecided = 1;
    }
    if (Match_IsCoopMode()) {
        for (int i = 0; i < 2; ++i) {
            const SBattleCombatant& me = s[i];
            const SBattleCombatant& o = s[1 - i];
            const bool byStatus = HoldsStatus(me, 2614) && !HoldsStatus(o, 2614);
            // Unlock 2 claims the first strike against a boss in either role, unlock 1 only for
            // the defender of an opening battle. An opponent with unlock 2 blocks both.
            const bool byUnlock = me.unitId != 20011 && IsBossSide(o) &&
                                  (HasUnlock(me, 2) || (HasUnlock(me, 1) && me.participant == d && opening)) &&
                                  !HasUnlock(o, 2);
            if (byStatus || byUnlock) {
                // Side i goes first if it is side 0 without a swap or side 1 with one. Then
                // nothing needs to change and the other side may still make its claim; a real
                // change ends the loop, so the order is turned at most once here.
                const bool alreadyFirst = (i == 0) != swap;
                if (alreadyFirst)
                    continue;
                swap = !swap;
                b.orderDecided = 1;
                break;
            }
        }
    }
    // Applies only while nothing above has settled the order. The unit moves to side 1, and
    // preStrike keeps the first exchange from being counted.
    if (opening && !b.orderDecided && s[0].unitId == 20032) {
        b.preStrike = 1;
        swap = true;
    }
    if (swap) {
        std::swap(s[0], s[1]);
        // Going first gives this unit back the strike it was denied as the defender.
        if (s[0].unitId == 10023)
            s[0].mayAttack = 1;
        b.orderDecided = 1;
    }
    b.extraCounterPending = b.extraReflectPending = 0;
    // The modifiers run after the swap, so they find the sides in their final order.
    Rule_ApplyBattleStatuses();
    Rule_ApplyHeldCardBattleModifiers();
    // Saved after the statuses and held cards, so the count that Rule_BattleStepDamageTaken
    // restores includes what they changed.
    b.savedDiceCount[0] = b.diceCount[0];
    b.savedDiceCount[1] = b.diceCount[1];
    const SFieldNpc* side1Npc = Rule_GetParticipantNpc(s[1].participant);
    Snd_PlayEffect(side1Npc && side1Npc->isBoss ? 28 : 8);
    // The clamp follows the late unit modifiers, so it also limits what they add.
    for (SBattleCombatant& c : b.combatants) {
        Rule_ApplyLateUnitBattleModifiers(c);
        Rule_ClampBattleValues(c);
        c.bountyMarker = HoldsStatus(c, 1044) ? 1 : 0;
    }
    // Replaces the base defence taken while filling with the final, clamped one. This loop leaves
    // baseAttack alone.
    for (SBattleCombatant& c : b.combatants)
        c.baseDefence = c.defence;
    for (const SBattleCombatant& c : b.combatants)
        if (c.participant == g_LocalPlayer && Rule_IsPlayerParticipant(c.participant) && c.unitId == 20006 &&
            c.defence < -4)
            Net_UnlockAchievement(62);
    if (Match_HasOnlineHumans() || g_OnlineSession) {
        const bool local1 = s[1].participant == g_LocalPlayer;
        const bool local0 = s[0].participant == g_LocalPlayer;
        // The local player on side 1 gets the signal in any case; on side 0 only when the order is
        // settled or the opponent has status 125.
        if (local1 || (local0 && (b.orderDecided || HoldsStatus(s[1], 125))))
            Game_FlashWindowIfInactive();
    }
    for (int side = 0; side < 2; ++side) {
        float x = 0.0f, y = 0.0f;
        Rule_GetBattleSidePosition(side, x, y);
        // Made after the swap because both the list's number and its place on screen depend on the
        // side.
        s[side].voiceList = std::make_shared<CQZACharacterVoiceList>(side == 0 ? 2 : 3, int(x),
                                                                     g_ResolutionHeight / 2 - 86);
    }
    // Only a fight between two players is noted, and each gets the other in its list for the turn.
    if (Rule_IsPlayerParticipant(s[0].participant) && Rule_IsPlayerParticipant(s[1].participant))
        for (int side = 0; side < 2; ++side)
            if (SVoiceState* v = Match_GetVoiceState(g_Players[size_t(s[side].participant)]))
                v->foughtThisTurn.push_back(s[1 - side].participant);
    Rule_PlayBattleStartLines(swap ? 1 : 0);
}

void Rule_GetBattleSidePosition(int side, float& x, float& y)
{
    // Any side other than 1 is treated as side 0.
    const int s = side == 1 ? 1 : 0;
    const SBattleCombatant& c = g_Battle.combatants[s];
    // At a width of 1920 the sides stand at 710 and 1210. The offset is mirrored, so a positive
    // offsetX moves either side away from the centre and the hit and dodge steps need not know
    // which side they move.
    x = float(s * 500 + g_ResolutionWidth / 2 - 250) + (s == 1 ? c.offsetX : -c.offsetX);
    y = float(g_ResolutionHeight / 2);
}
