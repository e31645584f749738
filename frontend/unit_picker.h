// The full-screen overlay on which a player chooses a unit: a diamond of icons turned by 45
// degrees around the screen centre, with a random icon, a filter icon and a cancel icon. Units
// that cannot be picked show from the second atlas with a marker that says why; resting on an
// icon shows its unit card; the random icon runs a roulette over the units it may land on.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/ui/basic_sprite.h"
#include "shell/base/input_records.h"

class RandomFilterWindow;

enum EUnitPickerSpecial : int32_t {
    UNIT_PICKER_UNIT = -1,
    UNIT_PICKER_RANDOM = 0,
    UNIT_PICKER_FILTER = 1,
    UNIT_PICKER_CANCEL = 2,
};

// A cell of the picker's grid: its column and row, its unit (0 for a special icon; 112 stands
// for 150 in an online room) and its special kind.
struct SUnitPickerCell {
    int column = 0;
    int32_t unit = 0;
    int32_t special = -1;
    int row = 0;
};
// Every cell, row by row from -1 to 8.
std::vector<SUnitPickerCell> Menu_GetUnitPickerCells();
// The atlas cell (left, top) of a grid cell: 72-px squares 84 px apart.
inline SIntRect Menu_GetUnitPickerSource(int column, int row)
{
    const int l = 164 + 84 * column, t = 248 + 84 * row;
    return {l, t, l + 71, t + 71};
}

struct SUnitPickerEntry {
    int32_t unitId = 0;
    int32_t special = UNIT_PICKER_UNIT;
    SIntRect source;            // in the icon atlas, right and bottom inclusive
    int32_t lockMarker = 0;     // 0 pickable; 1..5 why not
    int32_t column = 0;
    int32_t row = 0;
    float halfSize = 36.0f;
};

struct SUnitPicker {
    bool open = false;
    std::vector<SUnitPickerEntry> entries;
    int32_t hovered = -1;
    int32_t randomCandidate = -1;
    uint64_t randomChangedAt = 0;
    int32_t pickedUnit = 0;
    SInputState input;
    RandomFilterWindow* filterWindow = nullptr; // the caller's
    std::vector<int32_t> randomPool;            // entry indices
    int32_t lastHovered = -1;
    uint64_t hoverStart = 0;
    uint64_t growStart = 0;
    bool cardShown = false;
    uint64_t cardDelayMs = 300;
    bool lookEditor = false;
    int32_t lastPointerX = 0;
    int32_t lastPointerY = 0;
};
extern SUnitPicker g_UnitPicker;

// Builds the entries for the units that may be picked and resets the state; the picker stays
// closed. `online` shows unit 150 in the cell of 112.
void Menu_BuildUnitPicker(const std::vector<int32_t>& allowedUnits, bool online, RandomFilterWindow* filterWindow,
                          bool lookEditor);
void Menu_OpenUnitPicker();
bool Menu_IsUnitPickerOpen();
// -1 closed; 0 nothing decided; 1 a unit (or the random icon) was picked; 2 cancelled.
int Menu_UpdateUnitPicker();
// The last pick's unit; 0: the random icon, the caller chooses.
int32_t Menu_GetPickedUnit();
void Menu_DrawUnitPicker();

// The lock marker of a unit that is not among the allowed ones (0 when it is).
int32_t Menu_GetUnitLockMarker(int32_t unitId, const std::vector<int32_t>& allowedUnits);
// The atlas cell (left, top) of the badge drawn on a hovered unit's icon: one per frame group
// 1..6 of the unit record; false for a unit without one.
bool Menu_GetUnitPickerBadge(int32_t unitId, int& x, int& y);
// The badge cell of frame group 1..6 (groups outside count as the nearest).
void Menu_GetUnitPickerBadgeCell(int group, int& x, int& y);
// The screen centre of an entry.
void Menu_GetUnitPickerCentre(const SUnitPickerEntry& entry, int& x, int& y);
// Rebuilds the random pool from the entries and the filter window's excluded units.
void Menu_RebuildUnitPickerPool();
// Where the card preview of a hovered icon goes: the first card's centre, the scale and the count.
void Menu_PlaceUnitPickerCards(int32_t unitId, int iconX, int iconY, int& x, int& y, float& scale, int& count);
