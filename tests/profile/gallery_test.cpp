// The profile's gallery headless: the lists a save unlocks, the face pictures, titles kept on their
// rows, the voice captions and their paging, the pagers, the episodes of a story block, the
// viewer's idle times, the music request on leaving, the voice units and the minion toggle, and
// the tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "database/unit_names.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/unit_picker.h"
#include "profile/gallery_texts.h"
#include "profile/scene/gallery_state.h"
#include "profile/scene/profile_scene.h"
#include "shell/daily_challenge_slots.h"
#include "shell/seasonal_events.h"
#include "shell/unit_availability.h"
#include "sound/character_voices.h"
#include "sound/music_player.h"
#include "sound/sound_requests.h"
#include "sound/voice_tables.h"
#include "tests/frontend/scene_fixture.h"

namespace {

// Filled by Record through the sound hook, in the order the requests arrive. It lives at file
// scope because SetUp installs Record as a free function, which has no fixture object to write
// into.
std::vector<std::tuple<int, int, int>> s_Requests;

void Record(ESoundRequest kind, int value, int restart)
{
    s_Requests.emplace_back(int(kind), value, restart);
}

// Keeps the effect requests in order and drops the rest. The tests tell outcomes apart by the
// value: 1 is the decision sound, 2 the cancel sound.
std::vector<int> Effects()
{
    std::vector<int> out;
    for (const auto& [kind, value, restart] : s_Requests)
        if (kind == SOUND_REQUEST_EFFECT)
            out.push_back(value);
    return out;
}

std::vector<int> MusicRequests()
{
    std::vector<int> out;
    for (const auto& [kind, value, restart] : s_Requests)
        if (kind == SOUND_REQUEST_MUSIC)
            out.push_back(value);
    return out;
}

// The gallery's state is global and outlives a test, so SetUp puts back what a test may have
// changed, and TearDown leaves the gallery before the base fixture is torn down.
class Gallery : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        Season_ResetAllEvents();
        g_ProfileScene = SProfileScene();
        g_ProfileScene.tab = PROFILE_TAB_GALLERY;
        // Coming from the story scene makes a build reopen the episodes of the selected block.
        // Starting from the main menu with block 0 keeps that out of the tests that don't ask for
        // it.
        g_Game.previousSceneId = SCENE_MAIN_MENU;
        g_Gallery.selectedCutscene = 0;
        g_MusicTrack = 0;
        g_GalleryVoiceCategoryTexts.clear();
        // Numbered texts make a caption show which text it was built from: "t32 1" is text 32 with
        // clip number 1.
        for (int k = 0; k < kGalleryVoiceCategoryTexts; ++k)
            g_GalleryVoiceCategoryTexts.push_back("t" + std::to_string(k));
        s_Requests.clear();
        g_SoundRequestHook = Record;
    }
    void TearDown() override
    {
        // Runs while the hook is still set, so a music request made on leaving goes to Record.
        Gallery_Leave();
        g_UnitPicker.open = false;
        g_UnitPicker.pickedUnit = 0;
        g_SoundRequestHook = nullptr;
        g_VoiceTables.clear();
        fetest::SceneTest::TearDown();
    }
    // Opens the gallery in the order the tests rely on: content area, panel rectangle, enter,
    // units, lists, first draw. Save data must be changed before this call, because the lists are
    // made from it here.
    static void Build(const std::vector<int32_t>& units = {100, 101})
    {
        Profile_LayoutContentRect();
        const SProfileContentRect& r = g_ProfileContentRect;
        Gallery_SetPanelRect(r.left, r.top, r.right, r.bottom);
        Gallery_Enter();
        Gallery_SetProfileUnits(units);
        Gallery_Build();
        Gallery_Draw(); // anchored buttons take their places when drawn
    }
    // Leaves and opens again, so that progress added to the save since the last build shows up in
    // the lists.
    static void Rebuild(const std::vector<int32_t>& units = {100, 101})
    {
        Gallery_Leave();
        Build(units);
    }
    // One update with a left click on the button (its place as last drawn).
    static void Click(const CBasicSprite& b, void (*update)() = Gallery_Update)
    {
        // A button anchored to another takes its place while drawing, so the rectangle is read
        // after drawing. The second draw settles a button that would be drawn before the one it
        // hangs on.
        Gallery_Draw();
        Gallery_Draw();
        const SIntRect r = b.GetScreenRect();
        g_PointerX = (r.left + r.right) / 2;
        g_PointerY = (r.top + r.bottom) / 2;
        g_ProfileScene.input.leftButton = INPUT_PRESSED;
        update();
        // Ends the press, or the next update would take it for another click. The pointer then
        // goes far off the screen so that later updates find no button under it.
        g_ProfileScene.input.leftButton = 0;
        g_PointerX = g_PointerY = -1000;
    }
    static void Clear() { s_Requests.clear(); }
    // Replaces the voice table the unit maps to. SetVoices(105, {0}, 11) leaves one category, 0,
    // with clips 0 to 10; an empty category list leaves a table without clips.
    static void SetVoices(int unit, const std::vector<int>& categories, int clipsEach = 1)
    {
        SVoiceTable& t = g_VoiceTables[Snd_GetVoiceIndexForUnit(unit)];
        t.categories.clear();
        for (int c : categories)
            for (int k = 0; k < clipsEach; ++k)
                t.categories[c].clips[k];
    }
    static std::vector<std::string> Captions()
    {
        std::vector<std::string> out;
        for (const SGalleryVoiceClipEntry& e : g_Gallery.voiceClips)
            out.push_back(e.button.GetCaptionString());
        return out;
    }
    static std::vector<int32_t> Tracks()
    {
        std::vector<int32_t> out;
        for (const SGalleryTrackEntry& e : g_Gallery.tracks)
            out.push_back(e.track);
        return out;
    }
    static std::vector<std::string> ImageNames()
    {
        std::vector<std::string> out;
        for (const SGalleryImageEntry& e : g_Gallery.images)
            out.push_back(e.name);
        return out;
    }
    // One entry for the furthest stage is enough: Reach(103) also opens the episodes of the stages
    // before it. Entries add up within a test, and the non-zero second value marks the stage as
    // cleared.
    static void Reach(int32_t stage) { g_SaveData.StageProgress.push_back({stage, 4}); }
};

