// Two animated decorations behind or in front of a field: things flying across from left to right
// (decoration kind 4) and falling cherry petals (kind 5). They live in world coordinates (x from
// about -1700 to 1500, y across the field, z = 1), move by the animation-speed factor, and only in
// the first logic update of a frame, so game speed and fast-forward do not hurry them.
#pragma once

#include <cstdint>
#include <vector>

#include "board/board_sprites.h"
#include "board/game_object.h"

// One spawn timer shared by the flyers, the petals and the particles (one runs at a time).
extern float g_DecorationSpawnTimer;

struct SFieldFlyer {
    int32_t kind = 0;  // 0 the large animated flyer, 1 the small one
    float frame = 0.0f;
    float heading = 0.0f;
    float speed = 0.0f;
    SVector3 position{};
    int32_t screenPoint[2] = {-9999, -9999};
    float scale[3] = {1.0f, 1.0f, 1.0f};
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};

struct SFieldPetal {
    float frame = 0.0f;
    float heading = 0.0f;
    float speed = 0.0f;
    SVector3 position{};
    int32_t screenPoint[2] = {-9999, -9999};
    float target[2] = {0.0f, 0.0f};
    float scale[3] = {1.0f, 1.0f, 1.0f};
    float colour[4] = {0.75f, 1.0f, 1.0f, 1.0f};
    float maxAlpha = 1.0f;
    int32_t age = 0;
};

constexpr int kPetalLimit = 120;
constexpr int kLargeFlyerFrames = 4;
constexpr int kPetalFrames = 21;

extern std::vector<SFieldFlyer> g_FieldFlyers;  // kept sorted by scale, smallest first
extern std::vector<SFieldPetal> g_FieldPetals;
extern SBoardSprite g_LargeFlyerSprites[kLargeFlyerFrames];
extern SBoardSprite g_SmallFlyerSprite;
extern SBoardSprite g_PetalSprites[kPetalFrames];

void Board_LoadFlyerTextures();
void Board_ReleaseFlyerTextures();
void Board_LoadPetalTextures();
void Board_ReleasePetalTextures();

SFieldFlyer Board_InitFlyer(int kind);
void Board_SpawnFlyers(float advance, float spread);
void Board_ResetFlyerLayer();
void Board_UpdateFlyerLayer();
void Board_DrawFlyer(SFieldFlyer& flyer);
void Board_DrawFlyerLayer();

SFieldPetal Board_InitPetal();
void Board_SteerPetal(SFieldPetal& petal, float maxTurn);
void Board_ResetPetalLayer();
void Board_UpdatePetalLayer();
void Board_UpdatePetal(SFieldPetal& petal);
void Board_DrawPetal(SFieldPetal& petal);
void Board_DrawPetalLayer();
