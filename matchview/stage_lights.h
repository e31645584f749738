// The stage lights of the hyper card 764: while any player carries status 764 the screen darkens
// and swinging beams, a crowd of glow sticks and spotlights are drawn over the board; while the
// card's in-match event runs every panel lights up in a ring spreading from its player.
#pragma once

#include <cstdint>
#include <vector>

class CTexture;

// Panel light, stage light, beam light, glow stick.
extern std::vector<CTexture*> g_StageLightTextures;
extern uint8_t g_StageLightsOn;
extern float g_StageLightIntensity; // 0..1
extern float g_StageLightClock;     // seconds since switched on
extern float g_StageLightElapsed;   // seconds, counting once the clock has passed 1

void View_LoadStageLightTextures();
void View_ReleaseStageLightTextures();
void View_StartStageLights();
void View_StopStageLights();
// A match set up from a saved state restarts them for a holder: match/stage_music.h.
void View_UpdateStageLights();
// In the board pass after the first backdrop layer.
void View_DrawStageLights();
// In the board pass after the player rings.
void View_DrawPanelLights();
// The whole screen in 0x0A0A1E at the alpha (0..255), blend 1.
void View_FillStageDarkness(int alpha);