TEST_F(Gallery, ANewSaveShowsTheCoversTheMainStoriesAndTheOpenTracks)
{
    Build({101, 100});
    EXPECT_EQ(ImageNames(), (std::vector<std::string>{"originalboxart", "newboxart"}));
    ASSERT_EQ(g_Gallery.cutscenes.size(), 8u);
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(g_Gallery.cutscenes[size_t(n)].storyBlock, kGalleryStoryBlocks[n]);
    std::vector<int32_t> expected = {1, 2, 3, 4, 5, 59, 11, 8}; // themes in the profile's order
    // Rows 27 to 60 are 34 tracks. With the 8 themes before them and the 3 after them, a new save
    // has 45.
    for (int n = 27; n <= 60; ++n)
        expected.push_back(kGalleryTrackNumbers[n]);
    for (int32_t t : {64, 65, 66})
        expected.push_back(t);
    EXPECT_EQ(Tracks(), expected);
    EXPECT_EQ(g_Gallery.trackCount, int32_t(expected.size()));
    // Five tracks to a page: (45 - 1) / 5 = 8, so the pages run from 0 to 8 and the last one is
    // exactly full. Taking 45 / 5 instead would add an empty page.
    EXPECT_EQ(g_Gallery.lastTrackPage, (int32_t(expected.size()) - 1) / 5);
    EXPECT_EQ(g_Gallery.voiceUnitIds.size(), 39u);
    EXPECT_EQ(g_Gallery.voiceUnitIds[2], 20002);
}

TEST_F(Gallery, ReachedEndingsEventsAndTheIdolSongAddTheirRows)
{
    // One stage short of 306, so the counts must still be those of a new save: 2 pictures and 45
    // tracks.
    Reach(305);
    Build();
    EXPECT_EQ(g_Gallery.imageCount, 2);
    EXPECT_EQ(g_Gallery.trackCount, 45);
    Reach(306);
    Reach(1206);
    Rebuild();
    EXPECT_EQ(ImageNames(), (std::vector<std::string>{"originalboxart", "newboxart", "pellira"}));
    const std::vector<int32_t> t = Tracks();
    // Place 6 is where a new save has track 11. Unlocked themes are put in at their own place in
    // the order and push the later ones back; they are not added at the end.
    EXPECT_EQ(std::vector<int32_t>(t.begin() + 6, t.begin() + 11), (std::vector<int32_t>{6, 7, 61, 20, 60}));
    Reach(1210);
    g_SaveData.StageProgress.push_back({1211, 0}); // reached, not cleared
    CQZAEvent* school = Season_GetEventById(2);
    ASSERT_NE(school, nullptr);
    school->SetCompleted();
    // With the progress put back to 0, completion alone has to bring the event's rows.
    school->SetProgress(0);
    g_SaveData.GalleryUnlockFlag = 1;
    Rebuild();
    EXPECT_EQ(ImageNames(),
              (std::vector<std::string>{"originalboxart", "newboxart", "pellira", "dizarove", "school"}));
    EXPECT_EQ(g_Gallery.cutscenes.back().storyBlock, 1500);
    EXPECT_EQ(Tracks().back(), 67);
    // 1206 and 1210 both belong to the block and the higher one wins. The 1211 entry has 0 as its
    // second value, so it does not count.
    EXPECT_EQ(Gallery_HighestReachedStage(1200), 1210);
}

