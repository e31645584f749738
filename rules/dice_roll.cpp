/*
 * Runs one roll at a time in the shared record g_DiceRoll. Rule_StartDiceRoll resets the record
 * and settles the dice count, the forced face and the modifier; repeated calls of
 * Rule_UpdateDiceRoll then carry it from state 100, waiting for faces, to state 200, dice in the
 * air, until active drops to 0. The faces come from Roll for a local human or CPU and from
 * TakeReceivedRoll for a peer. The tumbling sprites have no influence on the result: they show
 * faces that were fixed before the throw.
 */
#include "rules/dice_roll.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/state/board_setup_utils.h"
#include "match/state/field_effect_records.h"
#include "match/state/game_messages.h"
#include "match/state/game_packet.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_event.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/status_effect_list.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

namespace {

// Whether the last entry of card x in the player's list lies after index i.
bool LaterInList(const CInGamePlayer& p, size_t i, int32_t card)
{
    // Walks from the end down to i + 1 and never tests i itself: with 4 entries and i = 1 it looks
    // at 3, then 2. An empty rest ends the loop at once.
    for (size_t k = p.statusEffects.size(); k-- > i + 1;)
        if (p.statusEffects[k].cardId == card)
            return true;
    return false;
}

bool LaterAny(const CInGamePlayer& p, size_t i, std::initializer_list<int32_t> cards)
{
    for (int32_t c : cards)
        if (LaterInList(p, i, c))
            return true;
    return false;
}

bool IsMoveRoll(int32_t kind)
{
    return kind == kRollMove || kind == kRollMoveTwoDice;
}

// Kinds 1, 2, 3, 5: the star and movement rolls (kinds 4 and 6 are stored as 3 and 5).
bool IsBoardRoll(int32_t kind)
{
    return IsMoveRoll(kind) || kind == kRollStarGain || kind == kRollStarLoss;
}

// Entries act in list order, so order matters. In a movement roll, 103 before 2530 gives 1, 2,
// then 3 dice, while 2530 before 103 gives 3, then 6, which Rule_StartDiceRoll cuts to 4.
void ApplyStatusEffects(int player, CInGamePlayer& p)
{
    SDiceRoll& d = g_DiceRoll;
    const int32_t k = d.rollKind;
    // The list may grow or shrink under the effects (a heal, a replaced roll): walk by index.
    for (size_t i = 0; i < p.statusEffects.size(); ++i) {
        const int32_t card = p.statusEffects[i].cardId;
        switch (card) {
        case 103:
        case 1104:
            if (IsBoardRoll(k)) {
                d.diceCount *= 2;
                Snd_PlayEffect(13);
            }
            break;
        case 150:
        case 2573:
        case 2595:
            if (IsMoveRoll(k)) {
                d.diceCount *= 2;
                Snd_PlayEffect(13);
            }
            break;
        case 2530:
            d.diceCount = 3;
            Snd_PlayEffect(13);
            break;
        case 105:
            // Of several face-forcing cards the latest entry wins: an earlier one steps back,
            // without its sound, when a rival follows. With 105 then 126 the face is 5, the other
            // way round 6. 1001 is a rival in movement rolls only, because it does nothing in the
            // others.
            if (IsBoardRoll(k) && !LaterAny(p, i, {126, 124, 2537}) && !(IsMoveRoll(k) && LaterInList(p, i, 1001))) {
                d.forcedFace = 6;
                Snd_PlayEffect(13);
            }
            break;
        case 126:
            if (IsBoardRoll(k) && !LaterAny(p, i, {105, 124, 2537}) && !(IsMoveRoll(k) && LaterInList(p, i, 1001))) {
                d.forcedFace = 5;
                Snd_PlayEffect(13);
            }
            break;
        case 1001:
            if (IsMoveRoll(k) && !LaterAny(p, i, {105, 126, 124, 2537})) {
                d.forcedFace = 5;
                Snd_PlayEffect(13);
            }
            break;
        case 124:
            // No roll kind is asked for here, so a revival roll can be forced to 1 too.
            if (!LaterAny(p, i, {126, 105}) && !(IsMoveRoll(k) && LaterInList(p, i, 1001)))
                d.forcedFace = 1;
            break;
        case 2537:
            // 7 lies outside a normal die. TakeReceivedRoll accepts it only as the forced face,
            // and the sprite shows its highest face instead.
            if (!LaterInList(p, i, 2630))
                d.forcedFace = 7;
            break;
        case 145:
            if (IsMoveRoll(k)) {
                // Clearing active closes the overlay before any throw. The total of 0 tells the
                // caller that no roll took place, since a rolled total is at least 1.
                d.active = 0;
                d.total = 0;
                SPlayerEvent e;
                e.player = player;
                e.kind = 63;
                g_PlayerEventQueue.push_back(e);
            }
            break;
        case 2540:
            // Unlike 145 this cancels every kind of roll, and the heal that follows may change the
            // list being walked.
            d.active = 0;
            d.total = 0;
            p.chainCount = 5;
            Match_HealPlayer(player, 2, false, true, false);
            Snd_PlayEffect(14);
            break;
        default:
            break;
        }
    }
}

// The modifier is added once to the sum of the dice, not to each die. Two held 1031 and status
// 3001 give +2 - 1 = +1, so a single 4 counts as 5.
void ApplyMoveModifiers(int player, CInGamePlayer& p)
{
    SDiceRoll& d = g_DiceRoll;
    // Doubles whatever the status effects have left, so it has to run after them and before the
    // cap of 4 dice.
    if (Rule_IsBoardEventActive(11)) {
        d.diceCount *= 2;
        Snd_PlayEffect(13);
    }
    if (Match_AllowsHeldCardEffects(p.unitId)) {
        const int held = Match_CountCardInHand(p, 1031);
        d.modifier = int16_t(d.modifier + held);
        if (held > 0)
            Snd_PlayEffect(13);
    }
    if (Rule_HasStatusEffect(player, 3001))
        d.modifier = int16_t(d.modifier - 1);
    const int32_t stacks = Rule_SumStatusStacks(player, 3502);
    if (stacks > 0) {
        d.modifier = int16_t(d.modifier + stacks);
        Snd_PlayEffect(13);
    }
    if (Rule_HasStatusEffect(player, 2544))
        d.modifier = int16_t(d.modifier - 1);
    if (Rule_HasStatusEffect(player, 764))
        d.modifier = int16_t(d.modifier - 3);
    if (Rule_HasStatusEffect(player, 2584))
        d.modifier = int16_t(d.modifier + 2);
}

// The roll on the machine that decides for the player.
void Roll()
{
    SDiceRoll& d = g_DiceRoll;
    const int player = d.player;
    int32_t total = 0;
    for (int i = 0; i < d.diceCount; ++i) {
        const int faces = IsMoveRoll(d.rollKind) && Rule_HasStatusEffect(player, 3006) ? 3 : 6;
        int32_t v = Game_RollWeightedDie(d.biasType, faces);
        // Status 2538 applies to every roll kind and draws a second time, replacing the first
        // value.
        if (Rule_HasStatusEffect(player, 2538))
            v = Game_RollWeightedDie(d.biasType, 3);
        // The forced face goes last so that it beats both draws.
        if (d.forcedFace > 0)
            v = d.forcedFace;
        d.dieValue[i] = v;
        total += v;
    }
    // At least 1 even under penalties: a 2 with modifier -3 would be -1 and becomes 1.
    d.total = std::max(1, total + d.modifier);
    SGamePacket message = Match_MakeGameMessage(kDiceRollMessageKind);
    // All ten faces are sent; those beyond diceCount still hold the 1 set at the start of the
    // roll.
    for (int i = 0; i < 10; ++i)
        message[size_t(8 + i)] = uint8_t(d.dieValue[i]);
    message[18] = uint8_t(d.total & 0xFF);
    Match_SendGameMessage(player, message, kDiceRollChannel);
    d.state = 200;
    d.counter = 0;
    if (Match_IsValidPlayerIndex(player) && g_Players[size_t(player)].controllerKind == kControllerLocalHuman)
        Eng_DebugLog("Dice roll of player %d: total %d\n", player, int(d.total));
    Rule_ThrowDice(d.diceCount, Match_IsValidPlayerIndex(player) ? g_Players[size_t(player)].unitId : 0);
}

// The faces a die of this roll can show: 1..3 under status 3006 (movement rolls) or 2538, else 1..6.
int FacesOfRoll(const SDiceRoll& d)
{
    // Must agree with the choice of faces in Roll; otherwise a peer's proper roll would be refused
    // or an impossible one accepted.
    const bool small = (IsMoveRoll(d.rollKind) && Rule_HasStatusEffect(d.player, 3006)) ||
                       Rule_HasStatusEffect(d.player, 2538);
    return small ? 3 : 6;
}

// A peer's roll: every face must be one the roll can show (1..faces, the forced face), and the
// total is recomputed here from the faces and this machine's modifier, never taken from the message.
bool TakeReceivedRoll(const SGamePacket& message)
{
    SDiceRoll& d = g_DiceRoll;
    // The limits come from this machine's own record, so Rule_StartDiceRoll must have set up the
    // same roll here before the message is taken.
    const int most = FacesOfRoll(d);
    int32_t faces[10];
    int32_t total = 0;
    for (int i = 0; i < 10; ++i) {
        faces[i] = message[size_t(8 + i)];
        if (i >= d.diceCount)
            continue;
        const bool forced = d.forcedFace > 0 && faces[i] == d.forcedFace;
        // The faces are still in a local array at this point, so a refusal leaves the record
        // untouched and the roll stays in state 100.
        if (!forced && (faces[i] < 1 || faces[i] > most)) {
            Eng_DebugLog("  Dice roll of player %d refused: face %d of die %d\n", d.player, faces[i], i);
            return false;
        }
        total += faces[i];
    }
    for (int i = 0; i < 10; ++i)
        d.dieValue[i] = i < d.diceCount ? faces[i] : 1;
    d.total = std::max(1, total + d.modifier);
    return true;
}

} // namespace

