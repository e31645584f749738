// The profile headless: its content window by screen size, the texts' fonts and boxes, entering
// (the save written, the tab after a replay), the leave rules, the tab buttons, the binder's
// paging, sorting and zoom, the avatar's set-up, picks and commit, the gallery replay and the
// statistics page's paging, sorting and portrait.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "database/card_def.h"
#include "database/roster.h"
#include "engine/random.h"
#include "frontend/look_editor.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/unit_picker.h"
#include "profile/card_binder_list.h"
#include "profile/scene/gallery_state.h"
#include "profile/profile_texts.h"
#include "profile/scene/avatar_tab.h"
#include "profile/scene/binder_tab.h"
#include "profile/scene/play_info_tab.h"
#include "profile/scene/profile_scene.h"
#include "profile/scene/stats_page.h"
#include "shell/community_flags.h"
#include "shell/game_globals.h"
#include "shell/daily_challenge_slots.h"
#include "shell/profile_voices.h"
#include "shell/save_data.h"
#include "shell/base/save_keys.h"
#include "shell/unit_availability.h"
#include "shop/pet_select_panel.h"
#include "shell/scene_switch.h"
#include "sound/character_voices.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/test_steam.h"
#include "text/font_slots.h"
#include "text/screen_sections.h"

namespace {

using testsupport::Click;
using testsupport::RunScene;
using testsupport::Script;
using testsupport::Wait;

// Returns the id of the first unit card in the card table that stands for the unit, or 0 when none
// does. It reads g_CardDefs, so the table has to be built before the first call.
int32_t UnitCardOf(int32_t unit)
{
    for (const auto& [id, card] : g_CardDefs)
        if (card.kind == CARD_KIND_UNIT && card.unitId == unit)
            return id;
    return 0;
}

// Each test starts from a fresh scene and binder and a save that owns just the cards of units 100
// and 101. Several expected values below rest on these numbers, so changing them here changes the
// results of the tests.
class ProfileScene : public fetest::SceneTest {
protected:
    // The card table is built once for the suite, and before any SetUp, because SetUp looks up its
    // two owned cards in it.
    static void SetUpTestSuite()
    {
        fetest::SceneTest::SetUpTestSuite();
        Db_BuildCardTable();
    }
    // The base goes first, so that nothing it sets up can overwrite the values chosen here.
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        g_ProfileScene = SProfileScene();
        g_CardBinder = SCardBinder();
        g_SaveData.CurrentUnit = 100;
        g_SaveData.StartingUnit = 101;
        // Two cards, which the play info test expects as "Cards 2". Unit 104 is left out on
        // purpose: the avatar tests use it as the unit that may not be shown.
        g_SaveData.OwnedCards = {UnitCardOf(100), UnitCardOf(101)};
        g_SaveData.UnitLooks = {SUnitLook(), SUnitLook()};
        g_ProfileVoicesReload = false;
        g_Game.previousSceneId = SCENE_MAIN_MENU;
    }
    void TearDown() override
    {
        // What a visit holds until the scene is left goes with the device.
        Profile_ReleaseStatsPage();
        Profile_ReleaseStatsTab();
        Profile_ReleaseBinderViewButtons();
        g_SharedCharacterFigures[0].Clear();
        // The hook is global and would otherwise still be called in later tests.
        g_SoundRequestHook = nullptr;
        fetest::SceneTest::TearDown();
    }
    // The default input: no window open, and neither the right button nor the back button pressed.
    // Tests set single flags on a copy of it.
    static SProfileLeaveInput Open() { return SProfileLeaveInput(); }
    // The scene entered by its first update, as the main loop would.
    static void Enter()
    {
        g_Game.sceneId = SCENE_PROFILE;
        // With this flag set the next update takes the entering path. Tests that go on with
        // RunScene then pass enter = false, so that the scene isn't entered twice.
        g_Game.sceneInit = 1;
        Profile_UpdateScene();
    }
};

