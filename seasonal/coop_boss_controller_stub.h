// Stand-in for the co-op boss controller's services the match calls, until the co-op bosses are
// built (docs/stubs.md); the controller's record (boss type, level, chapter plan, the player
// indices of its bosses and the cards of the actions they announced) is the match state's,
// match/state/coop_boss_controller.h. The bosses are scripted (seasonal/coop_boss_script_stub.h):
// one boss of the chosen type joins the match behind the four players and works through a fixed
// list of actions.
#pragma once

#include <cstdint>
#include <vector>

#include "match/state/coop_boss_controller.h"

class CQZAEvent;

// A boss of the controller, whose turn-start runs its queued actions.
class CCoopBoss {
public:
    virtual ~CCoopBoss() = default;
    virtual void StartTurnActions() {}
};

bool Season_IsCoopBossIndex(int32_t n);
std::vector<int32_t> Season_ListCoopBossPlayers();
// 0 every boss down, 1 every player down, -1 while the battle goes on (the stand-in: 0 once every
// listed boss is defeated, else -1 while a player stands, 1 when none does).
int32_t Season_GetCoopBattleOutcome();
void Season_ClearCoopBossRoundFlag();
void Season_ResetCoopTurnPlan();
// Creates the boss of the chosen type behind the players (resuming: registers the boss record the
// snapshot brought, when there is one).
void Season_CreateCoopBosses(bool resume);
int32_t Season_GetCoopBossCard();
CCoopBoss* Season_GetCoopBossUnit(int32_t bossIndex);
// The event has reached its stage: progress 15 or more and its second counter (the stand-in's
// first event word) at least 1.
bool Season_IsEventStageReached(const CQZAEvent* event);
// The boss at that index (above 0 and valid) is defeated; index 0 or an invalid one defeats every
// boss.
void Season_DefeatCoopBoss(int32_t bossIndex);
void Season_ClearCoopPendingTargets();
// A standing, targetable player among 0..3 (any standing one with the flag set) drawn with a
// generator seeded from the offset, the match seed and the chapter, the same on every machine;
// -1 when none stands.
int32_t Season_PickCoopBossTarget(int32_t seedOffset, int32_t anyLiving);
// The boss drops the action it announced for its next turn.
void Season_FlushCoopBossActions(int32_t bossIndex);
int32_t Season_GetCoopBossScore();
// The co-op result achievements at the end of a co-op match (none in the stand-in).
void Season_ReportCoopResultAchievements();
