// The one camera of a match: an orthographic view along (-1, -1, -1) onto the board (x and y on
// the board plane, z up, 64 units per panel, the grid centred on the origin). Moves run in a
// straight line over logic updates; the player adds a wheel zoom and a drag pan on top.
//
// The view scale v = (zoom + wheel zoom) x 600 / H, clamped to 0.8 .. 3 times 600 / H: at H = 600
// and a zoom sum of 2 one board unit is one pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/vector_math.h"

class CCamera;

struct SMatchCamera {
    CCamera* camera = nullptr; // owned; made by View_InitMatchCamera
    float moveStep = 0.0f;     // progress per logic update
    float moveProgress = 0.0f; // 1 or more once arrived
    float zoom = 0.0f;
    float startZoom = 0.0f;
    float targetZoom = 0.0f;
    SVector3 eye{};            // lookAt + (500, 500, 500) after an update
    SVector3 lookAt{};         // the interpolated point plus the pan
    SVector3 moveStart{};
    SVector3 moveTarget{};
    float wheelZoom = 0.0f;
    float wheelZoomMin = 0.0f;
    float wheelZoomMax = 0.0f;
    float wheelZoomTarget = 0.0f;
    float wheelZoomVelocity = 0.0f; // hundredths of zoom per update
    uint8_t lastWheelStepIn = 0;
    float pan[2] = {0.0f, 0.0f};
    int32_t dragAnchor[2] = {0, 0};
    uint8_t dragArmed = 0;
};

extern SMatchCamera g_MatchCamera;
// The wheel zoom kept from one match to the next.
extern float g_SavedWheelZoom;
// (H - 600) x 0.08333 / 100: the wheel zoom of a resolution at rest.
float View_DefaultWheelZoom();

// A new engine camera for a match, with the start values (the board origin at zoom 2 after the
// first update).
void View_InitMatchCamera();
// Releases the engine camera (shutdown).
void View_ReleaseMatchCamera();
void View_UpdateCamera();
// Projection and view from the state, applied to the device.
void View_ApplyCamera();
void View_MoveCameraTo(SVector3 target, float zoom, float step);
void View_FocusCameraOnPoints(const std::vector<SVector3>& points, float zoom, float step, bool fit);
// Invalid player indices are left out; nothing happens when none is left.
void View_FocusCameraOnPlayers(const std::vector<int32_t>& players, float zoom, float step, bool fit);
float View_FitZoomToPoints(const std::vector<SVector3>& points, const SVector3& centre, float zoom,
                           float marginPerZoom, int margin);
float View_FitZoomToBoard(SMatchCamera& camera, int margin);
float View_GetCameraScale();
void View_ZoomCameraByWheel(int16_t direction);
void View_ResetCameraZoom();
// One update of drag panning from the match input record.
void View_DragCamera();
void View_ResetCameraPan();
bool View_IsCameraAtTarget();
