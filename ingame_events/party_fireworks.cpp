/*
 * Runs a firework through its states: a launch starts the rocket rising, the end of the rise
 * starts the burst, and the end of the burst leaves the effect idle until the next launch. Update
 * does the calculating, projecting the launch place to the screen again each time and leaving
 * positions, colours and spark trails in the fields, which Draw then reads without changing them.
 * Textures and the view callbacks are shared statics, set up through the load function and
 * Evt_SetFireworksView.
 */
#include "ingame_events/party_fireworks.h"

#include <algorithm>
#include <cmath>

#include "engine/draw_random.h"
#include "engine/graphics/texture.h"
#include "engine/random.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "shell/base/frame_globals.h"
#include "shell/texture_registry.h"
#include "sound/effect_table.h"

namespace {

constexpr float kPi = 3.14159265f;

SFireworksView s_View;
CTexture* s_Rocket = nullptr;
CTexture* s_Glow = nullptr;
CTexture* s_Spark = nullptr;

float Zoom()
{
    return s_View.zoom ? s_View.zoom() : 1.0f;
}

void Project(const SVector3& world, float out[2])
{
    // Zeroed first so that out holds defined values even if the projection writes nothing.
    out[0] = out[1] = 0.0f;
    if (s_View.project)
        s_View.project(world, out);
    else
        Match_ProjectToScreen(world, out);
}

CTexture* Load(const char* name)
{
    STextureLoadOptions options(name);
    options.destroyOnFailure = true;
    return CTexture::LoadFromArchive(options);
}

void DrawSprite(CTexture* t, float x, float y, float scale, float degrees, uint32_t colour, int blend)
{
    // Besides a missing texture this drops fully transparent sprites; Update hides the rocket or
    // the glow by setting its colour to 0.
    if (!t || (colour >> 24) == 0)
        return;
    // Half the side of a square based on the width: 64 pixels at scale 0.25 give 8. The angle is
    // passed as 65536 to the full turn, so 90 degrees become 16384.
    const int h = int(float(t->GetWidth()) * scale * 0.5f);
    t->DrawRectRotated(int(x) - h, int(y) - h, int(x) + h, int(y) + h, 0.0f, 0, 0, t->GetWidth() - 1,
                       t->GetHeight() - 1, int(degrees / 360.0f * 65536.0f), colour, blend, 0, 0.5f, 0.5f);
}

} // namespace

uint32_t Evt_FireworksColour(int32_t alpha, int32_t variant)
{
    const uint32_t rgb = variant == 0 ? 0xff5050u : variant == 1 ? 0x50ff50u : variant == 2 ? 0x5050ffu : 0xff963cu;
    // The clamp keeps an alpha outside 0 to 255 from wrapping round in the shift.
    return (uint32_t(std::clamp(alpha, 0, 255)) << 24) | rgb;
}

void Evt_SetFireworksView(const SFireworksView& view)
{
    s_View = view;
}

void CFWParticle::Init(float a, int32_t v)
{
    trailLength = 20.0f;
    speedFactor = Eng_RandomFloat(0.0f, 1.0f);
    variant = v;
    // Turns the spark by up to 0.3 radians, just under the 0.314 between neighbours among twenty,
    // so sparks do not overtake each other's direction.
    angle = a + speedFactor * 0.3f;
    trail.clear();
    trail.reserve(30);
}

void CFWParticle::BuildTrail(float t, float dx, float dy, float ax, float ay, float k)
{
    anchorX = ax;
    anchorY = ay;
    trail.clear();
    // The spark's own progress. With speedFactor 1 it runs 1.3 times as fast as the burst and is
    // finished at t = 0.77.
    const float h = std::min(1.0f, (speedFactor * 0.3f + 1.0f) * t);
    const float step = 1.0f / trailLength;
    // At h = 0.5 this is 10, giving 11 points with the head included.
    const int count = int(trailLength * h);
    const int alpha = int(255.0f - h * 255.0f);
    const float speed = speedFactor * 60.0f + 400.0f;
    // Sparks heading down the screen are pulled down less.
    const float lift = angle >= kPi ? 100.0f : 0.0f;
    for (int i = 0; i <= count; ++i) {
        // The head sits exactly at h rather than on a whole step, so it moves smoothly while the
        // tail gains points.
        const float r = i == count ? h : float(i) * step;
        const float s = h * 0.1f + r;
        SFireworksTrailPoint p;
        p.x = ax + dx + std::cos(angle) * s * speed * k;
        p.y = ay + dy - std::sin(angle) * s * speed * k + (speedFactor * 50.0f + 300.0f - lift) * s * s * k +
              s * 50.0f * k;
        p.scaleX = p.scaleY = (1.0f - (h - r)) * k;
        p.colour = Evt_FireworksColour(alpha, variant);
        if (i == count) {
            // The head is white and flickers; from h = 0.8 it shrinks and fades. At 0.9 fade is
            // 0.5 and the scale 0.25 * k.
            const float fade = h >= 0.8f ? (h - 0.8f) / 0.2f : 0.0f;
            p.scaleX = p.scaleY = (0.5f - fade * 0.5f) * k;
            const int a = int(std::sin(h * 60.0f) * 120.0f + (255.0f - fade * 255.0f - 120.0f));
            p.colour = (uint32_t(std::clamp(a, 0, 255)) << 24) | 0xFFFFFFu;
        }
        trail.push_back(p);
    }
}

