// Kind 61: a scalpel thrown from the user at every player left with exactly 1 hit point, one after
// another; each knocks its target out when it arrives and pays the user 25 stars.
#include <cmath>

#include "engine/debug_log.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/match_scene.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/winner_check.h"
#include "matchview/board_models.h"
#include "matchview/effect_graphics.h"
#include "match/effect_particles.h"
#include "matchview/effect_sequence_helpers.h"
#include "matchview/hyper_card_strikes.h"
#include "match/state/match_camera.h"
#include "matchview/message_popups.h"
#include "engine/graphics/render_states.h"
#include "online/steam/steam_services.h"
#include "match/state/status_effect.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "sound/effect_table.h"

// The one strike in progress. State 90 launches the scalpels in turn, 100 waits until all have
// arrived while the camera follows, and 200 is a pause before the end.
SScalpelStrikeRecord g_ScalpelStrike;

namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
constexpr int kFitMargin = 70;

// atan only gives -90 to 90 degrees, so opposite directions look alike: (1, 1) and (-1, -1) both
// give 45. Callers must restore the signs themselves. Two zero differences make a NaN, which
// becomes 0; a zero dx alone gives 90 or -90.
float AtanDegrees(float dy, float dx)
{
    const float a = std::atan(dy / dx) * kRadToDeg;
    return std::isfinite(a) ? a : 0.0f;
}

void Launch(SScalpelStrikeRecord& r)
{
    // Flights start in list order, so launched is both the number started and the index of the
    // next one.
    if (size_t(r.launched) < r.flights.size())
        r.flights[size_t(r.launched)].launched = 1;
    ++r.launched;
    Snd_PlayEffect(31);
}

void StepLaunched(SScalpelStrikeRecord& r)
{
    for (SScalpelFlight& f : r.flights)
        if (f.launched)
            View_StepScalpel(f, r.user);
}

bool OffScreen(const SVector3& p)
{
    // A point that cannot be projected counts as off screen. The margin of 70 pixels makes the
    // camera react before a point reaches the edge: at a width of 1280, x from 70 to 1210 is
    // inside.
    float s[2] = {0.0f, 0.0f};
    if (!Match_ProjectToScreen(p, s))
        return true;
    return s[0] < float(kFitMargin) || s[1] < float(kFitMargin) || s[0] > float(g_ResolutionWidth - kFitMargin) ||
           s[1] > float(g_ResolutionHeight - kFitMargin);
}

} // namespace

SScalpelFlight View_InitScalpel(int user, int target)
{
    SScalpelFlight f;
    f.start = f.current = fx::UnitPos(user, false);
    f.targetPos = fx::UnitPos(target, false);
    // The scalpel flies at this height throughout, since View_StepScalpel changes only x and y.
    f.current.z = 30.0f;
    f.target = target;
    const CInGamePlayer* u = Match_GetPlayer(user);
    const CInGamePlayer* t = Match_GetPlayer(target);
    if (u && t && u->panel == t->panel) {
        // There is no distance to cover, as when the user is its own target, so the flight arrives
        // on its first step.
        f.remainingX = f.remainingY = -1.0f;
        return f;
    }
    const float dx = f.targetPos.x - f.start.x, dy = f.targetPos.y - f.start.y;
    f.remainingX = std::fabs(dx);
    f.remainingY = std::fabs(dy);
    if (u && t) {
        float us[2] = {0.0f, 0.0f}, ts[2] = {0.0f, 0.0f};
        Match_GetPlayerScreenPos(*u, us);
        Match_GetPlayerScreenPos(*t, ts);
        // The drawing angle is measured on the screen, because the camera's view can tilt a
        // direction differently from the board angle used for the steps below.
        f.screenAngle = AtanDegrees(ts[1] - us[1], ts[0] - us[0]);
    }
    const float a = AtanDegrees(dy, dx) / kRadToDeg;
    // Each step is 1.1 units long, with its signs taken from dx and dy. For dx = -300 and dy = 400
    // the step is (-0.66, 0.88), and both axes run out together after 455 steps.
    f.stepX = std::fabs(std::cos(a)) * 1.1f * (dx < 0.0f ? -1.0f : 1.0f);
    f.stepY = std::fabs(std::sin(a)) * 1.1f * (dy < 0.0f ? -1.0f : 1.0f);
    f.facing = f.start.x > f.targetPos.x ? 0 : 1;
    return f;
}

void View_StepScalpel(SScalpelFlight& f, int user)
{
    if (f.arrived)
        return;
    f.current.x += f.stepX;
    f.current.y += f.stepY;
    f.remainingX -= std::fabs(f.stepX);
    f.remainingY -= std::fabs(f.stepY);
    // The hit points are not read again: a target chosen at the start is knocked out even if they
    // have changed since.
    if (f.remainingX <= 0.0f && f.remainingY <= 0.0f) {
        if (CInGamePlayer* t = Match_GetPlayer(f.target)) {
            t->hp = 0;
            fx::Motion(f.target, 2);
            const CInGamePlayer* u = Match_GetPlayer(user);
            // In this mode a target on the user's own team receives the status effect before it is
            // knocked out.
            if (g_GameMode == GameModeCoopBoss && u && Match_IsSameTeam(*u, f.target))
                Rule_ApplyStatusEffect(Rule_MakeStatusEffect(2615, 99, user, -1, 1), f.target, false, 999);
            Match_KnockOutPlayer(f.target, kKnockOutOther);
            View_AddMessagePopup(2, -1, f.target, fx::UnitPos(f.target, false), 1, 200, false);
            Match_AddStars(user, 25, 3, f.target, true, true);
        }
        // Set even when the target player is not found, since the strike ends only after every
        // flight has arrived.
        f.arrived = 1;
        Snd_PlayEffect(24);
    }
    if (f.ticks > 5 && f.ticks % 2 == 0)
        View_SpawnEffectParticle(12, 0, -1, f.current, f.screenAngle, 0.3445f, 1.0f, 0.0f, -1);
    // When several updates run per drawn frame, ticks rises on one of them only, so the flicker in
    // View_DrawScalpel alternates between drawn frames.
    if (g_UpdatesPerFrame <= 1 || g_MatchFrameCounter % g_UpdatesPerFrame == 0)
        ++f.ticks;
}

