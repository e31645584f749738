/*
 * Sends and receives the battle's decisions and checks each received one against this machine's
 * own battle state before a step may use it. The sender is derived from the side, polling goes
 * through one receive function, and the channel selects the check. Because the checks read hands,
 * dice counts and permissions from g_Battle, a message must be polled in the step it belongs to.
 */
#include "rules/battle_messages.h"

#include "database/card_def.h"
#include "engine/debug_log.h"
#include "match/state/battle_state.h"
#include "match/state/game_messages.h"
#include "match/state/game_packet.h"
#include "match/state/in_game_player.h"
#include "match/state/online_session.h"
#include "rules/battle_flow.h"
#include "rules/battle_steps.h"
#include "rules/card_use_rules.h"
#include "rules/status_effects.h"

// When set, this replaces the match's receive call; what it delivers still passes the same checks.
BattleMessageSource g_BattleMessageSource = nullptr;

int32_t Rule_ReadBattleMessageWord(const SGamePacket& packet, int offset)
{
    // A word that does not fit inside the packet reads as 0 instead of running past its end.
    if (offset < 0 || offset + 4 > kGamePacketBytes)
        return 0;
    uint32_t v = 0;
    // Low byte first: 232, 3, 0, 0 gives 1000. The unsigned type keeps the top byte's shift clear
    // of the sign bit.
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(packet[size_t(offset + i)]) << (8 * i);
    return int32_t(v);
}

namespace {

bool UsableInBattle(int32_t card, int player, bool checkCost)
{
    const SCardDef* def = Db_FindCard(card);
    // One flag switches both the cost and the level check.
    return def && (def->useTiming == 2 || def->useTiming == 3) && Rule_CanUseCard(card, player, checkCost, checkCost);
}

// The sender of a side's messages: its player, or the host for a neutral unit.
int SenderOf(int side)
{
    // Side -1 is how the random card draw asks for the host.
    if (side < 0 || side > 1)
        return g_HostMemberIndex;
    const int participant = g_Battle.combatants[side].participant;
    return Rule_IsPlayerParticipant(participant) ? participant : g_HostMemberIndex;
}

} // namespace

bool Rule_IsValidBattleCardMessage(const SGamePacket& packet, int side)
{
    if (side < 0 || side > 1 || Rule_ReadBattleMessageWord(packet, 0) != 9 ||
        Rule_ReadBattleMessageWord(packet, 12) != side)
        return false;
    const int32_t index = Rule_ReadBattleMessageWord(packet, 8);
    // A pass is accepted before the permission test, since a side that may not play a card still
    // has to report one.
    if (index == 99)
        return true;
    const SBattleCombatant& c = g_Battle.combatants[side];
    const CInGamePlayer* p = Rule_GetCombatantPlayer(c);
    if (!p || !c.mayPlayBattleCard || index < 0 || size_t(index) >= p->hand.size())
        return false;
    return UsableInBattle(p->hand[size_t(index)].cardId, c.participant, true);
}

bool Rule_IsValidBattleRollMessage(const SGamePacket& packet, int side)
{
    if (side < 0 || side > 1 || Rule_ReadBattleMessageWord(packet, 0) != 3)
        return false;
    const SBattleState& b = g_Battle;
    const SBattleCombatant& c = b.combatants[side];
    // The count is not part of the message but comes from this machine, so a roll is refused until
    // diceCount has been set for the side.
    const int count = b.diceCount[side];
    if (count < 1 || count > kBattleMaxDice)
        return false;
    // Status 2538 limits a player's die to faces 1 to 3.
    const int sides = Rule_IsPlayerParticipant(c.participant) && Rule_HasStatusEffect(c.participant, 2538) ? 3 : 6;
    for (int i = 0; i < count; ++i) {
        const int face = packet[size_t(8 + i)];
        // A forced face leaves just one valid value, after the die mode is applied to it. Without
        // one, mode 1 allows only 1 and 6, and 6 only on a six-sided die.
        if (b.forcedFace[side] > 0) {
            if (face != Rule_PolarizeBattleDie(b.forcedFace[side], c.dieMode))
                return false;
        } else if (c.dieMode == 1) {
            if (face != 1 && !(face == 6 && sides == 6))
                return false;
        } else if (face < 1 || face > sides) {
            return false;
        }
    }
    return true;
}

bool Rule_IsValidDefenderChoiceMessage(const SGamePacket& packet, int side)
{
    if (side < 0 || side > 1 || Rule_ReadBattleMessageWord(packet, 0) != 6)
        return false;
    const SBattleCombatant& c = g_Battle.combatants[side];
    return (packet[8] == 0 && c.mayDefend) || (packet[8] == 1 && c.mayEvade);
}

bool Rule_IsValidRandomCardsMessage(const SGamePacket& packet)
{
    if (Rule_ReadBattleMessageWord(packet, 0) != 25)
        return false;
    for (int side = 0; side < 2; ++side) {
        const SBattleCombatant& c = g_Battle.combatants[side];
        const int32_t v = int32_t(packet[size_t(8 + 2 * side)]) | int32_t(packet[size_t(9 + 2 * side)]) << 8;
        if (v == 65535)
            continue;
        // Only a side still holding 1023 may be given a card. Cost and level are left out of the
        // check, unlike for a card picked from the hand.
        if (c.battleCard != 1023 || !Rule_IsPlayerParticipant(c.participant) || !UsableInBattle(v, c.participant, false))
            return false;
    }
    return true;
}

void Rule_SendBattleMessage(int side, SGamePacket& packet, int channel)
{
    Match_SendGameMessage(SenderOf(side), packet, channel);
}

bool Rule_ReceiveBattleMessage(int side, int channel, SGamePacket& packet)
{
    const int sender = SenderOf(side);
    bool got = false;
    if (g_BattleMessageSource)
        got = g_BattleMessageSource(sender, channel, packet);
    else
        got = Match_ReceiveGameMessage(sender, packet, channel);
    if (!got)
        return false;
    bool valid = false;
    switch (channel) {
    case kBattleChannelRandomCards: valid = Rule_IsValidRandomCardsMessage(packet); break;
    case kBattleChannelCardSide0:
    case kBattleChannelCardSide1: valid = Rule_IsValidBattleCardMessage(packet, side); break;
    case kBattleChannelAttackRoll:
    case kBattleChannelDefenceRoll: valid = Rule_IsValidBattleRollMessage(packet, side); break;
    case kBattleChannelDefenderChoice: valid = Rule_IsValidDefenderChoiceMessage(packet, side); break;
    default: break;
    }
    // A refused message is counted and dropped, and the caller polls again on a later update. The
    // packet may still hold its bytes, so callers must read it only after a true result.
    if (!valid) {
        g_Battle.refusedMessages += 1;
        Eng_DebugLog("battle: dropped a bad message from player %d on channel %d (kind %d, state %d)\n", sender,
                     channel, int(Rule_ReadBattleMessageWord(packet, 0)), int(g_Battle.state));
    }
    return valid;
}
