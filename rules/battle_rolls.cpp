/*
 * Plays out one exchange of a battle and decides whether another follows, as step functions that
 * share the record g_Battle. A step reads b.timer as its clock, returns unchanged while it waits,
 * and hands over by writing the next b.state with the timer back at 0. The usual path is roll and
 * dice of the attacker, roll and dice of the defender, damage, hit, hit points taken, then the
 * next exchange, with detours for a drain and a revival. Dice faces are settled before their
 * animation starts, so the flying dice are only for show.
 */
#include "rules/battle_rolls.h"

#include <algorithm>
#include <cmath>

#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/presentation/match_popup_view.h"
#include "match/state/battle_state.h"
#include "match/state/board_setup_utils.h"
#include "match/state/coop_profile_calls.h"
#include "match/state/field_npc.h"
#include "match/state/in_game_player.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/player_accessors.h"
#include "match/state/player_voices.h"
#include "online/steam/steam_services.h"
#include "rules/battle_end.h"
#include "rules/battle_setup.h"
#include "rules/battle_steps.h"
#include "rules/battle_voices.h"
#include "rules/damage_rules.h"
#include "rules/dice_roll.h"
#include "rules/field_effects.h"
#include "rules/hyper_event_calls.h"
#include "rules/status_effects.h"
#include "shell/base/frame_globals.h"
#include "shell/community_flags.h"
#include "sound/effect_table.h"

namespace {

constexpr float kPi = 3.14159265358979f;

SBattleState& B()
{
    return g_Battle;
}

// Gates the achievements below. Being the local seat is not enough: the player must also be
// controlled by a person, so a local seat under another controller kind earns nothing.
bool IsLocalHumanSide(const SBattleCombatant& c)
{
    const CInGamePlayer* p = Rule_GetCombatantPlayer(c);
    return p && c.participant == g_LocalPlayer && p->controllerKind == kControllerLocalHuman;
}

// Rolls when the deciding machine is this one and the time has come; false while waiting.
bool DecideRoll(int side, int channel, int32_t bias)
{
    SBattleState& b = B();
    // A person's roll logs once when it starts to wait for the click and once when rolled.
    static int s_Waiting = -1;
    const EBattleDecider decider = Rule_GetBattleDecider(side);
    const int participant = b.combatants[side].participant;
    switch (decider) {
    case EBattleDecider::LocalHuman:
        // This is polled again while the click is awaited, so s_Waiting remembers the state
        // already logged. It goes back to -1 after the roll, which lets the next roll in the same
        // state log again.
        if (s_Waiting != b.state) {
            s_Waiting = b.state;
            Eng_DebugLog("Battle roll of player %d, a person here: %s, a click rolls\n", participant,
                         b.state == 200 ? "attack" : "defence");
        }
        // On auto play the roll waits until the timer passes 30, like a computer's; otherwise it
        // needs a click.
        if (!(Rule_IsBattleSideOnAutoPlay(side) ? b.timer > 30 : Rule_TakeBattleClick(true)))
            return false;
        s_Waiting = -1;
        break;
    case EBattleDecider::Computer:
        if (b.timer <= 30)
            return false;
        break;
    case EBattleDecider::Remote: {
        // The faces lie from byte 8 on, one byte per die, and the number read is this machine's
        // own diceCount, so both machines must hold the same count. The sum is worked out here
        // from the faces. This branch returns early: a received roll is neither rolled again nor
        // sent on.
        SGamePacket packet{};
        if (!Rule_ReceiveBattleMessage(side, channel, packet))
            return false;
        int32_t sum = 0;
        for (int i = 0; i < b.diceCount[side]; ++i) {
            b.dieFaces[side][i] = packet[size_t(8 + i)];
            sum += b.dieFaces[side][i];
        }
        b.diceSum[side] = sum;
        return true;
    }
    }
    // Reached only when the decision falls on this machine. The roll comes before the message is
    // built because it also clamps diceCount, which sets how many faces are written.
    Rule_RollBattleDice(side, bias);
    if (decider == EBattleDecider::LocalHuman)
        Eng_DebugLog("Battle roll of player %d: dice %d\n", participant, int(b.diceSum[side]));
    SGamePacket packet = Match_MakeGameMessage(3);
    for (int i = 0; i < b.diceCount[side]; ++i)
        packet[size_t(8 + i)] = uint8_t(b.dieFaces[side][i]);
    Rule_SendBattleMessage(side, packet, channel);
    return true;
}

// The pose changes every 100 ticks: stand for timer 0 to 99, acting for 100 to 199, and so on.
void ActingPose(int side)
{
    g_Battle.combatants[side].pose = (g_Battle.timer / 100) % 2 != 0 ? kBattlePoseActing : kBattlePoseStand;
}

void Popup(int side, int kind, int value, int lifetime)
{
    float x = 0.0f, y = 0.0f;
    Rule_GetBattleSidePosition(side, x, y);
    Match_PopupView().AddPopup(kind, value, -1, Board_Vector(x, y - 60.0f, 0.0f), 2, lifetime, false);
}

// The co-op boss rules at the moment of a hit.
void CoopBossHitRules(int attacker, int defender)
{
    // TODO: the co-op boss controller's types 2 and 3 come with the co-op bosses (issue of the
    // seasonal subsystem); no boss exists before them.
    (void)attacker;
    (void)defender;
}

} // namespace

