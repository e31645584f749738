/*
 * Keeps the match camera's state in g_MatchCamera and turns it into the engine camera's projection
 * and view. Move, wheel and drag requests change that state, View_UpdateCamera advances it by one
 * step, and View_ApplyCamera hands the result to the engine camera. The looked-at point is the
 * move's point plus the drag pan, and the scale comes from the move's zoom plus the wheel zoom;
 * larger values show more of the board. The fit functions borrow the same state to measure
 * projected points, then put it back.
 */
#include "match/state/match_camera.h"

#include <algorithm>
#include <cmath>

#include "board/field_info.h"
#include "engine/graphics/camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "shell/base/display_state.h"
#include "shell/game_utils.h"

SMatchCamera g_MatchCamera;
float g_SavedWheelZoom = 0.0f;

namespace {

constexpr float kEyeOffset = 500.0f;
constexpr float kQuarterTurn = 0.78539819f; // pi / 4

float ScreenW()
{
    return float(g_ResolutionWidth);
}

float ScreenH()
{
    return float(g_ResolutionHeight);
}

// 600 / H: the zoom that shows the board at the same size relative to the screen height.
float HeightScale()
{
    return 600.0f / ScreenH();
}

float ClampZoom(float z)
{
    const float s = HeightScale();
    return std::clamp(z, 0.8f * s, 3.0f * s);
}

SVector3 Vec(float x, float y, float z)
{
    SVector3 v;
    v.x = x;
    v.y = y;
    v.z = z;
    return v;
}

// The screen box of projected points, the smallest values starting at W and H, the largest at 0.
struct SScreenBox {
    int left, top, right, bottom;
};

SScreenBox EmptyBox()
{
    return {int(ScreenW()), int(ScreenH()), 0, 0};
}

void Include(SScreenBox& box, const SVector3& point)
{
    float s[2] = {0.0f, 0.0f};
    Match_ProjectToScreen(point, s);
    const int x = int(s[0]), y = int(s[1]);
    box.left = std::min(box.left, x);
    box.top = std::min(box.top, y);
    box.right = std::max(box.right, x);
    box.bottom = std::max(box.bottom, y);
}

// The zoom increase that brings the widened box inside the margin: (c + o) / W or / H for the
// largest overshoot o (left, top, right, bottom; a later one only when strictly larger), 0 when
// nothing overshoots.
float OvershootZoom(const SScreenBox& box, int margin)
{
    const int c = margin;
    int best = 0;
    bool horizontal = false;
    auto test = [&](int overshoot, bool isHorizontal) {
        if (overshoot > best) {
            best = overshoot;
            horizontal = isHorizontal;
        }
    };
    if (box.left < c)
        test(c - box.left, true);
    if (box.top < c)
        test(c - box.top, false);
    test(box.right - (int(ScreenW()) - c), true);
    test(box.bottom - (int(ScreenH()) - c), false);
    if (best <= 0)
        return 0.0f;
    // With W = 800, a margin of 50 and a right edge of 780, the overshoot is 780 - 750 = 30 and
    // the result (50 + 30) / 800 = 0.1.
    return float(c + best) / (horizontal ? ScreenW() : ScreenH());
}

} // namespace

float View_DefaultWheelZoom()
{
    return (ScreenH() - 600.0f) * 0.08333f / 100.0f;
}

void View_InitMatchCamera()
{
    SMatchCamera& m = g_MatchCamera;
    if (m.camera)
        m.camera->Release();
    m.camera = CCamera::Create();
    m.camera->SetOrthographic(ScreenW() / 2.0f, ScreenH() / 2.0f, 1.0f, 5000.0f);
    // Start and target are equal, so whatever moveProgress holds, the next View_UpdateCamera
    // yields the origin at zoom 2; until then zoom and lookAt keep their old values.
    m.moveStart = Vec(0.0f, 0.0f, 0.0f);
    m.moveTarget = Vec(0.0f, 0.0f, 0.0f);
    m.startZoom = 2.0f;
    m.targetZoom = 2.0f;
    m.eye = Vec(kEyeOffset, kEyeOffset, kEyeOffset);
    m.wheelZoom = g_SavedWheelZoom;
    m.wheelZoomTarget = g_SavedWheelZoom;
    m.wheelZoomVelocity = 0.0f;
    m.lastWheelStepIn = 1;
    m.wheelZoomMax = 1.0f;
    m.wheelZoomMin = -0.2f * HeightScale();
    View_ResetCameraPan();
}

