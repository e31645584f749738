// A co-op boss's planning on its own: the plan by level, the draws from the shared seeds (two
// machines with equal inputs plan alike), the tiers, the upgrade and the recycling of a plan, the
// queue's delays and the home sweeper after chapter 38. No match is needed: the boss's events go
// into the test's own list.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "seasonal/coop_boss.h"
#include "seasonal/coop_boss_kinds.h"

namespace {

// A boss of the test's own table.
class CTableBoss : public CCoopBoss {
public:
    CTableBoss(int32_t level, std::map<int32_t, std::vector<int32_t>> t) : CCoopBoss(level), table(std::move(t)) {}
    void BuildActionTable() override { actionTable = table; }
    std::map<int32_t, std::vector<int32_t>> table;
};

bool Named(int32_t code)
{
    return code != 14; // one unnamed code: never announced
}

struct SPeer {
    std::vector<SPlayerEvent> events;
    SCoopPlanInputs in;
    explicit SPeer(uint16_t turnSeed = 4321)
    {
        in.sessionId = 0x3030;
        in.turnSeed = turnSeed;
        in.roles = {0, 1, 2, 3};
        in.units = {100, 101, 102, 103};
        in.sink = &events;
        in.hasName = &Named;
    }
    void Attach(CCoopBoss& boss)
    {
        boss.inputs = &in;
        boss.SetPlayerIndex(4);
        boss.SetBossIndex(0);
    }
};

std::vector<int32_t> Codes(const std::vector<SCoopPendingAction>& list)
{
    std::vector<int32_t> out;
    for (const SCoopPendingAction& e : list)
        out.push_back(e.code);
    return out;
}

std::vector<int32_t> Tiers(const std::vector<SCoopPendingAction>& list)
{
    std::vector<int32_t> out;
    for (const SCoopPendingAction& e : list)
        out.push_back(e.tier);
    std::sort(out.begin(), out.end());
    return out;
}

// Flattened events: mode, code, second code, id, boss.
std::vector<int32_t> Flat(const std::vector<SPlayerEvent>& events)
{
    std::vector<int32_t> out;
    for (const SPlayerEvent& e : events)
        out.insert(out.end(), {e.kind, e.param[0], e.param[1], e.param[2], e.param[3], e.param[4]});
    return out;
}

// Plays rounds as the match does: round start, the boss's turn, the finish of each executed entry.
void PlayRounds(CCoopBoss& boss, SPeer& peer, int rounds)
{
    for (int chapter = 1; chapter <= rounds; ++chapter) {
        peer.in.turnSeed = uint16_t(peer.in.turnSeed * 31 + 7);
        boss.StartRound(chapter);
        const size_t before = peer.events.size();
        boss.RunDueActions();
        for (size_t i = before; i < peer.events.size(); ++i)
            if (peer.events[i].param[0] == kCoopEventExecute)
                boss.FinishAction(peer.events[i].param[3]);
    }
}

TEST(CoopBossPlanning, TwoPeersWithEqualInputsPlanAlike)
{
    for (int32_t type = 0; type < 3; ++type) { // the beast's hook reads the match's records
        for (int32_t level = 0; level <= 3; ++level) {
            SCOPED_TRACE(testing::Message() << "type " << type << " level " << level);
            SPeer a, b;
            auto x = Season_MakeCoopBossOfType(type, level), y = Season_MakeCoopBossOfType(type, level);
            if (type == 1)
                continue; // the ball's round hook reads the boss's record
            a.Attach(*x);
            b.Attach(*y);
            x->Start(false);
            y->Start(false);
            PlayRounds(*x, a, 24);
            PlayRounds(*y, b, 24);
            EXPECT_EQ(Codes(x->pending), Codes(y->pending));
            EXPECT_EQ(Codes(x->used), Codes(y->used));
            EXPECT_EQ(x->queue.size(), y->queue.size());
            EXPECT_EQ(Flat(a.events), Flat(b.events));
            EXPECT_GT(a.events.size(), 24u);
        }
    }
    // Another session draws another plan somewhere along the way.
    SPeer a, c;
    c.in.sessionId = 0x4141;
    auto x = Season_MakeCoopBossOfType(2, 2), z = Season_MakeCoopBossOfType(2, 2);
    a.Attach(*x);
    c.Attach(*z);
    x->Start(false);
    z->Start(false);
    PlayRounds(*x, a, 24);
    PlayRounds(*z, c, 24);
    EXPECT_NE(Flat(a.events), Flat(c.events));
}

TEST(CoopBossPlanning, ThePlanTakesItsTiersFromTheLevel)
{
    const std::map<int32_t, std::vector<int32_t>> table = {
        {0, {1}}, {1, {10, 11, 12, 13, 14}}, {2, {20, 21, 22, 23, 24}}, {3, {30}}};
    struct SCase {
        int32_t level;
        std::vector<int32_t> tiers;
    };
    for (const SCase& c : {SCase{0, {0, 0, 0, 1, 1}}, SCase{1, {0, 0, 1, 1, 1}}, SCase{2, {0, 1, 1, 2, 2}},
                           SCase{3, {1, 1, 2, 2, 2}}, SCase{7, {0, 0, 1, 1, 1}}}) {
        SCOPED_TRACE(c.level);
        SPeer peer;
        CTableBoss boss(c.level, table);
        peer.Attach(boss);
        boss.Start(false);
        EXPECT_EQ(Tiers(boss.pending), c.tiers);
    }
}

TEST(CoopBossPlanning, TierZeroRepeatsItsCodeWithDistinctIdsAndAnExhaustedTierFails)
{
    SPeer peer;
    CTableBoss boss(0, {{0, {5}}, {1, {7}}});
    peer.Attach(boss);
    boss.Start(false);
    // Three of code 5, one of 7; the second tier-1 choice had no candidate left.
    ASSERT_EQ(boss.pending.size(), 4u);
    std::vector<int32_t> ids, fives;
    for (const SCoopPendingAction& e : boss.pending) {
        ids.push_back(e.id);
        if (e.code == 5)
            fives.push_back(e.id);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(fives.size(), 3u);
    EXPECT_FALSE(boss.ChooseAction(1, -1)) << "7 is planned already";
    EXPECT_FALSE(boss.ChooseAction(2, -1)) << "no such tier";
    EXPECT_FALSE(boss.ChooseAction(-1, -1));
    EXPECT_EQ(boss.pending.size(), 4u);
}

TEST(CoopBossPlanning, APlanComesRoundAgainWithOneActionUpgraded)
{
    SPeer peer;
    CTableBoss boss(1, {{0, {1, 2}}, {1, {10, 11, 12, 13}}, {2, {20, 21}}});
    peer.Attach(boss);
    boss.Start(false);
    ASSERT_EQ(boss.pending.size(), 5u);
    EXPECT_TRUE(boss.CanUpgrade());
    const std::vector<int32_t> before = Tiers(boss.pending);
    // Each entry is run and finished in turn; the last finish brings the used ones back.
    for (int k = 0; k < 5; ++k) {
        ASSERT_FALSE(boss.pending.empty());
        const SCoopPendingAction first = boss.pending.front();
        EXPECT_TRUE(boss.RunPendingAction(0));
        ASSERT_EQ(boss.running.size(), 1u);
        boss.FinishAction(first.id);
    }
    EXPECT_EQ(boss.pending.size(), 5u) << "recycled";
    EXPECT_TRUE(boss.used.empty());
    EXPECT_TRUE(boss.running.empty());
    std::vector<int32_t> after = Tiers(boss.pending);
    int32_t raised = 0;
    for (int32_t t : after)
        raised += t;
    for (int32_t t : before)
        raised -= t;
    EXPECT_EQ(raised, 1) << "one entry grew by one tier";
    ASSERT_FALSE(peer.events.empty());
    EXPECT_EQ(peer.events.back().param[0], kCoopEventUpgrade);
    EXPECT_FALSE(boss.RunPendingAction(9)) << "outside the list";
    // Nothing to recycle: false.
    CTableBoss empty(1, {});
    peer.Attach(empty);
    empty.Start(false);
    EXPECT_FALSE(empty.RecycleUsedActions());
    EXPECT_TRUE(empty.pending.empty());
}

TEST(CoopBossPlanning, QueuedActionsWaitTheirDelayAndAreAnnouncedWhenDue)
{
    SPeer peer;
    CTableBoss boss(1, {});
    peer.Attach(boss);
    boss.Start(false);
    boss.QueueRecurringAction(31, 3, 5);
    ASSERT_EQ(boss.queue.size(), 1u);
    EXPECT_EQ(boss.queue[0].delay, 2);
    EXPECT_EQ(boss.queue[0].param, -1);
    boss.QueueRecurringAction(31, 4, 5);
    EXPECT_EQ(boss.queue.size(), 1u) << "it waits already";
    EXPECT_TRUE(peer.events.empty()) << "not due: not announced";
    // A due action is announced at once, and again at each round start it still waits.
    boss.QueueAction(17, 0, -1);
    ASSERT_EQ(peer.events.size(), 1u);
    EXPECT_EQ(peer.events[0].param[0], kCoopEventAnnounce);
    boss.StartRound(0);
    int announced17 = 0, announced31 = 0;
    for (const SPlayerEvent& e : peer.events) {
        announced17 += e.param[1] == 17;
        announced31 += e.param[1] == 31;
    }
    EXPECT_EQ(announced17, 2);
    EXPECT_EQ(announced31, 0) << "one round more to wait";
    boss.StartRound(0);
    const size_t before = peer.events.size();
    boss.RunDueActions();
    EXPECT_TRUE(boss.queue.empty());
    ASSERT_EQ(peer.events.size(), before + 2);
    EXPECT_EQ(peer.events[before].param[0], kCoopEventExecute);
    EXPECT_EQ(peer.events[before].param[1], 31) << "in queue order";
    EXPECT_EQ(peer.events[before + 1].param[1], 17);
    // An unnamed code is never announced.
    peer.events.clear();
    boss.QueueAction(14, 0, -1);
    EXPECT_TRUE(peer.events.empty());
}

TEST(CoopBossPlanning, TheHomeSweeperComesAfterChapter38WhileRecordZeroHasAHome)
{
    struct SCase {
        int32_t chapter;
        bool home;
        bool queued;
    };
    for (const SCase& c : {SCase{38, true, false}, SCase{39, true, true}, SCase{45, false, false}}) {
        SCOPED_TRACE(c.chapter);
        SPeer peer;
        peer.in.firstRecordHasHome = c.home;
        CTableBoss boss(1, {});
        peer.Attach(boss);
        boss.Start(false);
        boss.StartRound(c.chapter);
        const bool has93 = std::any_of(boss.queue.begin(), boss.queue.end(),
                                       [](const SCoopQueuedAction& q) { return q.code == 93; });
        EXPECT_EQ(has93, c.queued);
    }
}

TEST(CoopBossPlanning, AFlushedQueueMovesItsPlannedEntriesToUsed)
{
    SPeer peer;
    CTableBoss boss(1, {{0, {1}}, {1, {10, 11, 12}}});
    peer.Attach(boss);
    boss.Start(false);
    boss.StartRound(1); // the first entry is queued to run
    ASSERT_EQ(boss.queue.size(), 1u);
    const int32_t id = boss.queue[0].param;
    boss.FlushQueue();
    EXPECT_TRUE(boss.queue.empty());
    ASSERT_EQ(boss.used.size(), 1u);
    EXPECT_EQ(boss.used[0].id, id);
    EXPECT_EQ(boss.pending.size(), 4u);
}

} // namespace
