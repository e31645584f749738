// Stand-in for the co-op bosses' planning until the co-op bosses are built (docs/stubs.md): a
// scripted boss that works through a fixed list of actions. Each round (chapter) it announces the
// next action of its list for its coming turn (announcement kind 2); at its turn it uses it (kind
// 0); each time the list comes round again its first action grows into another (kind 3). Every
// machine runs the same script, so no message is needed besides the parameter block of an action
// played as a card.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "seasonal/coop_boss_controller_stub.h"

// The fixed list of the scripted bosses, and the action the first one grows into.
extern const std::vector<int32_t> kScriptedCoopBossActions;
constexpr int32_t kScriptedCoopBossUpgrade = 26;

class CScriptedCoopBoss : public CCoopBoss {
public:
    CScriptedCoopBoss(int32_t bossIndex, int32_t playerIndex);
    // The boss's turn: the announced action is queued to be used now.
    void StartTurnActions() override;
    // The round's start: the next action of the list is announced for the boss's turn.
    void StartRound(int32_t chapter);
    // The sequence has shown and carried out the action queued with this value.
    void FinishAction(int32_t id);

    int32_t bossIndex = -1;
    int32_t playerIndex = -1;
    std::vector<int32_t> plan;   // the list, in order
    std::size_t next = 0;            // the entry announced next
    int32_t dueAction = -1;      // announced, used at the boss's next turn
    int32_t dueId = -1;
    int32_t nextId = 0;
    std::vector<int32_t> running; // ids queued to be used and not finished yet
    int32_t finished = 0;
    bool upgraded = false;
};

// Stores both when both lie in 0 .. 3; otherwise nothing.
void Season_SetCoopBossSelection(int32_t bossType, int32_t bossLevel);
// The scripted boss of that index; null for any other.
CScriptedCoopBoss* Season_GetScriptedCoopBoss(int32_t bossIndex);
// Every boss whose player is not knocked out starts its round; the round flag is set.
void Season_StartCoopBossRound(int32_t chapter);
// The boss's entry queued with that value is done.
void Season_FinishCoopBossAction(int32_t bossIndex, int32_t value);
// The action's shown card added to, or its first copy removed from, the announced cards.
void Season_MarkCoopBossAction(int32_t action);
void Season_UnmarkCoopBossAction(int32_t action);
// Status 2518 removed from the boss's player.
void Season_ClearCoopBossStatus(int32_t bossIndex);
