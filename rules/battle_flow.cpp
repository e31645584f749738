/*
 * Runs a battle as a state machine over the shared g_Battle: Rule_UpdateBattle picks a step by the
 * state number, and a step moves on by writing the next state and, as a rule, zeroing the timer
 * that the dispatcher counts up afterwards. The card phase, the retreat and the defender's choice
 * are handled here, while dice, damage and ending states go to step functions declared elsewhere.
 * Sides are indices 0 and 1, and the parity of the exchange number decides which of them attacks.
 * A choice made on this machine is sent out as a message, and a remote side's choice is polled
 * each update until a valid message arrives.
 */
#include "rules/battle_flow.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "engine/debug_log.h"
#include "match/presentation/match_message_view.h"
#include "match/state/battle_state.h"
#include "match/state/game_messages.h"
#include "match/state/game_packet.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/recent_cards.h"
#include "online/steam/steam_services.h"
#include "rules/battle_messages.h"
#include "rules/battle_rolls.h"
#include "rules/battle_steps.h"
#include "rules/battle_values.h"
#include "rules/battle_voices.h"
#include "rules/card_play_rules.h"
#include "rules/card_use_rules.h"
#include "rules/cpu_battle_model.h"
#include "rules/cpu_defend_or_evade.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"
#include "match/state/character_voice_list.h"

