// The main menu's rewards and notices with chosen Steam statistics: the community goal's grants
// in order through the menu's update, the inclusive limits of the summer countdown, Steam off
// leaving only the anniversary gift, each grant made once and written at once, the story notice
// codes (only the first code of the queue, code 4 a second time, code 10 leaving unit 20017 out),
// the entry's inventory upkeep and the promo listener.
#include <algorithm>

#include "database/pet_table.h"
#include "database/roster.h"
#include "frontend/main_menu_event_rewards.h"
#include "frontend/main_menu_mascot.h"
#include "frontend/main_menu_rewards.h"
#include "frontend/main_menu_scene.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/unlock_popup.h"
#include "platform/steam/steam_platform.h"
#include "seasonal/event_banner_strip.h"
#include "shell/seasonal_events.h"
#include "shell/base/save_keys.h"
#include "shell/game_globals.h"
#include "frontend/screen_records.h"
#include "shell/daily_challenge_slots.h"
#include "tests/shop/inventory/scripted_services.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/test_steam.h"

namespace {

using namespace testsupport;

class MainMenuRewards : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        for (int id = 1; id <= 5; ++id)
            m_RunEvents[id] = Season_GetEventById(id);
        Season_InitEventBannerStrip(g_MainMenuBanner);
        g_MascotSequence = SMascotSequence();
        WriteRewardsSave();
        ASSERT_TRUE(Game_LoadSaveSlot(0));
        g_MainMenuPopupQueue.clear();
        g_StoryNoticeQueue.clear();
        Shop_GetSteamInventory().UseServices(nullptr);
        Shop_GetSteamInventory().Reset();
    }
    void TearDown() override
    {
        Menu_CloseUnlockPopup();
        g_MainMenuPopupQueue.clear();
        g_StoryNoticeQueue.clear();
        StopTestSteam();
        Steam_SwitchOff(false);
        g_MainMenuCharacter.ResetQuotes();
        g_MainMenuCharacter.Clear();
        RestoreRunEvents();
        fetest::SceneTest::TearDown();
    }
    // Puts the run's own events back in place of the tests' stubs (removing them would leave the
    // next test of this program without its events).
    void RestoreRunEvents()
    {
        for (int id = 1; id <= 5; ++id)
            Season_SetStubEvent(id, m_RunEvents[id]);
    }
    CQZAEvent* m_RunEvents[6] = {};
    // The fixture's slots with nothing granted yet (the anniversary mark not owned either).
    void WriteRewardsSave()
    {
        std::vector<testsupport::SFixtureSlot> slots = fetest::FixtureSlots();
        slots[0].homeMarks.clear();
        ASSERT_TRUE(testsupport::WriteSaveFile("user.dat", slots, -1));
    }
    void SteamWith(std::initializer_list<std::pair<int32_t, int64_t>> globals)
    {
        StartTestSteam();
        for (const auto& [n, v] : globals)
            SetTestGlobalStat(n, v);
    }
    static std::vector<int> Kinds()
    {
        std::vector<int> k;
        for (const SUnlockPopup& p : g_MainMenuPopupQueue)
            k.push_back(p.kind);
        return k;
    }
    static bool HatForAll(int slot, int32_t except = -1)
    {
        for (int r = 0; r < 54; ++r)
            if (Text_GetUnitIdForRosterIndex(r) != except && g_SaveData.HatUnlocks[r][slot] != savemark::kHat)
                return false;
        return true;
    }
    SSceneRun Run(const std::vector<SSceneStep>& script, bool enter = false)
    {
        SSceneRunOptions options;
        options.enter = enter;
        options.probe = [] { return int(g_UnlockPopupActive); };
        return RunScene(SCENE_MAIN_MENU, script, options);
    }
};