// Starts from the stored count, adds, then doubles, then clamps, and the order matters. With 1
// die, unit 10026 and two players from index 5 up that still have hit points, the count is 3;
// status 1020 makes it 6; outside co-op the clamp brings it to 4. It does not store the result, so
// the caller must do that.
int32_t Rule_GetAttackDiceCount(int side)
{
    const SBattleState& b = B();
    int32_t n = b.diceCount[side];
    const SBattleCombatant& c = b.combatants[side];
    if (Rule_IsPlayerParticipant(c.participant)) {
        if (c.unitId == 10026)
            for (size_t i = 5; i < g_Players.size(); ++i)
                n += g_Players[i].hp >= 1 ? 1 : 0;
        if (Rule_HasStatusEffect(c.participant, 1020))
            n *= 2;
    }
    return Match_IsCoopMode() ? std::clamp(n, 1, kBattleMaxDice) : std::clamp(n, 1, 4);
}

// Negative damage is raised to 0 before the damage rules, so the -1 of a dodge would lose its
// meaning here. Callers that need the mark must test for it first.
int32_t Rule_AdjustBattleDamageOf(int side, bool defended, int32_t damage)
{
    return Rule_AdjustBattleDamage(side, defended, damage < 0 ? 0 : damage);
}

int32_t Rule_PolarizeBattleDie(int32_t face, int32_t mode)
{
    return Rule_PolarizeDie(face, mode);
}

int32_t Rule_RollBattleDice(int side, int32_t bias)
{
    SBattleState& b = B();
    const SBattleCombatant& c = b.combatants[side];
    // The clamped count is written back, which keeps the face loops here and in the animation
    // within the arrays.
    b.diceCount[side] = std::clamp(b.diceCount[side], 1, kBattleMaxDice);
    const int sides = Rule_IsPlayerParticipant(c.participant) && Rule_HasStatusEffect(c.participant, 2538) ? 3 : 6;
    int32_t sum = 0;
    for (int i = 0; i < b.diceCount[side]; ++i) {
        // The weighted die is drawn even when a forced face replaces it. The die mode is applied
        // last, so it changes a forced face as well.
        int32_t face = Game_RollWeightedDie(bias, sides);
        if (b.forcedFace[side] > 0)
            face = b.forcedFace[side];
        face = Rule_PolarizeBattleDie(face, c.dieMode);
        b.dieFaces[side][i] = face;
        sum += face;
    }
    b.diceSum[side] = sum;
    return sum;
}

