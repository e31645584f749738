// The campaign chain by hand-overs: each step plays what the scene of the chain does when it
// leaves, and the flow picks the next scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "campaign/campaign_flow.h"
#include "campaign/scenario_dispatch.h"
#include "campaign/stage_setup.h"
#include "match/pause_menu.h"
#include "match/state/match_state.h"
#include "shell/game_globals.h"
#include "shell/daily_challenge_slots.h"
#include "shell/save_data.h"
#include "shell/scene_switch.h"
#include "shell/seasonal_events.h"
#include "tests/support/test_paths.h"

namespace {

// Filled by the callback that SetUp installs, so a test can compare the notices sent to the main
// menu and their order.
std::vector<int32_t> s_MenuNotices;

// A test starts a chain with StartStage or StartEpisode, sets how the match ends, and lets Run
// call HandOver until the chain stops. The flow keeps its state in globals, so SetUp resets them
// and TearDown takes back what the fixture has registered.
class CampaignFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Some tests call SetUp again for each case, when the current directory is already the
        // scratch one. Only the first call may store the path, or TearDown would return to the
        // scratch directory and not to where the process began.
        if (m_SavedDir.empty())
            m_SavedDir = std::filesystem::current_path();
        // The flow writes user.dat into the current directory, so the test must run in a folder of
        // its own.
        std::filesystem::current_path(testsupport::ScratchDir(testsupport::CurrentTestName()));
        g_SaveData = SSaveData();
        g_CampaignPopupQueue.clear();
        g_CampaignNotices.clear();
        s_MenuNotices.clear();
        Story_SetMainMenuNoticeQueue([](int32_t code) { s_MenuNotices.push_back(code); });
        for (int id = 1; id <= 7; ++id) {
            m_Events[id].eventId = id;
            m_Events[id].Reset(false, -1);
            // The flow gets a pointer to a member of this fixture. TearDown must set it back to
            // null before the fixture is destroyed.
            Season_SetStubEvent(id, &m_Events[id]);
        }
        Season_SetStubCurrentEventId(0);
        g_LocalSideWon = 0;
        g_MatchAbandoned = 0;
        g_CampaignReplay = 0;
    }
    void TearDown() override
    {
        for (int id = 1; id <= 7; ++id)
            Season_SetStubEvent(id, nullptr);
        Season_SetStubCurrentEventId(0);
        Story_SetMainMenuNoticeQueue(nullptr);
        g_IsCampaignStage = 0;
        g_CampaignReplay = 0;
        std::filesystem::current_path(m_SavedDir);
    }

    // The campaign select starting a stage.
    void StartStage(int32_t stage)
    {
        // Tests run several stages in one body, so what the last chain left in these globals is
        // overwritten before the setup. Only then does the flow choose the first scene.
        g_Game.previousSceneId = g_Game.sceneId = SCENE_CAMPAIGN_SELECT;
        g_IsCampaignStage = 1;
        g_CampaignReplay = 0;
        g_CampaignStageId = 0;
        g_CampaignFlowState = 0;
        Story_SetupCampaignStage(0, stage);
        Story_AdvanceCampaignFlow();
    }
    // The scene now showing hands over: the story and the ending as they leave, the room to the
    // match, the match as it ends, the results as they leave.
    int32_t HandOver()
    {
        // The room, match and results set the scene they would go to by themselves, and the flow
        // called below may replace it. After a win in stage 101, for example, the match asks for
        // the results but a story comes first. The story and the ending set no next scene, so
        // there the choice is left to the flow.
        switch (g_Game.sceneId) {
        case SCENE_STORY:
            // The scenario is noted before the script is rebuilt with id 0, so m_Stories lists the
            // stories in the order they were shown.
            m_Stories.push_back(g_StoryScenarioId);
            Story_BuildScenarioScript(0);
            g_Game.previousSceneId = SCENE_STORY;
            break;
        case SCENE_ROOM:
            g_Game.previousSceneId = SCENE_ROOM;
            g_Game.sceneId = SCENE_MATCH;
            break;
        case SCENE_MATCH:
            g_Game.previousSceneId = SCENE_MATCH;
            g_Game.sceneId = g_MatchAbandoned ? SCENE_ROOM : SCENE_RESULTS;
            break;
        case SCENE_RESULTS:
            g_Game.previousSceneId = SCENE_RESULTS;
            g_Game.sceneId = SCENE_ROOM;
            break;
        case SCENE_ENDING:
            g_Game.previousSceneId = SCENE_ENDING;
            break;
        default:
            break;
        }
        Story_AdvanceCampaignFlow();
        return g_Game.sceneId;
    }
    // The scenes from here until the chain stops at one of `ends`.
    std::vector<int32_t> Run(std::initializer_list<int32_t> ends = {SCENE_CAMPAIGN_SELECT, SCENE_MAIN_MENU, SCENE_PROFILE})
    {
        // The scene already showing is the first entry, and the end scene is the last.
        std::vector<int32_t> scenes{g_Game.sceneId};
        // A chain that runs in circles stops after 20 hand-overs and fails the comparison, where
        // it would otherwise hang the test.
        for (int guard = 0; guard < 20; ++guard) {
            if (std::find(ends.begin(), ends.end(), scenes.back()) != ends.end())
                break;
            scenes.push_back(HandOver());
        }
        return scenes;
    }

    // An event that goes on to the scene the test chooses after its stories.
    struct SHandlingEvent : CQZAEvent {
        int32_t handledScene = 5;
        // The code passed in is ignored, so the answer depends only on what the test has set.
        int32_t HandleCode(int32_t) override { return handledScene; }
    };
    // Indexed by event id from 1 to 7; slot 0 is not registered.
    SHandlingEvent m_Events[8];
    std::vector<int32_t> m_Stories;
    std::filesystem::path m_SavedDir;
};

