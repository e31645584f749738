/*
 * Creates the co-op bosses, ties each one to a player record and passes the match's calls on to
 * them. A boss's position in s_Bosses is also its index in the bossPlayers and bossDefeated lists
 * of g_CoopBossController, so the three are cleared and filled together. Creation empties the
 * lists, builds the object, adds or finds its player record, refreshes the planning inputs and
 * only then starts the boss. The bosses share one inputs struct, which is refreshed before calls
 * that make them plan or act. The remaining functions answer questions from the boss list, the
 * player records and the controller record.
 */
#include "seasonal/coop_boss_controller.h"

#include <algorithm>
#include <memory>

#include "board/field_info.h"
#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/state/coop_boss_records.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/status_effect.h"
#include "match/state/status_effect_list.h"
#include "rules/status_effects.h"
#include "seasonal/coop_boss_actions.h"
#include "seasonal/coop_boss_kinds.h"

namespace {

// The boss list (by boss index) and the one object of each kind, replaced by the next of its kind.
std::vector<CCoopBoss*> s_Bosses;
// These own the objects, while s_Bosses holds plain pointers to them. The list must therefore be
// emptied before a slot is refilled, or it would point at a destroyed boss.
std::unique_ptr<CCoopBoss> s_Kinds[4];
SCoopPlanInputs s_Inputs;

int32_t StartingStars(int32_t type, int32_t level)
{
    // Types 0 and 1 get 50 at level 0 and 200 at level 3. Type 2 starts at 100, between the bounds
    // of 0 and 1000 that decide its battle in Season_GetCoopBattleOutcome.
    switch (type) {
    case 2: return 100;
    case 3: return 0;
    default: return (level + 1) * 50;
    }
}

int BossPlayer(int32_t n)
{
    // Reads the player from the boss object, not from bossPlayers, so SetPlayerIndex is what makes
    // a boss resolvable here.
    const CCoopBoss* boss = Season_GetCoopBossUnit(n);
    return boss && Match_IsValidPlayerIndex(boss->GetPlayerIndex()) ? boss->GetPlayerIndex() : -1;
}

bool HasName(int32_t code)
{
    return !Season_GetCoopBossActionName(code).empty();
}

} // namespace

SCoopPlanInputs& Season_CoopPlanInputs()
{
    return s_Inputs;
}

void Season_RefreshCoopPlanInputs()
{
    s_Inputs.sessionId = g_SessionId;
    s_Inputs.turnSeed = g_MatchSeed;
    s_Inputs.roles.clear();
    s_Inputs.units.clear();
    // Stops at four so that the boss's own record, which sits behind the players, never enters the
    // roles and units.
    for (size_t i = 0; i < 4 && i < g_Players.size(); ++i) {
        s_Inputs.roles.push_back(Match_GetCoopRole(g_Players[i]));
        s_Inputs.units.push_back(g_Players[i].unitId);
    }
    // The sign is tested before the cast, since a negative panel would turn into a huge unsigned
    // number.
    s_Inputs.firstRecordHasHome = !g_Players.empty() && g_Players[0].homePanel >= 0 &&
                                  size_t(g_Players[0].homePanel) < g_Board.panels.size();
    s_Inputs.sink = &g_PlayerEventQueue;
    s_Inputs.hasName = &HasName;
}

void Season_SetCoopBossSelection(int32_t bossType, int32_t bossLevel)
{
    // The unsigned cast rejects negatives with the same comparison, as -1 becomes 4294967295. One
    // bad value leaves both settings unchanged.
    if (uint32_t(bossType) > 3u || uint32_t(bossLevel) > 3u)
        return;
    g_CoopBossController.bossType = bossType;
    g_CoopBossController.bossLevel = bossLevel;
}

// Type and level are left alone: Season_CreateCoopBoss calls this first and then reads them to
// build the boss. The objects in s_Kinds also stay alive.
void Season_ClearCoopBossList()
{
    s_Bosses.clear();
    g_CoopBossController.bossPlayers.clear();
    g_CoopBossController.bossDefeated.clear();
    g_CoopBossController.announcedCards.clear();
    g_CoopBossController.roundFlag = 0;
}

void Season_ResetCoopBossController()
{
    Season_ClearCoopBossList();
    g_CoopBossController.bossType = 0;
    g_CoopBossController.bossLevel = 1;
    g_CoopBossController.rewardDice = -1;
}