// Attack 5 against defence 7 still does 1 damage. Against an evasion total of 5 the same attack
// hits for the full 5, because a tie does not dodge; a total of 6 gives -1. That -1 means dodged
// and is kept apart from 0, which means a hit without damage.
int32_t Rule_BattleHitDamage(int32_t attackTotal, int32_t defenceTotal, bool evaded)
{
    if (evaded)
        return attackTotal < defenceTotal ? -1 : attackTotal;
    return std::max(1, attackTotal - defenceTotal);
}

void Rule_StartBattleDice(int side, int32_t count, int32_t unit)
{
    SBattleState& b = B();
    const bool small = unit == 20016;
    // Walks over all the slots, not just count of them, so dice left from an earlier, larger roll
    // are blanked and stay inactive.
    for (int i = 0; i < kBattleMaxDice; ++i) {
        SBattleDieAnimation& d = b.dice[side][i];
        d = SBattleDieAnimation();
        if (i >= count)
            continue;
        d.active = 1;
        d.flicker = Eng_RandomInt(0, 9);
        d.shownFace = Eng_RandomInt(0, 5);
        d.height = small ? 20.0f : 60.0f;
        // A single die gets a wide random throw. Several dice are spread by index instead: with 4
        // normal dice the sideways speeds start from 0.5, 1.125, 1.75 and 2.375, each shifted by
        // at most 0.15.
        if (count == 1) {
            d.speedX = small ? Eng_RandomFloat(2.6f, 4.6f) : Eng_RandomFloat(1.0f, 3.0f);
            d.speedY = small ? Eng_RandomFloat(1.6f, 3.6f) : Eng_RandomFloat(6.0f, 8.0f);
        } else {
            d.speedX = Eng_RandomFloat(-0.15f, 0.15f) +
                       (small ? 3.6f / float(count) * float(i) + 1.5f : 2.5f / float(count) * float(i) + 0.5f);
            d.speedY = small ? Eng_RandomFloat(1.8f, 2.4f) : Eng_RandomFloat(7.0f, 7.25f);
        }
    }
    Snd_PlayEffect(16);
}

void Rule_UpdateBattleDice(int side)
{
    SBattleState& b = B();
    for (int i = 0; i < std::min(b.diceCount[side], kBattleMaxDice); ++i) {
        SBattleDieAnimation& d = b.dice[side][i];
        if (!d.active)
            continue;
        // A landed die shows the rolled face. shownFace counts from 0, so a rolled 6 is stored as
        // 5, and the clamp covers a face that has been cleared to 0.
        if (d.landed) {
            d.speedX = d.speedY = d.height = 0.0f;
            d.flicker = 0;
            d.shownFace = std::clamp(b.dieFaces[side][i] - 1, 0, 5);
            continue;
        }
        d.flicker += 1;
        if (d.flicker % 2 == 0)
            d.shownFace = Eng_RandomInt(0, 5);
        // Speed falls by 0.2 per call before the die moves: a die at height 60 with speed 7 is at
        // 66.8 after one call. Dropping below 0 only marks it as landed; the next call settles it
        // on its face.
        d.speedY -= 0.2f;
        d.position += d.speedX;
        d.height += d.speedY;
        if (d.height < 0.0f) {
            d.landed = 1;
            Snd_PlayEffect(7);
        }
    }
}

