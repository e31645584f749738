// The campaigns' story scripts checked against their rows: steps, lines, opening track, cues,
// sounds, the empty, faceless and unshown slots, the blank and closing steps, the backdrop mode; the
// telling scenarios step by step; and the kit's lines for every spoken step.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "campaign/scenario_dispatch.h"
#include "campaign/story_texts.h"
#include "engine/archive/qza_file_op.h"
#include "tests/support/test_paths.h"

namespace {

// One expected scenario, condensed so that a whole script fits in a few columns.
// EveryScenarioMatchesItsRow unfolds it: the lists become step sets and maps, line numbers are
// counted up from firstLine, and whatever a list does not mention is expected at its default. Step
// numbers start at 0 throughout.
struct SScriptRow {
    int32_t id;
    // Number of the text set the lines come from, the first key into g_StoryTexts. It can't be
    // read off the id directly: scenarios 100 to 111 use set 3, while 200 to 211 use set 0.
    int set;
    // Counts the closing step too, so a row with 24 steps has its closing step at index 23, and
    // the lists below describe steps 0 to 22.
    size_t steps;
    int firstLine, lastLine;
    // Compared with g_StoryOpeningMusic, which holds one value per scenario and is separate from
    // the per-step music in cues.
    int openingTrack;
    // The units seen in slots 0 and 1 before the closing step. It is compared as a set, so order
    // and repeats don't matter, but a unit too many or too few fails the row.
    std::vector<int32_t> units;
    // An empty slot has neither portrait nor frame. The blank step is left out of these lists,
    // because the test expects both of its slots to be empty anyway.
    const char* empty0;
    const char* empty1;
    // A faceless slot has its frame on but portrait 0. A step must not stand in the empty and the
    // faceless list of the same slot, as the test looks at the empty list first and would ignore
    // the other.
    const char* faceless0;
    const char* faceless1;
    // An unshown slot is the reverse of a faceless one: it has a unit but its frame is 0. The unit
    // still counts towards units. Row 109 has this in slot 1 at steps 2, 13 and 15.
    const char* unshown0;
    const char* unshown1;
    // Steps whose speaker is the faceless slot, so a subset of the faceless steps. Row 102 has
    // slot 0 faceless at 6-8 but speaking at 6 alone; at 7 and 8 the speaker must have a portrait.
    const char* facelessSpeaks;
    // Steps not named here must have sound 0, so a sound added to a script needs its pair in this
    // list.
    const char* sounds;
    // Steps not named here must have music 68. Presence in the list decides, not the value: row
    // 1106 has the pair 11:0, a cue whose track is 0.
    const char* cues;
    // Index of a step in mid-script without text or units, -1 for none. It uses up no line number,
    // so a row with one has one line fewer than it has steps.
    int blankStep;
    // The mode holds from step backdropFrom through the closing step, and earlier steps expect 0.
    // A backdropFrom of -1 means mode 0 throughout.
    int backdropMode, backdropFrom;
    // The one step where slot 0 speaks although it is empty, -1 for none. Without this exception
    // the test would demand a portrait for the speaker.
    int speaksFromEmpty;
    bool blankClosing;
};

// id, set, steps, first and last line, opening track, units on stage; empty, faceless and unshown
// steps of slot 0 and 1, faceless speakers, sounds (step:effect), cues (step:track), blank step,
// backdrop mode and its first step, the step spoken from the empty slot 0, blank closing step
const SScriptRow kRows[] = {
    {100, 3, 24, 0, 23, 3, {103, 107},
     "0", "", "", "", "", "", "",
     "4:24 7:24 16:31 22:8", "", -1, 0, -1, -1, false},
    {101, 3, 13, 23, 35, 3, {103, 107},
     "11", "", "10", "", "0", "", "10",
     "10:16", "", -1, 0, -1, -1, false},
    {102, 3, 25, 35, 59, 3, {103, 107, 109},
     "", "0", "6-8", "", "", "", "6",
     "7:30 22:10", "", -1, 0, -1, -1, false},
    {103, 3, 18, 59, 76, 3, {100, 103, 107, 109},
     "0 14-16", "", "", "", "", "", "",
     "13:16", "", -1, 0, -1, -1, false},
    {104, 3, 22, 76, 97, 3, {100, 103, 104, 107, 109},
     "0", "", "", "", "", "", "",
     "", "", -1, 0, -1, -1, false},
    {105, 3, 11, 97, 107, 3, {100, 103, 104, 107, 109},
     "0 7-9", "", "", "", "", "", "",
     "6:16", "", -1, 0, -1, -1, false},
    {106, 3, 40, 107, 146, 3, {100, 102, 103, 107, 109, 111},
     "0", "", "", "", "", "", "",
     "10:9 16:9 30:19 37:8", "", -1, 0, -1, -1, false},
    {107, 3, 17, 154, 170, 3, {100, 102, 103, 107, 109, 111},
     "0 14-15", "", "", "", "", "", "",
     "13:16", "", -1, 0, -1, -1, false},
    {108, 3, 34, 170, 203, 5, {100, 102, 103, 107, 109, 110},
     "0", "", "4-13", "", "", "", "4",
     "4:32 19:9 26:10 32:8", "", -1, 0, -1, -1, false},
    {109, 3, 23, 203, 225, 3, {100, 102, 103, 107, 109, 110},
     "0 21", "", "", "6", "", "2 13 15", "6",
     "", "", -1, 0, -1, -1, false},
    {110, 3, 54, 225, 278, 4, {100, 102, 103, 107, 109, 112},
     "0-3", "", "4-7", "", "", "", "4 6",
     "8:8 12:19 44:19 52:8", "9:3", -1, 0, -1, -1, false},
    {111, 3, 33, 278, 309, 6, {100, 102, 103, 107, 109, 112},
     "27 29-31", "0", "", "27", "", "", "27",
     "9:22", "", 28, 1, 28, -1, false},
    {200, 0, 33, 0, 32, 3, {100, 103, 104, 107},
     "0-2", "", "3-4 6-7", "", "", "", "3-4 6",
     "14:31", "", -1, 0, -1, -1, false},
    {201, 0, 10, 32, 41, 3, {100, 103, 104, 107},
     "0 8", "", "", "", "", "", "",
     "7:16", "", -1, 0, -1, -1, false},
    {202, 0, 31, 41, 71, 3, {100, 102, 103, 107, 111},
     "0-8", "", "9-10", "", "", "", "9",
     "", "", -1, 0, -1, -1, false},
    {203, 0, 23, 71, 93, 3, {100, 102, 103, 107, 111},
     "0 19-21", "", "", "", "", "", "",
     "13:10 18:16", "", -1, 0, -1, -1, false},
    {204, 0, 32, 93, 124, 3, {100, 102, 103, 104, 107, 109},
     "0-3", "", "4-5", "", "", "", "4",
     "17:10", "", -1, 0, -1, -1, false},
    {205, 0, 21, 124, 144, 3, {100, 102, 103, 104, 107, 109},
     "0 9-19", "", "", "", "", "", "",
     "8:17", "", -1, 0, -1, -1, false},
    {206, 0, 38, 144, 181, 3, {100, 101, 102, 103, 105, 107, 109},
     "0-2", "", "5 8", "", "", "", "5 8",
     "12:6", "", -1, 0, -1, -1, false},
    {207, 0, 18, 181, 198, 3, {100, 101, 102, 103, 105, 107, 109},
     "0", "", "", "", "", "", "",
     "", "", -1, 0, -1, -1, false},
    {208, 0, 29, 198, 226, 5, {100, 101, 102, 103, 107, 108, 109, 110},
     "0-3", "", "", "", "", "", "",
     "20:31 21:31", "", -1, 0, -1, -1, false},
    {209, 0, 21, 226, 246, 3, {100, 101, 102, 103, 107, 108, 109, 110},
     "0-1", "", "", "", "", "", "",
     "18:17", "", -1, 0, -1, -1, false},
    {210, 0, 31, 246, 276, 4, {100, 101, 102, 103, 107, 109, 112},
     "0-4", "", "7-9", "", "", "", "7 9",
     "10:8 18:19 29:8", "11:3", -1, 0, -1, -1, false},
    {211, 0, 31, 276, 305, 6, {100, 101, 102, 103, 107, 109, 112},
     "0 27-29", "26", "26", "", "", "", "26",
     "6:19 14:10 15:10 16:10 23:16 29:22", "", 25, 1, 25, -1, false},
    {300, 1, 28, 0, 27, 3, {101, 103, 105, 107},
     "", "0", "", "", "", "", "",
     "", "", -1, 0, -1, -1, false},
    {301, 1, 18, 27, 44, 3, {101, 103, 105, 107},
     "0", "", "", "", "", "", "",
     "", "", -1, 0, -1, -1, false},
    {302, 1, 21, 44, 64, 3, {100, 101, 103, 104, 107},
     "0-2", "6-9", "6", "", "", "", "6",
     "6:24", "", -1, 0, -1, -1, false},
    {303, 1, 12, 64, 75, 3, {100, 101, 103, 104, 107},
     "0 8-10", "", "", "", "", "", "",
     "7:16", "", -1, 0, -1, -1, false},
    {304, 1, 25, 75, 99, 3, {100, 101, 102, 103, 107, 111},
     "0 8-15", "", "", "", "", "", "",
     "5:9", "", -1, 0, -1, 8, false},
    {305, 1, 23, 99, 121, 3, {100, 101, 102, 103, 107, 111},
     "0-2 13-15", "", "12", "", "", "", "12",
     "12:31", "", -1, 0, -1, -1, false},
    {306, 1, 40, 121, 160, 3, {100, 101, 102, 103, 106, 107, 109},
     "0-3 34-38", "", "6-10 28-32", "", "", "", "6 28",
     "14:6", "", -1, 0, -1, -1, false},
    {307, 1, 18, 160, 177, 3, {100, 101, 102, 103, 106, 107, 109},
     "0-2", "", "", "", "", "", "",
     "14:17", "", -1, 0, -1, -1, false},
    {308, 1, 26, 177, 202, 5, {100, 101, 102, 103, 107, 108, 109, 110},
     "0-4", "", "", "", "", "", "",
     "19:9", "", -1, 0, -1, -1, false},
    {309, 1, 15, 202, 216, 3, {100, 101, 102, 103, 107, 108, 109, 110},
     "0", "", "", "", "", "", "",
     "", "", -1, 0, -1, -1, false},
    {310, 1, 56, 216, 271, 4, {100, 101, 102, 103, 107, 108, 109, 112},
     "0-4", "", "11-15", "", "", "", "11 13",
     "16:8 47:19 52:19", "18:3", -1, 0, -1, -1, false},
    {311, 1, 37, 271, 307, 6, {100, 101, 102, 103, 107, 109, 112},
     "0", "", "", "", "", "", "",
     "28:8", "", -1, 0, -1, -1, false},
    {400, 2, 21, 0, 20, 3, {102, 103, 107, 111},
     "0 8-14", "", "", "", "", "", "",
     "", "", -1, 0, -1, -1, false},
    {401, 2, 13, 20, 32, 3, {102, 103, 107, 111},
     "0 7-11", "", "", "", "", "", "",
     "6:16", "", -1, 0, -1, -1, false},
    {402, 2, 42, 32, 73, 3, {102, 103, 106, 107, 109},
     "0-1 34-40", "", "16-17", "", "", "", "16",
     "5:8 15:19 28:10", "", -1, 0, -1, -1, false},
    {403, 2, 17, 73, 89, 3, {102, 103, 106, 107, 109},
     "0 11-15", "", "", "", "", "", "",
     "10:16", "", -1, 0, -1, -1, false},
    {404, 2, 24, 89, 112, 3, {101, 102, 103, 105, 107, 109},
     "0-1", "8-13", "", "", "", "", "",
     "", "", -1, 0, -1, -1, false},
    {405, 2, 36, 112, 147, 3, {101, 102, 103, 105, 107, 109},
     "0 15-17", "", "", "", "", "", "",
     "14:17", "", -1, 0, -1, -1, false},
    {406, 2, 35, 147, 181, 3, {100, 101, 102, 103, 104, 107, 109},
     "0-2", "", "3-4", "", "", "", "3",
     "10:8 14:19 22:19 33:10", "", -1, 0, -1, -1, false},
    {407, 2, 17, 181, 197, 3, {100, 101, 102, 103, 107, 108, 109},
     "0 13-15", "", "", "", "", "", "",
     "", "", -1, 0, -1, -1, false},
    {408, 2, 21, 197, 217, 5, {100, 101, 102, 103, 107, 108, 109, 110},
     "0", "", "", "", "", "", "",
     "", "", -1, 0, -1, -1, false},
    {409, 2, 18, 217, 234, 3, {100, 101, 102, 103, 107, 108, 109, 110},
     "0", "", "", "", "", "", "",
     "12:17", "", -1, 0, -1, -1, false},
    {410, 2, 42, 234, 275, 4, {100, 101, 102, 103, 107, 108, 109, 112},
     "0-4", "", "9-10", "", "", "", "9",
     "11:8 26:19 37:19 40:8", "11:3", -1, 0, -1, -1, false},
    {411, 2, 22, 275, 296, 6, {100, 101, 102, 103, 109, 112},
     "0", "", "", "", "", "", "",
     "", "", -1, 0, -1, -1, false},
    {1000, 5, 28, 0, 27, 3, {110, 112, 20009, 20013},
     "", "0", "4-6", "", "", "", "4",
     "2:13 3:40 5:31 7:8 12:24 15:16 16:10 21:13 23:17 25:31", "", -1, 0, -1, -1, false},
    {1001, 5, 17, 27, 43, 3, {110, 112, 20013},
     "", "0", "", "", "", "", "",
     "4:19 12:31 15:13", "", -1, 0, -1, -1, false},
    {1002, 5, 22, 43, 64, 3, {107, 112, 20009, 20012, 20013},
     "0", "", "", "", "", "", "",
     "4:40 7:31 13:17 14:29 19:24", "", -1, 0, -1, -1, false},
    {1003, 5, 8, 64, 71, 3, {107, 112, 20009, 20012, 20013},
     "", "0", "", "", "", "", "",
     "1:15 6:24", "", -1, 0, -1, -1, false},
    {1004, 5, 14, 71, 84, 3, {112, 20001, 20006, 20012, 20013},
     "", "0", "", "", "", "", "",
     "3:17 4:13 6:24 8:31", "", -1, 0, -1, -1, false},
    {1005, 5, 7, 84, 90, 3, {112, 20001, 20006, 20012, 20013},
     "", "0", "", "", "", "", "",
     "1:33", "", -1, 0, -1, -1, false},
    {1006, 5, 19, 90, 108, 3, {109, 112, 20002, 20012, 20013},
     "", "0", "", "", "", "", "",
     "5:17 6:29 8:24 14:24", "", -1, 0, -1, -1, false},
    {1007, 5, 13, 108, 120, 3, {109, 112, 20002, 20012, 20013},
     "", "0", "", "", "", "", "",
     "0:42 10:19", "", -1, 0, -1, -1, false},
    {1008, 5, 23, 120, 142, 3, {112, 20007, 20010, 20012, 20013},
     "0", "", "", "", "", "", "",
     "5:40 6:29 7:31 17:24 18:13", "", -1, 0, -1, -1, false},
    {1009, 5, 6, 142, 147, 3, {112, 20007, 20010, 20012, 20013},
     "", "0", "", "", "", "", "",
     "0:15 2:19", "", -1, 0, -1, -1, false},
    {1010, 5, 13, 147, 159, 4, {112, 20012, 20013, 20014},
     "", "0", "", "", "", "", "",
     "4:14 10:44", "4:35", -1, 2, 10, -1, false},
    {1011, 5, 32, 159, 190, 6, {112, 20012, 20013, 20014},
     "", "0", "", "", "", "", "",
     "14:16 15:10 16:14 18:12 25:31 28:13", "", -1, 0, -1, -1, false},
    {1100, 6, 15, 0, 14, 3, {100, 104, 112, 20014},
     "0-2", "", "", "", "", "", "",
     "2:13 4:31 12:24", "", -1, 0, -1, -1, false},
    {1101, 6, 19, 14, 32, 3, {100, 104, 112, 20014},
     "0-1", "", "", "", "", "", "",
     "0:15 9:16 10:10 17:38", "", -1, 0, -1, -1, false},
    {1102, 6, 16, 32, 47, 3, {112, 20004, 20008, 20014},
     "", "0", "7-8", "", "", "", "7",
     "2:31 5:29 6:19 14:13", "", -1, 0, -1, -1, false},
    {1103, 6, 5, 47, 51, 3, {112, 20004, 20008, 20014},
     "0-1", "", "", "", "", "", "",
     "0:15", "", -1, 0, -1, -1, false},
    {1104, 6, 11, 51, 61, 3, {102, 111, 112, 20014},
     "", "0", "", "", "", "", "",
     "0:45 6:31 8:13", "", -1, 0, -1, -1, false},
    {1105, 6, 11, 61, 71, 3, {102, 111, 112, 20014},
     "0-1", "", "", "", "", "", "",
     "0:15 5:13 8:31", "", -1, 0, -1, -1, false},
    {1106, 6, 25, 71, 95, 3, {105, 110, 20014},
     "", "0", "", "", "", "", "",
     "6:31 11:46 20:24 21:13", "11:0 20:3", -1, 0, -1, -1, false},
    {1107, 6, 12, 95, 106, 3, {110, 112, 20014},
     "0", "", "", "", "", "", "",
     "0:15", "", -1, 0, -1, -1, false},
    {1108, 6, 13, 106, 118, 3, {112, 20002, 20003, 20014},
     "", "0", "", "", "", "", "",
     "4:31 5:17 7:14 10:31 11:13", "", -1, 0, -1, -1, false},
    {1109, 6, 7, 118, 124, 3, {112, 20002, 20003, 20014},
     "0-2", "", "", "", "", "", "",
     "0:15 3:31", "", -1, 0, -1, -1, false},
    {1110, 6, 11, 124, 134, 4, {112, 20009, 20013, 20014},
     "", "0", "", "", "", "", "",
     "2:33 5:24 7:17 9:13", "", -1, 0, -1, -1, false},
    {1111, 6, 37, 134, 170, 6, {112, 20013, 20014},
     "0", "", "", "", "", "", "",
     "0:34 1:33 5:31 10:16 11:14 18:22 25:13 28:12 29:31 33:24", "", -1, 0, -1, -1, false},
    {1151, 4, 17, 0, 15, 6, {101, 105, 112, 20013, 20014},
     "0-2", "", "", "", "", "", "",
     "0:33", "", -1, 0, -1, -1, true},
};

// One step written out in full, for the scenarios whose exact poses and speakers matter. Unlike
// SScriptRow it has no defaults: each value is compared as it stands, including those of slots
// without a unit.
struct SFullStep {
    // Line number within the scenario's text set. Any negative value stands for a step with empty
    // text, which is how the blank step and a blank closing step are written.
    int line;
    int speaker;
    int32_t unit0;
    // Checked even where the unit is 0. Some steps keep a pose after the unit has gone, so a 0
    // can't be assumed for an empty slot.
    int expression0;
    int32_t unit1;
    int expression1;
    // Expected slotFrame of the two slots. It is independent of the units: unit 0 with 1 is a
    // faceless slot, a unit with 0 an unshown one.
    int shown0, shown1;
    // Here 68 has to be written out on steps without a cue, while a missing sound and the plain
    // backdrop are 0.
    int sound, music, backdrop;
};

// line (-1: none), speaker, unit 0, expression 0, unit 1, expression 1, shown 0, shown 1, sound,
// music, backdrop mode
const SFullStep k111Steps[] = {
    {278, 0, 112, 2, 0, 0, 1, 0, 0, 68, 0}, {279, 1, 112, 2, 103, 1, 1, 1, 0, 68, 0},
    {280, 0, 112, 5, 103, 1, 1, 1, 0, 68, 0}, {281, 1, 112, 5, 107, 0, 1, 1, 0, 68, 0},
    {282, 0, 112, 0, 107, 0, 1, 1, 0, 68, 0}, {283, 0, 112, 0, 107, 0, 1, 1, 0, 68, 0},
    {284, 1, 112, 0, 107, 5, 1, 1, 0, 68, 0}, {285, 1, 112, 0, 109, 0, 1, 1, 0, 68, 0},
    {286, 1, 112, 0, 102, 0, 1, 1, 0, 68, 0}, {287, 1, 112, 0, 100, 1, 1, 1, 22, 68, 0},
    {288, 1, 112, 0, 103, 0, 1, 1, 0, 68, 0}, {289, 0, 112, 5, 103, 0, 1, 1, 0, 68, 0},
    {290, 1, 112, 5, 103, 3, 1, 1, 0, 68, 0}, {291, 0, 112, 0, 103, 3, 1, 1, 0, 68, 0},
    {292, 1, 112, 0, 103, 0, 1, 1, 0, 68, 0}, {293, 1, 112, 0, 103, 3, 1, 1, 0, 68, 0},
    {294, 0, 112, 2, 103, 3, 1, 1, 0, 68, 0}, {295, 0, 112, 0, 103, 3, 1, 1, 0, 68, 0},
    {296, 1, 112, 0, 103, 0, 1, 1, 0, 68, 0}, {297, 0, 112, 2, 103, 0, 1, 1, 0, 68, 0},
    {298, 1, 112, 2, 103, 3, 1, 1, 0, 68, 0}, {299, 1, 112, 2, 103, 3, 1, 1, 0, 68, 0},
    {300, 1, 112, 2, 103, 5, 1, 1, 0, 68, 0}, {301, 0, 112, 1, 103, 5, 1, 1, 0, 68, 0},
    {302, 1, 112, 1, 103, 0, 1, 1, 0, 68, 0}, {303, 0, 112, 3, 103, 0, 1, 1, 0, 68, 0},
    {304, 1, 112, 3, 103, 3, 1, 1, 0, 68, 0}, {305, 1, 0, 5, 0, 0, 0, 1, 0, 68, 0},
    {-1, 1, 0, 5, 0, 0, 0, 0, 0, 68, 1}, {306, 1, 0, 5, 107, 4, 0, 1, 0, 68, 1},
    {307, 1, 0, 5, 107, 2, 0, 1, 0, 68, 1}, {308, 1, 0, 5, 107, 0, 0, 1, 0, 68, 1},
    {309, 0, 0, 0, 0, 0, 0, 0, 0, 68, 1},
};
// Shows a slot being emptied: unit 107 takes pose 5 at step 6, and from step 7 slot 0 has unit 0
// and frame 0 but still pose 5. The closing step then sets the pose to 0.
const SFullStep k401Steps[] = {
    {20, 1, 0, 0, 102, 3, 0, 1, 0, 68, 0}, {21, 0, 107, 4, 102, 3, 1, 1, 0, 68, 0},
    {22, 1, 107, 4, 111, 4, 1, 1, 0, 68, 0}, {23, 1, 107, 4, 103, 4, 1, 1, 0, 68, 0},
    {24, 1, 107, 4, 102, 5, 1, 1, 0, 68, 0}, {25, 0, 107, 4, 102, 5, 1, 1, 0, 68, 0},
    {26, 0, 107, 5, 102, 5, 1, 1, 16, 68, 0}, {27, 1, 0, 5, 103, 5, 0, 1, 0, 68, 0},
    {28, 1, 0, 5, 102, 0, 0, 1, 0, 68, 0}, {29, 1, 0, 5, 111, 1, 0, 1, 0, 68, 0},
    {30, 1, 0, 5, 102, 5, 0, 1, 0, 68, 0}, {31, 1, 0, 5, 103, 1, 0, 1, 0, 68, 0},
    {32, 0, 0, 0, 0, 0, 0, 0, 0, 68, 0},
};
// The case of a closing step without text: sixteen lines, 0 to 15, and then an entry with line -1.
// Slot 0 stays empty for the first three steps while slot 1 changes units.
const SFullStep k1151Steps[] = {
    {0, 1, 0, 0, 20013, 4, 0, 1, 33, 68, 0}, {1, 1, 0, 0, 112, 2, 0, 1, 0, 68, 0},
    {2, 1, 0, 0, 20014, 0, 0, 1, 0, 68, 0}, {3, 0, 101, 3, 20014, 0, 1, 1, 0, 68, 0},
    {4, 1, 101, 3, 105, 5, 1, 1, 0, 68, 0}, {5, 0, 101, 0, 105, 5, 1, 1, 0, 68, 0},
    {6, 1, 101, 0, 105, 3, 1, 1, 0, 68, 0}, {7, 0, 101, 0, 105, 3, 1, 1, 0, 68, 0},
    {8, 1, 101, 0, 105, 0, 1, 1, 0, 68, 0}, {9, 1, 101, 0, 105, 0, 1, 1, 0, 68, 0},
    {10, 0, 101, 0, 105, 0, 1, 1, 0, 68, 0}, {11, 1, 101, 0, 105, 0, 1, 1, 0, 68, 0},
    {12, 0, 101, 3, 105, 0, 1, 1, 0, 68, 0}, {13, 1, 101, 3, 105, 5, 1, 1, 0, 68, 0},
    {14, 0, 101, 3, 105, 5, 1, 1, 0, 68, 0}, {15, 1, 101, 3, 105, 3, 1, 1, 0, 68, 0},
    {-1, 0, 0, 0, 0, 0, 0, 0, 0, 68, 0},
};
const SFullStep k211Steps[] = {
    {276, 1, 0, 0, 100, 3, 0, 1, 0, 68, 0}, {277, 0, 112, 5, 100, 3, 1, 1, 0, 68, 0},
    {278, 1, 112, 5, 103, 0, 1, 1, 0, 68, 0}, {279, 1, 112, 5, 109, 0, 1, 1, 0, 68, 0},
    {280, 1, 112, 5, 102, 0, 1, 1, 0, 68, 0}, {281, 1, 112, 5, 101, 0, 1, 1, 0, 68, 0},
    {282, 0, 112, 2, 101, 0, 1, 1, 19, 68, 0}, {283, 1, 112, 2, 100, 0, 1, 1, 0, 68, 0},
    {284, 1, 112, 2, 100, 5, 1, 1, 0, 68, 0}, {285, 1, 112, 2, 103, 1, 1, 1, 0, 68, 0},
    {286, 0, 112, 5, 103, 1, 1, 1, 0, 68, 0}, {287, 0, 112, 0, 103, 1, 1, 1, 0, 68, 0},
    {288, 0, 107, 5, 103, 1, 1, 1, 0, 68, 0}, {289, 1, 107, 5, 100, 3, 1, 1, 0, 68, 0},
    {290, 1, 107, 5, 103, 3, 1, 1, 10, 68, 0}, {291, 1, 107, 5, 109, 3, 1, 1, 10, 68, 0},
    {292, 1, 107, 5, 102, 1, 1, 1, 10, 68, 0}, {293, 1, 107, 5, 101, 3, 1, 1, 0, 68, 0},
    {294, 1, 107, 5, 100, 5, 1, 1, 0, 68, 0}, {295, 1, 107, 5, 100, 1, 1, 1, 0, 68, 0},
    {296, 0, 112, 1, 100, 1, 1, 1, 0, 68, 0}, {297, 1, 112, 1, 100, 5, 1, 1, 0, 68, 0},
    {298, 0, 112, 2, 100, 5, 1, 1, 0, 68, 0}, {299, 1, 112, 2, 100, 1, 1, 1, 16, 68, 0},
    {300, 1, 112, 2, 101, 3, 1, 1, 0, 68, 0}, {-1, 0, 0, 0, 0, 5, 0, 0, 0, 68, 1},
    {301, 0, 0, 0, 0, 5, 1, 0, 0, 68, 1}, {302, 1, 0, 0, 100, 1, 0, 1, 0, 68, 1},
    {303, 1, 0, 0, 100, 0, 0, 1, 0, 68, 1}, {304, 1, 0, 0, 100, 3, 0, 1, 22, 68, 1},
    {305, 0, 0, 0, 0, 0, 0, 0, 0, 68, 1},
};
// Slot 0 changes from unit 100 to 104 to 107 over steps 1 to 3 while slot 1 keeps unit 101 in pose
// 3, so a change in one slot must leave the other alone.
const SFullStep k303Steps[] = {
    {64, 1, 0, 0, 101, 3, 0, 1, 0, 68, 0}, {65, 0, 100, 4, 101, 3, 1, 1, 0, 68, 0},
    {66, 0, 104, 4, 101, 3, 1, 1, 0, 68, 0}, {67, 0, 107, 4, 101, 3, 1, 1, 0, 68, 0},
    {68, 1, 107, 4, 101, 5, 1, 1, 0, 68, 0}, {69, 1, 107, 4, 103, 5, 1, 1, 0, 68, 0},
    {70, 1, 107, 4, 100, 1, 1, 1, 0, 68, 0}, {71, 0, 107, 5, 100, 1, 1, 1, 16, 68, 0},
    {72, 1, 0, 5, 100, 2, 0, 1, 0, 68, 0}, {73, 1, 0, 5, 103, 5, 0, 1, 0, 68, 0},
    {74, 1, 0, 5, 101, 5, 0, 1, 0, 68, 0}, {75, 0, 0, 0, 0, 0, 0, 0, 0, 68, 0},
};
// Step 4 has a sound and a music cue together, and step 5 is back at 68. The backdrop behaves
// differently: mode 2 comes with step 10 and stays to the end.
const SFullStep k1010Steps[] = {
    {147, 0, 20013, 3, 0, 0, 1, 0, 0, 68, 0}, {148, 1, 20013, 3, 20012, 4, 1, 1, 0, 68, 0},
    {149, 1, 20013, 3, 112, 5, 1, 1, 0, 68, 0}, {150, 1, 20013, 3, 20012, 4, 1, 1, 0, 68, 0},
    {151, 0, 20014, 3, 20012, 4, 1, 1, 14, 35, 0}, {152, 1, 20014, 3, 112, 0, 1, 1, 0, 68, 0},
    {153, 1, 20014, 3, 20012, 3, 1, 1, 0, 68, 0}, {154, 1, 20014, 3, 112, 1, 1, 1, 0, 68, 0},
    {155, 1, 20014, 3, 20012, 3, 1, 1, 0, 68, 0}, {156, 1, 20014, 3, 112, 0, 1, 1, 0, 68, 0},
    {157, 0, 20014, 1, 112, 0, 1, 1, 44, 68, 2}, {158, 1, 20014, 1, 20013, 1, 1, 1, 0, 68, 2},
    {159, 0, 0, 0, 0, 0, 0, 0, 0, 68, 2},
};
// Contains a cue with track 0, at step 11, which must stay distinct from the 68 of steps without a
// cue. At step 23 slot 0 passes from unit 110 to 20014 with pose 1 unchanged.
const SFullStep k1106Steps[] = {
    {71, 0, 110, 1, 0, 0, 1, 0, 0, 68, 0}, {72, 1, 110, 1, 105, 0, 1, 1, 0, 68, 0},
    {73, 0, 110, 1, 105, 0, 1, 1, 0, 68, 0}, {74, 1, 110, 1, 105, 3, 1, 1, 0, 68, 0},
    {75, 0, 110, 1, 105, 3, 1, 1, 0, 68, 0}, {76, 1, 110, 1, 105, 5, 1, 1, 0, 68, 0},
    {77, 0, 110, 1, 105, 5, 1, 1, 31, 68, 0}, {78, 1, 110, 1, 105, 0, 1, 1, 0, 68, 0},
    {79, 0, 110, 0, 105, 0, 1, 1, 0, 68, 0}, {80, 1, 110, 0, 105, 3, 1, 1, 0, 68, 0},
    {81, 1, 110, 0, 105, 3, 1, 1, 0, 68, 0}, {82, 0, 110, 1, 105, 3, 1, 1, 46, 0, 0},
    {83, 1, 110, 1, 105, 3, 1, 1, 0, 68, 0}, {84, 0, 110, 1, 105, 3, 1, 1, 0, 68, 0},
    {85, 1, 110, 1, 105, 5, 1, 1, 0, 68, 0}, {86, 0, 110, 1, 105, 5, 1, 1, 0, 68, 0},
    {87, 1, 110, 1, 105, 2, 1, 1, 0, 68, 0}, {88, 0, 110, 1, 105, 2, 1, 1, 0, 68, 0},
    {89, 1, 110, 1, 105, 2, 1, 1, 0, 68, 0}, {90, 0, 110, 1, 105, 2, 1, 1, 0, 68, 0},
    {91, 1, 110, 1, 105, 2, 1, 1, 24, 3, 0}, {92, 0, 110, 1, 105, 2, 1, 1, 13, 68, 0},
    {93, 1, 110, 1, 105, 2, 1, 1, 0, 68, 0}, {94, 0, 20014, 1, 105, 2, 1, 1, 0, 68, 0},
    {95, 0, 0, 0, 0, 0, 0, 0, 0, 68, 0},
};

// Ties a scenario id to its step array. The arrays differ in length, from 12 to 33 steps, hence a
// pointer with a count.
struct SFullTable {
    int32_t id;
    const SFullStep* steps;
    size_t count;
};

// The counts come from std::size, so a step added to an array is picked up by itself. The text set
// is not stored here: TellingScenariosStepByStep derives it from the id, so a new entry must also
// fit that chain of conditions.
const SFullTable kFullTables[] = {
    {111, k111Steps, std::size(k111Steps)},   {401, k401Steps, std::size(k401Steps)},
    {1151, k1151Steps, std::size(k1151Steps)}, {211, k211Steps, std::size(k211Steps)},
    {303, k303Steps, std::size(k303Steps)},   {1010, k1010Steps, std::size(k1010Steps)},
    {1106, k1106Steps, std::size(k1106Steps)},
};

// "0 14-16" -> {0, 14, 15, 16}
std::set<int> Steps(const char* text)
{
    // An empty text gives an empty set, which is how a row says that no step is affected.
    std::set<int> out;
    std::istringstream in(text);
    std::string part;
    while (in >> part) {
        const size_t dash = part.find('-');
        const int a = std::stoi(part.substr(0, dash));
        // Without a dash the range is the single step a. With one, as in "14-16", a is 14, b is
        // 16, and the loop below includes both ends.
        const int b = dash == std::string::npos ? a : std::stoi(part.substr(dash + 1));
        for (int i = a; i <= b; ++i)
            out.insert(i);
    }
    return out;
}

// "4:24 7:24" -> {4: 24, 7: 24}
std::map<int, int> Pairs(const char* text)
{
    std::map<int, int> out;
    std::istringstream in(text);
    std::string part;
    while (in >> part) {
        const size_t colon = part.find(':');
        // The step is the key and the value follows the colon. If a step were listed twice the
        // later pair would win, so a step can hold one sound or one cue.
        out[std::stoi(part.substr(0, colon))] = std::stoi(part.substr(colon + 1));
    }
    return out;
}

// Used both to fill the texts and to state what is expected. As the text holds set and line, a
// step that takes the right line number from the wrong set fails as well.
std::string LineText(int set, int line) { return "set " + std::to_string(set) + " line " + std::to_string(line); }

// Every line of the campaign sets names itself.
class ScenarioScripts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The texts are global, so lines left by another test in the same process have to go
        // before the made-up ones are written.
        g_StoryTexts.clear();
        for (int set = 0; set <= 6; ++set)
            for (int line = 0; line < 320; ++line)
                g_StoryTexts[set][line] = LineText(set, line);
    }
    void TearDown() override
    {
        // The texts and the built script are globals that outlive the fixture. Clearing the one
        // and building id 0 keeps the next test from starting with the last scenario built here.
        g_StoryTexts.clear();
        Story_BuildScenarioScript(0);
    }
};

