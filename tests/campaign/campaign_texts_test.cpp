// The campaign texts: the key table's ids, the stage titles' text ids, a reload replacing every
// container, and the voices that greet a campaign's choice.
#include <gtest/gtest.h>

#include <set>

#include "campaign/campaign_texts.h"
#include "engine/random.h"

namespace {

// Checks the fixed numbers behind the campaign texts and the containers filled from them. Keys
// lead to text ids and stages to title ids, and a load fills the global containers that the
// lookups read. There is no fixture, so a test that fills the globals has to allow for what stays
// in them.
TEST(CampaignTexts, TheKeysTakeTheIdsEightyToOneHundredFortyThree)
{
    const TextKeyTable& keys = Story_GetCampaignTextKeys();
    // 143 - 80 + 1 = 64, so the ids have no gap.
    EXPECT_EQ(keys.size(), 64u);
    const std::pair<const char*, int> named[] = {{"CAMPAIGN_ZIB_ONE", 80},
                                                 {"CAMPAIGN_CHRISTMAS_2017", 132},
                                                 {"CAMPAIGN_DIFFICULTY_CASUAL", 139},
                                                 {"CAMPAIGN_RETURN", 143},
                                                 {"CAMPAIGN_TOREN_FINAL", 103},
                                                 {"CAMPAIGN_BREAKER_EXTRA", 121}};
    for (const auto& [key, id] : named)
        EXPECT_EQ(keys.at(key), id) << key;
}

TEST(CampaignTexts, EveryNamedStageHasItsTitle)
{
    const std::vector<int32_t> stages = Story_GetTitledStages();
    // Ids 80 to 138 give 59 titles, and the back entry 999 with id 143 makes sixty.
    EXPECT_EQ(stages.size(), 60u);
    std::set<int> ids;
    for (int32_t s : stages)
        ids.insert(Story_GetStageTitleTextId(s));
    EXPECT_EQ(ids.size(), 60u) << "no two stages share a title";
    // Ids run on within a campaign: 1201 is 122, so 1210 is 122 + 9 = 131. 0 means no title, as
    // for 107, one past the last stage of its range.
    const std::pair<int32_t, int> cases[] = {{101, 98}, {106, 103}, {201, 80}, {306, 91}, {401, 92},
                                             {905, 108}, {1001, 109}, {1106, 120}, {1150, 121}, {1201, 122},
                                             {1210, 131}, {1302, 132}, {1801, 133}, {1806, 138}, {999, 143},
                                             {107, 0},   {906, 0},   {1211, 0},   {1807, 0},   {500, 0}};
    for (const auto& [stage, id] : cases)
        EXPECT_EQ(Story_GetStageTitleTextId(stage), id) << stage;
}

TEST(CampaignTexts, ALoadReplacesEveryContainerAndLooksUpById)
{
    // Each container gets something a load must remove: a stray id 5, and nine difficulty texts
    // where four belong.
    g_CampaignTexts = {{5, "old"}};
    g_StageTitleTexts[5] = STextObject();
    g_DifficultyTexts.assign(9, STextObject());
    Story_LoadCampaignTexts(); // no text file here: every id without text
    EXPECT_EQ(g_StageTitleTexts.size(), 60u);
    EXPECT_EQ(g_StageTitleTexts.count(5), 0u);
    EXPECT_EQ(g_DifficultyTexts.size(), 4u);
    EXPECT_EQ(Story_GetCampaignText(5), "");
    g_CampaignTexts = {{132, "Winter"}, {80, "First"}};
    EXPECT_EQ(Story_GetCampaignText(132), "Winter");
    // 79 and 144 lie just outside the key table and give an empty text, not an error.
    EXPECT_EQ(Story_GetCampaignText(79), "");
    EXPECT_EQ(Story_GetCampaignText(144), "");
    g_CampaignTexts.clear();
}

TEST(CampaignTexts, TheGreetingVoices)
{
    // Unit 0 means no greeting, also for indices outside the campaigns such as -1 and 12.
    const std::pair<int32_t, int32_t> fixed[] = {{0, 103}, {1, 100}, {3, 102}, {4, 107}, {6, 20014},
                                                 {8, 0},   {9, 0},   {12, 0},   {-1, 0}};
    for (const auto& [campaign, unit] : fixed)
        EXPECT_EQ(Story_GetCampaignVoiceUnit(campaign), unit) << campaign;
    for (const int32_t campaign : {7, 10}) {
        std::set<int32_t> heard;
        // Campaigns 7 and 10 pick one of two voices at random. If both are equally likely, 100
        // draws miss one with a chance of about 2 to the power -99.
        for (int i = 0; i < 100; ++i)
            heard.insert(Story_GetCampaignVoiceUnit(campaign));
        EXPECT_EQ(heard, (campaign == 7 ? std::set<int32_t>{20021, 20022} : std::set<int32_t>{20030, 20031}));
    }
}

} // namespace
