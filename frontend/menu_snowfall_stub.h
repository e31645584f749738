// Stand-in for the menu snowfall behind the menu screens, until the menus are built
// (docs/stubs.md): flakes of the snow texture falling with a little wind, in a far layer (small,
// slow) and a near one, the least that the settings screen draws.
#pragma once

#include <cstdint>

class CTexture;

constexpr int kSnowfallFlakes = 540;

struct SSnowFlake {
    float x = 0.0f, y = 0.0f; // in 800 x 600 layout units
    float speed = 0.0f;
    float size = 0.0f;
    float phase = 0.0f;
    uint8_t near = 0;
};

struct SSnowfall {
    CTexture* texture = nullptr; // system/snow
    SSnowFlake flakes[kSnowfallFlakes];
    float windPhase = 0.0f;
    float fallSpeed = 0.0f;
    float wind = 0.0f;
    int32_t flakeSize = 0;
};

extern SSnowfall g_Snowfall;

// Loads system/snow, places the flakes, keeps the values and runs 300 updates, so that the first
// frame already shows falling snow.
void Menu_InitSnowfall(SSnowfall& snow, float fallSpeed, float wind, int flakeSize);
void Menu_UpdateSnowfall(SSnowfall& snow);
// The far and the near layer; `scale` is the flake size in pixels per 60 layout units of size,
// flakes wrap at `baseline`.
void Menu_DrawSnowfallBack(SSnowfall& snow, float scale, int baseline);
void Menu_DrawSnowfallFront(SSnowfall& snow, float scale, int baseline);
// Releases the snow texture when present.
void Menu_ReleaseSnowfall(SSnowfall& snow);