TEST_F(Gallery, OddSaveValuesAreIgnored)
{
    // The two extremes of the integer range would upset careless arithmetic on stage numbers, and
    // 299 and 311 lie just outside what counts for block 300. The smallest value is written as a
    // subtraction because its digits alone do not fit an int.
    for (int32_t stage : {-2147483647 - 1, -5, 2147483647, 299, 311})
        g_SaveData.StageProgress.push_back({stage, 255});
    Season_GetEventById(1)->SetProgress(-40);
    g_SaveData.GalleryUnlockFlag = 200;
    Build();
    EXPECT_EQ(g_Gallery.imageCount, 2);
    EXPECT_EQ(g_Gallery.cutsceneCount, 8);
    // -1 means that nothing in the block is reached. The plan still holds one episode, since the
    // opening scene needs no progress.
    EXPECT_EQ(Gallery_HighestReachedStage(300), -1);
    EXPECT_EQ(Tracks().back(), 67) << "any non-zero flag opens the idol song";
    EXPECT_EQ(Gallery_PlanEpisodes(300, "P").size(), 1u);
}

TEST_F(Gallery, FaceSuffixesFollowTheirRules)
{
    EXPECT_EQ(Gallery_CutsceneFaceSuffix("sabeline", 1700), "_01_00");
    EXPECT_EQ(Gallery_CutsceneFaceSuffix("non", 1500), "_00_06");
    EXPECT_EQ(Gallery_CutsceneFaceSuffix("toren", 2000), "_02_00");
    EXPECT_EQ(Gallery_CutsceneFaceSuffix("orsay", 2200), "_01_00");
    // The same face in another block falls back to the plain suffix, so the choice depends on name
    // and block together.
    EXPECT_EQ(Gallery_CutsceneFaceSuffix("toren", 100), "_00_00");
    EXPECT_EQ(Gallery_EpisodeFaceSuffix("odile", 2010), "_02_00");
    // The episode rule goes by single scenes: 2010 has a face of its own, while 2011, the next
    // scene in the block, has the plain one.
    EXPECT_EQ(Gallery_EpisodeFaceSuffix("odile", 2011), "_00_00");
    EXPECT_EQ(Gallery_EpisodeFaceSuffix("amarante", 2100), "_00_00");
    EXPECT_EQ(Gallery_CutsceneFaceSuffix("amarante", 2100), "_00_00");
    // The plain suffix has to be checked before this, since the completion stays in force for the
    // rest of the test. Both functions must then change together, or the story list and its
    // episodes would show different faces.
    Season_GetEventById(8)->SetCompleted();
    EXPECT_EQ(Gallery_EpisodeFaceSuffix("amarante", 2100), "_01_00");
    EXPECT_EQ(Gallery_CutsceneFaceSuffix("amarante", 2100), "_01_00");
}

TEST_F(Gallery, AMissingUnitNameLeavesAnEmptyTitleOnItsOwnRow)
{
    g_UnitNames[100] = "Zib";
    g_UnitNames[102] = "Odile";
    // Leaves a gap between two named units, which is where a skipped row would show.
    g_UnitNames.erase(101);
    const std::vector<std::string> stories = Gallery_BuildCutsceneTitles();
    // The title list keeps one place per row whether or not a name exists. If the missing name
    // were skipped, "Odile" would slide from row 3 to row 2 and the titles after it would sit one
    // row off.
    ASSERT_EQ(stories.size(), size_t(kGalleryCutsceneRows));
    EXPECT_EQ(stories[1], "Zib");
    EXPECT_EQ(stories[2], "");
    EXPECT_EQ(stories[3], "Odile");
    EXPECT_EQ(Gallery_BuildTrackTitles().size(), size_t(kGalleryTrackRows));
    Build({101});
    EXPECT_EQ(g_Gallery.cutscenes[2].title, "");
    EXPECT_EQ(g_Gallery.cutscenes[3].title, "Odile");
}