using Scenes = std::vector<int32_t>;
constexpr int32_t S = SCENE_STORY, R = SCENE_ROOM, M = SCENE_MATCH, RES = SCENE_RESULTS, SEL = SCENE_CAMPAIGN_SELECT,
                  END = SCENE_ENDING, MENU = SCENE_MAIN_MENU, PROF = SCENE_PROFILE;

TEST_F(CampaignFlow, AStageWonLostAndGivenUp)
{
    struct SCase {
        uint8_t won, abandoned;
        Scenes scenes;
        std::vector<int32_t> stories;
    };
    // A win adds the closing story 101 before the results, and a loss goes straight to the
    // results. Giving up skips the results too: the match hands over to the room, and the flow
    // turns that into the campaign select.
    const SCase cases[] = {
        {1, 0, {S, R, M, S, RES, SEL}, {100, 101}},
        {0, 0, {S, R, M, RES, SEL}, {100}},
        {0, 1, {S, R, M, SEL}, {100}},
    };
    for (const SCase& c : cases) {
        m_Stories.clear();
        StartStage(101);
        g_LocalSideWon = c.won;
        g_MatchAbandoned = c.abandoned;
        EXPECT_EQ(Run(), c.scenes);
        EXPECT_EQ(m_Stories, c.stories);
        // Holds for the abandoned stage too, although its results were never shown.
        EXPECT_EQ(g_CampaignFlowState, STAGE_STATE_RESULTS);
    }
}

TEST_F(CampaignFlow, StagesWithoutStoriesAndTheLongChainOf1210)
{
    g_LocalSideWon = 1;
    StartStage(901);
    EXPECT_EQ(Run(), (Scenes{R, M, RES, SEL})) << "901 names scenario 100 but plays none";
    StartStage(1205);
    EXPECT_EQ(Run(), (Scenes{S, R, M, RES, SEL}));
    // Drops the story recorded for 1205, so the list below belongs to 1210 alone.
    m_Stories.clear();
    StartStage(1210);
    EXPECT_EQ(Run(), (Scenes{S, R, M, S, END, S, RES, SEL}));
    // Story 1209 opens the stage, 1210 follows the win and 1211 follows the ending. The stage id
    // moves along and ends at 1211, not at the stage that was started.
    EXPECT_EQ(m_Stories, (std::vector<int32_t>{1209, 1210, 1211}));
    EXPECT_EQ(g_CampaignStageId, 1211);
}

TEST_F(CampaignFlow, TheSecretStoryAfter1150)
{
    auto clearAll = [](int count, uint8_t mark) {
        g_SaveData.StageProgress.clear();
        const int32_t ids[] = {1001, 1002, 1003, 1004, 1005, 1006, 1101, 1102, 1103, 1104, 1105, 1106, 1150};
        for (int i = 0; i < count; ++i)
            g_SaveData.StageProgress.push_back({ids[i], mark});
        // A duplicate entry does not count twice.
        g_SaveData.StageProgress.push_back({1001, mark});
    };
    struct SCase {
        int count;
        int32_t difficulty;
        int32_t unit;
        bool secret;
    };
    // A count of 12 leaves out 1150 itself: winning it at Extreme makes up for the gap, at Normal
    // it does not. With 13 the difficulty no longer matters, but unit 100 still gets no secret. A
    // count of 11 also lacks 1106, and the duplicate of 1001 brings the list to twelve entries
    // without filling that gap.
    const SCase cases[] = {
        {12, CAMPAIGN_DIFFICULTY_EXTREME, 101, true},
        {12, CAMPAIGN_DIFFICULTY_NORMAL, 101, false},
        {13, CAMPAIGN_DIFFICULTY_NORMAL, 101, true},
        {13, CAMPAIGN_DIFFICULTY_EXTREME, 100, false},
        {11, CAMPAIGN_DIFFICULTY_EXTREME, 101, false},
    };
    for (const SCase& c : cases) {
        // Resets the save and the popup queue, so a die granted in one case is not found in the
        // next. It must come before clearAll, which fills the new save.
        SetUp();
        clearAll(c.count, 7);
        g_SaveData.CampaignDifficulty = c.difficulty;
        g_LocalSideWon = 1;
        g_LocalMatchUnitId = c.unit;
        StartStage(1150);
        m_Stories.clear();
        EXPECT_EQ(Run(), c.secret ? (Scenes{R, M, S, RES, SEL}) : (Scenes{R, M, RES, SEL})) << c.count;
        EXPECT_EQ(Shop_IsDiceOwned(3), c.secret);
        EXPECT_EQ(g_CampaignPopupQueue.size(), c.secret ? 1u : 0u);
        if (c.secret) {
            EXPECT_EQ(g_CampaignPopupQueue[0].diceId, 3);
        }
        TearDown();
    }
}