void View_ReleaseMatchCamera()
{
    if (g_MatchCamera.camera)
        g_MatchCamera.camera->Release();
    // The null pointer turns View_ApplyCamera into a no-op and keeps View_InitMatchCamera from
    // releasing the same camera twice.
    g_MatchCamera.camera = nullptr;
}

void View_UpdateCamera()
{
    SMatchCamera& m = g_MatchCamera;
    const float f = Text_GetFrameStepFactor();

    if (m.wheelZoomTarget > m.wheelZoom) {
        // The speed grows by one frame step per update, up to three. With a factor of 1, a 0.2
        // notch from rest moves 0.01, 0.02, then 0.03 per update and lands on the target in the
        // eighth, where the overshoot is cut off and the speed cleared.
        m.wheelZoomVelocity = std::min(m.wheelZoomVelocity + f, 3.0f * f);
        m.wheelZoom += m.wheelZoomVelocity * 0.01f;
        if (m.wheelZoom > m.wheelZoomTarget) {
            m.wheelZoom = m.wheelZoomTarget;
            m.wheelZoomVelocity = 0.0f;
        }
    } else if (m.wheelZoomTarget < m.wheelZoom) {
        m.wheelZoomVelocity = std::min(m.wheelZoomVelocity + f, 3.0f * f);
        m.wheelZoom -= m.wheelZoomVelocity * 0.01f;
        if (m.wheelZoom < m.wheelZoomTarget) {
            m.wheelZoom = m.wheelZoomTarget;
            m.wheelZoomVelocity = 0.0f;
        }
    } else {
        m.wheelZoomVelocity = 0.0f;
    }

    // Progress is raised before it is tested, so a step of 0.25 arrives on the fourth update and a
    // step of 1 on the first.
    if (m.moveProgress < 1.0f)
        m.moveProgress += m.moveStep;
    SVector3 point;
    if (m.moveProgress >= 1.0f) {
        // Arrival copies the target instead of interpolating it, which gives View_IsCameraAtTarget
        // the exact values it compares.
        m.zoom = m.targetZoom;
        point = m.moveTarget;
        m.moveStart = m.moveTarget;
    } else {
        const float t = m.moveProgress;
        m.zoom = m.startZoom + (m.targetZoom - m.startZoom) * t;
        point = Vec(m.moveStart.x + (m.moveTarget.x - m.moveStart.x) * t,
                    m.moveStart.y + (m.moveTarget.y - m.moveStart.y) * t,
                    m.moveStart.z + (m.moveTarget.z - m.moveStart.z) * t);
    }
    m.lookAt = Vec(point.x + m.pan[0], point.y + m.pan[1], point.z);
    m.eye = Vec(m.lookAt.x + kEyeOffset, m.lookAt.y + kEyeOffset, m.lookAt.z + kEyeOffset);
}

float View_GetCameraScale()
{
    const SMatchCamera& m = g_MatchCamera;
    return ClampZoom((m.zoom + m.wheelZoom) * HeightScale());
}

void View_ApplyCamera()
{
    SMatchCamera& m = g_MatchCamera;
    if (!m.camera)
        return;
    const float v = View_GetCameraScale();
    m.camera->SetOrthographic(ScreenW() / 2.0f * v, ScreenH() / 2.0f * v, 1.0f, 5000.0f);
    m.camera->Reset();
    const SVector3 up = Vec(0.0f, 0.0f, 1.0f);
    m.camera->LookAt(m.eye, m.lookAt, &up);
    m.camera->UpdateViewMatrix();
    m.camera->Apply();
}

void View_MoveCameraTo(SVector3 target, float zoom, float step)
{
    SMatchCamera& m = g_MatchCamera;
    m.moveTarget = target;
    m.targetZoom = zoom;
    m.moveStep = step;
    // The move starts from the current view, even in the middle of another move. lookAt already
    // contains the pan, so the pan is cleared below; kept, it would count twice.
    m.startZoom = m.zoom;
    m.moveStart = m.lookAt;
    m.moveProgress = 0.0f;
    View_ResetCameraPan();
}