// Works for a missing player as well: the dice then use bias type 3 and no effects, and
// Rule_UpdateDiceRoll rolls them as for a local CPU.
void Rule_StartDiceRoll(int player, int32_t rollKind)
{
    SDiceRoll& d = g_DiceRoll;
    d.rollKind = rollKind;
    d.player = player;
    d.state = 100;
    d.counter = 0;
    d.diceCount = 1;
    d.forcedFace = -1;
    d.modifier = 0;
    // -255 marks a total that is not yet revealed; Rule_UpdateDiceRoll sets it to 0 once the dice
    // have settled.
    d.reveal = -255;
    d.totalShift = 0;
    for (int32_t& v : d.dieValue)
        v = 1;
    d.total = 1;

    CInGamePlayer* p = Match_GetPlayer(player);
    int biasIndex = -1;
    switch (rollKind) {
    case kRollMove:
    case kRollMoveTwoDice: biasIndex = 0; break;
    case kRollStarGain:
    case kRollStarGainTwoDice: biasIndex = 1; break;
    case kRollStarLoss:
    case kRollStarLossTwoDice: biasIndex = 2; break;
    case kRollRevival: biasIndex = 6; break;
    default: break;
    }
    d.biasType = p && biasIndex >= 0 ? p->dieBias[biasIndex] : 3;
    // The two-dice star kinds are folded into 3 and 5 before the effects run, because IsBoardRoll
    // knows only those. The tests read the parameter, which keeps the original kind.
    if (rollKind == kRollMoveTwoDice || rollKind == kRollStarGainTwoDice || rollKind == kRollStarLossTwoDice)
        d.diceCount = 2;
    if (rollKind == kRollStarGainTwoDice)
        d.rollKind = kRollStarGain;
    if (rollKind == kRollStarLossTwoDice)
        d.rollKind = kRollStarLoss;

    if (p)
        Snd_PlayCharacterVoice(p->unitId, 0, p->controllerKind, player, -1, nullptr, -1.0f, false);
    // Must precede the status effects: 145 and 2540 clear it again to cancel the roll.
    d.active = 1;
    if (!p)
        return;
    ApplyStatusEffects(player, *p);
    if (IsMoveRoll(d.rollKind))
        ApplyMoveModifiers(player, *p);
    // Caps the stacked doublings: two dice under both 103 and 150 would be 8 and become 4.
    d.diceCount = std::min(d.diceCount, 4);
}