void View_StartScalpelStrike(int user)
{
    SScalpelStrikeRecord& r = g_ScalpelStrike;
    if (!fx::IsValidPlayer(user)) {
        Eng_DebugLog("  Scalpel strike: no player %d\n", user);
        return;
    }
    r = SScalpelStrikeRecord();
    r.active = 1;
    r.state = 90;
    r.user = int16_t(user);
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (int(i) != user && g_Players[i].hp == 1)
            r.flights.push_back(View_InitScalpel(user, int(i)));
    // The user's own scalpel is added last, so the others are launched before it.
    if (g_Players[size_t(user)].hp == 1)
        r.flights.push_back(View_InitScalpel(user, user));
    // With no targets nothing is launched, and the update passes through states 90 and 100 on
    // their first calls, as zero flights count as all arrived.
    if (!r.flights.empty())
        Launch(r);
    fx::Motion(user, 8, 300);
}

void View_UpdateScalpelStrike()
{
    SScalpelStrikeRecord& r = g_ScalpelStrike;
    if (!r.active)
        return;
    if (r.state == 90) {
        // The first scalpel left in View_StartScalpelStrike. The second follows at frame 62, the
        // third at 92, then one every 30 frames.
        if (r.frames >= 30 * r.launched + 32 && size_t(r.launched) < r.flights.size())
            Launch(r);
        StepLaunched(r);
        if (size_t(r.launched) >= r.flights.size()) {
            r.state = 100;
            r.frames = 0;
        }
    } else if (r.state == 100) {
        size_t arrived = 0;
        for (SScalpelFlight& f : r.flights) {
            View_StepScalpel(f, r.user);
            // Counted afresh in each update, so flights that arrived earlier, even in state 90,
            // are included.
            arrived += f.arrived;
        }
        const std::vector<SVector3> points = View_ListScalpelPoints();
        if (!points.empty()) {
            SVector3 c = View_Point(0.0f, 0.0f, 0.0f);
            bool outside = false;
            for (const SVector3& p : points) {
                // The camera aims at the mean of all current and target points, arrived flights
                // included. The zoom value rises by 0.05 per update up to 2.0 while a point is
                // outside, and is not lowered again.
                c.x += p.x / float(points.size());
                c.y += p.y / float(points.size());
                c.z += p.z / float(points.size());
                outside = outside || OffScreen(p);
            }
            if (outside && r.zoom < 2.0f)
                r.zoom = std::fmin(2.0f, r.zoom + 0.05f);
            View_MoveCameraTo(c, r.zoom, 0.05f);
        }
        if (arrived == r.flights.size()) {
            r.state = 200;
            r.frames = 0;
            // The sizes are equal only if every player, the user included, had exactly 1 hit point
            // at the start.
            if (fx::IsLocalHuman(r.user) && r.flights.size() == g_Players.size())
                Net_UnlockAchievement(100);
        }
    } else if (r.frames > 100) {
        r.active = 0;
    }
    ++r.frames;
}

std::vector<SVector3> View_ListScalpelPoints()
{
    std::vector<SVector3> points;
    for (const SScalpelFlight& f : g_ScalpelStrike.flights) {
        points.push_back(f.current);
        points.push_back(f.targetPos);
    }
    return points;
}

void View_DrawScalpel(const SScalpelFlight& f)
{
    const bool odd = f.ticks % 2 != 0;
    const float mirror = f.facing == 0 ? -1.0f : 1.0f;
    SBoardModelDraw how = View_FacingCamera(1.0f);
    how.rotationY = View_AngleFromDegrees(float(int(f.screenAngle)));
    // The glow is drawn first, additive and slightly larger than the blade, so the blade covers
    // its middle. Its size and strength alternate with each tick.
    Eng_SetBlendMode(BLEND_ADD_ALPHA);
    const float glow = odd ? 0.53f : 0.424f;
    how.alpha = odd ? 0.5f : 0.56f;
    how.scale[0] = glow * mirror;
    how.scale[1] = how.scale[2] = glow;
    View_DrawBoardModel(g_ScalpelPlanes[1].model, f.current, how);
    Eng_SetBlendMode(BLEND_ALPHA);
    // The same draw settings are reused for the blade, so alpha and all three scales must be set
    // again. The negative x scale mirrors a scalpel that flies towards smaller x.
    how.alpha = 1.0f;
    how.scale[0] = 0.4f * mirror;
    how.scale[1] = how.scale[2] = 0.4f;
    View_DrawBoardModel(g_ScalpelPlanes[0].model, f.current, how);
}

void View_DrawScalpels()
{
    const SScalpelStrikeRecord& r = g_ScalpelStrike;
    if (!r.active)
        return;
    for (const SScalpelFlight& f : r.flights)
        if (f.launched && !f.arrived)
            View_DrawScalpel(f);
}