void View_FocusCameraOnPoints(const std::vector<SVector3>& points, float zoom, float step, bool fit)
{
    if (points.empty())
        return;
    SVector3 centre = Vec(0.0f, 0.0f, 0.0f);
    for (const SVector3& p : points) {
        centre.x += p.x;
        centre.y += p.y;
        centre.z += p.z;
    }
    const float n = float(points.size());
    centre = Vec(centre.x / n, centre.y / n, centre.z / n);
    if (fit)
        zoom = View_FitZoomToPoints(points, centre, zoom, 50.0f, 250);
    View_MoveCameraTo(centre, zoom, step);
}

void View_FocusCameraOnPlayers(const std::vector<int32_t>& players, float zoom, float step, bool fit)
{
    std::vector<SVector3> points;
    for (int32_t n : players) {
        if (!Match_IsValidPlayerIndex(n))
            continue;
        SVector3 p = Match_GetPlayerBoardPos(n);
        p.z += 14.0f;
        points.push_back(p);
    }
    View_FocusCameraOnPoints(points, zoom, step, fit);
}

// Puts the camera at the centre with the given zoom, measures there and restores the state, so a
// running move goes on undisturbed. The wheel zoom is not replaced, so its current value takes
// part in the measurement.
float View_FitZoomToPoints(const std::vector<SVector3>& points, const SVector3& centre, float zoom,
                           float marginPerZoom, int margin)
{
    SMatchCamera& m = g_MatchCamera;
    const float keptZoom = m.zoom;
    const SVector3 keptLookAt = m.lookAt, keptStart = m.moveStart, keptTarget = m.moveTarget;
    const SVector3 keptEye = m.eye;

    // The measurement looks at the centre from where an update would put the eye.
    m.zoom = zoom;
    m.lookAt = m.moveStart = m.moveTarget = centre;
    m.eye = Vec(centre.x + kEyeOffset, centre.y + kEyeOffset, centre.z + kEyeOffset);
    View_ApplyCamera();
    SScreenBox box = EmptyBox();
    for (const SVector3& p : points)
        Include(box, p);
    const int e = int(zoom * marginPerZoom);
    box = {box.left - e, box.top - e, box.right + e, box.bottom + e};
    const float z = ClampZoom(zoom + OvershootZoom(box, margin));

    m.zoom = keptZoom;
    m.lookAt = keptLookAt;
    m.moveStart = keptStart;
    m.moveTarget = keptTarget;
    m.eye = keptEye;
    // The engine camera still holds the measuring view here, so the restored state has to be
    // applied again.
    View_ApplyCamera();
    return z;
}

// Measures the panels at zoom 1 from the current view point. The camera passed in has to be
// g_MatchCamera, since View_ApplyCamera reads the global and another record's zoom would have no
// effect.
float View_FitZoomToBoard(SMatchCamera& camera, int margin)
{
    const float keptZoom = camera.zoom;
    camera.zoom = 1.0f;
    View_ApplyCamera();
    SScreenBox box = EmptyBox();
    const int gw = g_Board.width, gh = g_Board.height;
    for (int row = 0; row < gh; ++row)
        for (int column = 0; column < gw; ++column) {
            const size_t i = size_t(column + row * gw);
            if (i >= g_Board.panels.size() || !g_Board.panels[i].IsPanel())
                continue;
            // Panel centres lie evenly around the origin: with 10 columns, column 0 is at 0 - 288
            // = -288 and column 9 at 576 - 288 = 288.
            Include(box, Vec(64.0f * float(column) - 32.0f * float(gw - 1),
                             64.0f * float(row) - 32.0f * float(gh - 1), 0.0f));
        }
    box = {box.left - 32, box.top - 32, box.right + 32, box.bottom + 32};
    const float z = 1.0f + OvershootZoom(box, margin);
    camera.zoom = keptZoom;
    View_ApplyCamera();
    return ClampZoom(z);
}

