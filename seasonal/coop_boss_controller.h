// The co-op boss controller's services: the chosen boss and level, creating the boss and its
// record behind the four players, the action table, the announced cards, the match's questions
// (who is a boss, is the battle over, whom does the boss attack), the round's start and the steps
// the boss action sequence calls in order. Its record is the match state's
// (match/state/coop_boss_controller.h); the boss objects live here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "match/state/coop_boss_controller.h"
#include "seasonal/coop_boss.h"

// One action code: the card the boss uses (0 none), the player event queued instead (0 none) and
// the card shown and named for it.
struct SCoopActionSlot {
    int32_t cardId = 0;
    int32_t eventKind = 0;
    int32_t shownCard = 0;
};

// Set-up and reset.
void Season_SetCoopBossSelection(int32_t bossType, int32_t bossLevel); // both 0..3, else nothing
void Season_ResetCoopBossController();
void Season_ClearCoopBossList();
void Season_ResetCoopBossRoundState();
void Season_CreateCoopBoss(bool restoring);

// A restored boss whose record came after it (the snapshot's extra records) takes that record.
void Season_RelinkCoopBossRecords();

// Queries.
CCoopBoss* Season_GetCoopBossUnit(int32_t n);
bool Season_IsCoopBossIndex(int32_t n);
// The bosses' player indices (none outside the co-op mode).
std::vector<int32_t> Season_ListCoopBossPlayers();
std::vector<int32_t> Season_ListCoopBossIndexes();
SCoopActionSlot Season_GetCoopBossActionSlot(int32_t code); // {0, 0, 0} for an unknown code
bool Season_IsKnownCoopBossAction(int32_t code);
// Every code of the table, in code order.
std::vector<int32_t> Season_ListCoopBossActionCodes();
std::string Season_GetCoopBossActionName(int32_t code);
std::string Season_GetCoopBossTypeName(int32_t bossType);
int32_t Season_GetCoopBossUnitId(int32_t bossType); // 10026..10029, 10026 for any other type
int32_t Season_GetCoopBossUnitCard();
int32_t Season_GetCoopBossCounterCard();
const std::vector<int32_t>& Season_GetCoopBossPendingCards();
bool Season_IsCoopBossRoundDone();
void Season_ClearCoopBossRoundFlag();
bool Season_IsCoopTargetValid(int32_t n);
// 0 the players win, 1 they lose, -1 the battle goes on.
int32_t Season_GetCoopBattleOutcome();
int32_t Season_GetCoopBossDamageTotal();
// A standing player among 0..3 (targetable unless anyLiving), drawn with (offset + turn seed);
// -1 when none.
int32_t Season_PickCoopBossTarget(int32_t seedOffset, int32_t anyLiving);
int32_t Season_GetCoopBossScore();

// Turn flow.
void Season_StartCoopBossRound(int32_t chapter);
void Season_RunCoopBossDueActions(int32_t n);
void Season_MarkCoopBossDefeated(int32_t n); // an invalid n: every boss
void Season_FlushCoopBossQueue(int32_t n);
void Season_ClearCoopBossPendingCards();

// The boss action sequence's steps.
bool Season_CanCoopBossActionProceed(int32_t n, int32_t code, bool consume);
void Season_AddCoopBossPendingCard(int32_t code);
void Season_RemoveCoopBossPendingCard(int32_t code);
void Season_ClearCoopBossMark(int32_t n);
void Season_FinishCoopBossAction(int32_t n, int32_t id);

// The winner sequence, when the players have won: achievements by type and level, reward dice.
// Returns the dice newly granted (added and saved), -1 none; a new dice is handed to the
// results' notice (installed by the start-up; unset, no notice).
int32_t Season_GrantCoopVictoryRewards();
extern void (*g_CoopRewardDiceNotice)(int32_t diceId);

// The planning's view of the match (seeds, seats, the event queue), refreshed before each call
// into the bosses.
SCoopPlanInputs& Season_CoopPlanInputs();
void Season_RefreshCoopPlanInputs();