TEST_F(Gallery, AnchorsStayValidWhilePoolsAndListsGrow)
{
    Build();
    CQZALabelButton* first = Gallery_AddPoolButton(GALLERY_POOL_TRACKS);
    first->SetPositionVector(300.0f, 200.0f, 0.0f);
    CQZALabelButton* child = Gallery_AddPoolButton(GALLERY_POOL_TRACKS);
    child->SetAnchor(first, 1, 0.0f, 5.0f, 0.0f);
    // Enough additions to make a pool that stores its buttons in one block move them. The child
    // keeps a pointer to the first button, so the pool has to leave existing buttons where they
    // are.
    for (int k = 0; k < 500; ++k)
        Gallery_AddPoolButton(GALLERY_POOL_TRACKS);
    child->Draw();
    // The offset across is 0, so the child takes over the x of 300 from its anchor.
    EXPECT_EQ(child->GetX(), 300.0f);
    // The last track anchors to the one before it, both still where the list put them.
    for (int k = 0; k < 300; ++k)
        Gallery_AddTrackEntry(1, "more");
    // These references are taken after the list has grown, so the test itself holds none across
    // the growth.
    const SGalleryTrackEntry& a = g_Gallery.tracks[1];
    SGalleryTrackEntry& b = g_Gallery.tracks[2];
    b.titleButton.Draw();
    EXPECT_FLOAT_EQ(b.titleButton.GetX(), a.titleButton.GetX());
    EXPECT_GT(b.titleButton.GetY(), a.titleButton.GetY());
}

TEST_F(Gallery, PageLabelsAndTheMinionToggleStayStill)
{
    Build();
    const CQZALabelButton* still[] = {&g_Gallery.cutscenePageLabel, &g_Gallery.episodePageLabel,
                                      &g_Gallery.trackPageLabel, &g_Gallery.voiceClipPageLabel,
                                      &g_Gallery.minionToggleButton};
    for (const CQZALabelButton* b : still) {
        EXPECT_FALSE(b->GetPulse()) << b->GetCaptionString();
        EXPECT_FALSE(b->GetHoverHighlight()) << b->GetCaptionString();
    }
}

TEST_F(Gallery, VoiceCaptionsFollowTheUnitsOwnCategories)
{
    std::vector<int> categories;
    // Category 30 is left out, which gives 30 + 15 = 45 common categories. In the captions, place
    // 30 is therefore category 31, place 44 is category 45, and the extra ones start at place 45.
    for (int c = 0; c <= 29; ++c)
        categories.push_back(c);
    for (int c = 31; c <= 45; ++c)
        categories.push_back(c);
    struct SCase {
        int unit;
        std::vector<int> extra;
        std::vector<std::string> tail; // the captions of the extra categories
    };
    const SCase cases[] = {
        {100, {46}, {"t32 1"}},
        {105, {46, 47}, {"t31 1", "t33 1"}},
        {105, {50, 51, 52}, {"t32 1", "t32 2", "t32 3"}}, // flag C skips text 31 first
    };
    for (const SCase& c : cases) {
        std::vector<int> list = categories;
        list.insert(list.end(), c.extra.begin(), c.extra.end());
        SetVoices(c.unit, list);
        g_Gallery.voiceClipCount = g_Gallery.lastVoiceClipPage = 0;
        Gallery_WalkVoiceClips(c.unit, c.unit, false);
        const std::vector<std::string> got = Captions();
        // Equal sizes in each round also show that a walk drops the entries of the case before it.
        ASSERT_EQ(got.size(), list.size()) << c.unit;
        EXPECT_EQ(got[0], "t0 1");
        EXPECT_EQ(got[29], "t29 1");
        EXPECT_EQ(got[30], "t30 1"); // category 31: the text alone, numbered by the walk
        // Categories 31 to 45 share text 30 and are counted through: 45 - 31 + 1 = 15.
        EXPECT_EQ(got[44], "t30 15");
        EXPECT_EQ(std::vector<std::string>(got.begin() + 45, got.end()), c.tail) << c.unit;
        EXPECT_EQ(g_Gallery.voiceClips[0].pose, 5);
    }
    // Texts do not follow category numbers for this unit: 16 uses text 1, then text 2 is passed
    // over and 17 uses text 3. The clip number starts again at 1 with each new text.
    SetVoices(20008, {0, 16, 17, 18});
    Gallery_WalkVoiceClips(20008, 20008, false);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"t0 1", "t1 1", "t3 1", "t4 1"}));
    // The minion starts its special line at text 32 (raised to 33) and goes on at text 12.
    SetVoices(30002, {4, 5});
    Gallery_WalkVoiceClips(30002, 30002, true);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"t33 1", "t12 1"}));
}

