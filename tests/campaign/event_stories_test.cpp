// The event and extra stories: the step tables (the builder's rules, the loader's bounds), every
// story against its summary from the kit's define.pak, and the summer stories' pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "campaign/beach_background.h"
#include "campaign/scenario_dispatch.h"
#include "campaign/scenarios/event_story_summaries.h"
#include "campaign/scenarios/story_script_table.h"
#include "campaign/story_scene.h"
#include "campaign/story_texts.h"
#include "engine/archive/qza_file_op.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/texture.h"
#include "shell/base/frame_globals.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/test_paths.h"

namespace {

// The column names in the order the parser wants them. One of the refusal cases cuts this string
// at a fixed offset, so a change to the first four names must be carried over there.
const std::string kHeader = "p0,p1,p2,e0,e1,e2,speaker,f0,f1,f2,a0,a1,a2,cue,music,backdrop,kind,ms,bx,by,"
                            "s0x,s0y,s1x,s1y,s2x,s2y,picture,tint,line\n";

// A row from the cells that are given: {column, text}; the line cell last.
std::string Row(std::initializer_list<std::pair<int, std::string>> cells, const std::string& line = "")
{
    // Cells not given stay empty, which the builder reads as "keep the previous step's value";
    // writing "0" is a different thing. Nothing is quoted, so a comma inside a cell would shift
    // the columns after it.
    std::vector<std::string> row(kScriptColumns);
    for (const auto& [c, v] : cells)
        row[size_t(c)] = v;
    row[COL_LINE] = line;
    std::string out;
    for (size_t i = 0; i < row.size(); ++i)
        out += (i ? "," : "") + row[i];
    return out + "\n";
}

std::string Table(const std::string& rows, int set = 7, int first = 10)
{
    return "scenario,1200\nset," + std::to_string(set) + "\nfirst," + std::to_string(first) + "\nmusic,3\n" +
           kHeader + rows;
}

SScriptTable Parse(const std::string& bytes)
{
    // A failed parse is reported but the table is still returned, because the ASSERT macros cannot
    // be used in a function that returns a value.
    SScriptTable t;
    std::string error;
    EXPECT_TRUE(Scenario_ParseScriptTable(bytes, t, error)) << error;
    return t;
}

int TextureCount()
{
    // The list is walked until it yields null. Tests compare two counts instead of expecting a
    // fixed one, as other textures may already be loaded.
    int n = 0;
    while (Eng_GetResourceListItem(&g_TextureList, uint32_t(n)))
        ++n;
    return n;
}

// The stories live in globals, and their steps hold plain pointers to the beach backgrounds and
// the loaded pictures. TearDown therefore empties scene, steps, texts and name plates together, so
// that no test starts with another's leftovers.
class EventStories : public fetest::SceneTest {
protected:
    static void SetUpTestSuite()
    {
        // This function hides the base's one of the same name, so the base's suite setup has to be
        // called by hand.
        fetest::SceneTest::SetUpTestSuite();
        s_Files.Init();
        ASSERT_NE(s_Files.Mount(testsupport::GameDir() + "/data/define.pak", "define", false), 0);
        ASSERT_NE(s_Files.Mount(testsupport::GameDir() + "/data/qzaadd.pak", "qzaadd", false), 0);
    }
    void TearDown() override
    {
        Game_ClearStoryScene();
        g_StorySteps.clear();
        g_StoryTexts.clear();
        g_SpeakerNamePlates.clear();
        fetest::SceneTest::TearDown();
    }
    // The id's table from the kit, built with the line numbers.
    static SScriptTable Built(int32_t id, std::vector<SStoryStep>& steps, std::vector<int32_t>& lines)
    {
        SScriptTable t;
        EXPECT_TRUE(Scenario_LoadScriptTable(id, t)) << id;
        Scenario_BuildTableSteps(t, steps, &lines, nullptr, nullptr);
        return t;
    }
    // Static, so that the two archives are mounted once for the whole suite and not for each test.
    static QZAFileOp s_Files;
};
QZAFileOp EventStories::s_Files;

// The working step: defaults before anything is written, carried over where a row is empty, and
// a logo step first fetches no line.
TEST(StoryTables, DefaultsCarryOverAndTheLogoStep)
{
    g_StoryTexts[7] = {{10, "ten"}, {11, "eleven"}, {13, "thirteen"}};
    // The second row writes cue 0 and the third leaves it empty: the first replaces the 13 carried
    // from row one, the second carries that 0 on. Speaker 1 is likewise written once and still
    // stands in the third step.
    const SScriptTable t = Parse(Table(Row({{COL_PORTRAIT0, "100"}, {COL_CUE, "13"}}) +
                                       Row({{COL_SPEAKER, "1"}, {COL_CUE, "0"}}) +
                                       Row({{COL_PORTRAIT1, "102"}}) + Row({})));
    std::vector<SStoryStep> steps;
    std::vector<int32_t> lines;
    Scenario_BuildTableSteps(t, steps, &lines, nullptr, nullptr);
    ASSERT_EQ(steps.size(), 4u);
    const SStoryStep& a = steps[0];
    EXPECT_EQ(a.portraitId[0], 100);
    EXPECT_EQ(a.portraitId[1], 0);
    EXPECT_EQ(a.expression[2], -1);
    EXPECT_EQ(a.speakerSlot, -1);
    // The table's head says "music,3", yet the step's own music stays 0: the opening track is kept
    // apart from the steps.
    EXPECT_EQ(a.music, 0);
    EXPECT_EQ(a.backdropColour, 0xFFFFFFFFu);
    EXPECT_EQ(a.line.text, "ten");
    EXPECT_EQ(steps[1].portraitId[0], 100) << "carried over";
    EXPECT_EQ(steps[1].soundCue, 0);
    EXPECT_EQ(steps[2].soundCue, 0);
    EXPECT_EQ(steps[2].speakerSlot, 1);
    EXPECT_EQ(steps[3].portraitId[1], 102);
    // Line 12 is missing: its step is empty and the next keeps its own number.
    EXPECT_EQ(lines, (std::vector<int32_t>{10, 11, 12, 13}));
    EXPECT_EQ(steps[2].line.text, "");
    EXPECT_EQ(steps[3].line.text, "thirteen");

    const SScriptTable logo = Parse(Table(Row({{COL_KIND, "8"}}) + Row({{COL_KIND, "0"}})));
    // The vectors still hold the four steps from above; the exact comparison below shows that the
    // builder replaces their contents instead of appending.
    Scenario_BuildTableSteps(logo, steps, &lines, nullptr, nullptr);
    EXPECT_EQ(lines, (std::vector<int32_t>{-1, 10}));
    EXPECT_EQ(steps[0].line.text, "");
    EXPECT_EQ(steps[1].line.text, "ten");
    // This test has no fixture to clean up after it, so it must empty the global texts itself.
    g_StoryTexts.clear();
}

TEST(StoryTables, ClearStepSlotEmptiesOnlyItsSlot)
{
    // Slot 2 gets values that all differ from the defaults, while slot 1 and the cue act as
    // witnesses that nothing beside the slot is touched.
    SStoryStep s;
    s.portraitId[2] = 31007;
    s.expression[2] = 3;
    s.slotFrame[2] = s.slotAltPortrait[2] = s.slotSpare[2] = 1;
    s.slotShake[2][1] = 1.0f;
    s.portraitId[1] = 100;
    s.soundCue = 60;
    Scenario_ClearStepSlot(s, 2);
    EXPECT_EQ(s.portraitId[2], 0);
    EXPECT_EQ(s.expression[2], -1);
    EXPECT_EQ(s.slotFrame[2] + s.slotAltPortrait[2] + s.slotSpare[2], 0);
    EXPECT_EQ(s.slotShake[2][1], 0.0f);
    EXPECT_EQ(s.portraitId[1], 100);
    EXPECT_EQ(s.soundCue, 60);
    Scenario_ClearStepSlot(s, 3); // out of range: nothing
    EXPECT_EQ(s.portraitId[1], 100);
}

// Outside input: anything out of bounds refuses the whole table.
TEST(StoryTables, TheLoaderRefusesWhatIsOutOfBounds)
{
    const std::string good = Row({{COL_PORTRAIT0, "100"}});
    // Each case breaks one thing in an otherwise valid table, mostly by a value out of range. The
    // long cell is only the number 1 with leading zeros, so it is refused for its length and not
    // its value. The unknown column comes from cutting the ten characters "p0,p1,p2,e" off the
    // header, which turns e0 into x0.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"kind 9", Table(Row({{COL_KIND, "9"}}))},
        {"backdrop 5", Table(Row({{COL_BACKDROP, "5"}}))},
        {"cue 152", Table(Row({{COL_CUE, "152"}}))},
        {"slot 3", Table(Row({{COL_SPEAKER, "3"}}))},
        {"track 69", Table(Row({{COL_MUSIC, "69"}}))},
        {"expression 12", Table(Row({{COL_EXPRESSION0, "12"}}))},
        {"not a number", Table(Row({{COL_PORTRAIT0, "1x"}}))},
        {"a long cell", Table(Row({{COL_PORTRAIT0, "00000000000000000001"}}))},
        {"a bad line cell", Table(Row({}, "?"))},
        {"a cell too many", Table(good.substr(0, good.size() - 1) + ",\n")},
        {"a cell short", Table("100\n")},
        {"no rows", Table("")},
        {"text set 18", Table(good, 18)},
        {"no header", "scenario,1200\nset,7\n" + good},
        {"an unknown column", "scenario,1200\nset,7\n" + std::string("p0,p1,p2,x") + kHeader.substr(10) + good},
        {"a path out of the archive", "picture,../user\n" + Table(good)},
        {"too many rows", [&] {
             std::string rows;
             // The bound is inclusive, which gives one row more than the limit.
             for (size_t i = 0; i <= kScriptTableMaxRows; ++i)
                 rows += good;
             return Table(rows);
         }()},
        {"too long", Table(good) + std::string(kScriptTableMaxBytes, '#')},
    };
    for (const auto& c : cases) {
        // A fresh table for each case, so any row found in it afterwards was left there by the
        // refused parse.
        SScriptTable t;
        std::string error;
        EXPECT_FALSE(Scenario_ParseScriptTable(c.bytes, t, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_TRUE(t.rows.empty()) << c.what;
    }
}

// Every story built from the kit's table holds against its summary, and twice gives the same.
TEST_F(EventStories, EveryStoryHoldsAgainstItsSummary)
{
    // The address of this int stands in for a texture. There is no CTexture behind it, so the
    // builder and the checker may only store and compare the pointer; following it would be
    // invalid.
    static int mark;
    CTexture* picture = reinterpret_cast<CTexture*>(&mark);
    for (size_t i = 0; i < g_EventStorySummaryCount; ++i) {
        const SStorySummary& s = g_EventStorySummaries[i];
        SScriptTable t;
        ASSERT_TRUE(Scenario_LoadScriptTable(s.id, t)) << s.id;
        std::vector<SStoryStep> steps, again;
        std::vector<int32_t> lines, againLines;
        // The picture is passed only if the table names one, whereas the checker gets it every
        // time and compares the steps against it.
        Scenario_BuildTableSteps(t, steps, &lines, nullptr, t.picture.empty() ? nullptr : picture);
        std::vector<std::string> faults;
        EXPECT_TRUE(Scenario_CheckStoryScript(s, steps, lines, t.startMusic, picture, faults)) << s.id;
        // At most ten faults are printed per story, since one shifted line can make every later
        // step fail.
        for (size_t f = 0; f < faults.size() && f < 10; ++f)
            ADD_FAILURE() << faults[f];
        // A second build from the same table would differ if the builder kept anything from the
        // first. Only line numbers, step count and portrait ids are compared.
        Scenario_BuildTableSteps(t, again, &againLines, nullptr, t.picture.empty() ? nullptr : picture);
        EXPECT_EQ(lines, againLines);
        ASSERT_EQ(steps.size(), again.size());
        for (size_t k = 0; k < steps.size(); ++k)
            EXPECT_EQ(0, std::memcmp(steps[k].portraitId, again[k].portraitId, sizeof steps[k].portraitId)) << s.id;
    }
}

// The validator catches a table that is off by a step or a line.
TEST_F(EventStories, TheValidatorFlagsAWrongCountOrLineRange)
{
    std::vector<SStoryStep> steps;
    std::vector<int32_t> lines;
    SScriptTable t = Built(1200, steps, lines);
    const SStorySummary& s = *Scenario_FindStorySummary(1200);
    std::vector<std::string> faults;
    // The untouched table has to pass first; otherwise the failures below would prove nothing
    // about the changes made to it.
    ASSERT_TRUE(Scenario_CheckStoryScript(s, steps, lines, t.startMusic, nullptr, faults));
    // Dropping one row leaves 26 steps of 27. The test reads faults[0], so the validator has to
    // report the step count before anything else.
    t.rows.erase(t.rows.begin() + 5);
    Scenario_BuildTableSteps(t, steps, &lines, nullptr, nullptr);
    EXPECT_FALSE(Scenario_CheckStoryScript(s, steps, lines, t.startMusic, nullptr, faults));
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults[0].find("26 steps, not 27"), std::string::npos) << faults[0];

    faults.clear();
    // The table is built afresh because the earlier one has lost a row, and only the line range
    // should be wrong this time.
    t = Built(1200, steps, lines);
    t.firstLine = 1;
    Scenario_BuildTableSteps(t, steps, &lines, nullptr, nullptr);
    EXPECT_FALSE(Scenario_CheckStoryScript(s, steps, lines, t.startMusic, nullptr, faults));
    // Moving the first line shifts every number after it, so several faults may come up; the
    // wanted one is looked for among all of them, in no fixed order.
    bool flagged = false;
    for (const std::string& f : faults)
        flagged |= f.find("first line is 1, not 0") != std::string::npos;
    EXPECT_TRUE(flagged);
}

// The rows the builder conventions single out.
TEST_F(EventStories, TheStepsTheConventionsSingleOut)
{
    std::vector<SStoryStep> steps;
    std::vector<int32_t> lines;
    Built(1800, steps, lines); // the logo takes 13:4, unshown
    EXPECT_EQ(steps[4].kind, STORY_STEP_EVENT_LOGO);
    EXPECT_EQ(lines[4], 4);
    // The speaker slot serves as an index here, so the step must have a speaker; -1 would read
    // outside the array.
    EXPECT_EQ(steps[4].slotFrame[steps[4].speakerSlot], 0);
    Built(1900, steps, lines); // the logo first takes none
    EXPECT_EQ(lines[0], -1);
    EXPECT_EQ(lines[1], 0);
    Built(1901, steps, lines); // 88 twice, the second unshown
    EXPECT_EQ(lines[33], 88);
    EXPECT_EQ(lines[34], 88);
    EXPECT_EQ(lines[35], 89);
    EXPECT_EQ(steps[34].slotFrame[2], 0);
    EXPECT_EQ(steps[34].speakerSlot, 2);
    Built(1210, steps, lines); // no closing step: the last carries 148
    EXPECT_EQ(lines.back(), 148);
    // A portrait in slot 0 shows that the last step is an ordinary one and not an empty closing
    // step.
    EXPECT_NE(steps.back().portraitId[0], 0);
    Built(1801, steps, lines); // step 15 is step 14 with the centre slot cleared
    // A copy is cleared, leaving step 14 itself whole. The last check, that its centre slot was
    // shown, makes sure the clearing had something to remove.
    SStoryStep cleared = steps[14];
    Scenario_ClearStepSlot(cleared, 2);
    EXPECT_EQ(steps[15].portraitId[2], cleared.portraitId[2]);
    EXPECT_EQ(steps[15].expression[2], cleared.expression[2]);
    EXPECT_EQ(steps[15].slotFrame[2], cleared.slotFrame[2]);
    EXPECT_EQ(steps[14].slotFrame[2], 1);
}

// Through the block builders: each story's lines are in the kit, spoken steps show one; ids
// beside the stories are empty and the summer blocks load nothing for them.
TEST_F(EventStories, TheBuildersSpeakEveryLineAndLeaveOtherIdsEmpty)
{
    // The texts must be loaded before any script is built, because the builder copies each line's
    // text into its step.
    Story_LoadStoryTexts();
    for (size_t i = 0; i < g_EventStorySummaryCount; ++i) {
        const SStorySummary& s = g_EventStorySummaries[i];
        Story_BuildScenarioScript(s.id);
        ASSERT_EQ(int(g_StorySteps.size()), s.steps) << s.id;
        EXPECT_EQ(g_StoryOpeningMusic, s.startMusic) << s.id;
        // A closing step carries no line and is left out: with 27 steps k ends at 25. Adding on
        // the left instead of subtracting on the right keeps the unsigned size from wrapping below
        // zero.
        for (size_t k = 0; k + (s.closing ? 1 : 0) < g_StorySteps.size(); ++k) {
            const SStoryStep& st = g_StorySteps[k];
            // The range is tested before the slot is used as an index, as a step without a speaker
            // holds -1.
            const bool spoken = st.speakerSlot >= 0 && st.speakerSlot <= 2 && st.slotFrame[st.speakerSlot];
            if (spoken) {
                EXPECT_FALSE(st.line.text.empty()) << s.id << " step " << k;
            }
        }
        Game_ClearStoryScene();
    }
    for (int32_t id : {1212, 1304, 1402, 1502, 1602, 1702, 1807, 1902, 2002, 2102, 2202}) {
        // A real story is built first, so an empty result shows that the old script and its music
        // were removed and not merely never set.
        Story_BuildScenarioScript(1200);
        Story_BuildScenarioScript(id);
        EXPECT_TRUE(g_StorySteps.empty()) << id;
        EXPECT_EQ(g_StoryOpeningMusic, 0) << id;
    }
    // These two ids lie in the number ranges of the 2018 and 2019 beach stories, 1600 and 2200,
    // whose builders load layers and pictures for their real ids.
    for (int32_t id : {1602, 2202}) {
        Story_BuildScenarioScript(id);
        EXPECT_TRUE(g_StoryScene.backgrounds.empty()) << id;
        EXPECT_EQ(Game_GetStoryTexture(0), nullptr) << id;
        EXPECT_TRUE(g_BeachBackground.Layers().empty());
        EXPECT_TRUE(g_BeachBackground2019.Layers().empty());
    }
}

// A damaged table gives an empty script.
TEST_F(EventStories, ADamagedTableGivesAnEmptyScript)
{
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("vesk_story_tables_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "story");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the directory is mounted. Kind 12 is beyond the allowed range and spoils the table.
    std::ofstream(dir / "story" / "1201.csv") << Table(Row({{COL_KIND, "12"}}));
    QZAFileOp files;
    // Mounted under the same name as the kit's archive, the directory is found first for 1201 and,
    // having no 1202, lets that one through to the kit.
    ASSERT_NE(files.Mount(dir.string(), "define", false), 0);
    Story_BuildScenarioScript(1201);
    EXPECT_TRUE(g_StorySteps.empty());
    Story_BuildScenarioScript(1202); // the other tables still come from the kit
    EXPECT_EQ(g_StorySteps.size(), 9u);
    std::filesystem::remove_all(dir);
}

// The summer stories: one set of layers and one picture whatever was built before.
TEST_F(EventStories, SummerBuildsClearTheSceneFirst)
{
    const int before = TextureCount();
    Story_BuildScenarioScript(1600);
    // The second build runs without a clear in between, which is the case being tested: the
    // builder has to drop the first set on its own.
    Story_BuildScenarioScript(1600);
    EXPECT_EQ(g_BeachBackground.Layers().size(), 3u);
    EXPECT_EQ(g_StoryScene.backgrounds.size(), 1u);
    EXPECT_EQ(g_StoryScene.extraTextures.size(), 1u);
    // Three layers and one picture make 4. Had the first build's textures stayed loaded, the count
    // would have risen by 8.
    EXPECT_EQ(TextureCount(), before + 4);
    for (const SStoryStep& st : g_StorySteps)
        EXPECT_EQ(st.background, &g_BeachBackground);
    EXPECT_EQ(g_StorySteps[16].picture, Game_GetStoryTexture(0));
    // The picture is loaded for the whole story but set only on the steps that ask for it, so step
    // 15 has none while step 16 does.
    EXPECT_EQ(g_StorySteps[15].picture, nullptr);
    // Going straight from one summer story to the other must empty the 2018 beach as well as fill
    // the 2019 one.
    Story_BuildScenarioScript(2200);
    EXPECT_TRUE(g_BeachBackground.Layers().empty());
    EXPECT_EQ(g_BeachBackground2019.Layers().size(), 2u);
    EXPECT_EQ(g_StorySteps[0].background, &g_BeachBackground2019);
    Game_ClearStoryScene();
    EXPECT_EQ(TextureCount(), before);
    EXPECT_TRUE(g_BeachBackground2019.Layers().empty());
}

TEST_F(EventStories, BeachBackgroundsLoadDrawAndRelease)
{
    BeachBackground beach;
    g_FrameDeltaMs = 16.0f;
    // The frame delta is already 16, so a time of 0 shows that an unloaded beach does not advance.
    beach.Draw(); // nothing loaded: nothing drawn, the time kept
    EXPECT_EQ(beach.GetTime(), 0.0f);
    beach.Load();
    beach.Load();
    EXPECT_EQ(beach.Layers().size(), 6u) << "a second Load appends a second set";
    beach.Draw();
    // One drawn frame adds one frame delta, 0 + 16 = 16, even with two sets of layers loaded.
    EXPECT_EQ(beach.GetTime(), 16.0f);
    beach.Load();
    EXPECT_EQ(beach.GetTime(), 0.0f) << "Load restarts the time";
    // Three loads have piled up three sets by now, and a single release has to remove them all.
    beach.ReleaseTexture();
    EXPECT_TRUE(beach.Layers().empty());
}

TEST(BeachPasses, BandHeightAlphaAndScrollSpeeds)
{
    // The band is 250 times the smaller of w / 800 and h / 600. For 1280 x 720 these are 1.6 and
    // 1.2, giving 300; for 1920 x 1080 they are 2.4 and 1.8, giving 450.
    for (const auto& [w, h, band] : {std::tuple{800, 600, 250}, {1280, 720, 300}, {1920, 1080, 450}})
        EXPECT_EQ(BeachBackground::Passes(0.0f, w, h)[1].height, band) << w;
    const auto at0 = BeachBackground::Passes(0.0f, 800, 600);
    EXPECT_EQ(at0[1].colour, 0x80966400u);
    EXPECT_EQ(at0[1].blendMode, 2);
    // A negative scale mirrors the pass, here the birds that drift the other way at -8.
    EXPECT_EQ(at0[2].scaleX, -1.0f);
    // Texels a second: sea 10, light 30, birds -8 and 6; 2019: background 10, trees 30.
    const auto at1 = BeachBackground::Passes(1000.0f, 800, 600);
    // Speeds are taken as the difference between two times 1000 ms apart, so a pass may start at
    // any offset.
    const float speeds[] = {10.0f, 30.0f, -8.0f, 6.0f};
    for (int p = 0; p < 4; ++p)
        EXPECT_NEAR(at1[size_t(p)].sourceLeft - at0[size_t(p)].sourceLeft, speeds[p], 1e-3f) << p;
    // At this size the scale is 1.8, yet the speeds stay 10 and 30: scrolling is not scaled. The
    // top offsets are, -35 * 1.8 = -63 and -40 * 1.8 = -72.
    const auto b0 = BeachBackground2019::Passes(0.0f, 1920, 1080), b1 = BeachBackground2019::Passes(1000.0f, 1920, 1080);
    EXPECT_NEAR(b1[0].sourceLeft - b0[0].sourceLeft, 10.0f, 1e-3f);
    EXPECT_NEAR(b1[1].sourceLeft - b0[1].sourceLeft, 30.0f, 1e-3f);
    EXPECT_NEAR(b0[0].sourceTop, -35.0f * 1.8f, 1e-3f);
    EXPECT_NEAR(b0[1].sourceTop, -40.0f * 1.8f, 1e-3f);
}

} // namespace