TEST_F(ProfileScene, TheContentWindowFollowsTheScreen)
{
    // In the first two rows the last four numbers are the edges of the first box drawn in by 50
    // across and 20 down. For 800 x 600 that is 150 + 50 = 200, 143 + 20 = 163, 150 + 639 - 50 =
    // 739 and 143 + 395 - 20 = 518. The right edge of the third row is 1485, one more than this
    // sum gives.
    const struct {
        int w, h;
        SProfileContentRect r;
    } cases[] = {{800, 600, {150, 143, 639, 395, 200, 163, 739, 518}},
                 {1024, 768, {190, 143, 817, 505, 240, 163, 957, 628}},
                 {1920, 1080, {384, 184, 1150, 711, 434, 204, 1485, 875}}};
    for (const auto& c : cases) {
        fetest::SetScreen(c.w, c.h);
        // The screen and the two resolution globals are set to the same size before the layout
        // runs, so the result can't mix two sizes.
        g_ResolutionWidth = c.w;
        g_ResolutionHeight = c.h;
        Profile_LayoutContentRect();
        EXPECT_EQ(g_ProfileContentRect, c.r) << c.w << " x " << c.h;
    }
}

TEST_F(ProfileScene, EachTextTakesItsFontAndBoxAndOtherIdsTheDefault)
{
    // Id 999 stands for the ids without a layout of their own: the large font in a 192 x 40 box,
    // no label. Rows 432, 469 and 560 expect the same values, so this test can't tell them from
    // the default. Only 434 is a label.
    const struct {
        int id, font, w, h;
        bool label;
    } cases[] = {{428, g_FontSystemLabels, 156, 58, false}, {432, g_FontSystemLarge, 192, 40, false},
                 {434, g_FontSystemLarge, 110, 40, true},   {436, g_FontSystemLarger, 400, 50, false},
                 {438, g_FontSystemMedium, 72, 16, false},  {451, g_FontSystemLarge, 100, 40, false},
                 {458, g_FontSystemLarger, 190, 48, false}, {461, g_FontSystemLarger, 106, 48, false},
                 {463, g_FontSystemMedium, 200, 26, false}, {466, g_FontSystemMedium, 124, 26, false},
                 {469, g_FontSystemLarge, 192, 40, false},  {471, g_FontSystemLarge, 60, 40, false},
                 {560, g_FontSystemLarge, 192, 40, false},  {999, g_FontSystemLarge, 192, 40, false}};
    for (const auto& c : cases) {
        const SProfileTextLayout l = Profile_GetProfileTextLayout(c.id);
        EXPECT_EQ(l.font, c.font) << c.id;
        EXPECT_EQ(l.width, c.w) << c.id;
        EXPECT_EQ(l.height, c.h) << c.id;
        EXPECT_EQ(l.label, c.label) << c.id;
    }
    // The plate's composed texts stand under 434 and 435 until the texts are laid out again.
    g_ProfileStrings = {{434, "Stars"}, {435, "Cards"}};
    // The composed text is the caption, a space and the number: "Stars" with 12 gives "Stars 12".
    g_SaveData.Stars = 12;
    Profile_BuildPlayInfoTexts();
    EXPECT_EQ(Profile_GetProfileText(434).text, "Stars 12");
    EXPECT_EQ(Profile_GetProfileText(435).text, "Cards 2");
    Profile_LoadTexts();
    EXPECT_EQ(Profile_GetProfileText(434).text, "");
    EXPECT_EQ(Profile_GetProfileText(435).text, "");
    // Both loaders of the section run with the screen texts, so a language change reaches the
    // statistics page's captions as well.
    const std::vector<std::string> order = Text_GetScreenSectionOrder();
    // Only the presence of both names is checked, not which of them runs first.
    for (const char* loader : {"profile", "profile_statistics"})
        EXPECT_NE(std::find(order.begin(), order.end(), loader), order.end()) << loader;
}

TEST_F(ProfileScene, LeavingNeedsEveryWindowClosed)
{
    EXPECT_FALSE(Profile_ShouldLeave(Open()));
    SProfileLeaveInput right = Open();
    right.rightPressed = true;
    EXPECT_TRUE(Profile_ShouldLeave(right));
    SProfileLeaveInput back = Open();
    back.backClicked = true;
    EXPECT_TRUE(Profile_ShouldLeave(back));
    // Pointers to members let one loop set each window flag by itself.
    bool SProfileLeaveInput::*blockers[] = {&SProfileLeaveInput::galleryViewer, &SProfileLeaveInput::cutsceneList,
                                             &SProfileLeaveInput::unitPicker,    &SProfileLeaveInput::optionList,
                                             &SProfileLeaveInput::petPanel,      &SProfileLeaveInput::popups};
    for (auto blocker : blockers) {
        // A new copy for each flag, so that a window from an earlier round can't be what blocks
        // the leave.
        SProfileLeaveInput in = right;
        in.*blocker = true;
        EXPECT_FALSE(Profile_ShouldLeave(in));
    }
    // The cutscene list gives way to the back button (not to a right click).
    SProfileLeaveInput list = back;
    list.cutsceneList = true;
    EXPECT_TRUE(Profile_ShouldLeave(list));
    // The exception is for the cutscene list alone: with the option list open too, the back button
    // is refused again.
    list.optionList = true;
    EXPECT_FALSE(Profile_ShouldLeave(list));
}

