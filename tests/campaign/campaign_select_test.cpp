// The campaign select headless: its stage lists from the progress, the entry's state, the hit
// tests and clicks with injected input and figure positions, what blocks the input, the notices,
// the item drop's timeout, and a drawn frame's figures on the null device.
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/campaign_select.h"
#include "campaign/campaign_texts.h"
#include "engine/archive/qza_file_op.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/menu_texts.h"
#include "seasonal/event_banner_strip.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "sound/sound_requests.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/test_paths.h"

namespace {

using testsupport::Click;
using testsupport::RunScene;
using testsupport::Script;
using testsupport::Wait;

// Plays the campaign select by hand, one state step at a time, and reads the outcome from the
// globals it shares with the scene. A test puts stage progress in the save, enters the scene,
// forces a state and feeds in a pointer position with its buttons. The pop-up question and the
// sound effects go through hooks to the two variables here. These globals outlive a test, so the
// fixture resets them around each one, and some tests put back further ones at their end.
bool s_PopupOpen = false;
std::vector<int> s_Effects;

// Entry reads selectedCampaign, so a test that wants a campaign's stage list sets it before
// calling Enter. What blocks the input (pop-up, banner, pending drop) is set after Enter, on the
// scene already entered.
class CampaignSelect : public fetest::SceneTest {
protected:
    // Leaves no campaign selected, no notice or drop waiting and no progress saved. A test that
    // enters the scene from here without setting more starts at the campaign list.
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        // The figures' pictures, so that a figure counts as loaded only when its picture is.
        QZAFileOp files;
        files.Init();
        files.Mount(testsupport::GameDir() + "/data/units.pak", "units/", false);
        g_SaveData = SSaveData();
        g_CampaignSelect.selectedCampaign = -1;
        g_CampaignPopupQueue.clear();
        g_CampaignNotices.clear();
        g_CampaignRewardRequests.clear();
        for (int32_t& m : g_CampaignNewMarks)
            m = 0;
        s_PopupOpen = false;
        s_Effects.clear();
        SCampaignSelectHooks hooks;
        // The hook reads the variable at each call, so a test can open and close the pop-up after
        // the hooks are installed.
        hooks.popupOpen = [] { return s_PopupOpen; };
        Story_SetCampaignSelectHooks(hooks);
        // Keeps the effect numbers in the order they were asked for and ignores requests of other
        // kinds. Tests compare the whole vector, so one effect too many fails them as well.
        g_SoundRequestHook = [](ESoundRequest kind, int value, int) {
            if (kind == SOUND_REQUEST_EFFECT)
                s_Effects.push_back(value);
        };
    }
    // The sound hook goes first, so that nothing asked for during the clean-up is recorded. The
    // map is released before the archives and the base fixture go.
    void TearDown() override
    {
        g_SoundRequestHook = nullptr;
        Story_ReleaseCampaignMap();
        Season_InitEventBannerStrip(g_CampaignSelect.banner);
        Story_SetCampaignSelectHooks({});
        g_CampaignRewardRequests.clear();
        g_CampaignSelect.selectedCampaign = -1;
        // Tests here set this flag themselves or by starting a stage; left at 1 it would carry
        // over into the next test.
        g_IsCampaignStage = 0;
        // A new object is used because the one that mounted the archive was local to SetUp.
        QZAFileOp().Deinit();
        fetest::SceneTest::TearDown();
    }
    // Entered with the progress given, the fades over, in the state, with the hit boxes of
    // figures 0..5 centred on (100 + 200 i, 200) and of 6..11 on (100 + 200 (i - 6), 450) (the
    // screen positions 50 px lower).
    void Enter(std::vector<SStageProgress> progress, int32_t state)
    {
        g_SaveData.StageProgress = std::move(progress);
        g_Game.previousSceneId = SCENE_MAIN_MENU;
        Story_EnterCampaignSelect();
        // With both fades off, a state that waits for a transition moves on at its next step, and
        // no test has to count fade frames.
        g_ScreenFade.active = 0;
        g_TransitionFade.active = 0;
        SCampaignSelect& c = g_CampaignSelect;
        // Replaces the state chosen by the entry, which would be one of the two fade-ins.
        c.state = state;
        c.rewardsGranted = 1;
        for (int i = 0; i < kCampaignFigures; ++i) {
            // Figure 8, for example, gets x = 100 + 200 * 2 = 500 and y = 250 + 250 * 1 = 500, so
            // its box is centred on (500, 450).
            c.screen[i].x = float(100 + 200 * (i % 6));
            c.screen[i].y = float(250 + 250 * (i / 6));
        }
    }
    // One run of the current state with the pointer at (x, y) and the button pressed (0 none).
    void Point(int x, int y, int leftButton = 0, int rightButton = 0)
    {
        // Both buttons are written on every call, so a press lasts one step and a plain Point(0,
        // 0) also releases it.
        SInputState& in = g_CampaignSelect.input;
        in.mouseX = x;
        in.mouseY = y;
        in.leftButton = leftButton;
        in.rightButton = rightButton;
        Story_RunCampaignSelectState();
    }
    // No step with the pointer resting there comes first: the step that receives the press must
    // find its target itself.
    void ClickAt(int x, int y) { Point(x, y, INPUT_PRESSED); }
    // -1 is nothing; on the campaign list the value is a campaign's index, and on the stage list
    // the difficulty buttons count from 100.
    static int32_t Hover() { return g_CampaignSelect.hover; }
};

