// The statistics tab's page: the unit played most online with its portrait and name, the games
// played and won and the win rate over all listed units, and the table of units, four rows a
// page, paged by four buttons and sorted by a small button per column.
#pragma once

#include <cstdint>

#include "profile/stats_rows.h"

class CQZALabelButton;

struct SStatsPageState {
    bool built = false;
    float rect[4] = {0, 0, 0, 0}; // left, top, right, bottom
    SStatsRowList rows;
    int32_t currentPage = 0;
    int32_t sortColumn = 1;
    bool nextDescending[4] = {false, false, false, false};
    // The sort buttons' pictures: true while a button shows the ascending picture.
    bool ascendingPicture[4] = {false, false, false, false};
    SStatsRowLayout layout;
    int32_t mostUsedUnit = 0;
};
extern SStatsPageState g_StatsPage;

void Profile_SetStatsPageRect(float left, float top, float right, float bottom);
void Profile_OpenStatsPage();
void Profile_BuildStatsRows();
void Profile_UpdateStatsPage();
void Profile_DrawStatsPage();
void Profile_ReleaseStatsPage();
bool Profile_IsStatsPageBuilt();
// Kind 0 appends a paging button, kind 1 a sort button; another kind gives one spare button kept
// for the run.
CQZALabelButton& Profile_AddStatsButton(int kind);

// The paging buttons' clicks (0 first, 1 previous, 2 next, 3 last) and a sort button's click
// (column 0..3), as the update applies them.
void Profile_PageStats(int button);
void Profile_SortStatsColumn(int column);
// The portrait's bob over the profile's frame counter: 1..7.
int Profile_StatsPortraitBob(int32_t frameCounter);
