// The stage rows, the stage board events and the script dispatch, headless.
#include <gtest/gtest.h>

#include "board/field_info.h"
#include "campaign/scenario_dispatch.h"
#include "campaign/stage_board_events.h"
#include "campaign/stage_setup.h"
#include "campaign/story_texts.h"
#include "database/unit_names.h"
#include "match/state/campaign_match_setup.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"

namespace {

// Checks the campaign's tables through the globals they fill, without a scene or a device. A stage
// id goes through Story_SetupCampaignStage into the g_Campaign values, and
// Story_SetStageBoardEvents then turns the stage into board flags and match settings. A scenario
// id goes through Story_BuildScenarioScript, which takes its lines from g_StoryTexts and leaves
// its steps in g_StorySteps. These globals outlive a test, so the tests fill what they read before
// they check it.
struct SStageCase {
    int32_t stage;
    int32_t before, after, field, events;
    int32_t units[4];
    int32_t tiers[4];
    int32_t bonus;
};

TEST(StageSetup, RowsByStage)
{
    const SStageCase cases[] = {
        {101, 100, 101, 1, 0x1000, {103, 10000, 10002, 107}, {0, 1, 1, 2}, 50},
        {904, 100, 100, 1, 0xa1800, {0, 103, 107, 107}, {0, 2, 2, 1}, 350},
        {1150, 100, 100, 19, 1, {0, 20013, 20014, 112}, {0, 2, 2, 2}, 500},
        {1302, 1302, 1303, 25, 1, {20015, 20023, 20019, 20018}, {0, 2, 2, 1}, 500},
        // No row of their own: the default row, the id kept.
        {905, 100, 100, 10, 0xe2000, {0, 112, 112, 112}, {0, 2, 2, 2}, 500},
        {0, 100, 100, 10, 0xe2000, {0, 112, 112, 112}, {0, 2, 2, 2}, 500},
        {99999, 100, 100, 10, 0xe2000, {0, 112, 112, 112}, {0, 2, 2, 2}, 500},
    };
    // The rows run one after another with no reset, so a value that a stage fails to write is
    // still that of the row before: after 1302 the default row must bring the two scenarios back
    // from 1302 and 1303 to 100.
    for (const SStageCase& c : cases) {
        // The same row is expected for -1, 0 and 7, so the campaign number must not influence the
        // values compared below.
        for (int campaign : {-1, 0, 7}) {
            Story_SetupCampaignStage(campaign, c.stage);
            EXPECT_EQ(g_CampaignStageId, c.stage);
            EXPECT_EQ(g_CampaignScenarioBefore, c.before) << c.stage;
            EXPECT_EQ(g_CampaignScenarioAfter, c.after) << c.stage;
            EXPECT_EQ(g_CampaignStageField, c.field) << c.stage;
            EXPECT_EQ(g_CampaignBoardEvents, c.events) << c.stage;
            EXPECT_EQ(g_CampaignClearBonus, c.bonus) << c.stage;
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(g_CampaignStageUnits[i], c.units[i]) << c.stage << " seat " << i;
                EXPECT_EQ(g_CampaignSkillTiers[i], c.tiers[i]) << c.stage << " seat " << i;
            }
        }
    }
}

