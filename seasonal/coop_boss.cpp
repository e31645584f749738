/*
 * Moves planned actions round a cycle: pending, running, used, and back to pending once that list
 * is empty. Start builds the action table and the first plan; StartRound queues the front pending
 * entry by its id, RunDueActions emits it and moves it to running, and FinishAction moves it to
 * used. The queue holds only codes and ids, so an entry stays in pending until its turn comes.
 * Each draw depends on a seed and on the order of the list, so a changed order changes the
 * outcome.
 */
#include "seasonal/coop_boss.h"

#include <algorithm>

#include "engine/random.h"

namespace {

// A fresh generator is seeded for each draw, so equal arguments give equal results, and callers
// must vary the seed or the range. Both bounds are included, hence the size minus 1 at the call
// sites, and the list must not be empty.
int Draw(int seed, int last)
{
    SRandomGenerator rng;
    Eng_SeedRandomGenerator(rng, seed);
    return Eng_RandomGeneratorInt(rng, 0, last);
}

template <typename T> typename std::vector<T>::iterator FindId(std::vector<T>& list, int32_t id)
{
    return std::find_if(list.begin(), list.end(), [id](const T& e) { return e.id == id; });
}

} // namespace

// No plan contains tier 3; within this code an action gets there through UpgradeAction.
std::vector<int32_t> Season_CoopPlanTiers(int32_t level)
{
    switch (level) {
    case 0: return {0, 0, 0, 1, 1};
    case 2: return {0, 1, 1, 2, 2};
    case 3: return {1, 1, 2, 2, 2};
    default: return {0, 0, 1, 1, 1};
    }
}

CCoopBoss::CCoopBoss(int32_t lvl) : level(lvl) {}

void CCoopBoss::Emit(int32_t mode, int32_t code, int32_t second, int32_t id)
{
    if (!inputs || !inputs->sink)
        return;
    SPlayerEvent e;
    e.player = playerIndex;
    e.kind = 38;
    e.param[0] = mode;
    e.param[1] = code;
    e.param[2] = second;
    e.param[3] = id;
    e.param[4] = bossIndex;
    inputs->sink->push_back(e);
}

int32_t CCoopBoss::PlanSeed() const
{
    // The pending count is part of the seed, so each pick of a plan draws with a different one as
    // the list grows.
    int32_t seed = int32_t(inputs ? inputs->sessionId : 0) + int32_t(pending.size());
    if (inputs)
        for (size_t i = 0; i < inputs->roles.size() && i < inputs->units.size() && i < 4; ++i)
            seed += inputs->roles[i] + inputs->units[i];
    return seed;
}

int32_t CCoopBoss::CountTier(int32_t tier) const
{
    int32_t n = 0;
    // Used and running entries count too, since they come back into the plan later.
    for (const std::vector<SCoopPendingAction>* list : {&pending, &used, &running})
        for (const SCoopPendingAction& e : *list)
            n += e.tier == tier;
    return n;
}

bool CCoopBoss::IsPlanned(int32_t code) const
{
    for (const std::vector<SCoopPendingAction>* list : {&pending, &used, &running})
        for (const SCoopPendingAction& e : *list)
            if (e.code == code)
                return true;
    return false;
}

void CCoopBoss::QueueAction(int32_t code, int32_t delay, int32_t param)
{
    if (delay == 0)
        AnnounceAction(code);
    // The order is the queue length at entry, so numbers can repeat after entries have left;
    // StartRound then sorts equal ones by delay.
    queue.push_back({int32_t(queue.size()), code, delay, param});
}

void CCoopBoss::QueueRecurringAction(int32_t code, int32_t round, int32_t period)
{
    if (period <= 0)
        return;
    for (const SCoopQueuedAction& q : queue)
        if (q.code == code && q.delay <= period)
            return;
    // Waits until the next multiple of the period: round 7 with period 3 gives 2, and round 6
    // gives 3, never 0. The double remainder keeps a negative round in range.
    QueueAction(code, period - ((round % period) + period) % period, -1);
}