// Campaign 0 gets two stages and campaign 1 gets one. Campaign 0's list thus has three entries
// with the back entry, and campaign 2 stays without a stage.
std::vector<SStageProgress> TorenAndZib()
{
    return {{101, 7}, {102, 0}, {201, 4}};
}

TEST_F(CampaignSelect, TheStageListsTakeTheirRangesWithTheBackEntryLast)
{
    // Holds a repeated stage, stages on both sides of range limits and three that belong nowhere,
    // out of order, so that sorting into lists cannot pass by luck.
    g_SaveData.StageProgress = {{101, 7}, {550, 0}, {102, 0}, {101, 3}, {899, 0},  {205, 4},
                                {1150, 7}, {1302, 4}, {1201, 0}, {1806, 5}, {1807, 0}, {1149, 3}};
    Story_RebuildCampaignStageLists();
    using L = std::vector<SCampaignStageEntry>;
    // The first mention of stage 101 wins: its mark stays 7 and the later 3 is dropped.
    EXPECT_EQ(g_CampaignStageLists[0], (L{{101, 7}, {102, 0}, {999, 0}})); // a stage listed twice, once
    EXPECT_EQ(g_CampaignStageLists[1], (L{{205, 4}, {999, 0}}));
    EXPECT_EQ(g_CampaignStageLists[2], (L{{999, 0}}));
    // 1150 and 1302 share list 4, while 1149, one below, falls into list 6. The lists do not
    // follow the stage numbers in one rising sequence.
    EXPECT_EQ(g_CampaignStageLists[4], (L{{1150, 7}, {1302, 4}, {999, 0}}));
    EXPECT_EQ(g_CampaignStageLists[6], (L{{1149, 3}, {999, 0}}));
    EXPECT_EQ(g_CampaignStageLists[7], (L{{1201, 0}, {999, 0}}));
    EXPECT_EQ(g_CampaignStageLists[8], (L{{999, 0}}));
    // List 9 gets no back entry, unlike the others.
    EXPECT_TRUE(g_CampaignStageLists[9].empty());
    EXPECT_EQ(g_CampaignStageLists[10], (L{{1806, 5}, {999, 0}}));
    size_t listed = 0;
    for (const auto& list : g_CampaignStageLists)
        listed += list.size();
    // Twelve entries less the repeat and the three strays leave eight stages; ten back entries
    // make 18.
    EXPECT_EQ(listed, 18u) << "550, 899 and 1807 are in no list";
    EXPECT_TRUE(Story_IsCampaignOnMap(0));
    // List 2 is not empty, as it holds its back entry, so being on the map cannot be read from the
    // list's size. Campaign 9 is the opposite case: an empty list, yet on the map.
    EXPECT_FALSE(Story_IsCampaignOnMap(2));
    EXPECT_TRUE(Story_IsCampaignOnMap(9));
}