void Season_ResetCoopBossRoundState()
{
    g_CoopBossController.announcedCards.clear();
    g_CoopBossController.roundFlag = 0;
    g_CoopBossController.rampageCount = 0;
    g_CoopBossController.bossHurtOutsideBattle = 0;
}

void Season_CreateCoopBoss(bool restoring)
{
    CCoopBossController& c = g_CoopBossController;
    Season_ClearCoopBossList();
    Season_ClearCoopActionTally();
    // An out-of-range type falls back to 0 here because it indexes s_Kinds, which has four slots.
    const int32_t type = uint32_t(c.bossType) <= 3u ? c.bossType : 0;
    std::unique_ptr<CCoopBoss>& slot = s_Kinds[type];
    slot = Season_MakeCoopBossOfType(type, c.bossLevel);
    CCoopBoss* boss = slot.get();
    boss->inputs = &s_Inputs;
    boss->SetBossIndex(int32_t(s_Bosses.size()));
    s_Bosses.push_back(boss);
    const int32_t unit = Season_GetCoopBossUnitId(type);
    // A new record goes to the end of g_Players, so its index is the size before
    // Match_AddCoopBossPlayer runs.
    int32_t player = int32_t(g_Players.size());
    if (restoring) {
        // The snapshot brought the boss's record behind the four players.
        player = -1;
        for (size_t i = 4; i < g_Players.size(); ++i)
            if (g_Players[i].unitId == unit) {
                player = int32_t(i);
                break;
            }
        // Creation carries on with player -1; Season_RelinkCoopBossRecords can attach the record
        // once it is there.
        if (player < 0)
            Eng_DebugLog("Co-op: the resumed match holds no record of boss unit %d.", unit);
    } else {
        SCoopBossSpec spec;
        spec.unitId = unit;
        const SUnitDef* def = Db_FindUnit(unit);
        spec.hp = def ? def->maxHp : 1;
        spec.teamId = 1;
        spec.stars = StartingStars(type, c.bossLevel);
        Match_AddCoopBossPlayer(spec);
    }
    boss->SetPlayerIndex(player);
    c.bossPlayers.push_back(player);
    c.bossDefeated.push_back(0);
    if (Match_IsValidPlayerIndex(player)) {
        g_Players[size_t(player)].coopBossIndex = boss->GetBossIndex();
        // Only a newly created boss is given the lives; on a restore nothing is applied, so the
        // count is not topped up.
        if (!restoring && type == 3) {
            // The beast's ten lives.
            SStatusEffect lives = Rule_MakeStatusEffect(2599, 99, player, player, 10);
            Rule_ApplyStatusEffect(lives, player, false, 999);
        }
    }
    // Has to follow the record's creation and precede Start, so that the bosses start with inputs
    // that match the current players.
    Season_RefreshCoopPlanInputs();
    for (CCoopBoss* b : s_Bosses)
        b->Start(restoring);
    Eng_DebugLog("Co-op: boss type %d (unit %d) at level %d joins as player %d.", type, unit, c.bossLevel, player);
}

void Season_RelinkCoopBossRecords()
{
    const int32_t unit = Season_GetCoopBossUnitId(g_CoopBossController.bossType);
    for (CCoopBoss* b : s_Bosses) {
        // Bosses that already have a valid player are skipped, so calling this again changes
        // nothing for them.
        if (Match_IsValidPlayerIndex(b->GetPlayerIndex()))
            continue;
        for (size_t i = 4; i < g_Players.size(); ++i)
            if (g_Players[i].unitId == unit) {
                b->SetPlayerIndex(int32_t(i));
                g_Players[i].coopBossIndex = b->GetBossIndex();
                if (size_t(b->GetBossIndex()) < g_CoopBossController.bossPlayers.size())
                    g_CoopBossController.bossPlayers[size_t(b->GetBossIndex())] = int32_t(i);
                break;
            }
    }
}

CCoopBoss* Season_GetCoopBossUnit(int32_t n)
{
    return n >= 0 && size_t(n) < s_Bosses.size() ? s_Bosses[size_t(n)] : nullptr;
}

bool Season_IsCoopBossIndex(int32_t n)
{
    return n >= 0 && size_t(n) < s_Bosses.size();
}

std::vector<int32_t> Season_ListCoopBossPlayers()
{
    // Outside the co-op mode the result is empty even if bosses are still listed. Inside it, an
    // entry can be -1 for a boss that has no record yet.
    std::vector<int32_t> players;
    if (g_GameMode != GameModeCoopBoss)
        return players;
    for (const CCoopBoss* b : s_Bosses)
        players.push_back(b->GetPlayerIndex());
    return players;
}