void CCoopBoss::PlanActions()
{
    bool any = false;
    for (const auto& tier : actionTable)
        any = any || !tier.second.empty();
    if (!any)
        return;
    UpdateUpgradeFlag();
    for (int32_t tier : Season_CoopPlanTiers(level))
        ChooseAction(tier, -1);
    // Shuffling comes after all picks because ids are taken from the pending count; they travel
    // with their entries.
    ShuffleActions(pending);
}

bool CCoopBoss::ChooseAction(int32_t tier, int32_t replaceIndex)
{
    const auto it = actionTable.find(tier);
    if (tier < 0 || it == actionTable.end() || it->second.empty())
        return false;
    const std::vector<int32_t>& codes = it->second;
    const int32_t seed = PlanSeed();
    int32_t code;
    // Tier 0 codes may repeat within a plan. Higher tiers offer only codes found in none of the
    // three lists, and the choice fails when none is left.
    if (tier == 0) {
        code = codes[size_t(Draw(seed, int(codes.size()) - 1))];
    } else {
        std::vector<int32_t> candidates;
        for (int32_t c : codes)
            if (!IsPlanned(c))
                candidates.push_back(c);
        if (candidates.empty())
            return false;
        code = candidates[size_t(Draw(seed, int(candidates.size()) - 1))];
    }
    if (replaceIndex >= 0 && size_t(replaceIndex) < pending.size()) {
        // The entry is changed in place and keeps its id, so a queue entry that names it still
        // finds it. The event goes out first because it needs the old code.
        SCoopPendingAction& old = pending[size_t(replaceIndex)];
        Emit(kCoopEventUpgrade, old.code, code, -1);
        old.code = code;
        old.tier = tier;
    } else {
        AddPendingEntry({code, tier, int32_t(pending.size())});
    }
    UpdateUpgradeFlag();
    return true;
}

// Draws entries one by one without putting them back, adding k to the turn seed so that the steps
// differ.
void CCoopBoss::ShuffleActions(std::vector<SCoopPendingAction>& list)
{
    std::vector<SCoopPendingAction> out;
    out.reserve(list.size());
    for (int32_t k = 0; !list.empty(); ++k) {
        const int j = Draw(int((int32_t(TurnSeed()) + k) % 65535), int(list.size()) - 1);
        out.push_back(list[size_t(j)]);
        list.erase(list.begin() + j);
    }
    list = std::move(out);
}

void CCoopBoss::UpdateUpgradeFlag()
{
    upgradePossible = false;
    for (const auto& [tier, codes] : actionTable) {
        if (tier <= 0)
            continue;
        // An upgrade needs a free code in this tier and an entry one tier below. With 3 codes in
        // tier 2, two of them placed, one tier 1 entry is enough.
        if (CountTier(tier) < int32_t(codes.size()) && CountTier(tier - 1) > 0) {
            upgradePossible = true;
            return;
        }
    }
}

void CCoopBoss::UpgradeAction()
{
    if (!upgradePossible)
        return;
    std::vector<size_t> candidates;
    // Below level 3 only the lowest pending tier may grow: tiers 0, 0, 1 offer the two zeros.
    // Level 3 offers every entry under tier 3.
    if (level != 3) {
        if (pending.empty())
            return;
        int32_t m = 3;
        for (const SCoopPendingAction& e : pending)
            m = std::min(m, e.tier);
        if (m >= 3)
            return;
        for (size_t i = 0; i < pending.size(); ++i)
            if (pending[i].tier == m)
                candidates.push_back(i);
    } else {
        for (size_t i = 0; i < pending.size(); ++i)
            if (pending[i].tier < 3)
                candidates.push_back(i);
    }
    while (!candidates.empty()) {
        const size_t k = size_t(Draw(TurnSeed(), int(candidates.size()) - 1));
        const size_t at = candidates[k];
        if (ChooseAction(pending[at].tier + 1, int32_t(at)))
            return;
        // A candidate whose next tier has no free code is dropped and another is drawn, until one
        // succeeds or none remain.
        candidates.erase(candidates.begin() + std::ptrdiff_t(k));
    }
    upgradePossible = false;
}

