// The rewards the campaign progress earns, granted once per visit of the campaign select, and the
// answer of the pet's item drop.
#include <gtest/gtest.h>

#include "campaign/campaign_flow.h"
#include "campaign/campaign_rewards.h"
#include "campaign/campaign_select.h"
#include "shell/daily_challenge_slots.h"
#include "shell/save_data.h"
#include "shop/inventory/steam_inventory.h"

namespace {

int s_SaveWrites = 0;
bool s_PetOwned = false;
int32_t s_NextHandle = 0; // 0: the inventory is down
std::vector<int32_t> s_DropLists;

// Story_GrantCampaignRewards reads the stage marks in g_SaveData and queues popups, while the pet
// comes later through Story_OnCampaignItemDrop. The services are replaced by lambdas that count
// saves, note the drop lists asked for and return a chosen handle, so neither the disk nor the
// inventory is needed.
class CampaignRewards : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_SaveData = SSaveData();
        g_CampaignPopupQueue.clear();
        g_CampaignRewardRequests.clear();
        s_SaveWrites = 0;
        s_PetOwned = false;
        // A handle other than zero means that the request was accepted; a test sets 0 to play a
        // failure.
        s_NextHandle = 7;
        s_DropLists.clear();
        SCampaignRewardServices s;
        s.isPetOwned = [](int32_t pet) { return pet == 1 && s_PetOwned; };
        s.triggerItemDrop = [](int32_t list) {
            s_DropLists.push_back(list);
            return s_NextHandle;
        };
        s.writeSave = [] { ++s_SaveWrites; };
        Story_SetCampaignRewardServices(s);
    }
    void TearDown() override
    {
        // The services are global, so the defaults go back in before another test can call these
        // lambdas.
        Story_SetCampaignRewardServices(Story_DefaultCampaignRewardServices());
        g_CampaignPopupQueue.clear();
        g_CampaignRewardRequests.clear();
    }
    // Appends without looking for an existing entry, so calling it twice for a stage makes the
    // duplicates that some tests need.
    static void Clear(int32_t stage, uint8_t mark) { g_SaveData.StageProgress.push_back({stage, mark}); }
    // The 29 main stages at one mark, the first `count` of them.
    static void ClearMainStages(uint8_t mark, int count = 29)
    {
        // Four chapters of six stages and 901 to 905 make 24 + 5 = 29. The order matters: a count
        // of 28 leaves out exactly 905.
        std::vector<int32_t> ids;
        for (int32_t first : {101, 201, 301, 401})
            for (int32_t s = first; s < first + 6; ++s)
                ids.push_back(s);
        for (int32_t s = 901; s <= 905; ++s)
            ids.push_back(s);
        for (int i = 0; i < count; ++i)
            Clear(ids[size_t(i)], mark);
    }
    // In this table -8 marks a hat as owned, and a fresh save holds 0. One unit without it is
    // enough to fail.
    static bool AllUnitsHave(int slot)
    {
        for (int i = 0; i < kUnitSaveIndexCount; ++i)
            if (g_SaveData.HatUnlocks[i][slot] != -8)
                return false;
        return true;
    }
};

TEST_F(CampaignRewards, TheMainStagesAtNormalGrantHatThreeToEveryUnitOnlyWhenAllAreCleared)
{
    ClearMainStages(4, 28);
    // The list now has 29 entries, so a plain count of entries would grant the hat too early.
    Clear(1001, 7); // side stages do not count
    Story_GrantCampaignRewards();
    EXPECT_TRUE(g_CampaignPopupQueue.empty());
    EXPECT_EQ(g_SaveData.HatUnlocks[0][3], 0);
    EXPECT_EQ(s_SaveWrites, 0);

    Clear(905, 4);
    Story_GrantCampaignRewards();
    ASSERT_EQ(g_CampaignPopupQueue.size(), 1u);
    const SCampaignPopup& p = g_CampaignPopupQueue[0];
    EXPECT_EQ(p.kind, 1);
    EXPECT_EQ(p.third, 3);
    EXPECT_EQ(p.looks[0].hat, 3);
    EXPECT_EQ(p.looks[1].hat, 3);
    EXPECT_TRUE(AllUnitsHave(3));
    // Mark 4 is enough for hat 3 but not for hat 4.
    EXPECT_FALSE(AllUnitsHave(4));
    EXPECT_EQ(s_SaveWrites, 1);
}

