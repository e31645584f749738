// The menu snowfall: 540 flake slots that drift with a slowly changing wind, spawned one every few
// updates below the bottom edge and freed once they have travelled far enough. The scenes update
// it and draw it in two layers, the back one (small flakes) before their content and the front one
// after it.
#pragma once

#include <cstdint>

class CTexture;

constexpr int kSnowfallFlakes = 540;

struct SSnowfall {
    float windPhase = 0.0f;     // radians, +0.005 per update
    float windStrength = 0.0f;
    float baseDirection = 0.0f; // radians
    float active[kSnowfallFlakes] = {};    // 1 live, 0 free
    float x[kSnowfallFlakes] = {};         // pixels
    float height[kSnowfallFlakes] = {};    // distance travelled, from -50
    float size[kSnowfallFlakes] = {};      // 0.2..0.8: size and speed
    float swayPhase[kSnowfallFlakes] = {}; // radians
    float direction[kSnowfallFlakes] = {}; // base direction +- 0.2
    int32_t counter = 0;                   // updates since the last wrap
    int32_t spawnInterval = 0;             // a new flake every this many updates
    CTexture* texture = nullptr;           // system/snow
};

extern SSnowfall g_Snowfall;

// Loads system/snow, frees every slot, draws the wind phase, keeps the values, then runs 300
// updates so that the first frame already shows falling snow.
void Menu_InitSnowfall(SSnowfall& snow, float windStrength, float baseDirection, int spawnInterval);
void Menu_UpdateSnowfall(SSnowfall& snow);
// Takes the first free slot (none: nothing happens).
void Menu_SpawnSnowflake(SSnowfall& snow);
// The flakes of size below 0.7 and those of 0.7 and more; `scale` is the flake size in pixels per
// unit of size (the scenes pass 60) and `baseline` the height where the flakes start (the screen
// height).
void Menu_DrawSnowfallBack(SSnowfall& snow, float scale, int baseline);
void Menu_DrawSnowfallFront(SSnowfall& snow, float scale, int baseline);
// Releases the snow texture when present.
void Menu_ReleaseSnowfall(SSnowfall& snow);