namespace {

constexpr float kPi = 3.14159265358979f;

SBattleState& B()
{
    return g_Battle;
}

bool IsCardUsableInBattle(int32_t card, int player, bool checkCost, bool checkLevel)
{
    // Only use timings 2 and 3 count as battle cards. An id with no definition stops here and
    // never reaches Rule_CanUseCard.
    const SCardDef* def = Db_FindCard(card);
    return def && (def->useTiming == 2 || def->useTiming == 3) && Rule_CanUseCard(card, player, checkCost, checkLevel);
}

// The usable battle cards of a side (hand indices).
std::vector<int> UsableBattleCards(const SBattleCombatant& c)
{
    // Holds positions rather than card ids, so two copies of one card stay distinct and the exact
    // one can later be erased from the hand. A side without a player gets an empty list.
    std::vector<int> list;
    const CInGamePlayer* p = Rule_GetCombatantPlayer(c);
    if (!p)
        return list;
    for (size_t i = 0; i < p->hand.size(); ++i)
        if (IsCardUsableInBattle(p->hand[i].cardId, c.participant, true, true))
            list.push_back(int(i));
    return list;
}

bool IsHumanOnline(const SBattleCombatant& c)
{
    const CInGamePlayer* p = Rule_GetCombatantPlayer(c);
    // Idle timers are started or resumed only for sides that pass this test, so offline matches
    // and computer players get no countdown from the steps here.
    return p && !Match_IsComputerControlled(*p, true) && Match_HasOnlineHumans();
}

void PauseCountdown(const SBattleCombatant& c)
{
    if (CInGamePlayer* p = Rule_GetCombatantPlayer(c); p && p->idleTimer.IsRunning())
        p->idleTimer.SetRunning(false);
}

// The side whose card row a person here was told of (-1: none open).
int s_CardRowSide = -1;
// Whether a person here was told of the defender's choice that waits for them.
bool s_DefenderChoiceAnnounced = false;

// The side's card decided: the choice goes out on the side's channel.
void DecideCard(int side, int handIndex)
{
    // Both a played card and a pass end here for the sides decided on this machine, so the state
    // change and the outgoing message cannot drift apart.
    SBattleCombatant& c = B().combatants[side];
    // Only a row that HumanCardPick announced is logged. Resetting the marker lets the next row be
    // announced again.
    if (s_CardRowSide == side) {
        s_CardRowSide = -1;
        Eng_DebugLog("Battle card of player %d: %s\n", c.participant,
                     handIndex == 99 ? "passes" : ("hand index " + std::to_string(handIndex)).c_str());
    }
    const CInGamePlayer* p = Rule_GetCombatantPlayer(c);
    // 99 is the pass code. An index outside the hand is turned into a pass as well, so the message
    // never names a card that is not there.
    if (handIndex != 99 && p && handIndex >= 0 && size_t(handIndex) < p->hand.size()) {
        c.battleCard = p->hand[size_t(handIndex)].cardId;
        c.cardHandIndex = handIndex;
    } else {
        // 0 means decided without a card, while a negative value means still undecided.
        // StepCardPick waits until neither side is negative.
        c.battleCard = 0;
        handIndex = 99;
    }
    // Kind 9 carries the hand index at byte 8 and the side at byte 12.
    // Rule_IsValidBattleCardMessage reads the same offsets, so both ends must change together.
    SGamePacket packet = Match_MakeGameMessage(9);
    Match_PutMessageWord(packet, 8, handIndex);
    Match_PutMessageWord(packet, 12, side);
    Rule_SendBattleMessage(side, packet, side == 0 ? kBattleChannelCardSide0 : kBattleChannelCardSide1);
    Match_MessageView().SetMessageDuration(10);
}

// A local human's pick of the card row (pointer and buttons); true once decided.
bool HumanCardPick(int side, const std::vector<int>& usable)
{
    SBattleState& b = B();
    // Auto-play never picks a card: it passes once the timer is beyond 50 and ignores the pointer
    // until then.
    if (Rule_IsBattleSideOnAutoPlay(side)) {
        if (b.timer > 50) {
            Snd_PlayEffect(2);
            DecideCard(side, 99);
            return true;
        }
        return false;
    }
    if (g_MatchInput.rightButton == INPUT_PRESSED) {
        // Marking the button as held uses up the press, so it is not taken for a new one by a
        // later check.
        g_MatchInput.rightButton = INPUT_HELD;
        Snd_PlayEffect(2);
        DecideCard(side, 99);
        return true;
    }
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    const int mx = g_MatchInput.mouseX, my = g_MatchInput.mouseY;
    const SCardRowLayout layout = Match_FitCardRowLayout(int(usable.size()), 2, -1, -1);
    const float spacing = layout.spacing;
    const float scale = layout.scale;
    const int count = int(usable.size());
    int hovered = -1;
    for (int j = 0; j < count; ++j) {
        // Centres the row for odd and even counts by integer division. Three cards sit at W/2 -
        // spacing, W/2 and W/2 + spacing; two sit half a spacing either side of W/2.
        const float x = float(W) / 2.0f - float(count / 2) * spacing + spacing / 2.0f -
                        float(count % 2) * spacing / 2.0f + float(j) * spacing;
        const float y = float(H) / 2.0f + 75.0f * scale;
        // The hit box is 180 by 250 before scaling. The loop does not stop at a hit, so where
        // neighbours overlap the later card wins.
        if (std::fabs(float(mx) - x) < 90.0f * scale && std::fabs(float(my) - y) < 125.0f * scale)
            hovered = j;
    }
    const bool onPass = std::abs(mx - W / 2) < 100 && my > H / 2 + 230 && my < H / 2 + 290;
    // While the row is open this field holds what the pointer is over: a position in the usable
    // list (not in the hand), 99 for the pass button or -1 for nothing.
    b.defenderChoice = onPass ? 99 : hovered;
    // One line when the row opens for the person: each card's place and the pass button's.
    if (s_CardRowSide != side) {
        s_CardRowSide = side;
        std::string places;
        for (int j = 0; j < count; ++j) {
            const float x = float(W) / 2.0f - float(count / 2) * spacing + spacing / 2.0f -
                            float(count % 2) * spacing / 2.0f + float(j) * spacing;
            const CInGamePlayer* p = Rule_GetCombatantPlayer(b.combatants[side]);
            places += " " + std::to_string(p ? p->hand[size_t(usable[size_t(j)])].cardId : 0) + "@" +
                      std::to_string(int(x)) + "," + std::to_string(int(float(H) / 2.0f + 75.0f * scale));
        }
        Eng_DebugLog("Battle card of player %d, a person here: cards%s, pass at %d,%d\n",
                     b.combatants[side].participant, places.c_str(), W / 2, H / 2 + 260);
    }
    // Looks at the click without taking it. It is used up only further down, when it lands on the
    // pass button or a card, so a click elsewhere stays available.
    if (!Rule_TakeBattleClick(false))
        return false;
    if (onPass) {
        Rule_TakeBattleClick(true);
        Snd_PlayEffect(2);
        DecideCard(side, 99);
        return true;
    }
    if (hovered < 0)
        return false;
    Rule_TakeBattleClick(true);
    // Translates a place in the row into a hand index: with usable cards at hand positions 1 and
    // 4, hovering the second gives 4.
    const int index = usable[size_t(hovered)];
    const CInGamePlayer* p = Rule_GetCombatantPlayer(b.combatants[side]);
    // A card refused at this point uses up the click but leaves the side undecided, so the row
    // stays open for another pick.
    if (!p || !IsCardUsableInBattle(p->hand[size_t(index)].cardId, b.combatants[side].participant, true, true)) {
        Snd_PlayEffect(2);
        return false;
    }
    Snd_PlayEffect(1);
    DecideCard(side, index);
    return true;
}

void StepIntro()
{
    SBattleState& b = B();
    for (SBattleCombatant& c : b.combatants) {
        c.pose = kBattlePoseStand;
        c.offsetX = c.offsetY = c.spinAngle = 0.0f;
    }
    // The pose reset above runs on every update of the intro; the battle moves on at the first
    // update whose timer is above 200.
    if (b.timer <= 200)
        return;
    b.timer = 0;
    if (b.preStrike) {
        // A pre-strike skips cards and dice and goes straight to the hit in state 510. Raising the
        // exchange flips the attacker and defender the dispatcher works out from the next update
        // on.
        b.exchange += 1;
        const int side = b.combatants[0].unitId == 20032 ? 0 : 1;
        Rule_PlayCombatantLine(b.combatants[side], 14, 1);
        b.damage = Rule_AdjustBattleDamageOf(1 - side, false, 1);
        // Starts the fade part of the way in: at 2 per update in Tail it gets from -56 to 0 in 28
        // updates, against 128 from -255.
        b.damageTextFade = -56;
        b.state = 510;
        return;
    }
    // Cards are played only in exchange 0. Any other exchange goes directly to the attack roll,
    // with the attacker's diceCountSet cleared as the other steps here do on entering 199.
    if (b.exchange != 0) {
        b.state = 199;
        b.diceCountSet[b.exchange % 2] = 0;
        return;
    }
    bool anyCard = false, localHumanHasCards = false;
    for (const SBattleCombatant& c : b.combatants) {
        const std::vector<int> usable = UsableBattleCards(c);
        anyCard = anyCard || !usable.empty();
        const CInGamePlayer* p = Rule_GetCombatantPlayer(c);
        if (p && c.participant == g_LocalPlayer && p->controllerKind == kControllerLocalHuman && !p->hand.empty())
            localHumanHasCards = true;
    }
    // The pick opens if either side has a usable card. Otherwise both sides are marked as decided
    // with 0, which is what StepCardsShown needs to skip the reveal.
    if (anyCard) {
        b.state = 150;
        if (localHumanHasCards)
            Match_MessageView().ShowGameMessage(318, g_ResolutionWidth / 2, g_ResolutionHeight / 2 - 150, -1, true, -1,
                                                0.0f, {});
    } else {
        b.state = 151;
        b.combatants[0].battleCard = b.combatants[1].battleCard = 0;
    }
    if (IsHumanOnline(b.combatants[1])) {
        PauseCountdown(b.combatants[0]);
        if (CInGamePlayer* p = Rule_GetCombatantPlayer(b.combatants[1]))
            p->idleTimer.Start(40);
    }
}

void StepCardPick()
{
    SBattleState& b = B();
    for (int side = 0; side < 2; ++side) {
        SBattleCombatant& c = b.combatants[side];
        // A side that has decided is skipped, so its choice is sent once and cannot change. The
        // two sides may decide in either order.
        if (c.battleCard >= 0)
            continue;
        const std::vector<int> usable = UsableBattleCards(c);
        const EBattleDecider who = Rule_GetBattleDecider(side);
        // While no valid message has come, battleCard stays negative and the next update simply
        // polls again.
        if (who == EBattleDecider::Remote) {
            SGamePacket packet{};
            if (Rule_ReceiveBattleMessage(side, side == 0 ? kBattleChannelCardSide0 : kBattleChannelCardSide1, packet)) {
                const int32_t index = Rule_ReadBattleMessageWord(packet, 8);
                const CInGamePlayer* p = Rule_GetCombatantPlayer(c);
                if (index == 99 || !p) {
                    c.battleCard = 0;
                } else {
                    // The index needs no range check here because Rule_ReceiveBattleMessage
                    // returns true only after it was checked against this same hand.
                    c.battleCard = p->hand[size_t(index)].cardId;
                    c.cardHandIndex = index;
                }
            }
        } else if (usable.empty() || !c.mayPlayBattleCard) {
            // A side with nothing to play passes without waiting, but still through DecideCard,
            // because the other machines wait for its message.
            DecideCard(side, 99);
        } else if (who == EBattleDecider::LocalHuman) {
            HumanCardPick(side, usable);
        } else if (b.timer > 50) {
            // The computer holds back until the timer is beyond 50. A participant that is not a
            // player keeps 99 and passes.
            int index = 99;
            if (Rule_IsPlayerParticipant(c.participant))
                index = Rule_ChooseCpuBattleCard(c.participant, c, b.combatants[1 - side], side == 0);
            DecideCard(side, index);
        }
        if (c.battleCard >= 0)
            PauseCountdown(c);
    }
    if (b.combatants[0].battleCard >= 0 && b.combatants[1].battleCard >= 0) {
        b.timer = 0;
        b.state = 151;
    }
}

void StepCardsShown()
{
    SBattleState& b = B();
    if (b.timer <= 150)
        return;
    Match_MessageView().SetMessageDuration(10);
    // With no card on either side there is nothing to reveal, so the battle goes on to the attack
    // roll and both idle timers are stopped first.
    if (b.combatants[0].battleCard == 0 && b.combatants[1].battleCard == 0) {
        PauseCountdown(b.combatants[0]);
        PauseCountdown(b.combatants[1]);
        b.state = 199;
        b.diceCountSet[b.exchange % 2] = 0;
    } else {
        b.state = 160;
        Snd_PlayEffect(12);
    }
    b.timer = 0;
}

void StepReveal()
{
    SBattleState& b = B();
    SBattleCombatant* s = b.combatants;
    // Co-op uses another id for this card, so every comparison must go through the looked-up value
    // and not the plain 144.
    const int32_t cancel = Match_IsCoopMode() ? Db_GetCoopCardVariant(144, true) : 144;
    // A cancel card blanks the other side's card. Two cancel cards are equal, skip this block and
    // both stay. It runs each update of the state, but repeating it changes nothing further.
    if (s[0].battleCard != s[1].battleCard) {
        if (s[0].battleCard == cancel)
            s[1].battleCard = 0;
        else if (s[1].battleCard == cancel)
            s[0].battleCard = 0;
    }
    // Read after the cancelling above, so a 1023 that was just blanked no longer causes a draw.
    const bool random0 = s[0].battleCard == 1023, random1 = s[1].battleCard == 1023;
    // Has to be remembered now, since StepRandomReveal overwrites 1023 with the drawn card and
    // StepRetreat still asks about it.
    for (int side = 0; side < 2; ++side)
        if (s[side].battleCard == 1023)
            s[side].cardWasRandom = 1;
    // -2 means not drawn yet and -1 means no card, so the draw happens once. Only the host, or a
    // machine without a session, draws; the others wait for its message and so end up with the
    // same cards.
    if ((random0 || random1) && s[0].randomCard == -2) {
        if (g_IsMatchHost || !g_OnlineSession) {
            SGamePacket packet = Match_MakeGameMessage(25);
            for (int side = 0; side < 2; ++side) {
                s[side].randomCard = s[side].battleCard == 1023 ? Match_PickRandomUsableCard(s[side].participant) : -1;
                // Each id travels as two bytes, low byte first, with 65535 for none. Card 1000 is
                // sent as 232 and 3, and read back as 232 + 3 * 256.
                const int32_t v = s[side].randomCard > 0 ? s[side].randomCard : 65535;
                packet[size_t(8 + 2 * side)] = uint8_t(v & 0xFF);
                packet[size_t(9 + 2 * side)] = uint8_t(v >> 8);
            }
            Match_SendGameMessage(g_HostMemberIndex, packet, kBattleChannelRandomCards);
        } else {
            SGamePacket packet{};
            if (Rule_ReceiveBattleMessage(-1, kBattleChannelRandomCards, packet))
                for (int side = 0; side < 2; ++side) {
                    const int32_t v = int32_t(packet[size_t(8 + 2 * side)]) | int32_t(packet[size_t(9 + 2 * side)]) << 8;
                    s[side].randomCard = v == 65535 ? -1 : v;
                }
        }
    }
    for (SBattleCombatant& c : b.combatants) {
        if (c.battleCard <= 0 || b.timer >= 100) {
            c.spinAngle = 0.0f;
            c.pose = kBattlePoseStand;
            continue;
        }
        // One full turn, capped at 2 pi from timer 13 on. The pose changes past three quarters of
        // it, at timer 10, where the angle is 5.0 against 4.71.
        c.spinAngle = std::min(float(b.timer) * 0.5f, 2.0f * kPi);
        if (c.spinAngle > 1.5f * kPi)
            c.pose = kBattlePoseActing;
    }
    // The timer keeps counting while the host's draw is outstanding, so a late message lets the
    // battle move on in the update it arrives, provided 250 has passed.
    const bool waiting = (random0 || random1) && s[0].randomCard == -2;
    if (b.timer > 250 && !waiting) {
        b.timer = 0;
        b.state = 161;
    }
}

void StepCardsTakeEffect(int attacker, int defender)
{
    SBattleState& b = B();
    // The attack roll is the default. The random and retreat branches below overwrite this state,
    // so it must be set before them.
    b.state = 199;
    b.timer = 0;
    b.diceCountSet[attacker] = 0;
    for (int side = 0; side < 2; ++side) {
        SBattleCombatant& c = b.combatants[side];
        // State 161 is entered a second time after a random draw. Settled cards are skipped then,
        // so only a freshly drawn card is logged and handled.
        if (c.battleCard == 0 || c.cardSettled)
            continue;
        CInGamePlayer* p = Rule_GetCombatantPlayer(c);
        // A drawn card has hand index -1 and leaves the hand untouched. For a real one the discard
        // must come before the erase, because it reads the toDiscard flag of the entry being
        // removed.
        if (p && c.cardHandIndex >= 0 && size_t(c.cardHandIndex) < p->hand.size()) {
            if (c.discardFromHand)
                Match_DiscardCard(c.battleCard, c.participant, 1, p->hand[size_t(c.cardHandIndex)].toDiscard != 0);
            p->hand.erase(p->hand.begin() + c.cardHandIndex);
        }
        Match_LogUsedCard(c.battleCard, c.participant);
        if (!c.skipCardPlayedHook)
            Rule_OnCardPlayed(c.battleCard, c.participant);
        const SBattleCombatant& o = b.combatants[1 - side];
        if (p && c.unitId == 102 && o.unitId == 111 && o.battleCard == 108)
            Snd_PlayCharacterVoice(102, 206, p->controllerKind, c.participant, -1, c.voiceList.get(), -1.0f, false);
    }
    b.combatants[0].cardSettled = b.combatants[1].cardSettled = 1;
    // Returns before any effect is applied, even for a side with an ordinary card. Both cards take
    // effect together on the second pass, so neither is applied twice.
    if (b.combatants[0].battleCard == 1023 || b.combatants[1].battleCard == 1023) {
        b.state = 172;
        Snd_PlayEffect(48);
        return;
    }
    // The attacker's card is applied before the defender's. The retreat test comes after both and
    // before the reveal value steps, so a retreat set only by those steps does not enter the
    // branch below.
    Rule_ApplyBattleCard(attacker, b.combatants[attacker].battleCard);
    Rule_ApplyBattleCard(defender, b.combatants[defender].battleCard);
    const bool retreat = b.retreatMode == 1 || b.retreatMode == 2;
    Rule_ApplyRevealValueSteps();
    if (retreat) {
        // On entry: side 1's retreat card against a played card, or a cancel card on both sides,
        // cancels the retreat; a free retreat walks off at once.
        const int32_t cancel = Match_IsCoopMode() ? Db_GetCoopCardVariant(144, true) : 144;
        SBattleCombatant* s = b.combatants;
        if ((s[1].battleCard == 1000 && s[0].battleCard > 0) || (s[0].battleCard == cancel && s[1].battleCard == cancel))
            b.retreatMode = 3;
        else if (s[0].battleCard == cancel)
            b.retreatMode = 2;
        b.state = 171;
        // Mode 2 starts at 100 to skip the opening spin in StepRetreat and begin with the walk.
        b.timer = b.retreatMode == 2 ? 100 : 0;
    }
    Rule_ApplyShieldCounterCard(attacker, b.combatants[attacker].battleCard);
    Rule_ApplyShieldCounterCard(defender, b.combatants[defender].battleCard);
}

void StepRetreat()
{
    SBattleState& b = B();
    SBattleCombatant* s = b.combatants;
    const int32_t cancel = Match_IsCoopMode() ? Db_GetCoopCardVariant(144, true) : 144;
    // Side 0 retreats only by holding the cancel card; otherwise it is side 1. When both hold it,
    // the mode is 3 and this value is not used.
    const int retreating = s[0].battleCard == cancel ? 0 : 1;
    // A cancelled retreat only holds the scene until timer 150 and then continues with the normal
    // attack roll.
    if (b.retreatMode == 3) {
        if (b.timer > 149) {
            b.state = 199;
            b.timer = 0;
            b.diceCountSet[b.exchange % 2] = 0;
        }
        return;
    }
    SBattleCombatant& r = s[retreating];
    SBattleCombatant& o = s[1 - retreating];
    if (b.timer < 100) {
        r.spinAngle = std::min(float(b.timer) * 0.25f, 2.0f * kPi);
        r.pose = r.spinAngle > 1.5f * kPi ? kBattlePoseActing : kBattlePoseStand;
        o.pose = b.timer >= 80 ? kBattlePoseDown : kBattlePoseStand;
    } else {
        r.pose = kBattlePoseStand;
        // Turns the unit by 0.25 per update and then holds it at pi. From an angle of 0 the turn
        // takes 13 updates, and the walk does not move it before that.
        r.spinAngle += 0.25f;
        if (r.spinAngle > kPi) {
            r.spinAngle = kPi;
            const float W = float(g_ResolutionWidth);
            // Progress runs from 0 at timer 100 to 1 at 250. At a width of 1280, side 0 ends 762
            // away from its place and side 1 ends 518 away.
            const float t = float(b.timer - 100) / 150.0f;
            r.offsetX = retreating == 0 ? (W - W / 2.0f + 122.0f) * t : (W - W / 2.0f - 122.0f) * t;
            // The absolute value of a sine with a period of 50 updates gives two hops of at most
            // 40 in each period.
            r.offsetY = -std::fabs(float(int(std::sin(float((b.timer - 100) % 50) / 50.0f * 2.0f * kPi) * 40.0f)));
        }
        o.pose = b.retreatMode == 1 ? (b.timer < 199 ? kBattlePoseDown : kBattlePoseStand) : kBattlePoseHit;
    }
    if (b.timer > 249) {
        // No strike took place, so the battle leaves through the usual damage step with zero
        // damage and an exchange limit of 0.
        b.damage = 0;
        b.exchangeLimit = 0;
        b.timer = 0;
        b.state = 600;
        // Runs on every machine, but unlocks only where side 1 is the local player, and only if
        // the retreating player has status 1004 or its card was drawn at random.
        if (g_LocalPlayer == s[1].participant &&
            ((Rule_IsPlayerParticipant(r.participant) && Rule_HasStatusEffect(r.participant, 1004)) || r.cardWasRandom))
            Net_UnlockAchievement(56);
    }
}

void StepRandomReveal()
{
    SBattleState& b = B();
    // From timer 461 each reveal position climbs by its own speed and stops at 0; the state itself
    // lasts until 1000.
    if (b.timer >= 461)
        for (int side = 0; side < 2; ++side)
            b.revealY[side] = std::min(b.revealY[side] + b.revealSpeed[side], 0.0f);
    if (b.timer < 1000)
        return;
    for (SBattleCombatant& c : b.combatants)
        if (c.battleCard == 1023) {
            // Swaps the drawn card in, or 0 if none was drawn, and reopens the side for a second
            // pass through 161. Card 1023 was already taken from the hand and reported as played
            // in the first pass, hence no hand index, no discard and no played hook.
            c.battleCard = c.randomCard > 0 ? c.randomCard : 0;
            c.cardHandIndex = -1;
            c.cardSettled = 0;
            c.skipCardPlayedHook = 1;
            c.discardFromHand = 0;
        }
    b.state = 161;
    b.timer = 0;
}

void StepDefenderChoice(int defender)
{
    SBattleState& b = B();
    SBattleCombatant& d = b.combatants[defender];
    // Cleared on each update and filled with the hovered button below, so it holds a final choice
    // only once the step is left.
    b.defenderChoice = -1;
    int choice = -1;
    bool send = true;
    switch (Rule_GetBattleDecider(defender)) {
    case EBattleDecider::LocalHuman: {
        const int W = g_ResolutionWidth, H = g_ResolutionHeight;
        const int mx = g_MatchInput.mouseX, my = g_MatchInput.mouseY;
        int hovered = -1;
        for (int k = 0; k < 2; ++k) {
            // Two buttons 140 wide and 160 apart. For defender 0 they start at W/2 - 400 and W/2 -
            // 240, for defender 1 at W/2 + 100 and W/2 + 260.
            const int left = W / 2 + 500 * defender + 160 * k - 400;
            if (mx >= left && mx <= left + 140 && my >= H / 2 - 150 && my <= H / 2 - 50)
                hovered = k;
        }
        b.defenderChoice = hovered;
        // Once when the choice opens (the battle's timer has already counted the update that
        // opened it, so it is not 0 here).
        if (!s_DefenderChoiceAnnounced) {
            s_DefenderChoiceAnnounced = true;
            Eng_DebugLog("Defender choice of player %d, a person here: defend %s at %d,%d, evade %s at %d,%d\n",
                         d.participant, d.mayDefend ? "open" : "closed", W / 2 + 500 * defender - 330, H / 2 - 100,
                         d.mayEvade ? "open" : "closed", W / 2 + 500 * defender - 170, H / 2 - 100);
        }
        // On auto-play the computer's rule chooses at timer 100, or earlier if the person clicks.
        if (Rule_IsBattleSideOnAutoPlay(defender)) {
            if (b.timer >= 100 || Rule_TakeBattleClick(true))
                choice = Rule_CpuChooseDefendOrEvade(b.attackTotal, defender);
        } else if (hovered >= 0 && Rule_TakeBattleClick(false) &&
                   ((hovered == 0 && d.mayDefend) || (hovered == 1 && d.mayEvade))) {
            Rule_TakeBattleClick(true);
            choice = hovered;
        }
        break;
    }
    case EBattleDecider::Computer:
        if (b.timer >= 100)
            choice = Rule_CpuChooseDefendOrEvade(b.attackTotal, defender);
        break;
    case EBattleDecider::Remote: {
        SGamePacket packet{};
        if (Rule_ReceiveBattleMessage(defender, kBattleChannelDefenderChoice, packet))
            choice = packet[8];
        // The choice came from its owner's machine, so it must not be sent again from here.
        send = false;
        break;
    }
    }
    if (choice < 0) {
        // Cycles from 0 to 400 and back to 0 for as long as the choice is open.
        b.inputCountdown = b.inputCountdown >= 400 ? 0 : b.inputCountdown + 1;
        return;
    }
    b.defenderChoice = choice;
    s_DefenderChoiceAnnounced = false;
    if (Rule_GetBattleDecider(defender) == EBattleDecider::LocalHuman)
        Eng_DebugLog("Defender choice of player %d: %s\n", d.participant, choice == 0 ? "defends" : "evades");
    if (send) {
        // Byte 8 holds 0 for defend and 1 for evade, the two values
        // Rule_IsValidDefenderChoiceMessage accepts. Either way the next state is the defence roll
        // at 400.
        SGamePacket packet = Match_MakeGameMessage(6);
        packet[8] = uint8_t(choice);
        Rule_SendBattleMessage(defender, packet, kBattleChannelDefenderChoice);
    }
    PauseCountdown(d);
    b.timer = 0;
    b.state = 400;
}

void Tail()
{
    // Runs after the step, so it already sees the state that step has just set.
    SBattleState& b = B();
    if (b.state >= 950)
        return;
    auto rise = [](int32_t& fade, int step, bool up) {
        // Fade values stay between -255 and 0, moving towards 0 while their condition holds and
        // back down otherwise.
        fade = up ? std::min(0, fade + step) : std::max(-255, fade - step);
    };
    if (b.state == 100 && b.introFade < 0)
        b.introFade += 1;
    rise(b.attackTextFade, 2, b.attackTotal >= 1 && b.state >= 200 && b.state <= 499);
    rise(b.defenceTextFade, 2, b.defenceTotal >= 1 && b.state >= 400 && b.state <= 499);
    rise(b.damageTextFade, 2, b.state == 510 || b.state == 602);
    if (b.state == 900 && b.resultFade < 0)
        b.resultFade += 1;
    for (SBattleCombatant& c : b.combatants) {
        // The shown HP jumps up at once but falls by 1 only when the timer is a multiple of 10, so
        // a loss of 3 needs three such updates.
        const int32_t hp = Rule_GetCombatantHp(c);
        if (c.shownHp < hp)
            c.shownHp = hp;
        else if (c.shownHp > hp && b.timer % 10 == 0)
            c.shownHp -= 1;
    }
    // Voices advance once per drawn frame: when several updates share a frame, only the one with
    // index 0 moves them.
    if (g_UpdatesPerFrame <= 1 || g_UpdateIndex == 0)
        for (SBattleCombatant& c : b.combatants)
            if (c.voiceList)
                c.voiceList->UpdateForFrame();
}

} // namespace

