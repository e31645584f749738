// The planning brain of one co-op boss: it plans five actions by tier, announces each a round
// ahead, runs them in its turn and, each time its plan comes round, grows one action by a tier.
// It never touches the board: every decision is a player event 38 written into the sink of its
// inputs (the match's event queue in the game), which the boss action sequence shows and carries
// out. Every draw is seeded from values all machines share (the session id, the seats' roles and
// units, the turn seed), so every machine plans the same without a message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "match/state/player_event.h"

// A planned action: its code, tier (0..3) and id (the pending count when it was made).
struct SCoopPendingAction {
    int32_t code = -1;
    int32_t tier = 0;
    int32_t id = -1;
};

// A queued action: order of entry, code, rounds still to wait (0 due) and the pending id it runs
// (-1 outside the plan).
struct SCoopQueuedAction {
    int32_t order = 0;
    int32_t code = -1;
    int32_t delay = 0;
    int32_t param = -1;
};

// What the planning reads of the match: the shared seeds, the seats' roles and units (records 0..3
// up to the first that does not exist), whether record 0 still has a home panel, where its events
// go and whether an action has a display name (only named actions are announced).
struct SCoopPlanInputs {
    uint16_t sessionId = 0;
    uint16_t turnSeed = 0;
    std::vector<int32_t> roles;
    std::vector<int32_t> units;
    bool firstRecordHasHome = false;
    std::vector<SPlayerEvent>* sink = nullptr;
    bool (*hasName)(int32_t code) = nullptr;
};

// The modes of word 0 of a boss's event 38.
constexpr int32_t kCoopEventExecute = 0;
constexpr int32_t kCoopEventAnnounce = 2;
constexpr int32_t kCoopEventUpgrade = 3;

class CCoopBoss {
public:
    explicit CCoopBoss(int32_t level);
    virtual ~CCoopBoss() = default;

    virtual void ResetTarget() { target = -1; }
    virtual void QueueAction(int32_t code, int32_t delay, int32_t param);
    virtual void QueueRecurringAction(int32_t code, int32_t round, int32_t period);
    virtual void PlanActions();
    virtual void AddPendingEntry(const SCoopPendingAction& entry) { pending.push_back(entry); }
    virtual bool ChooseAction(int32_t tier, int32_t replaceIndex);
    virtual void RunNextAction();
    virtual void RemovePendingEntry(int32_t id);
    virtual void ShuffleActions(std::vector<SCoopPendingAction>& list);
    virtual void UpgradeAction();
    virtual void UpdateUpgradeFlag();
    virtual void AnnounceAction(int32_t code);
    virtual void AddAction(int32_t code, int32_t id);
    virtual void BuildActionTable() = 0;
    virtual void OnNewRound(int32_t) {}
    virtual void OnBattleStart() {}
    virtual void CheckSpecialAction() {}
    virtual void Start(bool restoring);
    virtual bool RecycleUsedActions();
    virtual void FinishAction(int32_t id);
    virtual bool RunPendingAction(int32_t index);

    // The boss is knocked out: every queued entry leaves, its pending entry moved to used.
    void FlushQueue();
    // The boss's own turn: the kind's check, then every due entry in queue order.
    void RunDueActions();
    // The round's start with the match's chapter counter.
    void StartRound(int32_t chapter);
    // The boss's lists as a block of the channel-81 message, and back (coop_boss_state.cpp).
    void WriteState(std::vector<uint8_t>& out) const;
    void ReadState(std::vector<SCoopPendingAction> newPending, std::vector<SCoopPendingAction> newUsed,
                   std::vector<SCoopQueuedAction> newQueue);

    bool IsDefeated() const { return defeated; }
    void SetDefeated(bool d) { defeated = d; }
    int32_t GetBossIndex() const { return bossIndex; }
    void SetBossIndex(int32_t n) { bossIndex = n; }
    int32_t GetPlayerIndex() const { return playerIndex; }
    void SetPlayerIndex(int32_t n) { playerIndex = n; }
    int32_t GetLevel() const { return level; }
    bool CanUpgrade() const { return upgradePossible; }

    std::vector<SCoopQueuedAction> queue;
    std::vector<SCoopPendingAction> pending;
    std::vector<SCoopPendingAction> used;
    std::vector<SCoopPendingAction> running;
    std::map<int32_t, std::vector<int32_t>> actionTable; // tier -> codes, in draw order
    int32_t target = -1;
    // Where the planning reads the match; the controller points it at its own, tests at theirs.
    SCoopPlanInputs* inputs = nullptr;

protected:
    void Emit(int32_t mode, int32_t code, int32_t second, int32_t id);
    int32_t PlanSeed() const;
    uint16_t TurnSeed() const { return inputs ? inputs->turnSeed : 0; }
    int32_t CountTier(int32_t tier) const;
    bool IsPlanned(int32_t code) const;

    bool defeated = false;
    int32_t playerIndex = -1;
    int32_t bossIndex = -1;
    bool upgradePossible = true;
    int32_t level = 1;
};

// The tiers of the five choices of a plan by level (any unknown level as level 1).
std::vector<int32_t> Season_CoopPlanTiers(int32_t level);