TEST_F(Gallery, VoiceClipsPageByFive)
{
    // The counts lie around a full page: 11 clips need a third page (last index 2), 10 fill two
    // exactly (last index 1), and none must give page 0 and not a negative one.
    for (const auto& [clips, lastPage] : {std::pair{11, 2}, std::pair{10, 1}, std::pair{0, 0}}) {
        SetVoices(105, clips ? std::vector<int>{0} : std::vector<int>{}, clips);
        g_Gallery.voiceClipCount = g_Gallery.lastVoiceClipPage = 0;
        Gallery_WalkVoiceClips(105, 105, false);
        EXPECT_EQ(g_Gallery.voiceClipCount, clips);
        EXPECT_EQ(g_Gallery.lastVoiceClipPage, lastPage) << clips;
    }
    // Clip indexes start at 0 and the shown numbers at 1.
    EXPECT_EQ(Gallery_VoiceClipCaption("Line", 46, 0), "Line 1");
    EXPECT_EQ(Gallery_VoiceClipCaption("Line", 31, 0), "Line");
}

TEST_F(Gallery, PagersStopAtTheirEnds)
{
    Build();
    // The order of this pool's buttons matters here: 0 is previous, 1 next, 2 stop, 3 first and 4
    // last.
    GalleryPool& tracks = g_Gallery.pools[GALLERY_POOL_TRACKS];
    g_Gallery.currentTab = 2;
    Gallery_Draw();
    Click(tracks[0]); // previous on page 0
    Click(tracks[3]); // first on page 0
    EXPECT_EQ(g_Gallery.trackPage, 0);
    // A pager at its end is silent as well as still; a sound would tell the player that something
    // happened.
    EXPECT_TRUE(Effects().empty());
    Click(tracks[1]);
    EXPECT_EQ(g_Gallery.trackPage, 1);
    Click(tracks[4]);
    EXPECT_EQ(g_Gallery.trackPage, g_Gallery.lastTrackPage);
    // Drops the sounds of the two successful clicks, so that the empty list below speaks for the
    // refused ones.
    Clear();
    Click(tracks[1]);
    Click(tracks[4]);
    EXPECT_EQ(g_Gallery.trackPage, g_Gallery.lastTrackPage);
    EXPECT_TRUE(Effects().empty());
    Click(tracks[0]);
    EXPECT_EQ(g_Gallery.trackPage, g_Gallery.lastTrackPage - 1);
    EXPECT_EQ(Effects(), std::vector<int>{1});
    // The pictures' grid: one page of two pictures.
    g_Gallery.currentTab = 0;
    Clear();
    GalleryPool& view = g_Gallery.pools[GALLERY_POOL_IMAGE_VIEW];
    // The first four buttons of this pool page the grid. Both pictures fit on one page, so none of
    // the four may do anything.
    for (int k = 0; k < 4; ++k)
        Click(view[size_t(k)]);
    EXPECT_EQ(g_Gallery.imagePage, 0);
    EXPECT_TRUE(Effects().empty());
}

TEST_F(Gallery, EpisodesOfABlockFollowItsProgress)
{
    Gallery_SetPanelRect(200, 160, 800, 500);
    // The plans come straight from the save and the events, so this test enters the gallery
    // without building its lists.
    Gallery_Enter();
    Reach(103);
    const std::vector<SGalleryEpisodePlan> seven = Gallery_PlanEpisodes(100, "T");
    std::vector<std::string> captions;
    for (const SGalleryEpisodePlan& p : seven)
        captions.push_back(p.caption);
    const std::string E = Gallery_GetText(549), S = Gallery_GetText(551), C = Gallery_GetText(553);
    // Three cleared stages give a start and a cleared scene each, and the fourth gives its start:
    // 2 * 3 + 1 = 7.
    ASSERT_EQ(seven.size(), 7u);
    EXPECT_EQ(captions[0], "T " + E + " 1 - " + S);
    EXPECT_EQ(captions[5], "T " + E + " 3 - " + C);
    EXPECT_EQ(captions[6], "T " + E + " 4 - " + S);
    // Scenario numbers run on by one per scene from the block's number: place 6 of block 100 is
    // 106.
    EXPECT_EQ(seven[6].scenarioId, 106);
    // Block 1100 with the third dice skin: a thirteenth scene replaying 1151.
    EXPECT_EQ(Gallery_PlanEpisodes(1100, "V").size(), 1u);
    // A dice entry needs its matching check byte to count as owned. The assert below stops the
    // test here if it doesn't, before a wrong episode count could mislead.
    g_OwnedDice.push_back({3, Shop_GetDiceCheckByte(3)});
    ASSERT_TRUE(Shop_IsDiceOwned(3));
    const std::vector<SGalleryEpisodePlan> dice = Gallery_PlanEpisodes(1100, "V");
    ASSERT_EQ(dice.size(), 13u);
    EXPECT_EQ(dice.back().scenarioId, 1151);
    // Block 1300: start, two interludes and cleared once its event is done.
    EXPECT_EQ(Gallery_PlanEpisodes(1300, "W").size(), 1u);
    EXPECT_EQ(Gallery_PlanEpisodes(1300, "W")[0].backgroundField, 3);
    Season_GetEventById(5)->SetCompleted();
    const std::vector<SGalleryEpisodePlan> winter = Gallery_PlanEpisodes(1300, "W");
    const std::string I = Gallery_GetText(552);
    ASSERT_EQ(winter.size(), 4u);
    // Captions of this block carry no episode number, unlike those of block 100.
    EXPECT_EQ(winter[0].caption, "W - " + S);
    EXPECT_EQ(winter[1].caption, "W - " + I + " 1");
    EXPECT_EQ(winter[2].caption, "W - " + I + " 2");
    EXPECT_EQ(winter[3].caption, "W - " + C);
    EXPECT_EQ(winter[3].backgroundField, 25);
}