TEST_F(CampaignSelect, ANewTorenSaveShowsTorensFigure)
{
    const uint8_t name[10] = {};
    Game_StartNewSave(0, 103, name);
    Story_RebuildCampaignStageLists();
    EXPECT_TRUE(Story_IsCampaignOnMap(0));
    // Campaign 9 is on the map whatever the progress; of the others a new save brings only
    // campaign 0.
    for (int i = 1; i < kCampaignLists; ++i)
        EXPECT_EQ(Story_IsCampaignOnMap(i), i == 9) << i;
}

TEST_F(CampaignSelect, EntryOpensTheStageListOfTheCampaignLeftForAStage)
{
    const struct {
        // Campaign 0 is a valid choice, so the entry has to test for a negative value and not for
        // zero.
        int32_t selected, state;
    } cases[] = {{3, CAMPAIGN_SELECT_STAGES_FADE_IN}, {0, CAMPAIGN_SELECT_STAGES_FADE_IN}, {-1, CAMPAIGN_SELECT_LIST_FADE_IN}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.selected);
        g_CampaignSelect.selectedCampaign = k.selected;
        // Set before every entry to show both outcomes: the stage is kept when a campaign is
        // selected and cleared to 0 when none is.
        g_CampaignSelect.selectedStage = 401;
        Story_EnterCampaignSelect();
        EXPECT_EQ(g_CampaignSelect.state, k.state);
        EXPECT_EQ(g_CampaignSelect.exitScene, SCENE_CAMPAIGN_SELECT);
        EXPECT_EQ(g_CampaignSelect.selectedStage, k.selected < 0 ? 0 : 401);
    }
}

TEST_F(CampaignSelect, AFiguresHitBoxIsStrictAtBothScales)
{
    Enter(TorenAndZib(), CAMPAIGN_SELECT_LIST);
    // A figure that is not loaded is never pointed at, so without this check the cases expecting
    // -1 would prove nothing.
    ASSERT_TRUE(Story_IsCampaignFigureLoaded(0));
    // Figure 0's box is centred on (100, 200); 80 px each way at scale 1, trunc(51.2) at 0.64.
    const struct {
        // At scale 1 x = 21 is 79 px from the centre and hits, while x = 20 is exactly 80 and
        // misses. At 0.64 the reach is cut to 51, so x = 150 hits and x = 151 misses; with 51.2
        // left uncut, 151 would hit too.
        float scale;
        int x, y;
        int32_t hover;
    } cases[] = {{1.0f, 21, 200, 0},  {1.0f, 20, 200, -1}, {1.0f, 179, 121, 0}, {1.0f, 100, 120, -1},
                 {1.0f, 100, 280, -1}, {0.64f, 150, 200, 0}, {0.64f, 151, 200, -1}, {0.64f, 49, 200, -1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.scale << " " << k.x << "," << k.y);
        g_CampaignSelect.mapScale = k.scale;
        Point(k.x, k.y);
        EXPECT_EQ(Hover(), k.hover);
    }
}

TEST_F(CampaignSelect, ThePartnerFigurePointsAtItsCampaignAndAnUnloadedFigureAtNothing)
{
    Enter({{1201, 0}, {1801, 0}}, CAMPAIGN_SELECT_LIST);
    // Figures and campaigns are numbered alike up to here, but figure 8 belongs to campaign 7, so
    // hover must give the campaign and not the figure.
    Point(500, 450); // figure 8's box
    EXPECT_EQ(Hover(), 7);
    Point(1100, 450); // figure 11 is never pointed at
    EXPECT_EQ(Hover(), -1);
    // Campaign 7 still has its stage; only its picture is gone, and that alone must stop the
    // pointing at (300, 450), figure 7's own box.
    Db_ReleaseUnitGraphics(g_CampaignSelect.figures[7]);
    Point(300, 450);
    EXPECT_EQ(Hover(), -1);
}