// Builds each row's scenario and walks its steps with a running line number. The steps before the
// closing one are checked against the row's lists, the closing step separately after the loop, and
// the units met on the way are compared last.
TEST_F(ScenarioScripts, EveryScenarioMatchesItsRow)
{
    // Six campaigns of twelve scenarios and the single 1151. A row lost in editing would otherwise
    // just mean less checking, with the test still passing.
    ASSERT_EQ(std::size(kRows), 73u);
    for (const SScriptRow& r : kRows) {
        SCOPED_TRACE("scenario " + std::to_string(r.id));
        Story_BuildScenarioScript(r.id);
        EXPECT_EQ(g_StoryScenarioId, r.id);
        EXPECT_EQ(g_StoryOpeningMusic, r.openingTrack);
        // Must stop the test on a mismatch, since the loop below indexes g_StorySteps by the row's
        // count and back() needs a step to exist.
        ASSERT_EQ(g_StorySteps.size(), r.steps);
        const std::set<int> empty[2] = {Steps(r.empty0), Steps(r.empty1)};
        const std::set<int> faceless[2] = {Steps(r.faceless0), Steps(r.faceless1)};
        const std::set<int> unshown[2] = {Steps(r.unshown0), Steps(r.unshown1)};
        const std::set<int> facelessSpeaks = Steps(r.facelessSpeaks);
        const std::map<int, int> sounds = Pairs(r.sounds), cues = Pairs(r.cues);
        std::set<int32_t> units;
        // Number of the next line expected. It moves on with each step that has text, so one
        // skipped or repeated line makes the steps after it fail too.
        int line = r.firstLine;
        // Stops one short of the end, as the closing step follows rules of its own.
        for (int i = 0; i + 1 < int(r.steps); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            const SStoryStep& s = g_StorySteps[size_t(i)];
            EXPECT_EQ(s.kind, STORY_STEP_LINE);
            // The third slot is unused in these scripts. The OR is 0 just when both values are 0.
            EXPECT_EQ(s.portraitId[2] | s.slotFrame[2], 0);
            EXPECT_EQ(s.soundCue, sounds.count(i) ? sounds.at(i) : 0);
            EXPECT_EQ(s.music, cues.count(i) ? cues.at(i) : 68);
            // In row 1010, with mode 2 from step 10, steps 0 to 9 expect 0 and steps 10 and 11
            // expect 2. The closing step is checked further down.
            EXPECT_EQ(s.backdrop, r.backdropFrom >= 0 && i >= r.backdropFrom ? r.backdropMode : 0);
            const bool blank = i == r.blankStep;
            EXPECT_EQ(s.line.text, blank ? "" : LineText(r.set, line++));
            for (int slot = 0; slot < 2; ++slot) {
                // Poses 0 to 5; unit 20004 of the Vovar Izovere campaign has twelve.
                EXPECT_TRUE(s.expression[slot] >= 0 && s.expression[slot] <= (r.set == 6 ? 11 : 5));
                // The blank step empties both slots whatever the lists say, so this test comes
                // first.
                if (blank || empty[slot].count(i)) {
                    EXPECT_EQ(s.portraitId[slot], 0) << "slot " << slot << " empty";
                    EXPECT_EQ(s.slotFrame[slot], 0) << "slot " << slot << " empty";
                } else if (faceless[slot].count(i)) {
                    EXPECT_EQ(s.portraitId[slot], 0) << "slot " << slot << " faceless";
                    EXPECT_EQ(s.slotFrame[slot], 1) << "slot " << slot << " faceless";
                } else {
                    EXPECT_NE(s.portraitId[slot], 0) << "slot " << slot;
                    EXPECT_EQ(s.slotFrame[slot], unshown[slot].count(i) ? 0 : 1) << "slot " << slot;
                    // Reached for unshown units as well, so they must appear in the row's units.
                    units.insert(s.portraitId[slot]);
                }
            }
            // Has to stop the test, because the slot indexes the two-element faceless array just
            // below.
            ASSERT_TRUE(s.speakerSlot == 0 || s.speakerSlot == 1);
            if (facelessSpeaks.count(i)) {
                // Checks the slot that speaks, not merely that some slot is faceless at this step.
                EXPECT_TRUE(faceless[s.speakerSlot].count(i)) << "the faceless slot speaks";
            } else if (i == r.speaksFromEmpty) {
                EXPECT_TRUE(s.speakerSlot == 0 && empty[0].count(i)) << "the empty slot 0 speaks";
            } else if (!blank) {
                // The usual case: the speaker has a portrait. Whether its frame is on makes no
                // difference here. On a blank step the speaker may be either slot; 111 has 1 there
                // and 211 has 0.
                EXPECT_NE(s.portraitId[s.speakerSlot], 0) << "a unit speaks";
            }
        }
        const SStoryStep& last = g_StorySteps.back();
        EXPECT_EQ(last.line.text, r.blankClosing ? "" : LineText(r.set, line));
        // Checks the row against itself: first line, step count, blank steps and last line must
        // agree. Row 1151 counts to 16 after its sixteen spoken steps, and 16 - 1 gives its last
        // line, 15.
        EXPECT_EQ(r.blankClosing ? line - 1 : line, r.lastLine);
        // The closing step clears the stage: speaker, units, poses, frames and sound are ORed
        // together, and a single one that isn't 0 fails the check.
        EXPECT_EQ(last.speakerSlot | last.portraitId[0] | last.portraitId[1] | last.expression[0] |
                      last.expression[1] | last.slotFrame[0] | last.slotFrame[1] | last.soundCue,
                  0);
        EXPECT_EQ(last.music, 68);
        // The backdrop is not reset with the rest; the scenario ends in the mode it has reached.
        EXPECT_EQ(last.backdrop, r.backdropFrom >= 0 ? r.backdropMode : 0);
        EXPECT_EQ(units, std::set<int32_t>(r.units.begin(), r.units.end()));
    }
}

