// The step tables of the event and extra stories: one table a scenario, written in the data kit
// (sources/story_scripts/<id>.csv) and packed into define.pak as story/<id>.csv. A row is one
// step; an empty cell keeps the value the step before left in the working step. The loader takes
// the tables as outside input: every count, cell and value is bounded, and a damaged table is
// refused as a whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "campaign/scenarios/story_step.h"

class CTexture;

// The columns of a row, in file order.
enum EScriptColumn : int {
    COL_PORTRAIT0, COL_PORTRAIT1, COL_PORTRAIT2,
    COL_EXPRESSION0, COL_EXPRESSION1, COL_EXPRESSION2,
    COL_SPEAKER,
    COL_FRAME0, COL_FRAME1, COL_FRAME2,
    COL_ALT0, COL_ALT1, COL_ALT2,
    COL_CUE, COL_MUSIC, COL_BACKDROP, COL_KIND, COL_AUTO_MS,
    COL_BACKDROP_SHAKE_X, COL_BACKDROP_SHAKE_Y,
    COL_SLOT0_SHAKE_X, COL_SLOT0_SHAKE_Y, COL_SLOT1_SHAKE_X, COL_SLOT1_SHAKE_Y,
    COL_SLOT2_SHAKE_X, COL_SLOT2_SHAKE_Y,
    COL_PICTURE, COL_TINT,
    COL_LINE,
    kScriptColumns
};

// What a row does with the line counter.
enum EScriptLine : int8_t {
    SCRIPT_LINE_FETCH = 0, // the step shows the working line; the next one is fetched after it
    SCRIPT_LINE_SAME = 1,  // the next step carries the same line: nothing is fetched after it
    SCRIPT_LINE_EMPTY = 2, // the step's line is the empty text (a closing step)
};

// The animated background a table's steps stand in front of.
enum EScriptBackground : int { SCRIPT_BACKGROUND_NONE = 0, SCRIPT_BACKGROUND_BEACH_2018 = 1, SCRIPT_BACKGROUND_BEACH_2019 = 2 };

struct SScriptTableRow {
    int64_t value[kScriptColumns] = {};
    uint32_t given = 0; // bit n: the row has a value in column n (the line column excepted)
    EScriptLine line = SCRIPT_LINE_FETCH;
};

struct SScriptTable {
    int32_t id = 0;
    int set = -1;
    int32_t firstLine = 0;
    int32_t startMusic = 0;
    EScriptBackground background = SCRIPT_BACKGROUND_NONE;
    std::string picture; // the story picture the script loads (virtual path), or empty
    std::vector<SScriptTableRow> rows;
};

constexpr size_t kScriptTableMaxBytes = 128 * 1024;
constexpr size_t kScriptTableMaxRows = 400;
constexpr size_t kScriptTableMaxCell = 16;

// Reads a table; false with the reason (and `out` emptied) for anything out of bounds.
bool Scenario_ParseScriptTable(const std::string& bytes, SScriptTable& out, std::string& error);
// The table of a scenario from the mounted data (define/story/<id>.csv); false, logged, when it is
// missing or damaged, or names another scenario.
bool Scenario_LoadScriptTable(int32_t id, SScriptTable& out);

// Builds a table's steps into `steps` (emptied first) with the builders' rules: the working step
// is never reset, so what a row leaves empty carries over; a line is fetched before the first step
// (unless it is a logo step) and after every step (unless the row carries its line on); the
// background and the picture go into every step from the header on (the picture where the row's
// picture cell is 1). `lineOf`, when given, receives each step's line number (-1: no line).
void Scenario_BuildTableSteps(const SScriptTable& table, std::vector<SStoryStep>& steps,
                              std::vector<int32_t>* lineOf, CDialogueBackground* background,
                              CTexture* picture);
