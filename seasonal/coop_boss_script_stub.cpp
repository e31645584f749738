/*
 * Creates the scripted boss, registers it with the controller and drives its actions from
 * announcement to completion. One boss index addresses s_Bosses and the controller's bossPlayers
 * and bossDefeated alike. A round start makes the next action of the plan due, the boss's turn
 * turns it into a running id, and FinishAction retires that id. Each step that has to be shown
 * goes out as an event in g_PlayerEventQueue.
 */
#include "seasonal/coop_boss_script_stub.h"

#include <algorithm>
#include <memory>

#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "match/state/coop_boss_announcement_kinds.h"
#include "match/state/coop_boss_records.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_event.h"
#include "match/state/player_queries.h"
#include "match/state/status_effect.h"
#include "rules/status_effects.h"
#include "seasonal/coop_boss_actions_stub.h"

// Bombard (a card played with the host's parameters), Hen Pecked (an area), Warp Phenomenon (the
// boss strike), Assault Field (the trap drop), Peck, Quick Repair.
const std::vector<int32_t> kScriptedCoopBossActions = {8, 26, 62, 41, 17, 35};

namespace {

// Owns the bosses. Pointers from Season_GetScriptedCoopBoss stay valid only until
// Season_CreateCoopBosses clears this list.
std::vector<std::unique_ptr<CScriptedCoopBoss>> s_Bosses;

void QueueAnnouncement(const CScriptedCoopBoss& boss, int32_t kind, int32_t action, int32_t second, int32_t value)
{
    // The event belongs to the boss's player record, while param 4 holds its boss index. Only an
    // upgrade fills `second`, and only a use carries an id in `value`; the other callers pass -1.
    SPlayerEvent e;
    e.player = boss.playerIndex;
    e.kind = 38;
    e.param[0] = kind;
    e.param[1] = action;
    e.param[2] = second;
    e.param[3] = value;
    e.param[4] = boss.bossIndex;
    g_PlayerEventQueue.push_back(e);
}

int32_t StartingStars(int32_t type, int32_t level)
{
    switch (type) {
    case 2: return 100;
    case 3: return 0;
    // Here the level counts: level 0 gives 50 and level 3 gives 200. Types 2 and 3 ignore it.
    default: return (level + 1) * 50;
    }
}

void Register(int32_t playerIndex)
{
    CCoopBossController& c = g_CoopBossController;
    // Taken before the pushes, so it is the slot the new entries get in all three lists.
    // playerIndex must already exist in g_Players.
    const int32_t index = int32_t(c.bossPlayers.size());
    c.bossPlayers.push_back(playerIndex);
    c.bossDefeated.push_back(0);
    g_Players[size_t(playerIndex)].coopBossIndex = index;
    s_Bosses.push_back(std::make_unique<CScriptedCoopBoss>(index, playerIndex));
}

} // namespace

CScriptedCoopBoss::CScriptedCoopBoss(int32_t boss, int32_t player)
    : bossIndex(boss), playerIndex(player), plan(kScriptedCoopBossActions)
{
}

void CScriptedCoopBoss::StartTurnActions()
{
    if (dueAction < 0)
        return;
    // The id has to be in `running` by the time the event's reader reports it back, since
    // FinishAction ignores ids it does not find there.
    running.push_back(dueId);
    QueueAnnouncement(*this, kCoopAnnounceUse, dueAction, -1, dueId);
    // A second call before the next round start then does nothing, and StartRound is free to pick
    // again.
    dueAction = dueId = -1;
}

void CScriptedCoopBoss::StartRound(int32_t chapter)
{
    // A due action that was neither used nor flushed stays, and the plan does not advance past it.
    if (chapter <= 0 || dueAction >= 0 || plan.empty())
        return;
    dueAction = plan[next];
    dueId = nextId++;
    // An action without a name is still due and will be used; only its advance announcement is
    // left out.
    if (!Season_GetCoopBossActionName(dueAction).empty())
        QueueAnnouncement(*this, kCoopAnnounceLater, dueAction, -1, -1);
    // With the six-entry plan the first five picks return here; the sixth moves `next` from 5 to 6
    // and wraps it to 0.
    if (++next < plan.size())
        return;
    next = 0;
    // The list came round: its first action grows (once), announced before the round's action.
    if (!upgraded && plan[0] != kScriptedCoopBossUpgrade) {
        upgraded = true;
        // Needs the old plan[0], so it is queued before the entry is overwritten: the event
        // carries 8 and 26, and from then on the plan starts with 26.
        QueueAnnouncement(*this, kCoopAnnounceUpgrade, plan[0], kScriptedCoopBossUpgrade, -1);
        plan[0] = kScriptedCoopBossUpgrade;
    }
}

