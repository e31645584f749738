// The statistics table's rows: one per unit, with the unit's head and name and the online games
// played and won with it and the win percentage, read from the player's statistics once when the
// table is built. The cells' texts are the only record of the numbers: sorting reads them back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/unit_graphics.h"
#include "text/text_object.h"

struct SStatsRow {
    int32_t unitId = 0;
    STextObject name, games, wins, percentage;
    SUnitGraphics head;
    int32_t headSource[4] = {0, 0, 0, 0};
    int32_t headDestination[4] = {0, 0, 0, 0};
};

// Which statistics belong to which unit: the row shows `rowUnit`; group-1 entries are listed only
// when `listedUnit` is among the avatar units.
struct SStatsUnitEntry {
    int32_t listedUnit, rowUnit, gamesStat, winsStat;
};
const std::vector<SStatsUnitEntry>& Profile_GetStatsGroupOne();
const std::vector<SStatsUnitEntry>& Profile_GetStatsGroupTwo(); // 34 rows, always listed

struct SStatsRowList {
    std::vector<SStatsRow> rows;
    int32_t rowCount = 0;
    int32_t lastPage = 0;
    int32_t totalGames = 0;
    int32_t totalWins = 0;
    float totalPercentage = 0.0f;
};

// "66.67%": four significant digits, trailing zeros dropped; 0 games give "0%".
std::string Profile_FormatWinRate(float percentage);
float Profile_WinRate(int32_t games, int32_t wins);
// A statistic as the table counts it: the services give -1 before the statistics arrived (and
// when they are off); nothing below 0 is counted.
int32_t Profile_CountableStat(int32_t value);

STextObject Profile_MakeStatsNumberCell(int32_t value);
SStatsRow Profile_InitStatsRow(int32_t unitId, STextObject games, STextObject wins, STextObject percentage);
// Reads the row's two statistics, adds them to the totals and appends the row.
void Profile_AddStatsRow(SStatsRowList& list, int32_t unitId, int32_t gamesStat, int32_t winsStat);
// Empties the list and the totals, adds the rows of the avatar units listed and of every group-2
// unit, and computes the total percentage (the caller sorts).
void Profile_BuildStatsRowList(SStatsRowList& list, const std::vector<int32_t>& avatarUnits);
void Profile_ReleaseStatsRows(SStatsRowList& list);

std::string Profile_GetRowName(const SStatsRow& row);
int32_t Profile_GetRowGames(const SStatsRow& row);
int32_t Profile_GetRowWins(const SStatsRow& row);
float Profile_GetRowWinRate(const SStatsRow& row);

// Columns: 0 name, 1 games, 2 wins, 3 percentage. The exchange sort over the whole list; equal keys
// are never swapped.
void Profile_SortStatsRows(std::vector<SStatsRow>& rows, int column, bool descending);

// Where the page puts the rows (screen pixels).
struct SStatsRowLayout {
    float scale = 1.0f;
    float headX = 0, nameX = 0, gamesX = 0, winsX = 0, percentX = 0;
    float firstRowY = 0, rowStep = 0;
    float panelY[4] = {0, 0, 0, 0};
    float panelHeight[4] = {0, 0, 0, 0};
};
// Draws the row over row panel `slot` (0..3); its head mirrored.
void Profile_DrawStatsRow(SStatsRow& row, int slot, const SStatsRowLayout& layout);