TEST_F(CampaignRewards, AllMainStagesAtExtremeGrantBothHatsWithTwoPopupsAndOneSaveAndNothingTwice)
{
    ClearMainStages(7);
    Clear(101, 7); // listed twice: counts once, and neither grant is lost
    Story_GrantCampaignRewards();
    ASSERT_EQ(g_CampaignPopupQueue.size(), 2u);
    EXPECT_EQ(g_CampaignPopupQueue[0].looks[0].hat, 3);
    EXPECT_EQ(g_CampaignPopupQueue[1].looks[0].hat, 4);
    EXPECT_TRUE(AllUnitsHave(3));
    EXPECT_TRUE(AllUnitsHave(4));
    // Both grants share one write at the end of the call.
    EXPECT_EQ(s_SaveWrites, 1);

    g_CampaignPopupQueue.clear();
    // The queue is emptied first, so finding it empty shows that hats already owned are not
    // granted again.
    Story_GrantCampaignRewards();
    EXPECT_TRUE(g_CampaignPopupQueue.empty());
    EXPECT_EQ(s_SaveWrites, 1);
}

TEST_F(CampaignRewards, TheChristmasStageGivesItsDiceOnlyAtExtreme)
{
    Clear(1302, 5);
    Story_GrantCampaignRewards();
    EXPECT_FALSE(Shop_IsDiceOwned(21));
    EXPECT_TRUE(g_CampaignPopupQueue.empty());

    // The save holds only this one entry, so index 0 is stage 1302.
    g_SaveData.StageProgress[0].mark = 7;
    // The popup must show the unit of the profile, so a recognisable id is set before the grant.
    g_ProfileUnitId = 102;
    Story_GrantCampaignRewards();
    EXPECT_TRUE(Shop_IsDiceOwned(21));
    ASSERT_EQ(g_CampaignPopupQueue.size(), 1u);
    EXPECT_EQ(g_CampaignPopupQueue[0].kind, 3);
    EXPECT_EQ(g_CampaignPopupQueue[0].unitId, 102);
    EXPECT_EQ(g_CampaignPopupQueue[0].diceId, 21);
}

TEST_F(CampaignRewards, TenEpisodeStagesAtExtremeGiveHomeMarkSixOnce)
{
    for (int32_t s = 1201; s <= 1209; ++s)
        Clear(s, 7);
    Clear(1209, 7); // a duplicate is not the tenth stage
    // Eleven entries, but only nine different stages at mark 7, since this one has mark 5.
    Clear(1210, 5);
    Story_GrantCampaignRewards();
    EXPECT_FALSE(Shop_IsHomeMarkOwned(6));

    // The tenth stage at mark 7. It does not matter that 1210 is still at 5: any ten are enough,
    // not the first ten.
    Clear(1211, 7);
    Story_GrantCampaignRewards();
    EXPECT_TRUE(Shop_IsHomeMarkOwned(6));
    ASSERT_EQ(g_CampaignPopupQueue.size(), 1u);
    EXPECT_EQ(g_CampaignPopupQueue[0].kind, 4);
    EXPECT_EQ(g_CampaignPopupQueue[0].homeMark, 6);
    Story_GrantCampaignRewards();
    EXPECT_EQ(g_CampaignPopupQueue.size(), 1u);
}

