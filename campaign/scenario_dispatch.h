// The story scripts: one entry point builds the script of a scenario id into g_StorySteps, through
// the builder of the id's block; the steps of every campaign builder follow the same rules.
#pragma once

#include <cstdint>
#include <vector>

#include "campaign/scenarios/story_step.h"

extern int32_t g_StoryScenarioId;
extern std::vector<SStoryStep> g_StorySteps;
// The track the story scene requests, with restart, once it has shown the first step.
extern int32_t g_StoryOpeningMusic;

// Makes the id current and leaves exactly its steps in g_StorySteps (none for an id without one).
void Story_BuildScenarioScript(int32_t id);

// The campaign blocks; their scripts come with their campaigns (until then each leaves none).
void Story_BuildZibScenarios(int32_t id);
void Story_BuildPelliraScenarios(int32_t id);
void Story_BuildOdileScenarios(int32_t id);
void Story_BuildDazuZuzararScenarios(int32_t id);
void Story_BuildVovarIzovereScenarios(int32_t id);
void Story_BuildExtraScenario(int32_t id);

// One spoken step as the campaign builders write it: the speaker slot, then per slot 0 and 1 the
// unit, its expression and its shown flag, and the sound effect.
struct SScriptLine {
    int8_t speaker;
    int32_t unit0;
    int8_t expression0;
    uint8_t shown0;
    int32_t unit1;
    int8_t expression1;
    uint8_t shown1;
    int16_t sound;
};

// Appends the spoken steps (each fetching the next line of the set) and the closing step. The
// record keeps music and backdrop as the caller set them.
void Story_AppendScriptLines(SStoryStep& record, int set, int32_t& counter, const SScriptLine* lines,
                             size_t count);

// The Toren campaign's scenarios (100 to 111), built by the dispatcher itself; false for an id
// without a script here.
bool Story_BuildTorenScenario(int32_t id, SStoryStep& record, int32_t& counter);