void View_ZoomCameraByWheel(int16_t direction)
{
    SMatchCamera& m = g_MatchCamera;
    if (direction > 0) {
        // Notches in the same direction add up on the target; a reversal starts from the zoom
        // reached so far, so it acts at once. At 0.1 on the way in to -0.2, a notch outwards aims
        // at 0.3, not 0. A direction of 0 counts as outwards.
        const float base = m.lastWheelStepIn == 1 ? m.wheelZoomTarget : m.wheelZoom;
        m.wheelZoomTarget = base - 0.2f;
        m.lastWheelStepIn = 1;
    } else {
        const float base = m.lastWheelStepIn == 0 ? m.wheelZoomTarget : m.wheelZoom;
        m.wheelZoomTarget = base + 0.2f;
        m.lastWheelStepIn = 0;
    }
    if (m.wheelZoomTarget > m.wheelZoomMax)
        m.wheelZoomTarget = m.wheelZoomMax;
    if (m.wheelZoomTarget < m.wheelZoomMin)
        m.wheelZoomTarget = m.wheelZoomMin;
    View_ApplyCamera();
}

void View_ResetCameraZoom()
{
    SMatchCamera& m = g_MatchCamera;
    m.wheelZoom = m.wheelZoomTarget = View_DefaultWheelZoom();
    m.wheelZoomVelocity = 0.0f;
    m.lastWheelStepIn = 1;
}

void View_DragCamera()
{
    SMatchCamera& m = g_MatchCamera;
    const SInputState& in = g_MatchInput;
    const bool held = g_MatchState.hudInput.clickGuard != 0;
    // After a pan reset the button must be seen up once before a press counts, so a button held
    // through the start of a camera move begins no drag.
    if (m.dragArmed != 1) {
        if (in.leftButton == INPUT_UP)
            m.dragArmed = 1;
    } else if (in.leftButton == INPUT_PRESSED && !held) {
        SVector2 p;
        p.x = m.pan[0];
        p.y = m.pan[1];
        Game_RotatePoint2D(p, kQuarterTurn);
        // The anchor is the mouse position plus the pan turned into screen axes. With an unmoved
        // mouse the held branch turns it back into the same pan, apart from the cut to whole
        // pixels, so a new drag continues without a jump.
        m.dragAnchor[0] = int32_t(float(in.mouseX) + p.x);
        m.dragAnchor[1] = int32_t(float(in.mouseY) + p.y);
    } else if (in.leftButton == INPUT_HELD && !held) {
        SVector2 d;
        d.x = float(in.mouseX - m.dragAnchor[0]);
        d.y = float(in.mouseY - m.dragAnchor[1]);
        Game_RotatePoint2D(d, -kQuarterTurn);
        m.pan[0] = -d.x;
        m.pan[1] = -d.y;
        // The pan is limited so that the move target plus the pan stays within half the board: 320
        // units either way for a width of 10.
        const float limitX = 32.0f * float(g_Board.width), limitY = 32.0f * float(g_Board.height);
        if (m.moveTarget.x + m.pan[0] > limitX)
            m.pan[0] = limitX - m.moveTarget.x;
        if (m.moveTarget.x + m.pan[0] < -limitX)
            m.pan[0] = -limitX - m.moveTarget.x;
        if (m.moveTarget.y + m.pan[1] > limitY)
            m.pan[1] = limitY - m.moveTarget.y;
        if (m.moveTarget.y + m.pan[1] < -limitY)
            m.pan[1] = -limitY - m.moveTarget.y;
    }
    if (in.middleButton == INPUT_PRESSED)
        View_ResetCameraPan();
}

void View_ResetCameraPan()
{
    SMatchCamera& m = g_MatchCamera;
    m.pan[0] = m.pan[1] = 0.0f;
    m.dragAnchor[0] = m.dragAnchor[1] = 0;
    m.dragArmed = 0;
}

// The zoom is not compared, and a pan along x or y makes this false even after the move has
// arrived.
bool View_IsCameraAtTarget()
{
    const SMatchCamera& m = g_MatchCamera;
    return m.lookAt.x == m.moveTarget.x && m.lookAt.y == m.moveTarget.y &&
           m.lookAt.z == m.moveTarget.z;
}