void CScriptedCoopBoss::FinishAction(int32_t id)
{
    // An id reported twice or never started is ignored, so `finished` goes up once per used
    // action.
    const auto it = std::find(running.begin(), running.end(), id);
    if (it == running.end())
        return;
    running.erase(it);
    ++finished;
}

void Season_SetCoopBossSelection(int32_t bossType, int32_t bossLevel)
{
    // The cast turns negative values into large ones, so a single comparison refuses both ends: -1
    // becomes 4294967295.
    if (uint32_t(bossType) > 3u || uint32_t(bossLevel) > 3u)
        return;
    g_CoopBossController.bossType = bossType;
    g_CoopBossController.bossLevel = bossLevel;
}

void Season_CreateCoopBosses(bool resume)
{
    CCoopBossController& c = g_CoopBossController;
    // Cleared together with s_Bosses, because Register takes its index from bossPlayers and
    // leftovers in one list would shift the shared index.
    c.bossPlayers.clear();
    c.bossDefeated.clear();
    c.announcedCards.clear();
    c.pendingTargets.clear();
    s_Bosses.clear();
    const int32_t unit = Season_GetCoopBossUnitId(c.bossType);
    if (resume) {
        // The snapshot brought the boss's record behind the four players.
        for (size_t i = 4; i < g_Players.size(); ++i)
            if (g_Players[i].unitId == unit) {
                Register(int32_t(i));
                return;
            }
        Eng_DebugLog("Co-op: the resumed match holds no record of boss unit %d.", unit);
        return;
    }
    SCoopBossSpec spec;
    spec.unitId = unit;
    const SUnitDef* def = Db_FindUnit(unit);
    // A unit missing from the database still joins, with 1 hp.
    spec.hp = def ? def->maxHp : 1;
    spec.teamId = 1;
    spec.stars = StartingStars(c.bossType, c.bossLevel);
    Match_AddCoopBossPlayer(spec);
    // Expects the added record to be the last one, so nothing may be appended to g_Players in
    // between.
    const int32_t index = int32_t(g_Players.size()) - 1;
    Register(index);
    // Applied only when the boss is newly created; the resume path has returned by now.
    if (c.bossType == 3)
        Rule_ApplyStatusEffect(Rule_MakeStatusEffect(2599, 99, index, index, 10), index, false, 999);
    Eng_DebugLog("Co-op: boss type %d (unit %d) at level %d joins as player %d.", c.bossType, unit, c.bossLevel,
                 index);
}

CCoopBoss* Season_GetCoopBossUnit(int32_t bossIndex)
{
    return Season_GetScriptedCoopBoss(bossIndex);
}

CScriptedCoopBoss* Season_GetScriptedCoopBoss(int32_t bossIndex)
{
    return bossIndex >= 0 && size_t(bossIndex) < s_Bosses.size() ? s_Bosses[size_t(bossIndex)].get() : nullptr;
}

void Season_StartCoopBossRound(int32_t chapter)
{
    for (const std::unique_ptr<CScriptedCoopBoss>& boss : s_Bosses) {
        const CInGamePlayer* p = Match_GetPlayer(boss->playerIndex);
        // Only a record that is found and knocked out is skipped; a boss without a record still
        // starts its round.
        if (!p || !Match_IsKnockedOut(*p))
            boss->StartRound(chapter);
    }
    g_CoopBossController.roundFlag = 1;
}

void Season_FlushCoopBossActions(int32_t bossIndex)
{
    if (CScriptedCoopBoss* boss = Season_GetScriptedCoopBoss(bossIndex))
        boss->dueAction = boss->dueId = -1;
}

void Season_FinishCoopBossAction(int32_t bossIndex, int32_t value)
{
    if (CScriptedCoopBoss* boss = Season_GetScriptedCoopBoss(bossIndex))
        boss->FinishAction(value);
}

void Season_MarkCoopBossAction(int32_t action)
{
    const int32_t card = Season_GetCoopBossActionSlot(action).shownCard;
    // Card 0 stands for no shown card and is never listed.
    if (card != 0)
        g_CoopBossController.announcedCards.push_back(card);
}

void Season_UnmarkCoopBossAction(int32_t action)
{
    std::vector<int32_t>& cards = g_CoopBossController.announcedCards;
    const int32_t card = Season_GetCoopBossActionSlot(action).shownCard;
    const auto it = std::find(cards.begin(), cards.end(), card);
    if (card != 0 && it != cards.end())
        cards.erase(it);
}

void Season_ClearCoopBossStatus(int32_t bossIndex)
{
    if (!Season_IsCoopBossIndex(bossIndex))
        return;
    const int32_t player = g_CoopBossController.bossPlayers[size_t(bossIndex)];
    if (Match_IsValidPlayerIndex(player))
        Rule_RemoveStatusEffect(player, 2518);
}
