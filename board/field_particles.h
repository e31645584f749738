// The particle decoration of a field (decoration kind 2): stars drifting across from left to
// right, turning slowly towards a goal and spinning; some leave fading spheres behind, and in one
// special mode some release rising bubbles.
#pragma once

#include <cstdint>
#include <vector>

#include "board/board_sprites.h"
#include "board/game_object.h"

struct SFieldStar {
    int32_t kind = 0;  // 0..5 ordinary, 6 and 7 special
    float age = 0.0f;
    float nextTrail = 0.0f;  // 0: never leaves a trail
    float heading = 0.0f;
    float speed = 0.0f;
    SVector3 position{};
    int32_t screenPoint[2] = {-9999, -9999};
    SVector3 target{};
    float spin = 0.0f;   // degrees per step
    float angle = 0.0f;  // degrees, 0 <= angle < 360
    float scale[3] = {1.0f, 1.0f, 1.0f};
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};

struct SFieldTrailSphere {
    int32_t kind = 0;
    float heading = 0.0f;
    float growth = 0.0f;
    float speed = 0.0f;
    SVector3 position{};
    SVector3 target{};
    float spin = 0.0f;
    float angle = 0.0f;
    float scale[3] = {1.0f, 1.0f, 1.0f};
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};

struct SFieldBubble {
    float age = 0.0f;
    SVector3 position{};
    float scale[3] = {1.0f, 1.0f, 1.0f};
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float angleX = 0.0f;
    float angleZ = 0.0f;
    float spinX = 0.0f;
    float spinZ = 0.0f;
    float rise = 0.0f;
};

constexpr int kStarKinds = 8;
constexpr int kSphereKinds = 6;

extern int32_t g_FieldParticleMode;  // 0 normal; 1 and 2 the special modes
extern std::vector<SFieldStar> g_FieldStars;
extern std::vector<SFieldTrailSphere> g_FieldTrailSpheres;
extern std::vector<SFieldBubble> g_FieldBubbles;
extern SBoardSprite g_StarSprites[kStarKinds];
extern SBoardSprite g_SphereSprites[kSphereKinds];
extern SBoardSprite g_BubbleSphere;  // a sphere model with the bubble picture
extern SBoardSprite g_BubblePlane;

void Board_LoadParticleTextures();
void Board_ReleaseParticleTextures();

SFieldStar Board_InitFieldStar(int sizeClass);
bool Board_IsSpecialStar(const SFieldStar& star);
void Board_SpawnFieldStars(float advance, float spread, float turn);
void Board_ResetFieldParticles(int32_t mode);
void Board_UpdateFieldParticles();
void Board_UpdateFieldStar(SFieldStar& star, float f);
SFieldTrailSphere Board_InitTrailSphere(const SFieldStar& star);
void Board_UpdateTrailSphere(SFieldTrailSphere& sphere, float f);
SFieldBubble Board_InitBubble(const SFieldStar& star);
void Board_UpdateBubble(SFieldBubble& bubble, float f);
void Board_DrawFieldStar(SFieldStar& star);
void Board_DrawTrailSphere(const SFieldTrailSphere& sphere);
void Board_DrawBubble(const SFieldBubble& bubble);
void Board_DrawFieldParticles();