void Rule_UpdateDiceRoll()
{
    SDiceRoll& d = g_DiceRoll;
    if (!d.active)
        return;
    const CInGamePlayer* p = Match_GetPlayer(d.player);
    if (d.state == 100) {
        const int32_t kind = p ? p->controllerKind : kControllerLocalCpu;
        if (kind == kControllerLocalHuman) {
            if (d.counter == 0)
                Eng_DebugLog("Dice roll of player %d, a person here: kind %d, a click rolls\n", d.player,
                             int(d.rollKind));
            if (g_MatchInput.leftButton == INPUT_PRESSED || (p && p->autoPlay))
                Roll();
        } else if (kind == kControllerLocalCpu) {
            // The counter starts at 0 and rises once per call, so the CPU rolls on the 32nd call.
            if (d.counter > 30)
                Roll();
        } else {
            SGamePacket message{};
            // Without an accepted message the state stays 100 and the next call tries again.
            if (Match_ReceiveGameMessage(d.player, message, kDiceRollChannel) &&
                Match_GetMessageWord(message, 0) == kDiceRollMessageKind && TakeReceivedRoll(message)) {
                d.state = 200;
                d.counter = 0;
                Rule_ThrowDice(d.diceCount, p ? p->unitId : 0);
            }
        }
    } else if (d.state == 200) {
        Rule_UpdateDiceTumble();
        // Runs its body once per roll, as reveal leaves -255 there. Each die must have bounced
        // twice, and the farthest one gives totalShift.
        if (d.counter > 50 && d.reveal == -255) {
            bool settled = true;
            float travel = 0.0f;
            for (int i = 0; i < d.diceCount; ++i) {
                settled = settled && d.dice[i].bounces >= 2;
                travel = std::max(travel, d.dice[i].travel);
            }
            if (settled) {
                d.totalShift = int16_t(std::max(0, int(travel)));
                d.reveal = 0;
            }
        }
        // Closes the overlay by time alone, whether or not the dice have settled.
        if (d.counter > 200)
            d.active = 0;
    }
    ++d.counter;
}