// Compares the current hit points with previousHp, so it must run after the new hit points are
// set. previousHp is then moved up to date, which makes a second call without a further loss do
// nothing.
void Rule_ApplyHpLossReactions(int side, int attackerSide)
{
    SBattleState& b = B();
    SBattleCombatant& c = b.combatants[side];
    const int32_t hp = Rule_GetCombatantHp(c);
    // No loss, or a gain: only the baseline moves, so healed points count as lost if they go
    // later.
    if (hp >= c.previousHp) {
        c.previousHp = hp;
        return;
    }
    const int32_t lost = c.previousHp - hp;
    const bool isPlayer = Rule_IsPlayerParticipant(c.participant);
    // Unit 20027 gains one attack per lost point, up to 9, and then skips the co-op unlocks, so
    // the two gains do not add up.
    if (c.unitId == 20027 && isPlayer) {
        c.attack = std::min(9, c.attack + lost);
        Snd_PlayEffect(13);
    } else if (isPlayer && (Match_HasCoopUnlock(c.participant, 25) || Match_HasCoopUnlock(c.participant, 26))) {
        // Unlock 26 takes precedence over 25. With 25 alone, two lost points give one attack and
        // the odd one is carried over: losing 3 gives 1 and keeps 1, and losing 1 more gives the
        // second.
        const int32_t per = Match_HasCoopUnlock(c.participant, 26) ? 1 : 2;
        const int32_t total = lost + c.lossRemainder;
        const int32_t gain = total / per;
        c.lossRemainder = total % per;
        if (gain > 0) {
            c.attack = std::min(9, c.attack + gain);
            Snd_PlayEffect(13);
        }
    }
    // A negative attackerSide means that nobody drains from this loss.
    if (attackerSide >= 0) {
        SBattleCombatant& a = b.combatants[attackerSide];
        const CInGamePlayer* ap = Rule_GetCombatantPlayer(a);
        if (ap && a.unitId != 20019 && Match_AllowsHeldCardEffects(a.unitId)) {
            const int n = Match_CountCardInHand(*ap, 1051);
            if (n > 0) {
                // The drain is multiplied by the number of cards 1051 held: 3 points lost against
                // 2 cards store 6. Nothing is healed yet; Rule_BattleStepDrain pays it out.
                a.drainedHp += lost * n;
                if (IsLocalHumanSide(a)) {
                    g_MatchAchievements.drains += lost * n;
                    if (g_MatchAchievements.drains > 9)
                        Net_UnlockAchievement(169);
                }
            }
        }
    }
    c.previousHp = hp;
}

// The angle is taken from the timer, not added up, so it depends on a timer that started at 0.
// With a step of 0.25 the pose changes at tick 19 (4.75 is past three quarters of a turn) and the
// turn ends at tick 26.
void Rule_SpinBattleSide(int side, float step, int32_t poseAfter, int32_t poseBefore)
{
    SBattleCombatant& c = g_Battle.combatants[side];
    c.spinAngle = std::min(float(g_Battle.timer) * step, 2.0f * kPi);
    c.pose = c.spinAngle > 1.5f * kPi ? poseAfter : poseBefore;
}

void Rule_BattleStepAttackRoll(int attacker)
{
    SBattleState& b = B();
    SBattleCombatant& a = b.combatants[attacker];
    // A side that may not strike goes straight to the damage-taken step. The damage must be
    // cleared on the way, or the value of an earlier exchange would be taken off again.
    if (!a.mayAttack || !a.mayCounterThisExchange) {
        b.damage = 0;
        b.timer = 0;
        b.state = 600;
        return;
    }
    // The count is worked out once per side and then marked as set. This step repeats while the
    // roll is awaited, and Rule_GetAttackDiceCount starts from the stored count, so each repeat
    // would add and double again.
    if (!b.diceCountSet[attacker]) {
        b.diceCount[attacker] = Rule_GetAttackDiceCount(attacker);
        b.diceCountSet[attacker] = 1;
    }
    ActingPose(attacker);
    if (!DecideRoll(attacker, 36, a.attackDieBias))
        return;
    Rule_StartBattleDice(attacker, b.diceCount[attacker], a.unitId);
    Rule_PlayCombatantLine(a, 14, -1);
    b.timer = 0;
    b.state = 210;
}