TEST(StageBoardEvents, FlagsBelowOneThousandListsAbove)
{
    struct SCase {
        int32_t stage;
        uint32_t flags;
        int16_t events[3];
        std::vector<int> enabled, disabled;
    };
    // A kind can be on through either source: 305 leaves the three settings at 0 and has kind 4 on
    // with flags 0x8000, while 1002 leaves the flags at 0 and has kind 11 on through its first
    // setting. 1107 and 1800 have neither.
    const SCase cases[] = {
        {1002, 0, {11, 0, 0}, {11}, {1, 2, 3, 7}},
        {1003, 0, {1, 10, 3}, {1, 10, 3}, {2, 11}},
        {305, 0x8000, {0, 0, 0}, {4}, {1, 2, 3, 5, 6, 7}},
        {1107, 0, {0, 0, 0}, {}, {1, 7, 11, 14}},
        {1800, 0, {0, 0, 0}, {}, {1, 7, 11, 14}},
    };
    g_IsCampaignStage = 1;
    for (const SCase& c : cases) {
        // Has to come before Story_SetStageBoardEvents, which takes no argument and learns the
        // stage from the globals written here.
        Story_SetupCampaignStage(0, c.stage);
        // What an earlier match left is cleared first.
        g_Board.boardEventFlags = 0xffffffffu;
        // No row expects a 9 in a setting or a full flag word, so a value left unwritten shows up
        // as a failure.
        g_MatchState.boardEventSettingA = g_MatchState.boardEventSettingB = g_MatchState.boardEventSettingC = 9;
        Story_SetStageBoardEvents();
        EXPECT_EQ(g_Board.boardEventFlags, c.flags) << c.stage;
        EXPECT_EQ(g_MatchState.boardEventSettingA, c.events[0]) << c.stage;
        EXPECT_EQ(g_MatchState.boardEventSettingB, c.events[1]) << c.stage;
        EXPECT_EQ(g_MatchState.boardEventSettingC, c.events[2]) << c.stage;
        for (int kind : c.enabled)
            EXPECT_TRUE(Match_IsBoardEventEnabled(kind)) << c.stage << " kind " << kind;
        for (int kind : c.disabled)
            EXPECT_FALSE(Match_IsBoardEventEnabled(kind)) << c.stage << " kind " << kind;
    }
    g_IsCampaignStage = 0;
}

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_StoryTexts.clear();
        for (int line = 0; line < 60; ++line)
            g_StoryTexts[kStoryTextSetToren][line] = "line " + std::to_string(line);
    }
    void TearDown() override { g_StoryTexts.clear(); }
};

TEST_F(Dispatch, IdsWithoutAScriptLeaveItEmpty)
{
    for (int32_t id : {0, -5, 112, 212, 412, 1012, 1112, 1150, 1212, 2300}) {
        Story_BuildScenarioScript(100); // something to replace
        // The build before this one leaves 24 steps and opening music 3, so the checks below prove
        // that an id without a script clears both instead of returning early.
        Story_BuildScenarioScript(id);
        EXPECT_EQ(g_StoryScenarioId, id);
        EXPECT_TRUE(g_StorySteps.empty()) << id;
        EXPECT_EQ(g_StoryOpeningMusic, 0) << id;
    }
}

TEST_F(Dispatch, TorenScriptsTakeConsecutiveLinesAndCloseEmpty)
{
    struct SCase {
        int32_t id;
        size_t steps;
        int firstLine, lastLine;
    };
    for (const SCase& c : {SCase{100, 24, 0, 23}, SCase{101, 13, 23, 35}, SCase{102, 25, 35, 59}}) {
        Story_BuildScenarioScript(c.id);
        ASSERT_EQ(g_StorySteps.size(), c.steps) << c.id;
        EXPECT_EQ(g_StoryOpeningMusic, 3);
        for (size_t i = 0; i < c.steps; ++i) {
            const SStoryStep& s = g_StorySteps[i];
            EXPECT_EQ(s.line.text, "line " + std::to_string(c.firstLine + int(i))) << c.id << " step " << i;
            EXPECT_EQ(s.kind, 0);
            EXPECT_EQ(s.portraitId[2], 0);
            EXPECT_EQ(s.slotFrame[2], 0);
            EXPECT_EQ(s.music, 68);
            if (i + 1 < c.steps) {
                // The speaker is never an empty slot.
                const int sp = s.speakerSlot;
                ASSERT_TRUE(sp == 0 || sp == 1);
                // A speaker without a portrait passes when its slot has frame 1, as in step 10 of
                // 101.
                EXPECT_TRUE(s.portraitId[sp] != 0 || s.slotFrame[sp] == 1) << c.id << " step " << i;
            }
        }
        const SStoryStep& last = g_StorySteps.back();
        EXPECT_EQ(last.line.text, "line " + std::to_string(c.lastLine));
        EXPECT_EQ(last.portraitId[0] | last.portraitId[1] | last.slotFrame[0] | last.slotFrame[1], 0);
    }
    // Named steps: 101 opens on Bombo without his plate and speaks from a faceless slot in step 10.
    Story_BuildScenarioScript(101);
    EXPECT_EQ(g_StorySteps[0].portraitId[0], 107);
    EXPECT_EQ(g_StorySteps[0].slotFrame[0], 0);
    EXPECT_EQ(g_StorySteps[10].portraitId[0], 0);
    EXPECT_EQ(g_StorySteps[10].slotFrame[0], 1);
    EXPECT_EQ(g_StorySteps[10].speakerSlot, 0);
    EXPECT_EQ(g_StorySteps[10].soundCue, 16);
}