// The scene asks the shop's pet panel itself: while it is open neither a right click nor the back
// button leaves the profile (a right click closes only the panel, in the look editor).
TEST_F(ProfileScene, AnOpenPetPanelKeepsTheSceneFromLeaving)
{
    Enter();
    // Set by hand, so the test doesn't depend on the state a single update reaches.
    g_ProfileScene.state = PROFILE_BROWSING;
    CPetSelectPanel& panel = Shop_GetPetSelectPanel();
    panel.Open(100, 100, false);
    ASSERT_TRUE(panel.IsOpen());
    // Read from the button after entering, so that the click lands on it wherever the layout puts
    // it.
    const int bx = int(g_ProfileBackButton.GetX()), by = int(g_ProfileBackButton.GetY());
    testsupport::SSceneRunOptions o;
    // The run goes on with the scene that Enter() set up, with the panel still open.
    o.enter = false;
    o.probe = [] { return g_ProfileScene.state; };
    auto run = RunScene(SCENE_PROFILE, Script({Click(5, 5, VK_RBUTTON), Click(bx, by, VK_LBUTTON), {Wait(2)}}), o);
    EXPECT_EQ(run.states.back(), PROFILE_BROWSING);
    panel.Close();
    // The same right click leaves once the panel is closed, which shows that the panel was what
    // held the scene before.
    run = RunScene(SCENE_PROFILE, Script({Click(5, 5, VK_RBUTTON), {Wait(1)}}), o);
    EXPECT_EQ(run.states.back(), PROFILE_LEAVING);
}

TEST_F(ProfileScene, EnteringWritesTheSaveAndOpensTheTabOfWhereItCameFrom)
{
    testsupport::SSceneRunOptions o;
    // The probe's value is collected in run.states, so back() is the tab at the end of the run.
    o.probe = [] { return g_ProfileScene.tab; };
    auto run = RunScene(SCENE_PROFILE, {Wait(2)}, o);
    // An ASSERT, because the next line reads the first element.
    ASSERT_FALSE(run.saves.empty());
    // The save is written by the very first update, the entering one.
    EXPECT_EQ(run.saves[0].update, 0);
    EXPECT_EQ(run.states.back(), PROFILE_TAB_PLAYINFO);
    EXPECT_EQ(g_Gallery.panelLeft, g_ProfileContentRect.left);
    // The first run came from the main menu, as SetUp left it, and opened the play info. Coming
    // from the story or the ending opens the gallery instead, and each round enters the scene
    // again by hand to show it.
    for (int previous : {int(SCENE_STORY), int(SCENE_ENDING)}) {
        g_Game.previousSceneId = previous;
        g_Game.sceneInit = 1;
        Profile_UpdateScene();
        EXPECT_EQ(g_ProfileScene.tab, PROFILE_TAB_GALLERY) << previous;
    }
}

TEST_F(ProfileScene, ClickingTheCurrentTabPlaysTheCancelSoundAndAnotherSwitches)
{
    Enter();
    const CQZALabelButton& current = g_ProfileTabButtons[0];
    const CQZALabelButton& binder = g_ProfileTabButtons[1];
    const int cx = int(current.GetX()), cy = int(current.GetY()), bx = int(binder.GetX()), by = int(binder.GetY());
    EXPECT_EQ(cx, 70);
    // The buttons stand one below the other in index order: 1 above 2 above 3.
    EXPECT_LT(by, int(g_ProfileTabButtons[2].GetY()));
    EXPECT_GT(int(g_ProfileTabButtons[3].GetY()), int(g_ProfileTabButtons[2].GetY()));
    testsupport::SSceneRunOptions o;
    o.enter = false;
    o.probe = [] { return g_ProfileScene.tab; };
    auto run = RunScene(SCENE_PROFILE, Script({{Wait(25)}, Click(cx, cy, VK_LBUTTON), {Wait(2)}}), o);
    // Effect 2 answers a click that changes nothing and effect 4 a switch. The absence of 4 is
    // checked too, so a tab that switched to itself would fail.
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 2));
    EXPECT_FALSE(run.Asked(SOUND_REQUEST_EFFECT, 4));
    EXPECT_EQ(run.states.back(), PROFILE_TAB_PLAYINFO);
    // This run continues the same visit, so the play info is still the current tab when the binder
    // is clicked.
    run = RunScene(SCENE_PROFILE, Script({Click(bx, by, VK_LBUTTON), {Wait(2)}}), o);
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 4));
    EXPECT_EQ(run.states.back(), PROFILE_TAB_BINDER);
}