void Rule_BattleStepAttackDice(int attacker, int)
{
    SBattleState& b = B();
    SBattleCombatant& a = b.combatants[attacker];
    Rule_UpdateBattleDice(attacker);
    a.pose = kBattlePoseActing;
    // The total is fixed at tick 50, while the dice are still on show, and is at least 1: a roll
    // of 1 with attack -3 counts as 1.
    if (b.timer == 50) {
        b.attackTotal = std::max(1, b.diceSum[attacker] + a.attack);
        b.attackTextFade = -56;
    }
    if (b.timer > 100) {
        b.timer = 0;
        b.defenderChoice = 0;
        b.state = 300;
        if (IsLocalHumanSide(a) && b.diceCount[attacker] >= 4)
            Net_UnlockAchievement(89);
    }
}

void Rule_BattleStepDefenceRoll(int defender)
{
    SBattleState& b = B();
    SBattleCombatant& d = b.combatants[defender];
    ActingPose(defender);
    // Choice 0 is defending, anything else evading. The choice must be final before this step, as
    // the bias here, the total and the damage formula all follow it.
    const int32_t bias = b.defenderChoice == 0 ? d.defenceDieBias : d.evasionDieBias;
    if (!DecideRoll(defender, 38, bias))
        return;
    Rule_StartBattleDice(defender, b.diceCount[defender], d.unitId);
    b.timer = 0;
    b.state = 410;
}

void Rule_BattleStepDefenceDice(int defender)
{
    SBattleState& b = B();
    SBattleCombatant& d = b.combatants[defender];
    Rule_UpdateBattleDice(defender);
    d.pose = kBattlePoseActing;
    if (b.timer == 50) {
        // Has the same floor of 1 as the attack total, so an evasion total of 1 still lets an
        // attack of 1 hit.
        b.defenceTotal = std::max(1, b.diceSum[defender] + (b.defenderChoice == 0 ? d.defence : d.evasion));
        b.defenceTextFade = -56;
    }
    if (b.timer > 150) {
        b.timer = 0;
        b.state = 500;
        if (IsLocalHumanSide(d) && b.diceCount[defender] >= 4)
            Net_UnlockAchievement(89);
    }
}

void Rule_BattleStepDamage(int, int defender)
{
    SBattleState& b = B();
    const bool defended = b.defenderChoice == 0;
    b.damage = Rule_BattleHitDamage(b.attackTotal, b.defenceTotal, !defended);
    // A dodge skips the damage rules. They would turn -1 into 0, and the hit step could no longer
    // tell a dodge from a harmless hit.
    if (b.damage >= 0)
        b.damage = Rule_AdjustBattleDamageOf(defender, defended, b.damage);
    b.damageTextFade = -56;
    // Both sides' dice are cleared only now, after their sums have gone into the totals.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < kBattleMaxDice; ++i) {
            b.dieFaces[side][i] = 0;
            b.dice[side][i] = SBattleDieAnimation();
        }
    b.timer = 0;
    b.state = 510;
}