EBattleDecider Rule_GetBattleDecider(int side)
{
    const SBattleCombatant& c = g_Battle.combatants[side];
    if (const CInGamePlayer* p = Rule_GetCombatantPlayer(c)) {
        if (p->controllerKind == kControllerLocalHuman)
            return EBattleDecider::LocalHuman;
        // Any controller kind other than the two local ones is decided elsewhere.
        if (p->controllerKind == kControllerLocalCpu)
            return EBattleDecider::Computer;
        return EBattleDecider::Remote;
    }
    // A neutral unit has no player, so the host decides for it, or this machine when there is no
    // session.
    return g_IsMatchHost || !g_OnlineSession ? EBattleDecider::Computer : EBattleDecider::Remote;
}

bool Rule_IsBattleSideOnAutoPlay(int side)
{
    const CInGamePlayer* p = Rule_GetCombatantPlayer(g_Battle.combatants[side]);
    return p && p->autoPlay;
}

bool Rule_TakeBattleClick(bool take)
{
    // With take false the click is only looked at and can be asked for again; with true it becomes
    // held and later calls no longer report it. The click guard hides it in both cases.
    if (g_MatchInput.leftButton != INPUT_PRESSED || g_MatchState.hudInput.clickGuard)
        return false;
    if (take)
        g_MatchInput.leftButton = INPUT_HELD;
    return true;
}

