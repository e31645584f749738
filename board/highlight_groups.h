// The board's highlight groups (15 sets of panels, each drawn in one tint through the panels'
// colour overlays) and the board-wide panel operations of the turn rules: laying the panels out,
// collecting the panels or players of an area, the countdowns, the visit counters and a random
// panel that every peer picks alike. All of them work on g_Board.
#pragma once

#include <cstdint>
#include <vector>

#include "board/field_info.h"

enum EBoardArea : int32_t {
    AreaSquare = 1,
    AreaCross = 2,
};

void Board_InitBoard();
// Puts every panel at its grid position; nothing when the grid does not match the panels.
void Board_LayoutPanels();
SHighlightGroup* Board_GetHighlightGroup(int n);
const std::vector<int32_t>& Board_GetGroupPanelList(const SHighlightGroup& group);
int32_t Board_SetHighlightGroup(int n, const std::vector<int32_t>& list, bool clearFirst,
                                bool dimAll, const SHighlightColour& colour);
void Board_ClearHighlight(int n);
void Board_SetHighlightColour(SHighlightGroup& group, const SHighlightColour& colour);
void Board_ApplyHighlightGroup(const SHighlightGroup& group);
void Board_SetGroupPanels(SHighlightGroup& group, const std::vector<int32_t>& list,
                          const SHighlightColour& colour);
void Board_ResetHighlightGroup(SHighlightGroup& group);

std::vector<int32_t> Board_CollectSquareArea(int centre, int range, int innerRange);
std::vector<int32_t> Board_CollectCrossArea(int centre, int range, int innerRange);
std::vector<int32_t> Board_CollectPanelsInArea(int shape, int centre, int range, int innerRange);

void Board_CountDownAllPanels();
void Board_UpdateVisitCounters();
int32_t Board_PickSeededRandomPanel(int32_t seed, bool panelsOnly);