bool CCoopBoss::RecycleUsedActions()
{
    if (used.empty())
        return false;
    // Running entries are not included; they return through FinishAction.
    pending.insert(pending.end(), used.begin(), used.end());
    used.clear();
    ShuffleActions(pending);
    return true;
}

void CCoopBoss::RunNextAction()
{
    if (pending.empty() && !RecycleUsedActions())
        return;
    QueueAction(pending.front().code, 0, pending.front().id);
}

// The execute event is sent in any case. Only an id still found in pending moves an entry to
// running, so actions outside the plan leave the lists untouched.
void CCoopBoss::AddAction(int32_t code, int32_t id)
{
    Emit(kCoopEventExecute, code, -1, id);
    if (id < 0)
        return;
    const auto it = FindId(pending, id);
    if (it == pending.end())
        return;
    running.push_back(*it);
    pending.erase(it);
}

bool CCoopBoss::RunPendingAction(int32_t index)
{
    if (pending.empty() && !RecycleUsedActions())
        return false;
    if (index < 0 || size_t(index) >= pending.size())
        return false;
    AddAction(pending[size_t(index)].code, pending[size_t(index)].id);
    return true;
}

// Sends an entry to used without running it. If that empties pending, the plan comes round and one
// action grows, just as in FinishAction.
void CCoopBoss::RemovePendingEntry(int32_t id)
{
    if (id < 0)
        return;
    const auto it = FindId(pending, id);
    if (it == pending.end())
        return;
    used.push_back(*it);
    pending.erase(it);
    if (pending.empty() && RecycleUsedActions())
        UpgradeAction();
}

void CCoopBoss::FinishAction(int32_t id)
{
    const auto it = FindId(running, id);
    if (it == running.end())
        return;
    used.push_back(*it);
    running.erase(it);
    if (pending.empty() && RecycleUsedActions())
        UpgradeAction();
}

void CCoopBoss::AnnounceAction(int32_t code)
{
    if (inputs && inputs->hasName && inputs->hasName(code))
        Emit(kCoopEventAnnounce, code, -1, -1);
}

void CCoopBoss::Start(bool restoring)
{
    defeated = false;
    upgradePossible = true;
    actionTable.clear();
    BuildActionTable();
    ResetTarget();
    queue.clear();
    pending.clear();
    used.clear();
    // When restoring, the table is ready but the lists stay empty, with no plan drawn and no
    // OnBattleStart.
    if (restoring)
        return;
    PlanActions();
    OnBattleStart();
}

void CCoopBoss::FlushQueue()
{
    while (!queue.empty()) {
        // Copied before the erase, which destroys the front entry. A param of -1 has no pending
        // entry to move.
        const int32_t param = queue.front().param;
        queue.erase(queue.begin());
        RemovePendingEntry(param);
    }
}

void CCoopBoss::RunDueActions()
{
    // Runs first, so an action it queues with delay 0 is carried out in this same pass.
    CheckSpecialAction();
    for (size_t i = 0; i < queue.size();) {
        if (queue[i].delay != 0) {
            ++i;
            continue;
        }
        const SCoopQueuedAction q = queue[i];
        queue.erase(queue.begin() + std::ptrdiff_t(i));
        AddAction(q.code, q.param);
    }
}

void CCoopBoss::StartRound(int32_t chapter)
{
    // Counting down before anything new is queued keeps fresh entries from losing a round at once.
    // Entries already at 0 stay there and are announced again.
    for (SCoopQueuedAction& q : queue) {
        q.delay = std::max(0, q.delay - 1);
        if (q.delay == 0)
            AnnounceAction(q.code);
    }
    if (chapter > 0)
        RunNextAction();
    if (chapter > 38 && inputs && inputs->firstRecordHasHome)
        QueueAction(93, 0, -1);
    OnNewRound(chapter);
    // Sorted last so that entries added by OnNewRound are placed as well.
    std::stable_sort(queue.begin(), queue.end(), [](const SCoopQueuedAction& a, const SCoopQueuedAction& b) {
        return a.order != b.order ? a.order < b.order : a.delay < b.delay;
    });
}