void Rule_BattleStepHit(int attacker, int defender)
{
    SBattleState& b = B();
    SBattleCombatant& a = b.combatants[attacker];
    SBattleCombatant& d = b.combatants[defender];
    // An attack pose left from an earlier strike is replaced by standing, so the change of pose
    // shows again on an extra hit. It comes at tick 19, just before the hit lands at tick 20.
    Rule_SpinBattleSide(attacker, 0.25f, kBattlePoseAttack, a.pose == kBattlePoseAttack ? kBattlePoseStand : a.pose);
    const bool shielded = Rule_IsPlayerParticipant(d.participant) && Rule_HasStatusEffect(d.participant, 146);
    // The dodge is tested before the shield, so a dodging side with status 146 plays the dodge. No
    // hit points change in this step.
    if (b.damage < 0) {
        if (b.timer == 20) {
            Snd_PlayEffect(31);
            Rule_PlayCombatantLine(d, 17, -1);
            if (Rule_IsFieldEffectActive(1048) && IsLocalHumanSide(d) && ++g_MatchAchievements.dodgesUnder1048 > 2)
                Net_UnlockAchievement(174);
        }
        if (b.timer >= 20) {
            // The angle runs to two full turns while the offset follows half a sine wave, so the
            // side slips 50 units out and is back in place after about 50 ticks.
            d.spinAngle = std::min(float(b.timer - 20) * 0.25f, 4.0f * kPi);
            d.offsetX = std::sin(d.spinAngle / 4.0f) * 50.0f;
        }
    } else if (!shielded) {
        if (b.timer == 20) {
            if (Match_IsCoopMode())
                CoopBossHitRules(attacker, defender);
            // A forecast, since the hit points are taken off in the next step. It keeps the hurt
            // lines silent when this hit brings the side to 0.
            const int32_t left = Rule_GetCombatantHp(d) - b.damage;
            if (b.damage < 3) {
                Snd_PlayEffect(24);
                if (left > 0)
                    Rule_PlayLightHitLine(d);
            } else {
                Snd_PlayEffect(30);
                if (left >= 1)
                    Rule_PlayCombatantLine(d, 16, -1);
                if (b.damage == 7 && a.unitId == 20001)
                    if (CInGamePlayer* p = Rule_GetCombatantPlayer(a)) {
                        Snd_PlayPlayerVoice(*p, 640, -1, a.voiceList.get(), -1.0f, false);
                        p->voiceState.lastLineTime = p->voiceState.secondTime = g_FrameTickCount;
                    }
            }
        }
        if (b.timer >= 20) {
            d.pose = kBattlePoseHit;
            // Every fourth tick the side jumps to a new random spot around a centre that moves 0.5
            // per tick (20 units out at tick 60). The ticks between only add that drift.
            if ((b.timer - 20) % 4 == 0) {
                d.offsetX = Eng_RandomFloat(-20.0f, 20.0f) + float(b.timer - 20) * 0.5f;
                d.offsetY = Eng_RandomFloat(-10.0f, 10.0f);
            } else {
                d.offsetX += 0.5f;
            }
        }
    } else if (b.timer == 20) {
        Snd_PlayEffect(38);
        Rule_PlayCombatantLine(d, 38, -1);
    }
    if (b.timer > 100) {
        // The shake must be undone here, because Rule_GetBattleSidePosition adds offsetX to the
        // side's place.
        d.offsetX = d.offsetY = 0.0f;
        b.timer = 0;
        b.state = 600;
    }
}

void Rule_BattleStepDamageTaken(int attacker, int defender)
{
    SBattleState& b = B();
    SBattleCombatant& a = b.combatants[attacker];
    SBattleCombatant& d = b.combatants[defender];
    // The step runs on every tick but must take the hit points once, so this work is tied to tick
    // 1. That relies on the step before having set the timer to 0.
    if (b.timer == 1) {
        // Goes back to the count saved when the battle was set up, so dice added for this strike
        // are not kept.
        b.diceCount[attacker] = b.savedDiceCount[attacker];
        if (b.damage > 0) {
            const int32_t hp = Rule_GetCombatantHp(d);
            Rule_SetCombatantHp(d, std::max(0, hp - b.damage));
            // Counts what was really lost: 5 damage on 3 hit points adds 3.
            b.damageTaken[defender] += hp - Rule_GetCombatantHp(d);
        }
        Rule_ApplyHpLossReactions(defender, attacker);
        if (IsLocalHumanSide(d) && b.attackTotal > 8 && Rule_GetCombatantHp(d) > 0)
            Net_UnlockAchievement(26);
        if (b.exchange > 0 && !b.extraCounterPending && !b.extraReflectPending)
            a.mayCounterThisExchange = 1;
        // With reviveHp left, reaching 0 is not a knock-out; the side goes on to the revive step.
        if (Rule_GetCombatantHp(d) == 0 && d.reviveHp <= 0) {
            Rule_BattleKnockOut(attacker, defender);
            if (b.state != 600)
                return; // the revenge strike takes over
        } else if (d.damageCharge >= 0) {
            if (d.damageCharge > 0) {
                Snd_PlayEffect(13);
                // Worked out from chargeAttackBase, not from the present attack, so repeating it
                // does not stack: base 2 with charge 3 gives 8, and charge 4 gives 9 because of
                // the cap. A negative charge leaves this part out.
                d.attack = std::min(9, d.chargeAttackBase + 2 * d.damageCharge);
            }
            d.chargeAtLastCheck = d.damageCharge;
        }
    }
    if (b.timer > 99) {
        b.timer = 0;
        // The drain comes before the revival. Rule_BattleStepDrain makes the revive check again at
        // its end, so a battle with both gets both.
        if (a.drainedHp > 0)
            b.state = 655;
        else if (Rule_GetCombatantHp(d) == 0 && d.reviveHp > 0)
            b.state = 650;
        else
            b.state = 700;
    }
}