TEST_F(ProfileScene, TheFrameCounterRunsOnAfterTenThousandAtOne)
{
    Enter();
    // From 10000 the next update gives 1, neither 10001 nor 0.
    g_ProfileScene.frameCounter = 10000;
    Profile_UpdateScene();
    EXPECT_EQ(g_ProfileScene.frameCounter, 1);
}

TEST_F(ProfileScene, BinderPagingStopsAtItsEndsAndACardCodeOpensTheZoom)
{
    Enter();
    fetest::RecordSoundEffects();
    SProfileScene& p = g_ProfileScene;
    const int32_t last = Profile_GetLastBinderSpread();
    // With a single spread the first and the last would be the same, and the rows that expect a
    // page turn would make no sense.
    ASSERT_GT(last, 0);
    // Sound 5 goes with a turned page and sound 2 with a refused one, so the sound follows from
    // whether "to" differs from "from".
    const struct {
        int32_t from, code, to, sound;
    } cases[] = {{0, kProfileActionPrevSpread, 0, 2},       {0, kProfileActionFirstSpread, 0, 2},
                 {0, kProfileActionNextSpread, 1, 5},       {1, kProfileActionPrevSpread, 0, 5},
                 {0, kProfileActionLastSpread, last, 5},    {last, kProfileActionNextSpread, last, 2},
                 {last, kProfileActionLastSpread, last, 2}, {last, kProfileActionFirstSpread, 0, 5}};
    for (const auto& c : cases) {
        p.binderSpread = c.from;
        // Cleared for each row, because the comparison wants exactly one sound from one action.
        fetest::RecordedSoundEffects().clear();
        Profile_ApplyBinderAction(c.code);
        EXPECT_EQ(p.binderSpread, c.to) << c.from << " " << c.code;
        EXPECT_EQ(fetest::RecordedSoundEffects(), std::vector<int>{c.sound}) << c.from << " " << c.code;
    }
    // The current sort again reverses it; another sorts ascending.
    p.binderSpread = 2;
    Profile_ApplyBinderAction(kProfileActionSort + 0);
    EXPECT_TRUE(p.descending);
    EXPECT_EQ(p.binderSpread, 0);
    Profile_ApplyBinderAction(kProfileActionSort + 0);
    EXPECT_FALSE(p.descending);
    // The sort's number is added to the base code, so + 2 selects sort 2. The direction starts
    // ascending whatever the previous sort had.
    Profile_ApplyBinderAction(kProfileActionSort + 2);
    EXPECT_EQ(p.sortKind, 2);
    EXPECT_FALSE(p.descending);
    p.state = PROFILE_BROWSING;
    Profile_ApplyBinderAction(kProfileActionCard + 3);
    EXPECT_EQ(p.state, PROFILE_CARD_ZOOM);
    // Any press closes the zoom.
    testsupport::SSceneRunOptions o;
    o.enter = false;
    o.probe = [] { return g_ProfileScene.state; };
    auto run = RunScene(SCENE_PROFILE, Script({Click(5, 5, VK_RBUTTON), {Wait(1)}}), o);
    EXPECT_EQ(run.states.back(), PROFILE_BROWSING);
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 25));
}

TEST_F(ProfileScene, TheCoopViewRebuildsTheBinder)
{
    Enter();
    fetest::RecordSoundEffects();
    // The first choice changes the view, returns true and plays sound 1. The same choice again
    // returns false and plays sound 2, which the recorded pair at the end confirms in that order.
    EXPECT_TRUE(Profile_ChooseBinderView(kBinderViewCoop));
    const auto& list = g_CardBinder.list;
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const SBinderEntry& e) { return e.cardId == 2646; }));
    EXPECT_FALSE(Profile_ChooseBinderView(kBinderViewCoop));
    EXPECT_EQ(fetest::RecordedSoundEffects(), (std::vector<int>{1, 2}));
}

