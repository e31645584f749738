// A unit figure's rectangles, in its frame and on the screen, and the pose its hair and hat layers
// are drawn with.
#pragma once

#include <cstdint>

// x0, y0, x1, y1. A source rectangle is in texels of the 256 by 256 frame, right and bottom
// inclusive (x0 above x1 mirrors the figure); a destination rectangle is in screen pixels.
struct SFigureRect {
    int32_t x0 = 0;
    int32_t y0 = 0;
    int32_t x1 = 0;
    int32_t y1 = 0;
};

// The pose of the hair and the hat: the pose itself, but pose - 6 for a six-pose unit given a
// pose of 6 or more.
int32_t Db_GetLayerPose(int32_t unitId, int32_t pose);