void Rule_BattleStepDrain(int attacker, int defender)
{
    SBattleState& b = B();
    SBattleCombatant& a = b.combatants[attacker];
    // drainedHp is cleared inside, so the healing happens on the first tick and the later ones
    // only animate.
    if (a.drainedHp > 0) {
        int32_t healed = a.drainedHp;
        if (SFieldNpc* n = Rule_GetParticipantNpc(a.participant)) {
            const SUnitDef* def = Db_FindUnit(n->unitId);
            // A field unit heals up to its definition's maximum: 4 of 5 hit points with 3 drained
            // gives 1. Without a definition its present hit points are the limit, so it heals
            // nothing.
            const int32_t max = def ? def->maxHp : n->hp;
            healed = std::max(0, std::min(n->hp + a.drainedHp, max) - n->hp);
            n->hp += healed;
            Snd_PlayEffect(14);
        } else if (Rule_IsPlayerParticipant(a.participant)) {
            healed = Match_HealPlayer(a.participant, a.drainedHp, false, false, false);
        }
        g_MatchAchievements.card1051Heals += healed;
        Popup(attacker, 0, healed, 240);
        a.drainedHp = 0;
    }
    Rule_SpinBattleSide(attacker, 0.25f, kBattlePoseDown, kBattlePoseStand);
    if (b.timer > 250) {
        const SBattleCombatant& d = b.combatants[defender];
        b.state = Rule_GetCombatantHp(d) == 0 && d.reviveHp > 0 ? 650 : 700;
        b.timer = 0;
    }
}

void Rule_BattleStepRevive(int defender)
{
    SBattleState& b = B();
    SBattleCombatant& d = b.combatants[defender];
    if (d.reviveHp > 0) {
        int32_t hp = d.reviveHp;
        if (const CInGamePlayer* p = Rule_GetCombatantPlayer(d))
            hp = std::min(hp, p->maxHp);
        Rule_SetCombatantHp(d, hp);
        // Without this the baseline would stay at 0, and the next loss that leaves the side above
        // 0 would look like no loss to Rule_ApplyHpLossReactions.
        d.previousHp = hp;
        Snd_PlayEffect(14);
        Popup(defender, 0, hp, 240);
        d.reviveHp = 0;
        if (Rule_IsPlayerParticipant(d.participant)) {
            Rule_RemoveStatusEffect(d.participant, 2660);
            Rule_RemoveStatusEffect(d.participant, 2649);
        }
    }
    Rule_SpinBattleSide(defender, 0.25f, kBattlePoseDown, kBattlePoseStand);
    if (b.timer > 250) {
        b.timer = 0;
        b.state = 700;
    }
}