TEST_F(CampaignFlow, TheChristmasStageGrantsOnce)
{
    g_LocalSideWon = 1;
    // 25 is the progress that story 1301 leaves behind; the win must raise it to 30 and complete
    // the event.
    m_Events[5].SetProgress(25);
    StartStage(1302);
    EXPECT_EQ(Run(), (Scenes{S, R, M, S, RES, SEL}));
    EXPECT_TRUE(m_Events[5].IsCompleted());
    EXPECT_EQ(m_Events[5].GetProgress(), 30);
    // The first index is a unit and the second a hat. Two units are sampled to show that the grant
    // is not for one unit only.
    EXPECT_EQ(g_SaveData.HatUnlocks[0][11], -8);
    EXPECT_EQ(g_SaveData.HatUnlocks[53][11], -8);
    EXPECT_EQ(g_CampaignPopupQueue.size(), 1u);
    EXPECT_EQ(g_CampaignNotices, (std::vector<int32_t>{2}));
    g_CampaignPopupQueue.clear();
    g_CampaignNotices.clear();
    m_Stories.clear();
    // The event stays completed from the first run, so both stories play again but no popup or
    // notice is queued.
    StartStage(1302);
    Run();
    EXPECT_EQ(m_Stories, (std::vector<int32_t>{1302, 1303}));
    EXPECT_TRUE(g_CampaignPopupQueue.empty());
    EXPECT_TRUE(g_CampaignNotices.empty());
}

// The main menu starting a story of its own.
void StartEpisode(int32_t id)
{
    // Unlike StartStage, this does not call the flow: the story is already showing, and the first
    // HandOver moves the chain on.
    g_IsCampaignStage = 1;
    g_CampaignReplay = 0;
    g_CampaignFlowState = STAGE_STATE_EPISODE;
    g_CampaignStageId = g_CampaignScenarioBefore = id;
    Story_BuildScenarioScript(id);
    g_Game.sceneId = SCENE_STORY;
}

TEST_F(CampaignFlow, EpisodesEndWhereTheyBelongAndEndTheChain)
{
    StartEpisode(1300);
    EXPECT_EQ(Run(), (Scenes{S, MENU}));
    EXPECT_EQ(m_Events[5].GetProgress(), 15);
    EXPECT_EQ(s_MenuNotices, (std::vector<int32_t>{0}));
    EXPECT_EQ(g_IsCampaignStage, 0) << "a later match is no campaign stage";

    // The second round must leave the progress at 25 and must not add stage 1302 to the save
    // again.
    for (int k = 0; k < 2; ++k) {
        StartEpisode(1301);
        EXPECT_EQ(Run(), (Scenes{S, SEL}));
        EXPECT_EQ(m_Events[5].GetProgress(), 25);
    }
    EXPECT_EQ(std::count_if(g_SaveData.StageProgress.begin(), g_SaveData.StageProgress.end(),
                            [](const SStageProgress& p) { return p.stageId == 1302; }),
              1);
    EXPECT_EQ(g_CampaignNewMarks[4], 1302);
    // The entries are signed bytes, so the stored value compares as -1. Without the cast, 0xff
    // would be 255 and could not match.
    EXPECT_EQ(g_SaveData.FieldUnlocks[25 - 11], int8_t(0xff));
    EXPECT_TRUE(std::filesystem::exists("user.dat")) << "the unlock is saved at once";
}