TEST_F(Dispatch, TheSameIdTwiceGivesTheSameSteps)
{
    Story_BuildScenarioScript(100);
    const std::vector<SStoryStep> first = g_StorySteps;
    // Another script in between shows that the second build of 100 counts its lines from 0 again
    // and keeps nothing of the steps it replaces.
    Story_BuildScenarioScript(101);
    Story_BuildScenarioScript(100);
    ASSERT_EQ(first.size(), g_StorySteps.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].line.text, g_StorySteps[i].line.text);
        EXPECT_EQ(first[i].speakerSlot, g_StorySteps[i].speakerSlot);
        EXPECT_EQ(first[i].portraitId[0], g_StorySteps[i].portraitId[0]);
        EXPECT_EQ(first[i].expression[1], g_StorySteps[i].expression[1]);
        EXPECT_EQ(first[i].soundCue, g_StorySteps[i].soundCue);
    }
}

TEST(StoryLines, MissingLinesAreEmptyAndTheCounterAdvances)
{
    g_StoryTexts.clear();
    g_StoryTexts[3] = {{0, "Hi <player>, and <player>."}, {2, "two"}};
    for (int i = 0; i < 10; ++i)
        g_SaveData.PlayerName[i] = 0x50;
    STextObject line;
    int32_t counter = 0;
    Story_GetStoryLine(line, 3, counter);
    EXPECT_EQ(counter, 1);
    // Equal positions mean one placeholder at most, and would also hold with none, when both
    // searches return npos. The next check settles it: "<player>." has nine characters, so the one
    // left must start nine before the end.
    EXPECT_EQ(line.text.find("<player>"), line.text.rfind("<player>")) << "only the first is replaced";
    EXPECT_EQ(line.text.rfind("<player>."), line.text.size() - 9);
    Story_GetStoryLine(line, 3, counter);
    EXPECT_EQ(line.text, "");
    EXPECT_EQ(counter, 2);
    Story_GetStoryLine(line, 3, counter);
    EXPECT_EQ(line.text, "two");
    // Set 17 still has a file name below, so 18 lies just past the end and -1 before the start.
    // The counter moves on even for these, from 5 to 6.
    for (int set : {18, -1}) {
        EXPECT_EQ(Story_GetStoryTextFileName(set), "");
        int32_t n = 5;
        Story_GetStoryLine(line, set, n);
        EXPECT_EQ(line.text, "");
        EXPECT_EQ(n, 6);
    }
    EXPECT_EQ(Story_GetStoryTextFileName(3), "campaign_toren");
    EXPECT_EQ(Story_GetStoryTextFileName(17), "campaign_summer2019");
    g_StoryTexts.clear();
}

} // namespace

namespace {

TEST(StoryTexts, MissingFilesGiveEmptySetsAndTheGroupsAreNamed)
{
    const auto savedNames = g_UnitNames;
    const auto savedCharacters = g_CampaignCharacterNames;
    // The names must be in place before Story_LoadStoryTexts, because the group names are joined
    // during that call. The first member of 31008 is not listed here, hence the expected name that
    // starts with a space.
    g_UnitNames = {{100, "Zib"}, {20003, "Moss"}, {102, "Odile"}, {110, "Garn"}, {20000, "Pim"}, {20015, "Vell"}};
    g_CampaignCharacterNames[884] = "&";
    Story_LoadStoryTexts();
    EXPECT_EQ(g_StoryTexts.size(), size_t(kStoryTextSets)) << "a map for every set, its file missing or not";
    EXPECT_EQ(g_UnitNames[31003], "Zib & Moss");
    EXPECT_EQ(g_UnitNames[31006], "Odile & Garn & Pim");
    EXPECT_EQ(g_UnitNames[31008], " & Vell") << "a unit without a name leaves its part empty";
    EXPECT_EQ(g_SpeakerNamePlates.count(31006), 1u);
    EXPECT_EQ(g_SpeakerNamePlates[31006].text, "Odile & Garn & Pim");
    g_UnitNames = savedNames;
    g_CampaignCharacterNames = savedCharacters;
    g_StoryTexts.clear();
    g_SpeakerNamePlates.clear();
}

} // namespace