// A missing picture file leaves a texture object that never loaded: the figure is not there.
TEST_F(CampaignSelect, AFigureWhosePictureFileIsMissingIsNeitherDrawnNorPointedAt)
{
    Enter({{301, 0}, {401, 0}}, CAMPAIGN_SELECT_LIST);
    SUnitGraphics& figure = g_CampaignSelect.figures[2];
    ASSERT_TRUE(Story_IsCampaignFigureLoaded(2));
    // The slot owns a reference, which has to be given up before the pointer is overwritten.
    if (figure.bodyTextures[0])
        figure.bodyTextures[0]->Release();
    figure.bodyTextures[0] = CTexture::LoadFromArchive(STextureLoadOptions("chara/no_such_figure"));
    // The object must exist, or the test would only cover an empty slot and not a texture that
    // failed to load.
    ASSERT_NE(figure.bodyTextures[0], nullptr);
    EXPECT_FALSE(Story_IsCampaignFigureLoaded(2));
    Point(500, 200); // figure 2's box
    EXPECT_EQ(Hover(), -1);
    // The neighbour still answers, so the miss above comes from the picture and not from blocked
    // input.
    Point(700, 200); // figure 3's
    EXPECT_EQ(Hover(), 3);
    // Drawn after the pointing, because drawing projects the figures and replaces the positions
    // set by Enter.
    Story_DrawCampaignSelect();
    const auto& drawn = g_CampaignSelect.drawnFigures;
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 2), 0);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 3), 1);
}

TEST_F(CampaignSelect, ChoosingACampaignOpensItsStageListAndAnAbsentOneDoesNothing)
{
    // Marked as new beforehand, so that the 0 expected after the choice is a real change.
    g_CampaignNewMarks[0] = 1;
    Enter(TorenAndZib(), CAMPAIGN_SELECT_LIST);
    ClickAt(500, 200); // figure 2: no stage of its campaign reached
    EXPECT_EQ(g_CampaignSelect.state, CAMPAIGN_SELECT_LIST);
    ClickAt(100, 200);
    EXPECT_EQ(g_CampaignSelect.state, CAMPAIGN_SELECT_CHOSEN);
    EXPECT_EQ(g_CampaignSelect.selectedCampaign, 0);
    EXPECT_EQ(g_CampaignNewMarks[0], 0);
    EXPECT_EQ(Hover(), -1);
    // A single entry for two clicks: the refused click on figure 2 made no sound.
    EXPECT_EQ(s_Effects, std::vector<int>{1});
    Point(0, 0); // the transition is over: the header changes, then the list takes clicks
    Point(0, 0);
    EXPECT_EQ(g_CampaignSelect.state, CAMPAIGN_SELECT_STAGES);
}

TEST_F(CampaignSelect, TheFreeBattlesFigureLeavesForTheRoomWithATileWipe)
{
    // Starts at 1 so that the test sees the flag being cleared on the way to the room.
    g_IsCampaignStage = 1;
    Enter(TorenAndZib(), CAMPAIGN_SELECT_LIST);
    // Figure 9's box. Its campaign has no stages to list, so the click leaves the scene instead of
    // opening a stage list.
    ClickAt(700, 450);
    EXPECT_EQ(g_CampaignSelect.state, CAMPAIGN_SELECT_LEAVING);
    EXPECT_EQ(g_CampaignSelect.exitScene, SCENE_ROOM);
    EXPECT_EQ(g_IsCampaignStage, 0);
    EXPECT_TRUE(g_TransitionFade.active);
    EXPECT_EQ(g_TransitionFade.type, 5u);
    EXPECT_EQ(s_Effects, std::vector<int>{20});
}

TEST_F(CampaignSelect, BackOrARightClickLeavesForTheMainMenu)
{
    // The back button's box at 1280 x 720: (1134, 656)-(1254, 706).
    const struct {
        // The box's edges do not count: x = 1134 misses, while (1135, 657) and (1253, 705) are the
        // outermost points that hit. (40, 40) is clear of the button and the figures, so only the
        // right button can act there.
        int x, y, left, right;
        bool leaves;
    } cases[] = {{1135, 657, INPUT_PRESSED, 0, true}, {1134, 680, INPUT_PRESSED, 0, false},
                 {1253, 705, INPUT_PRESSED, 0, true}, {40, 40, 0, INPUT_PRESSED, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.x << "," << k.y);
        Enter(TorenAndZib(), CAMPAIGN_SELECT_LIST);
        Point(k.x, k.y, k.left, k.right);
        EXPECT_EQ(g_CampaignSelect.state, k.leaves ? CAMPAIGN_SELECT_LEAVING : CAMPAIGN_SELECT_LIST);
        if (k.leaves) {
            EXPECT_EQ(g_CampaignSelect.exitScene, SCENE_MAIN_MENU);
        }
    }
}