void Rule_UpdateBattle()
{
    SBattleState& b = B();
    if (!b.active)
        return;
    // Fixed before the step runs, so a step that raises the exchange does not swap the roles
    // within the same update.
    const int attacker = b.exchange % 2;
    const int defender = (b.exchange + 1) % 2;
    bool advance = true;
    switch (b.state) {
    case 100: StepIntro(); break;
    case 150: StepCardPick(); break;
    case 151: StepCardsShown(); break;
    case 160: StepReveal(); break;
    case 161:
        StepCardsTakeEffect(attacker, defender);
        // Keeps the timer at 0 when the random reveal opens, so that step starts from 0. Other
        // states entered with a zeroed timer first see 1, because it is raised below in the same
        // update.
        advance = b.state != 172;
        break;
    case 171: StepRetreat(); break;
    case 172: StepRandomReveal(); break;
    case 199:
        // A one-update state whose task is to let an online human attacker's countdown run before
        // the roll.
        if (IsHumanOnline(b.combatants[attacker]))
            if (CInGamePlayer* p = Rule_GetCombatantPlayer(b.combatants[attacker]))
                p->idleTimer.SetRunning(true);
        b.state = 200;
        break;
    case 200: Rule_BattleStepAttackRoll(attacker); break;
    case 210:
        Rule_BattleStepAttackDice(attacker, defender);
        // Only the update in which the dice step opens the defender's choice resumes the
        // defender's countdown; StepDefenderChoice pauses it again.
        if (b.state == 300 && IsHumanOnline(b.combatants[defender]))
            if (CInGamePlayer* p = Rule_GetCombatantPlayer(b.combatants[defender]))
                p->idleTimer.SetRunning(true);
        break;
    case 300: StepDefenderChoice(defender); break;
    case 400: Rule_BattleStepDefenceRoll(defender); break;
    case 410: Rule_BattleStepDefenceDice(defender); break;
    case 500: Rule_BattleStepDamage(attacker, defender); break;
    case 510: Rule_BattleStepHit(attacker, defender); break;
    case 600: Rule_BattleStepDamageTaken(attacker, defender); break;
    case 601:
    case 602:
    case 603:
    case 604: Rule_BattleStepRevenge(attacker, defender); break;
    case 650: Rule_BattleStepRevive(defender); break;
    case 655: Rule_BattleStepDrain(attacker, defender); break;
    case 700: Rule_BattleStepNextExchange(attacker, defender); break;
    case 900: Rule_BattleStepKnockOutEnd(); break;
    case 901: Rule_BattleStepAfterCheck(); break;
    case 902: Rule_BattleStepRestoration(); break;
    case 940: Rule_BattleStepEnd(); break;
    case 950:
    case 951: Rule_BattleStepAvoided(); break;
    default:
        // A state the battle does not know ends it (it cannot be reached from its own states).
        Eng_DebugLog("battle: unknown state %d ends the battle\n", int(b.state));
        b.active = 0;
        break;
    }
    Tail();
    if (advance)
        b.timer += 1;
}