TEST_F(MainMenuRewards, TheCommunityGoalGrantsItsRewardsInOrderOnceAVisit)
{
    SteamWith({{8, 1}, {9, 55000}});
    Shop_AddHomeMark(18); // the anniversary gift is had already
    g_Game.previousSceneId = SCENE_SAVE_SELECT;
    SSceneRun run = Run({Wait(40)}, true);
    // Field 22, dice 19, home mark 5, field 23, hat 9 for every unit: the first notice is open,
    // four wait, and the save was written at every grant.
    EXPECT_EQ(g_UnlockPopupActive, 1);
    EXPECT_EQ(g_UnlockPopup.kind, UNLOCK_POPUP_ITEMS);
    EXPECT_EQ(g_UnlockPopup.fieldIndex, 22);
    EXPECT_EQ(Kinds(), (std::vector<int>{UNLOCK_POPUP_DICE, UNLOCK_POPUP_PICTURE, UNLOCK_POPUP_ITEMS, UNLOCK_POPUP_LOOKS}));
    EXPECT_EQ(g_MainMenuPopupQueue[0].diceId, 19);
    EXPECT_EQ(g_MainMenuPopupQueue[1].pictureIndex, 5);
    EXPECT_EQ(g_MainMenuPopupQueue[2].fieldIndex, 23);
    EXPECT_EQ(g_MainMenuPopupQueue[3].firstLook.hat, 9);
    EXPECT_TRUE(g_MainMenuPopupQueue[3].lookEntries.empty()); // the four default units
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 10));         // the dice went to the store
    EXPECT_GE(run.saves.size(), 1u);
    EXPECT_TRUE(Menu_IsFieldUnlocked(22));
    EXPECT_TRUE(Menu_IsFieldUnlocked(23));
    EXPECT_TRUE(Shop_IsDiceOwned(19));
    EXPECT_TRUE(Shop_IsHomeMarkOwned(5));
    EXPECT_TRUE(HatForAll(9));
    EXPECT_TRUE(Menu_HasCommunityHatGrant());
    // The rest of the visit and the next check grant nothing more.
    g_MainMenuPopupQueue.clear();
    Run({Wait(5)});
    Menu_CheckMainMenuRewards();
    EXPECT_TRUE(g_MainMenuPopupQueue.empty());
    // The saved file holds the grants.
    ASSERT_TRUE(Game_LoadSaveSlot(0));
    EXPECT_TRUE(Menu_IsFieldUnlocked(23));
    EXPECT_TRUE(Menu_HasCommunityHatGrant());
}

TEST_F(MainMenuRewards, TheCommunityGoalsThresholds)
{
    const struct {
        int64_t total;
        size_t grants;
    } cases[] = {{9999, 0}, {10000, 1}, {19999, 1}, {20000, 2}, {30000, 3}, {40000, 4}, {49999, 4}, {50000, 5}};
    SteamWith({{8, 1}});
    Shop_AddHomeMark(18);
    for (const auto& c : cases) {
        ASSERT_TRUE(Game_LoadSaveSlot(0)); // nothing granted yet
        g_SaveData.OwnedHomeMarks.clear();
        Shop_AddHomeMark(18);
        g_SaveData.OwnedDice.clear();
        SetTestGlobalStat(9, c.total);
        g_MainMenuPopupQueue.clear();
        Menu_CheckMainMenuRewards();
        EXPECT_EQ(g_MainMenuPopupQueue.size(), c.grants) << c.total;
        WriteRewardsSave();
    }
    // The switch off: nothing, whatever the total.
    SetTestGlobalStat(8, 2);
    SetTestGlobalStat(9, 60000);
    ASSERT_TRUE(Game_LoadSaveSlot(0));
    g_MainMenuPopupQueue.clear();
    Menu_CheckMainMenuRewards();
    EXPECT_EQ(g_MainMenuPopupQueue.size(), 1u); // the anniversary gift of the reloaded save
}

