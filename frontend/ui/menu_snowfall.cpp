#include "frontend/ui/menu_snowfall.h"

#include <cmath>

#include "engine/app_shell.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture_deferred.h"
#include "engine/graphics/texture.h"
#include "engine/random.h"
#include "shell/texture_registry.h"

SSnowfall g_Snowfall;

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.1415927f;
constexpr float kFreedHeight = 2520.0f;

void DrawFlake(const SSnowfall& snow, int i, float scale, int baseline, int srcLeft, int srcTop)
{
    const float s = snow.size[i] * scale;
    const float cx = snow.x[i], cy = float(baseline) + 100.0f - snow.height[i];
    snow.texture->DrawRectInclusive(int(cx - s), int(cy - s), int(cx + s), int(cy + s), 0.0f,
                                    srcLeft, srcTop, srcLeft + 63, srcTop + 63, 0xFFFFFFFFu,
                                    BLEND_ALPHA);
}

// Without a window a flake's quad is only counted, as every quad then is: the flakes the layer
// would draw are counted at once, against one look at the picture.
bool CountedUnseen(SSnowfall& snow, bool front)
{
    if (!Eng_ArePicturesUnseen())
        return false;
    // Counted without a branch a flake, one loop a layer.
    int flakes = 0;
    if (front)
        for (int i = 0; i < kSnowfallFlakes; ++i)
            flakes += int(snow.active[i] != 0.0f) & int(snow.size[i] >= 0.7f);
    else
        for (int i = 0; i < kSnowfallFlakes; ++i)
            flakes += int(snow.active[i] != 0.0f) & int(snow.size[i] < 0.7f);
    if (flakes > 0 && snow.texture->WaitUntilDrawable())
        g_PolygonCounter += 2 * flakes;
    return true;
}

} // namespace

void Menu_InitSnowfall(SSnowfall& snow, float windStrength, float baseDirection, int spawnInterval)
{
    Menu_ReleaseSnowfall(snow);
    snow.texture = Game_LoadRegistryTexture("system/snow");
    for (float& a : snow.active)
        a = 0.0f;
    snow.windPhase = Eng_RandomFloat(-kPi, kPi);
    snow.windStrength = windStrength;
    snow.baseDirection = baseDirection;
    snow.spawnInterval = spawnInterval;
    snow.counter = 0;
    for (int i = 0; i < 300; ++i)
        Menu_UpdateSnowfall(snow);
}

void Menu_UpdateSnowfall(SSnowfall& snow)
{
    snow.windPhase += 0.005f;
    if (snow.windPhase > kTwoPi)
        snow.windPhase -= kTwoPi;
    const float wind = (std::sin(snow.windPhase) + 1.0f) * snow.windStrength;
    for (int i = 0; i < kSnowfallFlakes; ++i) {
        if (snow.active[i] == 0.0f)
            continue;
        snow.swayPhase[i] += 0.02f;
        if (snow.swayPhase[i] > kTwoPi)
            snow.swayPhase[i] -= kTwoPi;
        const float f = std::sin(snow.swayPhase[i]) * 0.5f + snow.direction[i];
        snow.x[i] += (std::cos(f) * 3.0f - wind) * snow.size[i];
        snow.height[i] += std::sin(f) * 3.0f * snow.size[i];
        if (snow.height[i] > kFreedHeight)
            snow.active[i] = 0.0f;
    }
    if (++snow.counter > 10000)
        snow.counter = 0;
    // A spawn interval below 1 spawns nothing instead of dividing by zero.
    if (snow.spawnInterval > 0 && snow.counter % snow.spawnInterval == 0)
        Menu_SpawnSnowflake(snow);
}

void Menu_SpawnSnowflake(SSnowfall& snow)
{
    for (int i = 0; i < kSnowfallFlakes; ++i) {
        if (snow.active[i] != 0.0f)
            continue;
        snow.active[i] = 1.0f;
        snow.x[i] = Eng_RandomFloat(-760.0f, 1760.0f) + 120.0f;
        snow.height[i] = -50.0f;
        snow.size[i] = Eng_RandomFloat(20.0f, 80.0f) / 100.0f;
        snow.swayPhase[i] = Eng_RandomFloat(-kPi, kPi);
        snow.direction[i] = snow.baseDirection + Eng_RandomFloat(-0.2f, 0.2f);
        return;
    }
}

void Menu_DrawSnowfallBack(SSnowfall& snow, float scale, int baseline)
{
    if (!snow.texture || CountedUnseen(snow, false))
        return;
    for (int i = 0; i < kSnowfallFlakes; ++i)
        if (snow.active[i] != 0.0f && snow.size[i] < 0.7f)
            DrawFlake(snow, i, scale, baseline, (i % 2) * 64, (i / 2) * 64);
}

void Menu_DrawSnowfallFront(SSnowfall& snow, float scale, int baseline)
{
    if (!snow.texture || CountedUnseen(snow, true))
        return;
    for (int i = 0; i < kSnowfallFlakes; ++i)
        if (snow.active[i] != 0.0f && snow.size[i] >= 0.7f)
            DrawFlake(snow, i, scale, baseline, 0, 0);
}

void Menu_ReleaseSnowfall(SSnowfall& snow)
{
    Game_ReleaseRegistrySlot(snow.texture);
}
