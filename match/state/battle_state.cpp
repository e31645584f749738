/*
 * Keeps the running battle and its log, and turns participant numbers into live player or
 * neutral-unit records. Hit points pass through two layers: the combatant functions use a side's
 * estimate when it has one and otherwise fall back to the participant functions, which look the
 * record up afresh on each call. Numbers that match no record read as 0 and ignore writes.
 */
#include "match/state/battle_state.h"

#include "match/state/field_npc.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"

SBattleState g_Battle;
// An alias into g_Battle, not a second array: a write through either name shows in the other.
SBattleCombatant (&g_BattleCombatants)[2] = g_Battle.combatants;
std::vector<SBattleLogEntry> g_BattleLog;

namespace {

std::string ParticipantName(int participant)
{
    if (participant >= kFieldNpcParticipantBase)
        return "NPC " + std::to_string(participant - kFieldNpcParticipantBase);
    return "P" + std::to_string(participant);
}

} // namespace

std::string Rule_DescribeBattle(const SBattleLogEntry& e)
{
    std::string text = ParticipantName(e.participants[0]) + " (unit " + std::to_string(e.units[0]) + ") vs " +
                       ParticipantName(e.participants[1]) + " (unit " + std::to_string(e.units[1]) + "): ";
    if (e.avoided)
        return text + "avoided";
    text += std::to_string(e.damageTaken[0]) + " and " + std::to_string(e.damageTaken[1]) + " damage";
    for (int side = 0; side < 2; ++side)
        if (e.knockedOut[side])
            text += ", " + ParticipantName(e.participants[side]) + " knocked out";
    // to_string brings its own minus, so only gains need a sign added: 4 gives "+4", -4 gives
    // "-4", 0 stays "0".
    const auto signedCount = [](int32_t n) { return (n > 0 ? "+" : "") + std::to_string(n); };
    if (e.starsGained[0] != 0 || e.starsGained[1] != 0)
        text += ", stars " + signedCount(e.starsGained[0]) + " and " + signedCount(e.starsGained[1]);
    return text;
}

bool Rule_IsBattleActive()
{
    return g_Battle.active != 0;
}

int Rule_GetBattleSideOf(int participant)
{
    // The sides may still name participants while no battle runs, so the flag decides first.
    if (!Rule_IsBattleActive())
        return -1;
    for (int side = 0; side < 2; ++side)
        if (g_Battle.combatants[side].participant == participant)
            return side;
    return -1;
}

bool Rule_IsPlayerParticipant(int participant)
{
    return participant < kFieldNpcParticipantBase && Match_IsValidPlayerIndex(participant);
}

bool Rule_IsFieldNpcParticipant(int participant)
{
    // Participant 102 means index 2 and needs at least three entries in the list.
    return participant >= kFieldNpcParticipantBase &&
           size_t(participant - kFieldNpcParticipantBase) < g_FieldNpcs.size();
}

CInGamePlayer* Rule_GetParticipantPlayer(int participant)
{
    return Rule_IsPlayerParticipant(participant) ? &g_Players[size_t(participant)] : nullptr;
}

SFieldNpc* Rule_GetParticipantNpc(int participant)
{
    return Rule_IsFieldNpcParticipant(participant) ? &g_FieldNpcs[size_t(participant - kFieldNpcParticipantBase)]
                                                   : nullptr;
}

int32_t Rule_GetParticipantStars(int participant)
{
    if (const CInGamePlayer* p = Rule_GetParticipantPlayer(participant))
        return p->stars;
    if (const SFieldNpc* n = Rule_GetParticipantNpc(participant))
        return n->stars;
    return 0;
}

int32_t Rule_GetParticipantHp(int participant)
{
    if (CInGamePlayer* p = Rule_GetParticipantPlayer(participant))
        return p->hp;
    if (SFieldNpc* n = Rule_GetParticipantNpc(participant))
        return n->hp;
    return 0;
}

void Rule_SetParticipantHp(int participant, int32_t hp)
{
    if (CInGamePlayer* p = Rule_GetParticipantPlayer(participant))
        p->hp = hp;
    else if (SFieldNpc* n = Rule_GetParticipantNpc(participant))
        n->hp = hp;
}

int32_t Rule_GetCombatantHp(const SBattleCombatant& c)
{
    // An estimate of 0 is still an estimate; only a negative value means the live counter is read.
    return c.estimateHp >= 0 ? c.estimateHp : Rule_GetParticipantHp(c.participant);
}

void Rule_SetCombatantHp(SBattleCombatant& c, int32_t hp)
{
    // The floor at 0 keeps the copy an estimate. Storing 2 - 5 = -3 would make the next read and
    // write go to the participant's real hit points.
    if (c.estimateHp >= 0)
        c.estimateHp = hp < 0 ? 0 : hp;
    else
        Rule_SetParticipantHp(c.participant, hp);
}

CInGamePlayer* Rule_GetCombatantPlayer(const SBattleCombatant& c)
{
    return Rule_GetParticipantPlayer(c.participant);
}
