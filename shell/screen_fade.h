// The two full-screen fade layers drawn over everything else: the screen fade (entering and
// leaving every scene, with the loading label once the screen is black) and the transition fade
// (menus and rooms, with two tile wipes).
#pragma once

#include <cstdint>

class CTexture;

constexpr int kFadeTileColumns = 100;
constexpr int kFadeTileRows = 100;
constexpr int kFadeTileSize = 50;

struct SFadeTile {
    float alpha = 0.0f;
    int32_t counter = 0;
};

struct SFadeLayer {
    CTexture* texture = nullptr; // the loading label (screen fade only)
    uint8_t active = 0;          // screens wait for it to drop
    uint32_t type = 0;           // 0 to black, 2 from black, 4 from white, 5 tiles in, 6 tiles out
    float step = 0.0f;           // alpha added per update
    int32_t columns = 0, rows = 0;
    SFadeTile tiles[kFadeTileColumns][kFadeTileRows]; // [column][row]
    uint8_t done = 0;            // reached full strength
};

extern SFadeLayer g_ScreenFade;
extern SFadeLayer g_TransitionFade;

// Types 0 to 4 (1 and 3 are the fast forms of 0 and 2).
void Game_StartScreenFade(uint32_t type);
void Game_UpdateScreenFade();
void Game_DrawScreenFade();

// Types 0 to 6.
void Game_StartTransitionFade(uint32_t type);
void Game_UpdateTransitionFade();
void Game_DrawTransitionFade();
void Game_ResetTransitionFade();

// Start-up and shutdown: the label texture system/fade, and the black frame with the label that
// stays on screen while the rest of the data loads.
void Game_LoadFadeTexture();
void Game_ShowLoadingFrame();
void Game_ReleaseFadeTexture();
