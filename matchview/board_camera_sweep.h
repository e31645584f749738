// The board camera sweep (kind 52): the camera zooms out step by step until a set of points fits
// on the screen, optionally drifting back to the board origin. It shares its update with the shock
// ring, the present box or the flower bloom.
#pragma once

#include <cstdint>
#include <vector>

#include "board/game_object.h"

struct SBoardCameraSweep {
    uint8_t active = 0;
    int32_t frames = 0;
    int32_t duration = 0;
    int32_t state = 100;
    float zoom = 1.0f;
    uint8_t zoomingOut = 0;
    uint8_t recentre = 0;
    float zoomStep = 0.0f;
    SVector3 target{};
    std::vector<SVector3> points;
};

extern SBoardCameraSweep g_BoardCameraSweep;

void View_StartBoardCameraSweep(int32_t duration, uint8_t recentre, float zoomStep,
                                const std::vector<SVector3>& points, const SVector3& target);
void View_UpdateBoardCameraSweep();
// How far (in screen pixels) the farthest point lies outside the screen less the margin; 0 when
// every point fits (or there is none). The reach depends on this window's size and zoom.
int View_MeasureScreenOverflow(const std::vector<SVector3>& points, int margin);

void View_ResetBoardCameraSweep();