// Adds what the rows leave open: the exact pose of each slot, which unit stands where, and who
// speaks. The row test just bounds the poses and looks at the units as a set.
TEST_F(ScenarioScripts, TellingScenariosStepByStep)
{
    for (const SFullTable& t : kFullTables) {
        SCOPED_TRACE("scenario " + std::to_string(t.id));
        Story_BuildScenarioScript(t.id);
        // Guards the indexing below, where both arrays are read with the table's count.
        ASSERT_EQ(g_StorySteps.size(), t.count);
        // 1151 has to be asked for first, as by the ranges it would fall through to set 6. The
        // others go by thresholds: 111 gives 3, 211 gives 0, 303 gives 1, 401 gives 2, 1010 gives
        // 5 and 1106 gives 6.
        const int set = t.id == 1151 ? 4 : t.id < 200 ? 3 : t.id < 300 ? 0 : t.id < 400 ? 1 : t.id < 500 ? 2
                      : t.id < 1100 ? 5 : 6;
        for (size_t i = 0; i < t.count; ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            const SStoryStep& s = g_StorySteps[i];
            const SFullStep& w = t.steps[i];
            EXPECT_EQ(s.line.text, w.line < 0 ? "" : LineText(set, w.line));
            EXPECT_EQ(s.speakerSlot, w.speaker);
            EXPECT_EQ(s.portraitId[0], w.unit0);
            EXPECT_EQ(s.expression[0], w.expression0);
            EXPECT_EQ(s.portraitId[1], w.unit1);
            EXPECT_EQ(s.expression[1], w.expression1);
            EXPECT_EQ(s.slotFrame[0], w.shown0);
            EXPECT_EQ(s.slotFrame[1], w.shown1);
            EXPECT_EQ(s.soundCue, w.sound);
            EXPECT_EQ(s.music, w.music);
            EXPECT_EQ(s.backdrop, w.backdrop);
        }
    }
}