std::vector<int32_t> Season_ListCoopBossIndexes()
{
    std::vector<int32_t> indexes;
    for (const CCoopBoss* b : s_Bosses)
        indexes.push_back(b->GetBossIndex());
    return indexes;
}

int32_t Season_GetCoopBossUnitCard()
{
    const bool top = g_CoopBossController.bossLevel == 3;
    switch (g_CoopBossController.bossType) {
    case 1: return 2522;
    case 2: return top ? 2547 : 2546;
    case 3: return 2571;
    default: return top ? 2501 : 2500;
    }
}

int32_t Season_GetCoopBossCounterCard()
{
    const bool top = g_CoopBossController.bossLevel == 3;
    switch (g_CoopBossController.bossType) {
    case 1: return 2528;
    case 2: return 2569;
    case 3: return top ? 2597 : 2595;
    default: return top ? 2521 : 2520;
    }
}

const std::vector<int32_t>& Season_GetCoopBossPendingCards()
{
    return g_CoopBossController.announcedCards;
}

bool Season_IsCoopBossRoundDone()
{
    return g_CoopBossController.roundFlag != 0;
}

void Season_ClearCoopBossRoundFlag()
{
    g_CoopBossController.roundFlag = 0;
}

bool Season_IsCoopTargetValid(int32_t n)
{
    const CInGamePlayer* p = Match_GetPlayer(n);
    return p && Match_IsPlayerTargetable(*p);
}

int32_t Season_GetCoopBattleOutcome()
{
    // Defeat is tested before stars and player health, so if the last boss and the last player
    // fall together, the players win. An empty boss list leaves the flag true and also gives 0.
    bool allDown = true;
    for (const CCoopBoss* b : s_Bosses)
        allDown = allDown && b->IsDefeated();
    if (allDown)
        return 0;
    // Type 2 can also be decided by stars: 1000 or more across its bosses loses the battle for the
    // players, 0 or less wins it. Anything between falls through to the health check.
    if (g_CoopBossController.bossType == 2) {
        int64_t stars = 0;
        for (const CCoopBoss* b : s_Bosses)
            if (Match_IsValidPlayerIndex(b->GetPlayerIndex()))
                stars += g_Players[size_t(b->GetPlayerIndex())].stars;
        if (stars >= 1000)
            return 1;
        if (stars <= 0)
            return 0;
    }
    // One player with health left keeps the battle going; only when none of the four has any does
    // it count as lost.
    for (int i = 0; i < 4 && Match_IsValidPlayerIndex(i); ++i)
        if (g_Players[size_t(i)].hp > 0)
            return -1;
    return 1;
}

int32_t Season_GetCoopBossDamageTotal()
{
    int32_t total = 0;
    for (const CCoopBoss* b : s_Bosses) {
        const int p = b->GetPlayerIndex();
        if (!Match_IsValidPlayerIndex(p))
            continue;
        const CInGamePlayer& r = g_Players[size_t(p)];
        const SUnitDef* def = Db_FindUnit(r.unitId);
        if (!def)
            continue;
        // Unit 10029 has ten lives, held as stacks of status 2599, and the 10 must match the
        // stacks given in Season_CreateCoopBoss. With maxHp 100, 7 stacks and 40 hp, the damage is
        // (10 - 7) * 100 + 60 = 360. At 0 stacks the ten full lives already make up the total, so
        // the current hp is not counted again.
        if (r.unitId == 10029) {
            const int32_t k = std::max(0, Rule_GetMaxStatusStacks(p, 2599));
            total += (10 - k) * def->maxHp;
            if (k > 0)
                total += def->maxHp - r.hp;
        } else {
            total += def->maxHp - r.hp;
        }
    }
    return total;
}

int32_t Season_PickCoopBossTarget(int32_t seedOffset, int32_t anyLiving)
{
    std::vector<int32_t> candidates;
    for (int i = 0; i < 4 && Match_IsValidPlayerIndex(i); ++i) {
        const CInGamePlayer& p = g_Players[size_t(i)];
        if (p.hp > 0 && (anyLiving || Match_IsPlayerTargetable(p)))
            candidates.push_back(i);
    }
    // Must come before the draw, whose upper bound would otherwise be -1.
    if (candidates.empty())
        return -1;
    SRandomGenerator rng;
    // The sum is made in 64 bits so that a large offset and seed cannot overflow before the
    // remainder. The same offset, seed and candidates, listed in rising index order, give the same
    // target, which is why no shared generator is used here.
    Eng_SeedRandomGenerator(rng, int((int64_t(seedOffset) + int64_t(g_MatchSeed)) % 65535));
    return candidates[size_t(Eng_RandomGeneratorInt(rng, 0, int(candidates.size()) - 1))];
}

