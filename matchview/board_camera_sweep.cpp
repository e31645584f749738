/*
 * Pulls the camera back until the given points fit, then holds the view until the frame count
 * passes the duration. Starting fills one shared record and places the camera at once. Each update
 * measures the points first, then adjusts zoom and target and moves the camera, so a change of
 * zoom is judged only by the next update.
 */
#include "matchview/board_camera_sweep.h"

#include <algorithm>
#include <cmath>

#include "match/state/player_queries.h"
#include "match/state/match_camera.h"
#include "shell/base/display_state.h"

SBoardCameraSweep g_BoardCameraSweep;

void View_StartBoardCameraSweep(int32_t duration, uint8_t recentre, float zoomStep,
                                const std::vector<SVector3>& points, const SVector3& target)
{
    SBoardCameraSweep& s = g_BoardCameraSweep;
    s.active = 1;
    s.frames = 0;
    s.state = 100;
    s.zoom = 1.0f;
    s.zoomingOut = 1;
    s.duration = duration;
    s.recentre = recentre;
    s.zoomStep = zoomStep;
    s.points = points;
    s.target = target;
    View_MoveCameraTo(target, 1.0f, 1.0f);
}

int View_MeasureScreenOverflow(const std::vector<SVector3>& points, int margin)
{
    const float scale = View_GetCameraScale();
    // Written this way round, the test also turns away a scale that is not a number, before the
    // divisions below.
    if (!(scale > 0.0f))
        return 0;
    const int m = int(float(margin) / scale);
    // The bottom edge keeps 60 more than the others: a margin of 70 at scale 2 gives 35 at the
    // sides and top and 65 below.
    const int mb = int(float(m) + 60.0f / scale);
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    int worst = 0;
    for (const SVector3& p : points) {
        int32_t s[2] = {0, 0};
        Match_ProjectToScreenInt(p, s);
        int overflow = 0;
        if (s[0] - m < 0)
            overflow += std::abs(s[0]) + m;
        else if (s[0] + m > w)
            overflow += s[0] + m - w;
        if (s[1] - m < 0)
            overflow += std::abs(s[1]) + m;
        if (s[1] + mb > h)
            overflow += s[1] + mb - h;
        worst = std::max(worst, overflow);
    }
    return worst;
}

void View_UpdateBoardCameraSweep()
{
    SBoardCameraSweep& s = g_BoardCameraSweep;
    if (!s.active)
        return;
    if (s.frames > s.duration)
        s.active = 0; // the rest of this update still runs
    if (s.zoomingOut) {
        if (View_MeasureScreenOverflow(s.points, 70) < 1) {
            s.zoomingOut = 0;
        } else {
            const float h = float(g_ResolutionHeight > 0 ? g_ResolutionHeight : 600);
            // The limits follow the window height: at 720 the zoom stays between about 0.83 and
            // 2.5. A zoom step of 2 adds 0.02 per update.
            s.zoom = std::clamp(s.zoom + s.zoomStep * 0.01f, 600.0f / h, 3.0f * 600.0f / h);
        }
    }
    if (s.recentre) {
        float* c[3] = {&s.target.x, &s.target.y, &s.target.z};
        const float m = std::max({std::fabs(s.target.x), std::fabs(s.target.y), std::fabs(s.target.z)});
        if (m > 0.0f)
            for (float* v : c) {
                if (*v == 0.0f)
                    continue;
                // Each axis moves by its share of the largest one, so the target heads straight
                // for the origin: (100, 50, 0) with a zoom step of 1 moves by 4 and 2.
                const float step = std::fabs(*v) / m * 4.0f * s.zoomStep;
                *v = *v > 0.0f ? *v - step : *v + step;
            }
    }
    View_MoveCameraTo(s.target, s.zoom, 1.0f);
    ++s.frames;
}

void View_ResetBoardCameraSweep()
{
    g_BoardCameraSweep = SBoardCameraSweep();
}
