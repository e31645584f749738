// What each event and extra story must be, in brief: the step count, the line range, the opening
// track, the cast in order of first appearance, and by step the cues, music changes, backdrops,
// kinds, timers, shakes, alternate portraits and picture tints; a few steps field by field. A
// built script is checked against it (the data kit refuses a table that fails, and so do tests).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "campaign/scenarios/story_step.h"

// Lists are written "step:value" with steps as "n" or "a-b"; steps a list leaves out hold the
// default. Cues may instead be a set ("=13 14", each used, no other) or a count ("*10 10 14",
// exactly these). Shakes are "step:bx1", "step:s0y1" (backdrop or slot, axis, amplitude).
struct SStorySummary {
    int32_t id;
    int set;
    int steps;
    int firstLine, lastLine;
    int startMusic;
    const char* cast;
    const char* cues;
    const char* music;     // default 68
    const char* backdrops; // default Field
    const char* kinds;     // default Line
    const char* timers;    // default 0
    const char* shakes;    // default none
    const char* alternate; // "step:sN", default none
    const char* tints;     // default 0xFFFFFFFF
    const char* pictures;  // the steps that carry the story picture
    const char* onScreen;  // "unit:steps ...": how many steps each unit is on screen (any slot)
    bool closing;
};

// One step given field by field: "p a b c; e a b c; s n; f a b c; a a b c; c n; m n; b n; k n;
// t ms; bs x y; s0 x y; s1 x y; s2 x y; pic 0|1; pc RRGGBBAA (hex ARGB); L n|-" (L: the line
// number, "-" no line).
struct STellingRow {
    int32_t id;
    int step;
    const char* fields;
};

// The stories whose narration steps are given: every step that speaks from the centre slot
// (speaker 2, its frame on) is listed, and no other.
struct SNarrationSteps {
    int32_t id;
    const char* steps;
};

extern const SStorySummary g_EventStorySummaries[];
extern const SNarrationSteps g_EventStoryNarration[];
extern const size_t g_EventStoryNarrationCount;
extern const size_t g_EventStorySummaryCount;
extern const STellingRow g_EventStoryTellingRows[];
extern const size_t g_EventStoryTellingRowCount;

const SStorySummary* Scenario_FindStorySummary(int32_t id);

// Appends a text for every fault of the built script (steps, the line number of each, -1 for
// none, and the opening track) against the id's summary and telling rows; true when none.
bool Scenario_CheckStoryScript(const SStorySummary& summary, const std::vector<SStoryStep>& steps,
                               const std::vector<int32_t>& lineOf, int32_t startMusic,
                               const CTexture* picture, std::vector<std::string>& faults);