// Only sets up sprites, so the random numbers here may differ between machines without changing
// the roll. Slots from count upward are switched off.
void Rule_ThrowDice(int count, int32_t unitId)
{
    const bool small = unitId == 20016;
    for (int i = 0; i < 10; ++i) {
        SDieSprite& s = g_DiceRoll.dice[i];
        if (i >= count) {
            s.active = 0;
            continue;
        }
        s.active = 1;
        s.tumble = std::rand() % 10;
        s.face = std::rand() % 6;
        s.bounces = 0;
        s.travel = 0.0f;
        s.height = small ? 20.0f : 60.0f;
        if (count <= 1) {
            s.speedX = small ? Eng_RandomFloat(2.6f, 4.6f) : Eng_RandomFloat(1.0f, 3.0f);
            s.speedY = small ? Eng_RandomFloat(1.6f, 3.6f) : Eng_RandomFloat(6.0f, 8.0f);
        } else {
            const float spread = small ? 3.6f : 2.5f;
            const float base = small ? 1.5f : 0.5f;
            // Each die gets a higher speed than the one before, so they fan out. With 4 dice and a
            // unit other than 20016, die 3 gets 2.5 / 4 * 3 + 0.5 = 2.375, give or take 0.15.
            s.speedX = Eng_RandomFloat(-0.15f, 0.15f) + (spread / float(count)) * float(i) + base;
            s.speedY = small ? Eng_RandomFloat(1.8f, 2.4f) : Eng_RandomFloat(7.0f, 7.25f);
        }
    }
    Snd_PlayEffect(16);
}

void Rule_UpdateDiceTumble()
{
    SDiceRoll& d = g_DiceRoll;
    for (int i = 0; i < d.diceCount && i < 10; ++i) {
        SDieSprite& s = d.dice[i];
        ++s.tumble;
        if (s.tumble % 2 == 0)
            s.face = std::rand() % 6;
        s.travel += s.speedX;
        s.speedY -= 0.2f;
        s.height += s.speedY;
        // A resting die has speedX 0. Without that test the pull of 0.2 would push it below the
        // ground on each call, counting bounces and playing the sound again.
        if (s.height < 0.0f && s.speedX != 0.0f) {
            ++s.bounces;
            s.height = 0.0f;
            s.speedY *= -0.75f;
            Snd_PlayEffect(7);
        }
        if (s.bounces >= 2) {
            s.height = s.speedY = s.speedX = 0.0f;
            s.tumble = 0;
            // From the second bounce on the random face gives way to the rolled one, as an index
            // from 0: a 1 shows face 0, a forced 7 is held at 5.
            s.face = std::clamp(d.dieValue[i] - 1, 0, 5);
        }
    }
}

int32_t Rule_PolarizeDie(int32_t value, int32_t mode)
{
    if (mode != 1)
        return value;
    return value <= 3 ? 1 : 6;
}