TEST_F(ProfileScene, TheAvatarFallsBackToWhatTheSaveMayShow)
{
    // The expected fallback is 101, the save's StartingUnit. Unit 100 is owned as well, so the
    // test can tell the two apart.
    g_SaveData.CurrentUnit = 104; // no card for it
    g_SaveData.UnitLooks = {};    // no looks at all
    g_SaveData.SelectedDice = 7;  // not owned
    g_SaveData.SelectedHomeMark = 3;
    Profile_SetUpAvatar();
    const SProfileScene& p = g_ProfileScene;
    EXPECT_EQ(p.avatarUnit, 101);
    EXPECT_EQ(p.avatarLooks[0], Match_InitUnitLook(0, -1, -1, 0, 0));
    // The expected value asks for the ownership itself, so the check holds for an owned and for an
    // unowned choice; the home mark below works the same way.
    EXPECT_EQ(p.dice, Shop_IsDiceOwned(7) ? 7 : 0);
    EXPECT_EQ(p.homeMark, Shop_IsHomeMarkOwned(3) ? 3 : 0);
    EXPECT_TRUE(std::find(p.avatarUnits.begin(), p.avatarUnits.end(), 100) != p.avatarUnits.end());
    EXPECT_TRUE(std::find(p.avatarUnits.begin(), p.avatarUnits.end(), 104) == p.avatarUnits.end());
}

TEST_F(ProfileScene, TheCommitStoresOnlyWhatChangedAndWritesTheSave)
{
    Enter();
    SProfileScene& p = g_ProfileScene;
    // The first row must leave the save file unwritten; the other two differ from the save in one
    // thing each, the unit or the colour.
    const struct {
        const char* what;
        int32_t unit;
        int32_t colour;
        bool changed;
    } cases[] = {{"nothing", 100, 0, false}, {"another unit", 101, 0, true}, {"a look", 100, 2, true}};
    for (const auto& c : cases) {
        // Save and scene go back to the same start in each round, so a commit of one row can't
        // count as the change of the next.
        g_SaveData.CurrentUnit = 100;
        g_SaveData.UnitLooks = {SUnitLook(), SUnitLook()};
        g_ProfileVoicesReload = false;
        p.avatarUnit = c.unit;
        p.avatarLooks[0] = SUnitLook();
        p.avatarLooks[0].colourVariant = c.colour;
        p.avatarLooks[1] = SUnitLook();
        // Taken from the save, so that dice and home mark never count as a change here.
        p.dice = g_SaveData.SelectedDice;
        p.homeMark = g_SaveData.SelectedHomeMark;
        // The save file is taken away first, so that its being there again shows the commit wrote it.
        std::filesystem::remove("user.dat");
        Profile_CommitAvatar();
        EXPECT_EQ(std::filesystem::exists("user.dat"), c.changed) << c.what;
        EXPECT_EQ(g_SaveData.CurrentUnit, c.unit) << c.what;
        EXPECT_EQ(g_SaveData.UnitLooks[0].colourVariant, c.colour) << c.what;
        EXPECT_EQ(g_ProfileVoicesReload, c.unit != 100) << c.what << ": the voices follow the committed unit";
    }
    // Checked once, after the last row, whose committed unit is 100.
    EXPECT_EQ(g_ProfileUnitId, 100);
    EXPECT_EQ(g_SaveData.SlotUnits[g_SaveData.SlotIndex], 100);
}

