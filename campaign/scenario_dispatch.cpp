/*
 * Turns a scenario id into its list of story steps, kept in globals beside the current id and
 * opening track. Story_BuildScenarioScript picks a builder by id range and hands ids outside the
 * ranges to the Toren scenarios. Blocks made of row tables come back through
 * Story_BuildBlockScenario, which empties the list, finds the id's script and appends its rows
 * through one reused step record. The text counter is passed by reference all the way down, so
 * rows and text lines advance together.
 */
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

// Both ends of a range count, and the first match wins, so ranges must not overlap. 1150 lies
// between two of them and therefore goes to the Toren builder.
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

// A blank step's line: the empty text in the dialogue font, as a missing line gives it.
void EmptyLine(STextObject& line)
{
    // A throwaway counter: a blank step must not use up a line of the caller's count.
    int32_t none = 0;
    Story_GetStoryLine(line, -1, none);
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

// The record is reused from row to row, so a field that no row writes, such as those of slot 2,
// keeps what the caller's record held.
void Story_AppendScriptLines(SStoryStep& record, int set, int32_t& counter, const SScriptLine* lines,
                             size_t count, bool blankClosing)
{
    record.kind = STORY_STEP_LINE;
    for (size_t i = 0; i < count; ++i) {
        const SScriptLine& l = lines[i];
        if (l.blank)
            EmptyLine(record.line);
        else
            Story_GetStoryLine(record.line, set, counter);
        record.speakerSlot = l.speaker;
        record.portraitId[0] = l.unit0;
        record.expression[0] = l.expression0;
        record.slotFrame[0] = l.shown0;
        record.slotFrame[1] = l.shown1;
        record.portraitId[1] = l.unit1;
        record.expression[1] = l.expression1;
        record.soundCue = l.sound;
        record.music = l.music;
        // -1 lets the mode of an earlier row stand, through to the closing step, which does not
        // touch it.
        if (l.backdrop >= 0)
            record.backdrop = l.backdrop;
        g_StorySteps.push_back(record);
        // Each row writes its own music, so this reset matters for the closing step: without it, a
        // cue on the last row would be repeated there.
        record.music = 68; // a cue plays on
    }
    if (blankClosing)
        EmptyLine(record.line);
    else
        Story_GetStoryLine(record.line, set, counter);
    record.speakerSlot = 0;
    record.portraitId[0] = record.portraitId[1] = 0;
    record.expression[0] = record.expression[1] = 0;
    record.slotFrame[0] = record.slotFrame[1] = 0;
    record.soundCue = 0;
    g_StorySteps.push_back(record);
}

bool Story_BuildScenarioSteps(int32_t id, int set, const SScenarioScript* scripts, size_t count,
                              SStoryStep& record, int32_t& counter)
{
    for (size_t i = 0; i < count; ++i) {
        const SScenarioScript& s = scripts[i];
        if (s.id != id)
            continue;
        g_StoryOpeningMusic = s.openingTrack;
        counter = s.firstLine;
        record.music = 68;
        record.backdrop = STORY_BACKDROP_FIELD;
        Story_AppendScriptLines(record, set, counter, s.lines, s.count, s.blankClosing);
        return true;
    }
    return false;
}

void Story_BuildBlockScenario(int32_t id, int set, const SScenarioScript* scripts, size_t count)
{
    // An id the list has not leaves the opening track as it was; Story_BuildScenarioScript has set
    // it to 0 before coming here.
    g_StoryScenarioId = id;
    SStoryStep record;
    Scenario_InitStoryStep(record);
    int32_t counter = 0;
    record.kind = STORY_STEP_LINE;
    g_StorySteps.clear();
    Story_BuildScenarioSteps(id, set, scripts, count, record, counter);
    Scenario_DestroyStoryStep(record);
}