void CFWParticle::Draw(bool paused) const
{
    // While paused the random turn is left out, so that the still picture does not flicker.
    for (const SFireworksTrailPoint& p : trail)
        DrawSprite(s_Spark, p.x, p.y, p.scaleX, paused ? 0.0f : float(View_DrawRandomInt(0, 360)), p.colour, 2);
}

void CFireworks::Launch(int32_t player, int32_t v, float a)
{
    elapsed = 0.0f;
    state = FIREWORKS_RISING;
    variant = v;
    angle = a;
    // Fresh sparks have empty trails, so they draw nothing until the burst builds them.
    sparks.assign(20, CFWParticle());
    SpreadSparks();
    // Taken once: the firework stays at this board place even if the unit moves on.
    origin = Match_GetPlayerBoardPos(player);
    Snd_PlayEffect(13);
}

void CFireworks::SpreadSparks()
{
    const size_t n = sparks.size();
    for (size_t i = 0; i < n; ++i)
        sparks[i].Init(float(i) / float(n) * 2.0f * kPi, variant);
}

void CFireworks::Update(float dt)
{
    if (state == FIREWORKS_IDLE)
        return;
    // Shrinks the effect as the zoom value grows: zoom 1 gives 1, zoom 1.5 gives 0.5.
    const float k = 2.0f - Zoom();
    rocketScale = k * 0.25f;
    float anchor[2];
    Project(origin, anchor);
    rocketX = anchor[0];
    rocketY = anchor[1];
    const float travel = k * 200.0f;
    const float dx = std::cos(angle) * travel, dy = -std::sin(angle) * travel;
    float progress = 0.0f;
    if (state == FIREWORKS_RISING) {
        const float t = std::clamp(elapsed / 3500.0f, 0.0f, 1.0f);
        float e = std::sin(t * kPi / 2.0f);
        rocketColour = 0xFFFFFFFFu;
        rocketX = anchor[0] + dx * e;
        rocketY = anchor[1] + dy * e;
        float sx = dx * e;
        const float sy = dy * e;
        // Keeps atan2 from getting two zeros at launch, when nothing has been travelled yet.
        if (std::fabs(sx) <= 0.1f)
            sx = 1.0f;
        rocketRotation = std::atan2(sy, sx) * 180.0f / kPi - 90.0f;
        glowColour = 0;
        // The eased rise counts as complete at 98 percent, so the burst follows after about 3.05 s
        // of the 3500 ms.
        if (e >= 0.98f)
            e = 1.0f;
        progress = e;
    } else {
        const float t = std::clamp(elapsed / 6000.0f, 0.0f, 1.0f);
        rocketColour = 0;
        rocketX = anchor[0] + dx;
        rocketY = anchor[1] + dy;
        glowX = rocketX;
        glowY = rocketY;
        glowColour = Evt_FireworksColour(int(255.0f - t * 255.0f), variant);
        // Grows during the first third of the burst, then holds: with k = 1 from 0.375 to 2.625.
        glowScale = (3.0f * std::min(3.0f * t, 1.0f) + 0.5f) * (1.0f - k * 0.25f);
        for (CFWParticle& p : sparks)
            p.BuildTrail(t, dx, dy, anchor[0], anchor[1], k);
        progress = t;
    }
    // Advanced after the positions are worked out, so the first update shows the rocket at its
    // start.
    elapsed += dt;
    if (progress >= 1.0f) {
        if (state == FIREWORKS_RISING) {
            state = FIREWORKS_BURST;
            // The burst measures its own 6000 ms, so the clock restarts with the state.
            elapsed = 0.0f;
            Snd_PlayEffect(32);
        } else {
            state = FIREWORKS_IDLE;
        }
    }
}

void CFireworks::Draw(bool paused) const
{
    if (state == FIREWORKS_IDLE)
        return;
    for (const CFWParticle& p : sparks)
        p.Draw(paused);
    DrawSprite(s_Glow, glowX, glowY, glowScale, 0.0f, glowColour, 2);
    DrawSprite(s_Rocket, rocketX, rocketY, rocketScale, rocketRotation, rocketColour, 1);
}

void Evt_LoadFireworksGraphics()
{
    // Gives up textures from an earlier load before the pointers are replaced.
    Evt_ReleaseFireworksGraphics();
    s_Rocket = Load("qzaadd/cookingtimeveggie1");
    s_Glow = Load("qzaadd/eff_fireworks_glow");
    s_Spark = Load("qzaadd/eff_fireworks_end");
}

void Evt_ReleaseFireworksGraphics()
{
    Game_ReleaseRegistrySlot(s_Rocket);
    Game_ReleaseRegistrySlot(s_Glow);
    Game_ReleaseRegistrySlot(s_Spark);
}
