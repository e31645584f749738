/*
 * Simulates and draws snow in a fixed 800 x 600 space that is scaled to the screen only when
 * drawn. Init seeds the flakes and runs the update ahead of time, each later update moves them and
 * wraps them at the edges, and the two draw calls show the far and near flakes separately so that
 * a screen can draw between them.
 */
#include "frontend/menu_snowfall_stub.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "shell/display_state.h"
#include "shell/texture_registry.h"

// Weak, so a strong definition elsewhere in the program takes precedence at link time.
__attribute__((weak)) SSnowfall g_Snowfall;

namespace {

// A small generator of its own, so the snowfall never disturbs the game's draws.
float Next(uint32_t& state)
{
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly, so the result lies in 0 up to but not including 1.
    return float(state >> 8) / float(1u << 24);
}

void Draw(SSnowfall& snow, bool nearLayer, float scale, int baseline)
{
    if (!snow.texture || !snow.texture->IsLoaded())
        return;
    const float sx = float(g_ResolutionWidth) / 800.0f;
    const float sy = float(baseline) / 600.0f;
    const int w = snow.texture->GetWidth(), h = snow.texture->GetHeight();
    for (const SSnowFlake& f : snow.flakes) {
        if ((f.near != 0) != nearLayer)
            continue;
        const float size = f.size * scale / 60.0f;
        const int x = int(f.x * sx), y = int(f.y * sy);
        // At least 1, so the smallest flake still covers a few pixels.
        const int half = std::max(1, int(size * 0.5f));
        snow.texture->DrawRect(x - half, y - half, x + half, y + half, 0.0f, 0, 0, w, h,
                               nearLayer ? 0xE0FFFFFFu : 0x90FFFFFFu, BLEND_ALPHA);
    }
}

} // namespace

void Menu_InitSnowfall(SSnowfall& snow, float fallSpeed, float wind, int flakeSize)
{
    // Releasing first lets a second call replace the texture without leaking the old one.
    Menu_ReleaseSnowfall(snow);
    snow.texture = Game_LoadRegistryTexture("system/snow");
    uint32_t seed = 12345u;
    for (SSnowFlake& f : snow.flakes) {
        f.x = Next(seed) * 800.0f;
        f.y = Next(seed) * 600.0f;
        // Chosen before speed and size, which both depend on it; about three flakes in ten are
        // near.
        f.near = Next(seed) < 0.3f ? 1 : 0;
        f.speed = (0.4f + Next(seed)) * (f.near ? 1.0f : 0.5f);
        f.size = float(flakeSize) * (f.near ? 1.0f : 0.5f) * (0.6f + 0.4f * Next(seed));
        f.phase = Next(seed) * 6.2831853f;
    }
    snow.windPhase = 0.0f;
    snow.fallSpeed = fallSpeed;
    snow.wind = wind;
    snow.flakeSize = flakeSize;
    // Needs fallSpeed and wind already stored, since each update reads them from the struct.
    for (int i = 0; i < 300; ++i)
        Menu_UpdateSnowfall(snow);
}

void Menu_UpdateSnowfall(SSnowfall& snow)
{
    snow.windPhase += 0.01f;
    const float gust = std::sin(snow.windPhase) * snow.wind;
    for (SSnowFlake& f : snow.flakes) {
        f.phase += 0.03f;
        f.y += f.speed * snow.fallSpeed * 0.5f;
        f.x += gust * f.speed + std::sin(f.phase) * 0.3f;
        // Wrapping shifts by the full span of 620 instead of setting a fixed place, which keeps
        // the overshoot: 612 becomes -8. The margin of 10 units puts the jump outside the visible
        // area.
        if (f.y > 610.0f)
            f.y -= 620.0f;
        if (f.x < -10.0f)
            f.x += 820.0f;
        else if (f.x > 810.0f)
            f.x -= 820.0f;
    }
}

void Menu_DrawSnowfallBack(SSnowfall& snow, float scale, int baseline)
{
    Draw(snow, false, scale, baseline);
}

void Menu_DrawSnowfallFront(SSnowfall& snow, float scale, int baseline)
{
    Draw(snow, true, scale, baseline);
}

void Menu_ReleaseSnowfall(SSnowfall& snow)
{
    if (snow.texture) {
        snow.texture->Release();
        snow.texture = nullptr;
    }
}