TEST_F(Gallery, TheEpisodeListsBackButtonAndTheReplay)
{
    Reach(103);
    Build();
    g_Gallery.currentTab = 1;
    Gallery_Draw();
    Click(g_Gallery.cutscenes[0].titleButton);
    ASSERT_TRUE(Gallery_IsShowingEpisodes());
    EXPECT_EQ(g_Gallery.episodeCount, 7);
    // Five episodes to a page: (7 - 1) / 5 = 1, so there are two pages, and that decides which
    // sound the back button plays.
    EXPECT_EQ(g_Gallery.lastEpisodePage, 1);
    Gallery_Draw();
    Clear();
    Click(g_Gallery.pools[GALLERY_POOL_EPISODES][4]);
    EXPECT_FALSE(Gallery_IsShowingEpisodes());
    EXPECT_EQ(Effects(), std::vector<int>{2}); // several pages: the cancel sound
    // A right click closes the list too; the profile does not leave on it.
    Click(g_Gallery.cutscenes[0].titleButton);
    g_ProfileScene.input.rightButton = INPUT_PRESSED;
    Gallery_Update();
    g_ProfileScene.input.rightButton = 0;
    EXPECT_FALSE(Gallery_IsShowingEpisodes());
    // One page (block 200 not started): the back button plays the decision sound.
    Gallery_Draw();
    Click(g_Gallery.cutscenes[1].titleButton);
    ASSERT_EQ(g_Gallery.episodeCount, 1);
    Gallery_Draw();
    Clear();
    Click(g_Gallery.pools[GALLERY_POOL_EPISODES][4]);
    EXPECT_EQ(Effects(), std::vector<int>{1});
    // A replay, and back from the story the block's episodes show again.
    Click(g_Gallery.cutscenes[0].titleButton);
    Gallery_Draw();
    Click(g_Gallery.episodes[2].captionButton);
    EXPECT_EQ(g_ProfileScene.nextScene, SCENE_STORY);
    // Place 2 in the list of block 100 starts scenario 100 + 2.
    EXPECT_EQ(g_CampaignStageId, 102);
    // The previous scene is what makes the next build open the stories tab with the episodes
    // showing. The chosen block has to survive leaving the gallery, or the list would have nothing
    // to return to.
    g_Game.previousSceneId = SCENE_STORY;
    Rebuild();
    EXPECT_EQ(g_Gallery.currentTab, 1);
    EXPECT_TRUE(Gallery_IsShowingEpisodes());
    EXPECT_EQ(g_Gallery.episodeCount, 7);
}

TEST_F(Gallery, TheViewerHidesItsControlsAndThenStopsThem)
{
    Build();
    Gallery_ImageEntryInput(g_Gallery.images[0], 0, true);
    ASSERT_TRUE(Gallery_IsViewerOpen());
    EXPECT_EQ(g_Gallery.viewerPicture.GetWidth(), 0.0f) << "no archive here: the viewer stays empty";
    EXPECT_NE(g_Gallery.infoBar.GetCaptionString().find("  |  "), std::string::npos);
    g_FrameDeltaMs = 25.0f;
    const auto idleFor = [](float ms) {
        for (float t = 0.0f; t < ms; t += 25.0f)
            Gallery_Update();
        Gallery_Draw();
    };
    // 116 updates of 25 ms leave the controls visible and 8 more hide them, so the limit lies
    // between 2900 and 3100 ms.
    idleFor(2900.0f);
    EXPECT_EQ(g_PointerAlpha, 255);
    idleFor(200.0f);
    EXPECT_EQ(g_PointerAlpha, 0); // caption, arrows and pointer hidden
    GalleryPool& view = g_Gallery.pools[GALLERY_POOL_IMAGE_VIEW];
    Click(view[5]); // hidden but still there: the next picture
    EXPECT_EQ(g_Gallery.viewedImage, 1);
    EXPECT_TRUE(g_Gallery.imageViewerOpen);
    // These 324 updates pass 8000 ms by themselves, whatever idle time was counted before the
    // click.
    idleFor(8100.0f);
    Click(view[6]);
    EXPECT_TRUE(g_Gallery.imageViewerOpen); // past 8000 ms the buttons do not react
    // The right button still closes the viewer after its buttons have stopped reacting, so the
    // player is not stuck in it. Closing also brings the pointer back.
    g_ProfileScene.input.rightButton = INPUT_PRESSED;
    Gallery_Update();
    g_ProfileScene.input.rightButton = 0;
    EXPECT_FALSE(g_Gallery.imageViewerOpen);
    EXPECT_EQ(g_PointerAlpha, 255);
}

