#include "campaign/scenario_dispatch.h"

#include "campaign/story_texts.h"

int32_t g_StoryScenarioId = 0;
std::vector<SStoryStep> g_StorySteps;
int32_t g_StoryOpeningMusic = 0;

namespace {

using Builder = void (*)(int32_t);

struct SBlock {
    int32_t first, last;
    Builder builder;
};

const SBlock kBlocks[] = {
    {200, 299, &Story_BuildZibScenarios},
    {300, 399, &Story_BuildPelliraScenarios},
    {400, 499, &Story_BuildOdileScenarios},
    {1000, 1099, &Story_BuildDazuZuzararScenarios},
    {1100, 1149, &Story_BuildVovarIzovereScenarios},
    {1151, 1151, &Story_BuildExtraScenario},
    {1200, 1299, &Scenario_BuildDizaroveScenarios},
    {1300, 1399, &Scenario_BuildChristmasScenarios},
    {1400, 1499, &Scenario_BuildValentine2018Scenarios},
    {1500, 1599, &Scenario_BuildSpring2018Scenarios},
    {1600, 1699, &Scenario_BuildSummer2018Scenarios},
    {1700, 1799, &Scenario_BuildHalloween2018Scenarios},
    {1800, 1899, &Scenario_BuildDozoDazeroScenarios},
    {1900, 1999, &Scenario_BuildChristmas2018Scenarios},
    {2000, 2099, &Scenario_BuildChNewYear2019Scenarios},
    {2100, 2199, &Scenario_BuildSpring2019Scenarios},
    {2200, 2299, &Scenario_BuildSummer2019Scenarios},
};

void EmptyBlock(int32_t id)
{
    g_StoryScenarioId = id;
    g_StorySteps.clear();
}

} // namespace

void Story_BuildScenarioScript(int32_t id)
{
    g_StoryScenarioId = id;
    g_StoryOpeningMusic = 0;
    SStoryStep record;
    Scenario_InitStoryStep(record);
    int32_t counter = 0;
    for (const SBlock& b : kBlocks) {
        if (id >= b.first && id <= b.last) {
            b.builder(id);
            Scenario_DestroyStoryStep(record);
            return;
        }
    }
    g_StorySteps.clear();
    Story_BuildTorenScenario(id, record, counter);
    Scenario_DestroyStoryStep(record);
}

void Story_AppendScriptLines(SStoryStep& record, int set, int32_t& counter, const SScriptLine* lines,
                             size_t count)
{
    record.kind = STORY_STEP_LINE;
    for (size_t i = 0; i < count; ++i) {
        const SScriptLine& l = lines[i];
        Story_GetStoryLine(record.line, set, counter);
        record.speakerSlot = l.speaker;
        record.portraitId[0] = l.unit0;
        if (l.unit0 != 0)
            record.expression[0] = l.expression0;
        record.slotFrame[0] = l.shown0;
        record.slotFrame[1] = l.shown1;
        record.portraitId[1] = l.unit1;
        if (l.unit1 != 0)
            record.expression[1] = l.expression1;
        record.soundCue = l.sound;
        g_StorySteps.push_back(record);
        if (record.music != 68)
            record.music = 68; // a cue plays on
    }
    Story_GetStoryLine(record.line, set, counter);
    record.speakerSlot = 0;
    record.portraitId[0] = record.portraitId[1] = 0;
    record.expression[0] = record.expression[1] = 0;
    record.slotFrame[0] = record.slotFrame[1] = 0;
    record.soundCue = 0;
    g_StorySteps.push_back(record);
}

void Story_BuildZibScenarios(int32_t id) { EmptyBlock(id); }
void Story_BuildPelliraScenarios(int32_t id) { EmptyBlock(id); }
void Story_BuildOdileScenarios(int32_t id) { EmptyBlock(id); }
void Story_BuildDazuZuzararScenarios(int32_t id) { EmptyBlock(id); }
void Story_BuildVovarIzovereScenarios(int32_t id) { EmptyBlock(id); }
void Story_BuildExtraScenario(int32_t id) { EmptyBlock(id); }
