// The rules page's field preview: the chosen field as a small 3-D board zoomed to fit the free
// part of the screen (right of x 450 and 150 px from the other edges), the wheel of field names
// around the chosen one and the two arrows that step through the fields.
#pragma once

#include <cstdint>

struct SFieldPanelBounds {
    int32_t firstColumn = 0, firstRow = 0, lastColumn = 0, lastRow = 0;
};

// The first and last column and row holding a real panel (all 0 for an invalid field).
SFieldPanelBounds Room_GetFieldPanelBounds(int32_t field);
// Side 0 the first column, 1 the first row, 2 the last column, 3 the last row with a real panel.
int32_t Room_FindFieldPanelEdge(int32_t field, int side);
// The zoom that keeps the projected panels (their extremes at the screen zoom t, each panel
// 32 t to a side) 450 px from the left and 150 px from the other edges.
float Room_FitFieldPreviewZoom(float t, int minX, int minY, int maxX, int maxY, int width, int height);
// The zoom for a field on this screen (1.0 for an invalid field).
float Room_GetFieldPreviewZoom(int32_t field);
// Where a panel stands at a zoom.
void Room_GetPreviewPanelPosition(int32_t field, int column, int row, float zoom, float& x, float& y);
// The preview camera set up and applied (the whole screen, orthographic).
void Room_SetUpPreviewCamera();
void Room_DrawFieldPanels(int32_t field, float zoom);
// The field's board and background alone (-1: field 0's background), without the name wheel.
void Room_DrawFieldPreviewOf(int32_t field);
void Room_DrawFieldPreview();

// The name wheel's row k (-3..3): centre and alpha.
struct SFieldWheelRow {
    int x, y, alpha;
};
SFieldWheelRow Room_GetFieldWheelRow(int k);