// Every field the builders write, step by step.
void ExpectSameSteps(const std::vector<SStoryStep>& a, const std::vector<SStoryStep>& b)
{
    // A failure here returns from this helper and not from the calling test, which goes on with
    // the next scenario.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].line.text, b[i].line.text) << i;
        EXPECT_EQ(a[i].speakerSlot, b[i].speakerSlot) << i;
        // Takes in the third slot and its pose too, so a value left there by the build in between
        // shows up.
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(a[i].portraitId[slot], b[i].portraitId[slot]) << i;
            EXPECT_EQ(a[i].expression[slot], b[i].expression[slot]) << i;
            EXPECT_EQ(a[i].slotFrame[slot], b[i].slotFrame[slot]) << i;
        }
        EXPECT_EQ(a[i].soundCue, b[i].soundCue) << i;
        EXPECT_EQ(a[i].music, b[i].music) << i;
        EXPECT_EQ(a[i].backdrop, b[i].backdrop) << i;
        EXPECT_EQ(a[i].kind, b[i].kind) << i;
    }
}

// Guards against state carried from one build to the next: each scenario is built, another is
// built over it, and the second build of the first must match the saved copy.
TEST_F(ScenarioScripts, BuildingTwiceGivesTheSameSteps)
{
    for (const SScriptRow& r : kRows) {
        SCOPED_TRACE("scenario " + std::to_string(r.id));
        Story_BuildScenarioScript(r.id);
        // A copy is needed, since the next builds replace the contents of g_StorySteps.
        const std::vector<SStoryStep> first = g_StorySteps;
        // 211 can't serve as its own stranger, so it gets 1111 instead. For the other rows 211
        // leaves backdrop mode 1 and a blank step behind, which a build that doesn't start afresh
        // would carry over.
        Story_BuildScenarioScript(r.id == 211 ? 1111 : 211); // another block's, with a dark backdrop
        Story_BuildScenarioScript(r.id);
        ExpectSameSteps(first, g_StorySteps);
    }
}

