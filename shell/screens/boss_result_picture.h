// The end of a co-operative boss battle: a large picture of the boss (won or lost) swaying in the
// middle of the screen, the four players' figures lined up in front of it; after a win they hop,
// each in turn and then all together, after a loss they stand beaten.
#pragma once

#include <cstdint>

#include "database/unit_figure_poses.h"
#include "frontend/ui/basic_sprite.h"

class CTexture;

extern CTexture* g_BossResultWinPicture;
extern CTexture* g_BossResultLosePicture;
extern CBasicSprite g_BossResultSprite;
extern uint8_t g_BossResultWon;
extern int32_t g_BossResultTicks;
extern float g_BossResultPhase;

// Entries 2k and 2k + 1 (modulo the pool's size) of g_BossResultPictures for the controller's
// boss type k; both none when the pool is empty.
void Game_SelectBossResultPictures();
void Game_ClearBossResultPictures();
void Game_StartBossResult();
void Game_UpdateBossResult();
void Game_DrawBossResult();

// Where and how player i's figure stands in the display's current state.
struct SBossResultFigure {
    SFigureRect figure;
    SFigureRect shadow;
    int32_t pose = 0;
    uint32_t colour = 0;       // the sprite's colour
    uint32_t shadowColour = 0;
};
SBossResultFigure Game_GetBossResultFigure(int player);
// min(ticks x 3, 255).
int Game_GetBossResultAlpha();