TEST_F(Gallery, TheViewersCaptionFitsItsBox)
{
    Build();
    g_Gallery.images[0].title = "Cover";
    g_Gallery.images[0].artist = "The studio";
    Gallery_ImageEntryInput(g_Gallery.images[0], 0, true);
    Gallery_Draw();
    const size_t length = g_Gallery.infoBar.GetCaptionString().size();
    // The box allows 10 pixels a character, up to 90% of the screen. On a width of 800, 40
    // characters get 400 pixels, while 100 characters stop at 720.
    const float box = std::min(10.0f * float(length), 0.9f * float(g_ResolutionWidth));
    const int width = g_Gallery.infoBar.GetCaptionText().width;
    // A caption with no width would pass the upper limit without having been laid out at all.
    EXPECT_GT(width, 0);
    EXPECT_LE(float(width), box);
}

TEST_F(Gallery, LeavingAfterAnotherTrackAsksForTheMenuMusic)
{
    struct SCase {
        std::vector<int> clicks; // track entries clicked (-1: stop)
        bool asks;
    };
    // The last click decides. Entry 0 is track 1, the same number the gallery requests on leaving,
    // so choosing it last leaves nothing to ask for, even after entry 3. Stopping the music does
    // not ask either.
    const SCase cases[] = {{{3}, true}, {{0}, false}, {{-1}, false}, {{3, 0}, false}};
    for (const SCase& c : cases) {
        g_MusicTrack = 2;
        Build();
        g_Gallery.currentTab = 2;
        Gallery_Draw();
        for (int k : c.clicks) {
            Click(k < 0 ? g_Gallery.pools[GALLERY_POOL_TRACKS][2] : g_Gallery.tracks[size_t(k)].titleButton);
            // Record just notes the request, so the test sets the playing track itself, as a
            // player that had started it would.
            if (k >= 0)
                g_MusicTrack = g_Gallery.tracks[size_t(k)].track;
        }
        // Forgets the requests made by the clicks, leaving the one from Gallery_Leave to be
        // judged.
        Clear();
        Gallery_Leave();
        EXPECT_EQ(MusicRequests(), c.asks ? std::vector<int>{1} : std::vector<int>{}) << c.clicks[0];
    }
    // The playing track's title again: the cancel sound and no new request.
    Build();
    g_Gallery.currentTab = 2;
    Gallery_Draw();
    g_MusicTrack = g_Gallery.tracks[1].track;
    Clear();
    Click(g_Gallery.tracks[1].titleButton);
    EXPECT_EQ(Effects(), std::vector<int>{2});
    EXPECT_TRUE(MusicRequests().empty());
}