TEST_F(MainMenuRewards, TheSummerCountdownsLimitsAreInclusive)
{
    const int64_t full = 3002766;
    const struct {
        int64_t left;
        std::vector<int32_t> marks, dice;
        bool milestone;
    } cases[] = {
        {2500001, {}, {}, false},
        {2500000, {}, {30}, false},
        {2000000, {13}, {30}, false},
        {1500000, {13}, {30, 31}, false},
        {1000001, {13}, {30, 31}, false},
        {1000000, {13, 15}, {30, 31}, false},
        {500000, {13, 15}, {30, 31}, true},
        {full + 2147483648LL, {}, {}, false}, // a statistic at the bottom of its range: not a wrap past every limit
    };
    SteamWith({{20, 1}});
    for (const auto& c : cases) {
        ASSERT_TRUE(Game_LoadSaveSlot(0));
        Shop_AddHomeMark(18);
        g_SaveData.UnlockMark3 = 1; // counter B of the results, at 1: no part of the milestone
        SetTestGlobalStat(21, full - c.left);
        g_MainMenuPopupQueue.clear();
        Menu_CheckMainMenuRewards();
        for (int32_t m : {13, 15})
            EXPECT_EQ(Shop_IsHomeMarkOwned(m), std::count(c.marks.begin(), c.marks.end(), m) == 1) << c.left << " " << m;
        for (int32_t d : {30, 31})
            EXPECT_EQ(Shop_IsDiceOwned(d), std::count(c.dice.begin(), c.dice.end(), d) == 1) << c.left << " " << d;
        EXPECT_EQ(g_SaveData.CoopUnlockMark == 1, c.milestone) << c.left << ": the avenger role opens";
        EXPECT_EQ(g_SaveData.UnlockMark3, 1) << c.left;
        // The milestone's two notices: the message, then card 1109.
        const size_t expected = c.marks.size() + c.dice.size() + (c.milestone ? 2 : 0);
        ASSERT_EQ(g_MainMenuPopupQueue.size(), expected) << c.left;
        if (c.milestone) {
            EXPECT_EQ(g_MainMenuPopupQueue[expected - 2].kind, UNLOCK_POPUP_MESSAGE);
            EXPECT_EQ(g_MainMenuPopupQueue[expected - 1].cardIds, (std::vector<int32_t>{1109}));
        }
        // The milestone raised the summer event to 50, which keeps the avenger role open in the
        // file written next: the next case starts from a summer event not yet that far.
        Season_GetEventById(3)->Reset(false, -1);
        WriteRewardsSave();
    }
}

TEST_F(MainMenuRewards, WithoutSteamOnlyTheAnniversaryGift)
{
    Steam_SwitchOff(true);
    Menu_CheckMainMenuRewards();
    ASSERT_EQ(g_MainMenuPopupQueue.size(), 1u);
    const SUnlockPopup& p = g_MainMenuPopupQueue.front();
    EXPECT_EQ(p.kind, UNLOCK_POPUP_MESSAGE);
    EXPECT_EQ(p.pictureIndex, 18);
    EXPECT_EQ(p.text, Menu_GetMenuString(758));
    EXPECT_TRUE(Shop_IsHomeMarkOwned(18));
    g_MainMenuPopupQueue.clear();
    Menu_CheckMainMenuRewards();
    EXPECT_TRUE(g_MainMenuPopupQueue.empty());
}

TEST_F(MainMenuRewards, TheDailyChallengeStageAndTheAchievementDice)
{
    const struct {
        bool dice18, mark4;
        int32_t stage;
    } cases[] = {{false, false, 1}, {true, false, 50}, {true, true, 100}, {false, true, 1}};
    SteamWith({{7, 1}});
    for (const auto& c : cases) {
        ASSERT_TRUE(Game_LoadSaveSlot(0));
        g_SaveData.ChallengeLevel = 0;
        if (c.dice18)
            Shop_AddDiceById(18);
        if (c.mark4)
            Shop_AddHomeMark(4);
        Menu_CheckMainMenuRewards();
        EXPECT_EQ(g_SaveData.ChallengeLevel, c.stage);
        EXPECT_TRUE(Shop_IsDiceOwned(17)); // step 2 with the same switch
        WriteRewardsSave();
    }
}

TEST_F(MainMenuRewards, OnlyTheFirstStoryNoticeIsHandled)
{
    CQZAEvent valentine, spring;
    Season_SetStubEvent(1, &valentine);
    Season_SetStubEvent(2, &spring);
    Menu_PushStoryNotice(3);
    Menu_PushStoryNotice(5);
    Season_InitEventBannerStrip(g_MainMenuBanner);
    Menu_RunMainMenuEntryUpkeep();
    EXPECT_TRUE(g_StoryNoticeQueue.empty());
    EXPECT_EQ(valentine.bannerBuilds, 1);
    EXPECT_EQ(spring.bannerBuilds, 0);
    EXPECT_TRUE(g_MainMenuBanner.mustRead); // "last page"
    EXPECT_TRUE(g_MainMenuBanner.open);
    Season_InitEventBannerStrip(g_MainMenuBanner);
}