TEST_F(ProfileScene, APickResetsTheLooksAndTheRandomEntrySpeaks)
{
    Enter();
    SProfileScene& p = g_ProfileScene;
    // A colour other than the default, so that the reset by the pick shows.
    p.avatarLooks[0].colourVariant = 3;
    Profile_ApplyAvatarPick(101);
    EXPECT_EQ(p.avatarUnit, 101);
    EXPECT_EQ(p.avatarLooks[0], Match_InitUnitLook(0, -1, -1, 0, 0));
    // The pick itself marks the left button as held, not as newly pressed.
    EXPECT_EQ(p.input.leftButton, INPUT_HELD);
    Profile_ApplyAvatarPick(104); // not in the list: nothing changes
    EXPECT_EQ(p.avatarUnit, 101);
    // Static, so that the lambda below can reach it without a capture. It outlives the test, hence
    // the clear before use.
    static std::vector<int> categories;
    categories.clear();
    g_VoiceRequestObserver = [](int, int category, int, int, int) { categories.push_back(category); };
    // Entry 0 is the random one. Which unit it draws isn't fixed, so only its membership in the
    // list is checked, along with a single voice request of category 26.
    Profile_ApplyAvatarPick(0);
    g_VoiceRequestObserver = nullptr;
    EXPECT_TRUE(std::find(p.avatarUnits.begin(), p.avatarUnits.end(), p.avatarUnit) != p.avatarUnits.end());
    EXPECT_EQ(categories, std::vector<int>{26});
    EXPECT_EQ(p.avatarLooks[0], Match_InitUnitLook(0, -1, -1, 0, 0)) << "without the services: default looks";
}