namespace {

// The crossover event's heart (stat flag 22, online, two players, a winner played by a person who
// has not met the loser yet): it rises from the loser's side, flies to the winner's and only then
// records the loser in the winner's list.
void StartCrossoverHeart(int winner, int loser)
{
    SBattleState& b = B();
    SBattleCombatant& w = b.combatants[winner];
    SBattleCombatant& l = b.combatants[loser];
    const CInGamePlayer* wp = Match_GetPlayer(w.participant);
    if (!g_OnlineSession || !wp || !Match_IsValidPlayerIndex(l.participant) ||
        Match_IsComputerControlled(*wp, false) || wp->eventVariables.Contains(l.participant) ||
        !Game_HasStatFlag(22, false))
        return;
    l.pose = kBattlePoseKnockedOut;
    w.pose = kBattlePoseStand;
    Rule_StartBattlePigHeart(winner, loser, l.participant, w.participant);
}

} // namespace

void Rule_BattleStepNextExchange(int attacker, int defender)
{
    SBattleState& b = B();
    const SBattleCombatant& d = b.combatants[defender];
    // A strike before the battle proper moves the counter down instead of up, so it uses up none
    // of the exchanges allowed by exchangeLimit.
    if (b.preStrike) {
        b.preStrike = 0;
        b.exchange -= 1;
    } else {
        b.exchange += 1;
    }
    b.timer = 0;
    // A knock-out is handled before the extra hits, so a side that is down neither counters nor
    // reflects.
    if (d.knockedOut) {
        b.state = 900;
        b.resultFade = -56;
        const SBattleCombatant& a = b.combatants[attacker];
        StartCrossoverHeart(attacker, defender);
        if (defender >= 0 && b.attackerParticipant == d.participant && a.dieMode == 1 && IsLocalHumanSide(a))
            Net_UnlockAchievement(170);
        return;
    }
    // A dodge by unit 20021 hits back for 1, adjusted by the damage rules, by going straight to
    // the hit step without dice. The limit rises with the counter so that the extra hit costs no
    // exchange, and the pending flag stops it from setting off another.
    if (d.unitId == 20021 && b.damage == -1 && !b.extraCounterPending) {
        b.damage = Rule_AdjustBattleDamageOf(attacker, false, 1);
        b.exchangeLimit += 1;
        b.damageTextFade = -56;
        b.extraCounterPending = 1;
        b.state = 510;
        if (IsLocalHumanSide(d)) {
            g_MatchAchievements.unit20021CounterDamage += b.damage;
            if (g_MatchAchievements.unit20021CounterDamage > 9)
                Net_UnlockAchievement(105);
        }
        return;
    }
    // Sends the damage just taken back through the damage rules for the other side. A dodge or a
    // hit without damage reflects nothing.
    if (Rule_IsPlayerParticipant(d.participant) && Rule_HasStatusEffect(d.participant, 2541) && b.damage > 0 &&
        !b.extraReflectPending) {
        b.damage = Rule_AdjustBattleDamageOf(attacker, false, b.damage);
        b.exchangeLimit += 1;
        b.damageTextFade = -56;
        b.extraReflectPending = 1;
        b.state = 510;
        Snd_PlayEffect(38);
        return;
    }
    // Takes back what the extra hits added. From exchange 0 and limit 2, a counter goes on with 1
    // and 3; after it the counter reaches 2, and this puts the pair at 1 and 2, as if there had
    // been no extra hit. Both flags can be set at once, so each is undone separately.
    for (uint8_t* pending : {&b.extraCounterPending, &b.extraReflectPending})
        if (*pending) {
            *pending = 0;
            b.exchange -= 1;
            b.exchangeLimit -= 1;
        }
    // The counter steps back so that it still names the last exchange fought when the battle ends.
    if (b.exchange >= b.exchangeLimit) {
        b.exchange -= 1;
        b.state = 901;
    } else {
        b.state = 100;
        // Real totals are at least 1, so -1 cannot be mistaken for one.
        b.attackTotal = b.defenceTotal = -1;
    }
}
