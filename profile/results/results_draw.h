// The results screen's drawing: the window with the revealed score rows, the total over its
// separator, the experience line and bar, and the overlays of the reward steps.
#pragma once

#include <cstdint>

// The experience bar's ten cells: full cells, and the fill (0..39 px) of the first cell that is
// not full. No bar (false) when a tenth of the level span is below 1.
struct SExperienceBar {
    int full = 0;
    int fill = 0;
};
bool Results_ExperienceBarCells(int32_t levelSpan, int32_t expToNextLevel, SExperienceBar& bar);
// The rows' places: the k-th shown row's icon top at cy - 152 + 28k.
constexpr int Results_RowIconTop(int cy, int k) { return cy - 152 + 28 * k; }
constexpr int Results_BarCellLeft(int cx, int k) { return cx - 199 + 40 * k; }
// The full cells' top edge bobs by up to 3 px over 50 updates of the scene's timer.
int Results_BarCellBob(int32_t sceneTimer);
// The two double-experience marks beside the bar: the statistics ready and their switch 0 on.
bool Results_ShowsDoubleExperience();
// The total's line: cy + 106 with experience, cy + 150 without, 100 higher in co-op.
int Results_TotalLine(int cy, bool experience, bool coop);

// "Click to continue" under the window: in the rows once the total has been up a step (T the state
// timer, n the shown rows), and in every step from the reward list's on.
bool Results_ShowsClickPrompt(int32_t subState, int32_t stateTimer, int32_t shownRows);

void Results_Draw();
// The numbers are laid out again on the next frame (the scene's entry: the fonts may have changed).
void Results_ForgetDrawnNumbers();