TEST_F(MainMenuRewards, TheStoryNoticeCodes)
{
    CQZAEvent events[6];
    for (int id = 1; id <= 5; ++id)
        Season_SetStubEvent(id, &events[id]);
    const struct {
        int32_t code;
        int bannerOf;
        std::vector<int> kinds;
        bool lastPage;
    } cases[] = {
        {0, 5, {}, true},
        {3, 1, {}, true},
        {4, 1, {UNLOCK_POPUP_CARD, UNLOCK_POPUP_LOOKS}, false},
        {5, 2, {}, true},
        {6, 2, {UNLOCK_POPUP_LOOKS, UNLOCK_POPUP_ITEMS}, false},
        {7, 3, {}, true},
        {8, 3, {UNLOCK_POPUP_LOOKS}, false},
        {9, 4, {}, true},
        {10, 4, {UNLOCK_POPUP_LOOKS}, false},
        {2, 0, {}, false},
    };
    for (const auto& c : cases) {
        for (CQZAEvent& e : events)
            e.bannerBuilds = 0;
        Season_InitEventBannerStrip(g_MainMenuBanner);
        g_MainMenuPopupQueue.clear();
        Menu_PushStoryNotice(c.code);
        Menu_RunMainMenuEntryUpkeep();
        for (int id = 1; id <= 5; ++id)
            EXPECT_EQ(events[id].bannerBuilds, id == c.bannerOf ? 1 : 0) << c.code << " " << id;
        EXPECT_EQ(Kinds(), c.kinds) << c.code;
        EXPECT_EQ(g_MainMenuBanner.mustRead, c.lastPage) << c.code;
        EXPECT_TRUE(g_MainMenuBanner.open) << c.code; // the common end
    }
    // Code 6 marked colour 18 and unlocked field 26; code 8 the summer outfit; code 10 hat 16 of
    // every unit but 20017.
    Menu_PushStoryNotice(6);
    Menu_RunMainMenuEntryUpkeep();
    EXPECT_TRUE(Menu_IsFieldUnlocked(26));
    EXPECT_EQ(g_SaveData.ColourUnlocks[Text_GetUnitRosterIndex(110)][18], savemark::kSpecialB);
    EXPECT_EQ(g_SaveData.ColourUnlocks[12][18], savemark::kColour);
    Menu_PushStoryNotice(10);
    Menu_RunMainMenuEntryUpkeep();
    EXPECT_TRUE(HatForAll(16, 20017));
    EXPECT_NE(g_SaveData.HatUnlocks[Text_GetUnitRosterIndex(20017)][16], savemark::kHat);
    RestoreRunEvents();
}

TEST_F(MainMenuRewards, Code4ASecondTimeOnlyRebuildsTheBanner)
{
    CQZAEvent valentine;
    Season_SetStubEvent(1, &valentine);
    valentine.flag = 1; // the event's rewards were given
    Menu_PushStoryNotice(4);
    Menu_RunMainMenuEntryUpkeep();
    EXPECT_EQ(valentine.bannerBuilds, 1);
    EXPECT_TRUE(g_MainMenuPopupQueue.empty());
    EXPECT_NE(g_SaveData.HatUnlocks[Text_GetUnitRosterIndex(100)][12], savemark::kHat);
}

// The inventory as it stands: a refresh answered by the scripted services.
void ListStacks(CScriptedServices& services, std::vector<SSteamItem> stacks)
{
    CSteamInventory& inventory = Shop_GetSteamInventory();
    inventory.UseServices(&services);
    inventory.UpdateAvailability();
    services.script.push_back({1, std::move(stacks)});
    inventory.RefreshItems();
    services.RunCallbacks();
    services.calls.clear();
}