TEST_F(CampaignFlow, EventStoriesAndTheirEndings)
{
    struct SCase {
        int32_t id;
        bool goal;
        Scenes scenes;
        int32_t eventId, progress;
        std::vector<int32_t> notices;
    };
    // The ids ending in 00 leave their event at progress 0 and those ending in 01 bring it to 100.
    // Story 1401 does so without an ending, while 1501, 1601 and 1701 pass through the ending
    // scene first.
    const SCase cases[] = {
        {1400, false, {S, MENU}, 1, 0, {3}},
        {1401, false, {S, MENU}, 1, 100, {4}},
        {1500, false, {S, MENU}, 2, 0, {5}},
        {1501, false, {S, END, MENU}, 2, 100, {6}},
        {1600, false, {S, MENU}, 3, 0, {7}},
        {1601, false, {S, END, MENU}, 3, 100, {8}}, // the goal unmet: completed after the ending
        {1700, false, {S, MENU}, 4, 0, {9}},
        {1701, false, {S, END, MENU}, 4, 100, {10, 10}},
    };
    for (const SCase& c : cases) {
        // Clears the notices and events of the case before, since each row expects only its own.
        SetUp();
        StartEpisode(c.id);
        EXPECT_EQ(Run(), c.scenes) << c.id;
        EXPECT_EQ(m_Events[c.eventId].GetProgress(), c.progress) << c.id;
        EXPECT_EQ(s_MenuNotices, c.notices) << c.id;
        EXPECT_EQ(g_IsCampaignStage, 0) << c.id;
        TearDown();
    }
}

TEST_F(CampaignFlow, TheCurrentEventChoosesAfterItsStories)
{
    struct SCase {
        int32_t handled;
        Scenes scenes;
    };
    // The answer of the event picks the next scene: 10 leads to the profile, and 13 to the ending
    // and from there to the main menu. Both 5 and 77 end at the main menu.
    for (const SCase& c : {SCase{5, {S, MENU}}, SCase{10, {S, PROF}}, SCase{13, {S, END, MENU}},
                           SCase{77, {S, MENU}}}) {
        m_Events[6].handledScene = c.handled;
        Season_SetStubCurrentEventId(6);
        StartEpisode(1900);
        EXPECT_EQ(Run(), c.scenes) << c.handled;
    }
}

// The current event's answer may start or complete it (event progress is save data): the flow
// writes the save at once, after the story and after the ending alike.
TEST_F(CampaignFlow, AnEventsAnswerIsSavedAtOnce)
{
    Season_SetStubCurrentEventId(6);
    StartEpisode(1900);
    // Single hand-overs are used here, not Run, so that the file can be checked between two
    // scenes.
    EXPECT_EQ(HandOver(), MENU);
    EXPECT_TRUE(std::filesystem::exists("user.dat")) << "after the story";

    m_Events[6].handledScene = SCENE_ENDING;
    StartEpisode(1901);
    EXPECT_EQ(HandOver(), END);
    // The first hand-over has already written the file. Removing it makes the next check prove a
    // second write.
    std::filesystem::remove("user.dat");
    EXPECT_EQ(HandOver(), MENU);
    EXPECT_TRUE(std::filesystem::exists("user.dat")) << "after the ending";
}

TEST_F(CampaignFlow, AStoryWithoutABranchGoesToTheMainMenu)
{
    StartEpisode(1550);
    EXPECT_EQ(Run(), (Scenes{S, MENU}));
    // The fallback also ends the chain, so a later match is not taken for a campaign stage.
    EXPECT_EQ(g_IsCampaignStage, 0);
}

TEST_F(CampaignFlow, GalleryReplays)
{
    auto replay = [](int32_t id) {
        StartEpisode(id);
        // Must follow StartEpisode, which clears the flag.
        g_CampaignReplay = 1;
    };
    replay(311);
    EXPECT_EQ(Run(), (Scenes{S, END, PROF}));
    EXPECT_EQ(g_CampaignStageId, 306);
    // The flag is cleared when the replay ends, so it cannot affect a chain started later.
    EXPECT_EQ(g_CampaignReplay, 0);
    m_Stories.clear();
    replay(1210);
    // These are the story scenes that follow the match in stage 1210, without room, match or
    // results, and the chain ends in the profile. The opening story 1209 is not played, because
    // the replay starts at the chosen one.
    EXPECT_EQ(Run(), (Scenes{S, END, S, PROF}));
    EXPECT_EQ(m_Stories, (std::vector<int32_t>{1210, 1211}));
    replay(100);
    // Only the chosen story plays; 101, which follows a win in the stage, does not.
    EXPECT_EQ(Run(), (Scenes{S, PROF}));
}

TEST_F(CampaignFlow, NoChainNoChange)
{
    g_IsCampaignStage = 0;
    g_Game.sceneId = SCENE_RESULTS;
    g_CampaignFlowState = STAGE_STATE_MATCH;
    // With the campaign flag off, the call must return without touching either the scene or the
    // state, even though the state looks like a chain in progress.
    Story_AdvanceCampaignFlow();
    EXPECT_EQ(g_Game.sceneId, SCENE_RESULTS);
    EXPECT_EQ(g_CampaignFlowState, STAGE_STATE_MATCH);
}

} // namespace