int32_t Season_GetCoopBossScore()
{
    return g_CoopBossController.score;
}

void Season_StartCoopBossRound(int32_t chapter)
{
    Season_RefreshCoopPlanInputs();
    for (CCoopBoss* b : s_Bosses) {
        const CInGamePlayer* p = Match_GetPlayer(b->GetPlayerIndex());
        // Knocked-out bosses sit the round out, but a boss without a player record still starts
        // it.
        if (!p || !Match_IsKnockedOut(*p))
            b->StartRound(chapter);
    }
    // Set even when no boss started, so Season_IsCoopBossRoundDone reports true until the flag is
    // cleared.
    g_CoopBossController.roundFlag = 1;
}

void Season_RunCoopBossDueActions(int32_t n)
{
    if (CCoopBoss* b = Season_GetCoopBossUnit(n)) {
        Season_RefreshCoopPlanInputs();
        b->RunDueActions();
    }
}

void Season_MarkCoopBossDefeated(int32_t n)
{
    CCoopBossController& c = g_CoopBossController;
    // Brings the list up to one entry per boss before it is written by index; added entries start
    // as not defeated.
    c.bossDefeated.resize(s_Bosses.size(), 0);
    if (Season_IsCoopBossIndex(n)) {
        s_Bosses[size_t(n)]->SetDefeated(true);
        c.bossDefeated[size_t(n)] = 1;
        return;
    }
    for (size_t i = 0; i < s_Bosses.size(); ++i) {
        s_Bosses[i]->SetDefeated(true);
        c.bossDefeated[i] = 1;
    }
}

void Season_FlushCoopBossQueue(int32_t n)
{
    if (CCoopBoss* b = Season_GetCoopBossUnit(n)) {
        Season_RefreshCoopPlanInputs();
        b->FlushQueue();
    }
}

void Season_ClearCoopBossPendingCards()
{
    g_CoopBossController.announcedCards.clear();
}

bool Season_CanCoopBossActionProceed(int32_t n, int32_t code, bool consume)
{
    if (!Season_IsCoopBossIndex(n))
        return false;
    const int boss = BossPlayer(n);
    if (boss >= 0 && Match_IsKnockedOut(g_Players[size_t(boss)]))
        return false;
    // Action 92, actions without a shown card and bosses without a player skip the status check,
    // so they neither get blocked nor use up a status.
    if (code == 92 || Season_GetCoopBossActionSlot(code).shownCard == 0 || boss < 0)
        return true;
    // At most one status is spent per call. Without consume this is a pure query and can be
    // repeated without changing the answer.
    for (int32_t status : {2618, 2634})
        if (Rule_HasStatusEffect(boss, status)) {
            if (consume)
                Rule_RemoveStatusEffect(boss, status);
            return false;
        }
    return true;
}

void Season_AddCoopBossPendingCard(int32_t code)
{
    const int32_t card = Season_GetCoopBossActionSlot(code).shownCard;
    // Codes without a shown card add nothing. Repeats are kept, so the same card announced twice
    // is listed twice.
    if (card != 0)
        g_CoopBossController.announcedCards.push_back(card);
}

void Season_RemoveCoopBossPendingCard(int32_t code)
{
    std::vector<int32_t>& cards = g_CoopBossController.announcedCards;
    const int32_t card = Season_GetCoopBossActionSlot(code).shownCard;
    // Takes out only the first match, so a card announced twice stays listed once after one
    // removal. A card that is not listed changes nothing.
    const auto it = std::find(cards.begin(), cards.end(), card);
    if (card != 0 && it != cards.end())
        cards.erase(it);
}

void Season_ClearCoopBossMark(int32_t n)
{
    const int boss = BossPlayer(n);
    if (boss >= 0)
        Rule_RemoveStatusEffect(boss, 2518);
}

void Season_FinishCoopBossAction(int32_t n, int32_t id)
{
    // An index that is no boss is ignored. The inputs are refreshed first because the action just
    // carried out may have changed the players.
    if (CCoopBoss* b = Season_GetCoopBossUnit(n)) {
        Season_RefreshCoopPlanInputs();
        b->FinishAction(id);
    }
}