// Duplicate event pets go first (the largest stack with a quantity stays, the first of equals; the
// others go in list order), then the inventory's own sequence in order.
TEST_F(MainMenuRewards, TheEntrysInventoryUpkeep)
{
    CScriptedServices services;
    ListStacks(services, {{1, 8006, 1}, {2, 8006, 1}, {3, 8006, 1}, {4, 8012, 1}, {5, 7, 1}, {6, 7, 1}});
    Menu_RunMainMenuEntryUpkeep();
    std::vector<std::string> calls;
    for (const CScriptedServices::SCall& c : services.calls)
        calls.push_back(std::string(c.what) + (c.instances.empty() ? "" : " " + std::to_string(c.instances[0])) +
                        (c.definition ? " " + std::to_string(c.definition) : ""));
    EXPECT_EQ(calls, (std::vector<std::string>{"consume 2", "consume 3", "all", "promo 930006", "promo 12010"}));
    services.RunCallbacks(); // the refresh: the pets' merge starts
    ASSERT_FALSE(services.calls.empty());
    EXPECT_EQ(services.calls.back().what, std::string("transfer"));
    EXPECT_EQ(services.calls.back().instances, (std::vector<uint64_t>{6, 5}));
    Shop_GetSteamInventory().UseServices(nullptr);
}

TEST_F(MainMenuRewards, ThePromoListenerKeepsOneInstance)
{
    const struct {
        int32_t result;
        std::vector<CInventoryItem> granted;
        std::vector<uint64_t> consumed;
    } cases[] = {
        {1, {}, {}},
        {1, {{15000, 0, 20}}, {}},                           // quantity 0: nothing
        {1, {{15000, 1, 20}}, {10, 11, 21}},                 // one new item: the others go
        {1, {{15000, 1, 20}, {15000, 1, 21}}, {10, 11, 20}}, // two: the newest stays, each other once
        {1, {{500, 1, 30}}, {}},                             // another definition
        {2, {{15000, 1, 20}}, {}},                           // a failed grant
    };
    for (const auto& c : cases) {
        CScriptedServices services;
        ListStacks(services, {{10, 15000, 1}, {11, 15000, 1}, {20, 15000, 1}, {21, 15000, 1}, {30, 500, 1}});
        Menu_OnPromoItemGranted(c.result, CInventoryHandle(), c.granted);
        std::vector<uint64_t> consumed;
        for (const CScriptedServices::SCall& r : services.calls)
            consumed.push_back(r.instances[0]);
        EXPECT_EQ(consumed, c.consumed);
        Shop_GetSteamInventory().UseServices(nullptr);
        Shop_GetSteamInventory().Reset();
    }
}

// A promo pet (the crossover event's, once it is over) is announced as the pet, by its name, beside
// the player's unit; a failed answer shows nothing and the next entry asks again.
TEST_F(MainMenuRewards, APromoPetIsAnnouncedByItsName)
{
    auto* crossover = dynamic_cast<CQZAEvent_Varnbrook2019*>(Season_GetEventById(7));
    ASSERT_NE(crossover, nullptr);
    crossover->SetProgress(100);
    const TextCardTable savedNames = g_PetTexts;
    g_PetTexts.clear();
    g_PetTexts[Shop_GetPetKind(13)].name.text = "Crackling";
    CScriptedServices services;
    ListStacks(services, {{1, 7, 1}});
    std::vector<SUnlockPopup> queue;
    services.script.push_back({2, {}});
    Menu_GrantEventInventoryRewards(*crossover, queue);
    services.RunCallbacks();
    EXPECT_TRUE(g_MainMenuPopupQueue.empty());
    EXPECT_TRUE(crossover->pendingPromos.empty());

    services.script.push_back({1, {{40, 8012, 1}}});
    Menu_GrantEventInventoryRewards(*crossover, queue);
    ASSERT_EQ(crossover->pendingPromos.size(), 1u);
    services.RunCallbacks();
    ASSERT_EQ(g_MainMenuPopupQueue.size(), 1u);
    const SUnlockPopup& p = g_MainMenuPopupQueue.front();
    EXPECT_EQ(p.kind, UNLOCK_POPUP_PETS);
    EXPECT_EQ(p.petIds, (std::vector<int32_t>{13}));
    EXPECT_EQ(p.unitId, g_ProfileUnitId);
    EXPECT_EQ(p.text, "Crackling");
    EXPECT_TRUE(crossover->pendingPromos.empty());
    Shop_GetSteamInventory().UseServices(nullptr);
    g_PetTexts = savedNames;
    crossover->Reset(false, -1);
}

} // namespace