TEST_F(ScenarioScripts, IdsBesideTheScenariosHaveNone)
{
    // 1060 would be a Toren script between 106 and 107, but its block is Dazu Zuzarar's.
    for (int32_t id : {99, 112, 199, 212, 299, 312, 412, 1012, 1060, 1099, 1112, 1149, 1150, 1152}) {
        // Puts a real script in place first, with 13 steps and opening track 4. The empty result
        // checked below must then come from the second build, not from nothing having been built
        // yet.
        Story_BuildScenarioScript(1010);
        Story_BuildScenarioScript(id);
        // The id is recorded even when it has no script, so an unknown id is told by the empty
        // steps and not by g_StoryScenarioId.
        EXPECT_EQ(g_StoryScenarioId, id);
        EXPECT_TRUE(g_StorySteps.empty()) << id;
        EXPECT_EQ(g_StoryOpeningMusic, 0) << id;
    }
}

// The kit's story files: every spoken step has its line, the lines of the script no id builds stay
// empty, and the lines are broken to fit the box.
TEST(StoryTextFiles, EverySpokenStepHasItsLine)
{
    // This is a plain TEST without the fixture, so it works on the kit's real texts and has to
    // clean up after itself at the end.
    QZAFileOp files;
    files.Init();
    // The texts are read from this archive, so the mount must succeed before Story_LoadStoryTexts
    // runs; 0 is the failure value.
    ASSERT_NE(files.Mount(testsupport::GameDir() + "/data/define.pak", "define", false), 0);
    Story_LoadStoryTexts();
    for (const SScriptRow& r : kRows) {
        Story_BuildScenarioScript(r.id);
        ASSERT_EQ(g_StorySteps.size(), r.steps) << r.id;
        for (int i = 0; i + 1 < int(r.steps); ++i) {
            if (i != r.blankStep) {
                EXPECT_FALSE(g_StorySteps[size_t(i)].line.text.empty()) << r.id << " step " << i;
            }
        }
    }
    // Set and highest line number. Each pair matches the lastLine of the final scenario using that
    // set, for example 305 for set 0, from row 211.
    const std::pair<int, int> lastLines[] = {{0, 305}, {1, 307}, {2, 296}, {3, 309}, {4, 15}, {5, 190}, {6, 170}};
    for (const auto& [set, last] : lastLines) {
        // Must stop the test, because rbegin on an empty map has no element to read.
        ASSERT_FALSE(g_StoryTexts[set].empty()) << set;
        EXPECT_EQ(g_StoryTexts[set].rbegin()->first, last) << set;
        EXPECT_EQ(g_StoryTexts[set].size(), size_t(last + 1 - (set == 3 ? 8 : 0))) << "no line missing in set " << set;
    }
    for (int line = 146; line <= 153; ++line)
        EXPECT_EQ(g_StoryTexts[3].count(line), 0u) << line;
    // The kit breaks a line that would run past the dialogue box: no row holds much more than 40
    // characters of the dialogue font.
    for (int set = 0; set <= 6; ++set) {
        // Each text is split at its line breaks and each row measured alone. The size is in bytes,
        // and the limit of 50 leaves some room above the 40 or so characters that fit.
        for (const auto& [number, text] : g_StoryTexts[set]) {
            std::istringstream rows(text);
            for (std::string row; std::getline(rows, row);)
                EXPECT_LE(row.size(), 50u) << "set " << set << " line " << number << ": " << row;
        }
    }
    // Does by hand what the fixture does in TearDown, and empties the name plates as well, so that
    // no kit data stays behind in the globals for later tests.
    g_StoryTexts.clear();
    g_SpeakerNamePlates.clear();
    Story_BuildScenarioScript(0);
    files.Deinit();
}

// The step tables are written from the story sources by scripts/story_tables.py: a source edited
// without writing the tables again would put its lines in the wrong mouths.
TEST(StoryTables, TheTablesAreTheOnesTheSourcesGive)
{
    // The shell returns 0 when it finds python3. Without it the tables can't be checked, and the
    // test is skipped instead of failing on a machine that lacks the tool.
    if (std::system("command -v python3 >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no python3";
    // The order of the redirections matters: stderr is first pointed at the pipe, then stdout
    // alone is discarded, so the pipe receives just the error messages. With -B python writes no
    // bytecode files into the source tree.
    const std::string command =
        "python3 -B '" + testsupport::SourceDir() + "/scripts/story_tables.py' --check 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    // Reads to the end before closing the pipe, so the script can finish writing and its whole
    // message is there. Longer lines arrive in pieces of up to 255 characters and are joined
    // again.
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    // pclose waits for the script and returns its wait status, which is 0 when it exited with 0.
    // The collected messages are printed on failure to show what differs.
    EXPECT_EQ(pclose(pipe), 0) << output;
}

} // namespace