TEST_F(Gallery, AlternateFormsSpeakWithTheirBaseUnitAndTheMinionToggles)
{
    Build();
    g_UnitPicker.pickedUnit = 20002;
    Gallery_ChangeVoiceCharacter();
    // The chosen form stays selected while its lines come from unit 100, so the two fields must be
    // kept apart. Units 20027 and 30002 further down speak for themselves.
    EXPECT_EQ(g_Gallery.selectedVoiceCharacter, 20002);
    EXPECT_EQ(g_Gallery.voiceUnit, 100);
    // Its list (as the change walks it) plays unit 100's lines.
    SetVoices(100, {0, 1});
    Gallery_WalkVoiceClips(g_Gallery.voiceUnit, g_Gallery.voiceUnit, false);
    ASSERT_FALSE(g_Gallery.voiceClips.empty());
    // Static so that the lambda can write to it without a capture; a lambda without captures can
    // serve as a plain function pointer.
    static int s_VoiceUnit = 0;
    g_VoiceRequestObserver = [](int unit, int, int, int, int) { s_VoiceUnit = unit; };
    g_Gallery.currentTab = 2;
    g_Gallery.soundTestTab = 1;
    Click(g_Gallery.voiceClips[0].button);
    // TearDown does not reset this observer, so it is taken off here before other tests request
    // voices.
    g_VoiceRequestObserver = nullptr;
    EXPECT_EQ(s_VoiceUnit, 100);
    EXPECT_EQ(g_Gallery.talkingPose, 5);
    g_FrameDeltaMs = 25.0f;
    // 81 updates of 25 ms make 2025 ms, just past the two seconds. The pose has to run out in the
    // update, since nothing is drawn meanwhile.
    for (int k = 0; k < 81; ++k) // two seconds of updates, none of them drawn
        Gallery_Update();
    EXPECT_EQ(g_Gallery.talkingPose, 0);
    g_UnitPicker.pickedUnit = 20027;
    Gallery_ChangeVoiceCharacter();
    EXPECT_TRUE(g_Gallery.minionToggle);
    // Each click swaps the two units. The change must also use up the click, or the next call
    // would swap them back unasked.
    for (int32_t expected : {30002, 20027, 30002}) {
        g_Gallery.minionToggleClicked = true;
        Gallery_ChangeVoiceCharacter();
        EXPECT_EQ(g_Gallery.selectedVoiceCharacter, expected);
        EXPECT_EQ(g_Gallery.voiceUnit, expected);
        EXPECT_FALSE(g_Gallery.minionToggleClicked);
    }
    // The loop ended on the minion. Without the reset, the click after this pick would go on from
    // there and give 20027 instead of 30002.
    g_UnitPicker.pickedUnit = 20027; // a pick resets the toggle: its next click gives the minion
    Gallery_ChangeVoiceCharacter();
    g_Gallery.minionToggleClicked = true;
    Gallery_ChangeVoiceCharacter();
    EXPECT_EQ(g_Gallery.selectedVoiceCharacter, 30002);
}

TEST_F(Gallery, ThePickersRandomIconGivesAUnitThePlayerMayChoose)
{
    Build();
    // A picked unit of 0 stands for the random icon. One draw could hit an allowed unit by luck,
    // so it is repeated 40 times.
    g_UnitPicker.pickedUnit = 0;
    for (int k = 0; k < 40; ++k) {
        Gallery_ChangeVoiceCharacter();
        const int32_t unit = g_Gallery.selectedVoiceCharacter;
        EXPECT_TRUE(Game_IsUnitAvailable({unit, 1, 0, 0})) << unit;
    }
}

TEST_F(Gallery, TheFiguresCaptionOpensThePicker)
{
    Build();
    g_Gallery.currentTab = 2;
    g_Gallery.soundTestTab = 1;
    Gallery_Update();
    const CQZALabelButton& stop = g_Gallery.pools[GALLERY_POOL_TRACKS][2];
    // The figure is placed relative to the stop button: its middle is 148 above, and its caption
    // 128 below that middle, which is 20 above the button.
    const int X = int(stop.GetX()), Y = int(stop.GetY()) - 148;
    // The caption under the figure, and the figure's middle.
    for (const int y : {Y + 128, Y}) {
        // Closed again before each press, so that the second spot has to open the picker itself.
        // The failure message then shows 128 for the caption or 0 for the middle.
        g_UnitPicker.open = false;
        g_PointerX = X;
        g_PointerY = y;
        g_ProfileScene.input.leftButton = INPUT_PRESSED;
        Gallery_Update();
        g_ProfileScene.input.leftButton = 0;
        EXPECT_TRUE(g_UnitPicker.open) << y - Y;
    }
    g_PointerX = g_PointerY = -1000;
}

TEST_F(Gallery, TabsCancelOnTheCurrentOneAndWaitForThePicker)
{
    Build();
    GalleryPool& tabs = g_Gallery.pools[GALLERY_POOL_TABS];
    // Tab 0 is already showing, so the click counts as refused: cancel sound and no change.
    Click(tabs[0]);
    EXPECT_EQ(Effects(), std::vector<int>{2});
    EXPECT_EQ(g_Gallery.currentTab, 0);
    Clear();
    Click(tabs[2]);
    EXPECT_EQ(Effects(), std::vector<int>{1});
    EXPECT_EQ(g_Gallery.currentTab, 2);
    // While the picker is open, both rows of tabs must ignore clicks. Tab 2 was opened first
    // because the sound test row belongs to it; on another tab the second check would prove
    // nothing.
    g_UnitPicker.open = true;
    Clear();
    Click(tabs[1]);
    Click(g_Gallery.pools[GALLERY_POOL_SOUND_TEST_TABS][1]);
    EXPECT_EQ(g_Gallery.currentTab, 2);
    EXPECT_EQ(g_Gallery.soundTestTab, 0);
}

} // namespace