// With the services on, the random entry also draws the looks, each one the unit has unlocked:
// its colours by the statistics, its hair colours and hats by the save.
TEST_F(ProfileScene, TheRandomEntryDrawsOnlyUnlockedLooksWithTheServices)
{
    testsupport::StartTestSteam();
    for (int32_t unit : {100, 101}) {
        const int32_t r = Text_GetUnitRosterIndex(unit);
        ASSERT_GE(r, 0);
        testsupport::SetTestStat(64 + r, 1); // colours 1..4
        // Only hair colour 2 is opened, for both units, so the draws may show 2 or -1, no hair
        // colour chosen, and nothing else.
        g_SaveData.HairColourUnlocks[size_t(r)][2] = savemark::kHair;
    }
    Enter();
    SProfileScene& p = g_ProfileScene;
    p.avatarUnits = {100, 101}; // the special units' variants follow rules of their own
    std::set<int32_t> colours, hairs;
    // Sixty draws with two looks each give 120 samples, enough here for each open value to come
    // up. The seeds are fixed (7919, 15838 and so on), so the samples are the same in every run.
    for (unsigned seed = 1; seed <= 60; ++seed) {
        Eng_FixClockSeed(seed * 7919u);
        Profile_ApplyAvatarPick(0);
        for (const SUnitLook& l : p.avatarLooks) {
            colours.insert(l.colourVariant);
            hairs.insert(l.hairColour);
            // The hat is checked against the unit just drawn, as grants are per unit; -1 means no
            // hat.
            EXPECT_TRUE(l.hat == -1 || Game_IsUnitUnlockGranted(p.avatarUnit, l.hat))
                << "unit " << p.avatarUnit << " hat " << l.hat;
        }
    }
    testsupport::StopTestSteam();
    // Equality with the whole set checks both sides: no locked value was drawn, and each unlocked
    // one was drawn at least once.
    EXPECT_EQ(colours, (std::set<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(hairs, (std::set<int32_t>{-1, 2}));
}

// While the event hat is forced, a picked unit's preview wears it.
TEST_F(ProfileScene, APickedUnitsPreviewWearsTheEventHat)
{
    testsupport::StartTestSteam();
    testsupport::SetTestGlobalStat(STAT_EVT_PIG, 1);
    Enter();
    Profile_ApplyAvatarPick(101);
    // Copied while the services still run, so that stopping them can't affect what is compared.
    const SUnitLook preview0 = g_LookEditor.previewLooks[0], preview1 = g_LookEditor.previewLooks[1];
    testsupport::StopTestSteam();
    EXPECT_EQ(preview0.hat, 18);
    EXPECT_EQ(preview1.hat, 18);
}

TEST_F(ProfileScene, AGalleryReplayLeavesForTheStory)
{
    Enter();
    // The first argument ends up in both the stage id and the scenario before it, the second in
    // the stage field.
    Profile_ReplayScenario(311, 6);
    EXPECT_EQ(g_ProfileScene.state, PROFILE_LEAVING);
    EXPECT_EQ(g_ProfileScene.nextScene, SCENE_STORY);
    EXPECT_EQ(g_CampaignStageId, 311);
    EXPECT_EQ(g_CampaignScenarioBefore, 311);
    EXPECT_EQ(g_IsCampaignStage, 1);
    EXPECT_EQ(g_CampaignReplay, 1);
    EXPECT_EQ(g_CampaignFlowState, 1000);
    EXPECT_EQ(g_CampaignStageField, 6);
    EXPECT_EQ(g_GalleryEndingNames.size(), 17u);
    EXPECT_EQ(g_GalleryEndingNames[1], "newboxart");
    // These globals belong to the campaign, not to the scene, and would otherwise carry the replay
    // into later tests.
    g_IsCampaignStage = 0;
    g_CampaignReplay = 0;
    g_CampaignFlowState = 0;
    g_CampaignStageId = 0;
}

TEST_F(ProfileScene, TheStatsPagePagesWithinItsEndsAndSortsByColumn)
{
    Enter();
    Profile_OpenStatsPage();
    SStatsPageState& P = g_StatsPage;
    ASSERT_TRUE(P.built);
    // Pages count from 0, so a last page of 8 means nine pages.
    EXPECT_EQ(P.rows.lastPage, 8);
    EXPECT_EQ(P.sortColumn, 1);
    fetest::RecordSoundEffects();
    Profile_PageStats(0);
    Profile_PageStats(1);
    EXPECT_EQ(P.currentPage, 0);
    EXPECT_TRUE(fetest::RecordedSoundEffects().empty()) << "inert on the first page";
    // 3 jumps from page 0 to 8 with a sound, 2 is inert there, and 1 steps back to 7 with a sound.
    // That makes two sounds for three calls.
    Profile_PageStats(3);
    EXPECT_EQ(P.currentPage, 8);
    Profile_PageStats(2);
    EXPECT_EQ(P.currentPage, 8);
    Profile_PageStats(1);
    EXPECT_EQ(P.currentPage, 7);
    EXPECT_EQ(fetest::RecordedSoundEffects(), (std::vector<int>{1, 1}));
    // The games column first sorts ascending, then descending; another column ascending again.
    Profile_SortStatsColumn(1);
    EXPECT_TRUE(P.ascendingPicture[1]);
    // This flag holds the direction of the next click on the column, while ascendingPicture shows
    // the current one.
    EXPECT_TRUE(P.nextDescending[1]);
    Profile_SortStatsColumn(1);
    EXPECT_FALSE(P.ascendingPicture[1]);
    Profile_SortStatsColumn(0);
    EXPECT_TRUE(P.ascendingPicture[0]);
    EXPECT_FALSE(P.ascendingPicture[1]);
    EXPECT_EQ(P.currentPage, 7) << "a sort keeps the page";
    const auto& rows = P.rows.rows;
    // The rows are now sorted by column 0, the name, so each neighbouring pair must be in order;
    // equal names are allowed.
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(Profile_GetRowName(rows[i - 1]), Profile_GetRowName(rows[i]));
    // The second open of a visit reads nothing again.
    P.rows.rows[0].games.text = "77";
    Profile_OpenStatsPage();
    EXPECT_EQ(P.rows.rows[0].games.text, "77");
    // TearDown releases the page once more, so a release without a built page has to be harmless.
    Profile_ReleaseStatsPage();
    EXPECT_FALSE(P.built);
}

TEST_F(ProfileScene, TheStatsPageShowsOnlyForASignedInUserWhoseStatisticsArrived)
{
    Enter();
    // The page needs both conditions. It is opened in every row, so the first two show that
    // opening alone doesn't bring it up.
    const struct {
        bool services, arrived, page;
    } cases[] = {{false, false, false}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        if (c.services)
            testsupport::StartTestSteam();
        g_SteamStatsReady = c.arrived ? 1 : 0;
        Profile_SetUpStatsTab();
        Profile_OpenStatsPage();
        EXPECT_EQ(Profile_ShowsStatsPage(), c.page) << c.services << c.arrived;
        // Released in each round, so that no row finds the page of the row before.
        Profile_ReleaseStatsPage();
        if (c.services)
            testsupport::StopTestSteam();
    }
    g_SteamStatsReady = 0;
}

TEST_F(ProfileScene, ThePortraitBobsBetweenOneAndSeven)
{
    std::vector<int> bob;
    // Ten samples, five frames apart: from 4 up to 7, down to 1 and back towards 4.
    for (int f = 0; f < 50; f += 5)
        bob.push_back(Profile_StatsPortraitBob(f));
    EXPECT_EQ(bob, (std::vector<int>{4, 6, 7, 7, 6, 4, 2, 1, 1, 2}));
    // 10050 is 201 x 50, and the portrait stands where it stood at frame 0.
    EXPECT_EQ(Profile_StatsPortraitBob(10050), 4);
}

} // namespace