TEST_F(CampaignRewards, TheExtraStoryAtExtremeAsksForThePetUntilItIsOwned)
{
    for (int32_t s = 1801; s <= 1805; ++s)
        Clear(s, 7);
    // Five of the six stages are at mark 7, and the last at 4 holds the request back.
    Clear(1806, 4);
    Story_GrantCampaignRewards();
    EXPECT_TRUE(s_DropLists.empty());

    // The last entry is 1806, added just above.
    g_SaveData.StageProgress.back().mark = 7;
    // Starts at a value other than zero, so the 0 expected below shows that a new request restarts
    // the timer.
    g_CampaignSelect.requestTimer = 3.0f;
    Story_GrantCampaignRewards();
    EXPECT_EQ(s_DropLists, std::vector<int32_t>{913017});
    EXPECT_EQ(g_CampaignRewardRequests, std::vector<int32_t>{7});
    EXPECT_EQ(g_CampaignSelect.requestTimer, 0.0f);
    // The next visit drops what is still pending and asks once more.
    s_NextHandle = 8;
    Story_GrantCampaignRewards();
    EXPECT_EQ(g_CampaignRewardRequests, std::vector<int32_t>{8});

    s_PetOwned = true;
    Story_GrantCampaignRewards();
    // Still two requests in all: an owned pet is not asked for a third time, and the pending
    // handle 8 is dropped as well.
    EXPECT_EQ(s_DropLists.size(), 2u);
    EXPECT_TRUE(g_CampaignRewardRequests.empty());
}

TEST_F(CampaignRewards, AnInventoryThatIsDownLeavesNoRequestToWaitFor)
{
    for (int32_t s = 1801; s <= 1806; ++s)
        Clear(s, 7);
    s_NextHandle = 0;
    Story_GrantCampaignRewards();
    // The drop was tried once, but handle 0 is not kept as pending. If it were, the campaign
    // select would wait for an answer that does not come.
    EXPECT_EQ(s_DropLists.size(), 1u);
    EXPECT_TRUE(g_CampaignRewardRequests.empty());
    EXPECT_TRUE(Story_IsCampaignSelectFree());
}

TEST_F(CampaignRewards, EachDroppedPetGetsAPopupOfItsOwn)
{
    g_ProfileUnitId = 101;
    // Handle 4 is listed twice, and one answer must remove both entries while 9 keeps waiting.
    g_CampaignRewardRequests = {4, 4, 9};
    // Two items of 8000 give two popups, each with pet 1. The 8003 between them gives none.
    const std::vector<CInventoryItem> items = {{8000, 1, 11}, {8003, 1, 12}, {8000, 1, 13}};
    Story_OnCampaignItemDrop(1, 4, items);
    EXPECT_EQ(g_CampaignRewardRequests, std::vector<int32_t>{9});
    ASSERT_EQ(g_CampaignPopupQueue.size(), 2u);
    for (const SCampaignPopup& p : g_CampaignPopupQueue) {
        EXPECT_EQ(p.kind, 9);
        EXPECT_EQ(p.unitId, 101);
        EXPECT_EQ(p.petIds, std::vector<int32_t>{1});
    }
}

TEST_F(CampaignRewards, FailedOrForeignAnswersQueueNothing)
{
    struct SCase {
        const char* what;
        int32_t result, handle;
        std::vector<CInventoryItem> items;
        std::vector<int32_t> pendingAfter;
    };
    // Result 2 is a failure even though the right item is listed, and it still removes the handle.
    // Handle 5 is not pending, so its item is ignored and 4 goes on waiting.
    const SCase cases[] = {
        {"a failed drop only ends the wait", 2, 4, {{8000, 1, 1}}, {}},
        {"other items", 1, 4, {{8001, 1, 1}}, {}},
        {"a handle never asked for", 1, 5, {{8000, 1, 1}}, {4}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        g_CampaignPopupQueue.clear();
        g_CampaignRewardRequests = {4};
        Story_OnCampaignItemDrop(c.result, c.handle, c.items);
        EXPECT_TRUE(g_CampaignPopupQueue.empty());
        EXPECT_EQ(g_CampaignRewardRequests, c.pendingAfter);
    }
}

} // namespace