TEST_F(CampaignSelect, WhatBlocksTheCampaignList)
{
    // A pop-up blocks everything; the banner strip or a pending drop everything but a right click.
    const struct {
        const char* what;
        bool popup, banner, pending;
        bool rightClickLeaves;
    } cases[] = {{"pop-up", true, false, false, false},
                 {"banner", false, true, false, true},
                 {"drop", false, false, true, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Enter(TorenAndZib(), CAMPAIGN_SELECT_LIST);
        // Set after the entry, one blocker per case, and lifted again at the end of the loop so
        // that the next case tests its own alone.
        s_PopupOpen = k.popup;
        g_CampaignSelect.banner.open = k.banner;
        g_CampaignRewardRequests = k.pending ? std::vector<int32_t>{3} : std::vector<int32_t>{};
        ClickAt(100, 200);
        // Blocked input also shows no highlight, not just no reaction to the click.
        EXPECT_EQ(Hover(), -1);
        EXPECT_EQ(g_CampaignSelect.state, CAMPAIGN_SELECT_LIST);
        ClickAt(1194, 680);
        EXPECT_EQ(g_CampaignSelect.state, CAMPAIGN_SELECT_LIST);
        // The right click comes last because in two of the cases it leaves the list, and the
        // clicks before it need the list state.
        Point(40, 40, 0, INPUT_PRESSED);
        EXPECT_EQ(g_CampaignSelect.state, k.rightClickLeaves ? CAMPAIGN_SELECT_LEAVING : CAMPAIGN_SELECT_LIST);
        s_PopupOpen = false;
        g_CampaignSelect.banner.open = false;
        g_CampaignRewardRequests.clear();
    }
}

TEST_F(CampaignSelect, TheStageListUsesTwoColumnsFromEightEntries)
{
    const struct {
        // Seven entries stay in one column at x 200. From eight on, entries 0 to 5 fill that
        // column and the rest start again at x 600: entry 10 of 11 is in row 10 - 6 = 4.
        int k, n, x, row;
    } cases[] = {{6, 7, 200, 6}, {0, 8, 200, 0}, {5, 8, 200, 5}, {6, 8, 600, 0}, {7, 8, 600, 1}, {10, 11, 600, 4}};
    for (const auto& c : cases) {
        int x = 0, row = 0;
        Story_GetStageEntryCell(c.k, c.n, x, row);
        EXPECT_EQ(x, c.x) << c.k << " of " << c.n;
        EXPECT_EQ(row, c.row) << c.k << " of " << c.n;
    }
    EXPECT_EQ(Story_GetStageListTop(), 240); // 720 / 2 - 120
}

TEST_F(CampaignSelect, TheDifficultyButtonsSetOnlyTheDifficulty)
{
    g_CampaignSelect.selectedCampaign = 0;
    Enter(TorenAndZib(), CAMPAIGN_SELECT_STAGES);
    g_SaveData.CampaignDifficulty = 0;
    int tx = 0, ty = 0;
    Story_GetDifficultyRow(tx, ty);
    // The row hangs on figure 4's screen position, (900, 250) here: 200 px to its left and 360 px
    // above it. That gives y = -110, off the screen, hence the move below.
    EXPECT_EQ(tx, 900 - 200);
    EXPECT_EQ(ty, 250 - 360);
    // With the row on screen: figure 4 lower down.
    g_CampaignSelect.screen[4].y = 500.0f;
    Story_GetDifficultyRow(tx, ty);
    // The buttons are 140 px apart, so with the row at (700, 140) button 3 is at x = 700 + 420 =
    // 1120.
    ClickAt(tx + 3 * 140, ty);
    EXPECT_EQ(g_SaveData.CampaignDifficulty, 3);
    EXPECT_EQ(Hover(), 103);
    EXPECT_EQ(g_CampaignSelect.state, CAMPAIGN_SELECT_STAGES);
    // 70 px left of the first button's centre is just outside it. A hit would have set difficulty
    // 0, so the 3 must remain.
    ClickAt(tx - 70, ty); // the first box's strict edge
    EXPECT_EQ(g_SaveData.CampaignDifficulty, 3);
}

TEST_F(CampaignSelect, AStageStartsTheFlowAndTheBackEntryReturnsToTheCampaigns)
{
    g_CampaignSelect.selectedCampaign = 0;
    Enter(TorenAndZib(), CAMPAIGN_SELECT_STAGES);
    // Entries 0..2 (101, 102, back) at x 200, rows from y 240.
    ClickAt(200, 240 + 120);
    EXPECT_EQ(g_CampaignSelect.state, CAMPAIGN_SELECT_STAGES_BACK);
    EXPECT_EQ(g_CampaignSelect.selectedCampaign, -1);
    Point(0, 0);
    EXPECT_EQ(g_CampaignSelect.state, CAMPAIGN_SELECT_LIST);

    // The back entry cleared the selection, so it is set again before a stage can be chosen.
    g_CampaignSelect.selectedCampaign = 0;
    g_CampaignSelect.state = CAMPAIGN_SELECT_STAGES;
    // Near the entry's corner, 199 px right of its centre and 23 px below: still row 0, stage 101.
    ClickAt(399, 240 + 23);
    EXPECT_EQ(g_CampaignSelect.state, CAMPAIGN_SELECT_STAGE_CHOSEN);
    EXPECT_EQ(g_CampaignSelect.selectedStage, 101);
    EXPECT_EQ(s_Effects.back(), 20);
    g_ScreenFade.active = 0;
    Story_LeaveCampaignSelect();
    EXPECT_EQ(g_IsCampaignStage, 1);
    EXPECT_EQ(g_CampaignStageId, 101);
    EXPECT_EQ(g_Game.sceneId, SCENE_STORY);
    EXPECT_EQ(g_CampaignSelect.selectedCampaign, 0) << "kept for the way back";
}

// Stricter than the campaign list, where a right click still works with the banner open. The same
// click is repeated after closing the banner to show that nothing else held it back.
TEST_F(CampaignSelect, TheStageListsRightClickNeedsTheScreenFree)
{
    g_CampaignSelect.selectedCampaign = 0;
    Enter(TorenAndZib(), CAMPAIGN_SELECT_STAGES);
    g_CampaignSelect.banner.open = true;
    Point(40, 40, 0, INPUT_PRESSED);
    EXPECT_EQ(g_CampaignSelect.state, CAMPAIGN_SELECT_STAGES);
    g_CampaignSelect.banner.open = false;
    Point(40, 40, 0, INPUT_PRESSED);
    EXPECT_EQ(g_CampaignSelect.state, CAMPAIGN_SELECT_STAGES_BACK);
}

TEST_F(CampaignSelect, OnlyTheFirstNoticeShowsAndItsTextIsFilledLiterally)
{
    // One %s and the %n must come through into the title unchanged. Passing such a text to a
    // printf-style call with too few arguments is undefined behaviour, as %n writes through a
    // pointer.
    g_MenuTexts[651] = Text_SetTextObject(g_FontSystemLarge, "%s%s%s %n", 400, 40);
    g_CampaignTexts[kCampaignTextChristmas2017] = "Winter";
    Enter(TorenAndZib(), CAMPAIGN_SELECT_LIST);
    // Two notices, but one update empties the queue and makes a single page: the second is
    // dropped, not kept for later.
    g_CampaignNotices = {1, 2};
    Story_UpdateCampaignSelect();
    EXPECT_TRUE(g_CampaignNotices.empty());
    ASSERT_EQ(g_CampaignSelect.banner.pages.size(), 1u);
    EXPECT_EQ(g_CampaignSelect.banner.pages[0]->GetTitleText(), "Winter%s %n");
    EXPECT_TRUE(g_CampaignSelect.banner.open);
    ASSERT_FALSE(g_CampaignSelect.banner.figureLooks.empty());
    EXPECT_EQ(g_CampaignSelect.banner.figureLooks[0].unitId, 20015);
    EXPECT_EQ(g_CampaignSelect.banner.figureLooks[0].look.pose, 5);

    // Closes the strip left open by the first notice, so that the check below speaks for kind 4
    // alone.
    Season_InitEventBannerStrip(g_CampaignSelect.banner);
    g_CampaignNotices = {4};
    Story_UpdateCampaignSelect();
    EXPECT_TRUE(g_CampaignNotices.empty());
    EXPECT_FALSE(g_CampaignSelect.banner.open) << "an unknown kind is dropped";
    // The fixture does not reset these texts, so the test clears them itself.
    g_CampaignTexts.clear();
}

TEST_F(CampaignSelect, APendingDropIsGivenUpAfterFiveSeconds)
{
    Enter(TorenAndZib(), CAMPAIGN_SELECT_LIST);
    g_CampaignRewardRequests = {6};
    // One second per update: five make 5000 ms, which is still allowed, and the sixth passes the
    // limit.
    g_FrameDeltaMs = 1000.0f;
    for (int i = 0; i < 5; ++i)
        Story_UpdateCampaignSelect();
    EXPECT_FALSE(g_CampaignRewardRequests.empty()) << "5.0 s is not yet past the limit";
    Story_UpdateCampaignSelect();
    EXPECT_TRUE(g_CampaignRewardRequests.empty());
    // Put back so that later tests do not run with frames of one second.
    g_FrameDeltaMs = 16.0f;
}

TEST_F(CampaignSelect, AFramesFiguresGoBackToFrontWithTheHighlightedOneOnTop)
{
    // With these nine stages all twelve figures are in the frame. The test does not use Enter,
    // whose made-up screen positions are not wanted here.
    g_SaveData.StageProgress = {{101, 0}, {201, 0}, {301, 0}, {401, 0}, {901, 0}, {1001, 0}, {1101, 0}, {1201, 0}, {1801, 0}};
    g_Game.previousSceneId = SCENE_MAIN_MENU;
    Story_EnterCampaignSelect();
    g_CampaignSelect.state = CAMPAIGN_SELECT_LIST;
    g_CampaignSelect.hover = 4;
    Story_DrawCampaignSelect();
    // Figure 4 is highlighted and comes last; without the highlight, as below, its place is
    // between 3 and 1.
    EXPECT_EQ(g_CampaignSelect.drawnFigures, (std::vector<int32_t>{11, 10, 8, 7, 2, 9, 3, 1, 6, 5, 0, 4}));
    // An unloaded figure is left out of the frame.
    Db_ReleaseUnitGraphics(g_CampaignSelect.figures[2]);
    g_CampaignSelect.hover = -1;
    Story_DrawCampaignSelect();
    EXPECT_EQ(g_CampaignSelect.drawnFigures, (std::vector<int32_t>{11, 10, 8, 7, 9, 3, 4, 1, 6, 5, 0}));
}

TEST_F(CampaignSelect, TheDrawingsSmallRules)
{
    for (int f = 0; f < 120; ++f) {
        const int b = Story_GetCampaignBob(f);
        EXPECT_GE(b, 0);
        EXPECT_LE(b, 8);
    }
    EXPECT_EQ(Story_GetCampaignDrawOrder(10), -1);
    EXPECT_EQ(Story_GetCampaignDrawOrder(-1), -1);
    const struct {
        uint8_t mark;
        // -1 stands for a mark without a medal; marks 3, 4, 5 and 7 have one, but their cells are
        // not in the order of the marks.
        int left;
    } medals[] = {{3, 410}, {4, 360}, {5, 510}, {7, 460}, {0, -1}, {6, -1}, {255, -1}};
    for (const auto& m : medals) {
        int left = -1, top = -1;
        const bool has = Story_GetClearMedalCell(m.mark, left, top);
        EXPECT_EQ(has, m.left >= 0) << int(m.mark);
        // The cell is looked at only when the call reports a medal.
        if (has) {
            EXPECT_EQ(left, m.left) << int(m.mark);
        }
    }
}

} // namespace
