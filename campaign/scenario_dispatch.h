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

// The campaign blocks (campaign/scenarios/): each makes the id current and leaves its steps, none
// for an id of its block without a script.
void Story_BuildZibScenarios(int32_t id);
void Story_BuildPelliraScenarios(int32_t id);
void Story_BuildOdileScenarios(int32_t id);
void Story_BuildDazuZuzararScenarios(int32_t id);
void Story_BuildVovarIzovereScenarios(int32_t id);
void Story_BuildExtraScenario(int32_t id);

// One step as the campaign builders write it: the speaker slot, then per slot 0 and 1 the unit, its
// expression and its shown flag, and the sound effect; where a step names them, the track it
// cues (68 keeps what plays, and the step after a cue keeps it again), the backdrop mode it sets
// (-1 keeps the mode) and whether it is a blank step (its line stays empty, no line is fetched).
struct SScriptLine {
    int8_t speaker;
    int32_t unit0;
    int8_t expression0;
    uint8_t shown0;
    int32_t unit1;
    int8_t expression1;
    uint8_t shown1;
    int16_t sound;
    int16_t music = 68;
    int8_t backdrop = -1;
    bool blank = false;
};

// One scenario of a block: its first line, its opening track, its steps before the closing step,
// and whether the closing step is a blank step.
struct SScenarioScript {
    int32_t id;
    int32_t firstLine;
    int32_t openingTrack;
    const SScriptLine* lines;
    size_t count;
    bool blankClosing;
};

// Appends the steps (each spoken one fetching the next line of the set) and the closing step. The
// record keeps music and backdrop as the caller set them until a step sets them.
void Story_AppendScriptLines(SStoryStep& record, int set, int32_t& counter, const SScriptLine* lines,
                             size_t count, bool blankClosing = false);

// Builds the scenario of `scripts` with the id into g_StorySteps with the given record and counter:
// the opening track, the first line, music 68 and backdrop mode 0, the steps. False, with nothing
// appended, for an id the list has not.
bool Story_BuildScenarioSteps(int32_t id, int set, const SScenarioScript* scripts, size_t count,
                              SStoryStep& record, int32_t& counter);

// A block builder: makes the id current, empties the script and builds the id's scenario with a
// step record and counter of its own.
void Story_BuildBlockScenario(int32_t id, int set, const SScenarioScript* scripts, size_t count);

// The Toren campaign's scenarios (100 to 111), built by the dispatcher itself; false for an id
// without a script here.
bool Story_BuildTorenScenario(int32_t id, SStoryStep& record, int32_t& counter);
