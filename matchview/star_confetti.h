// Star confetti: small textured planes with star pictures that drift and spin in front of the
// camera (the winner sequence and the main menu). The caller sets up the 3-D camera.
#pragma once

#include <cstdint>
#include <vector>

class CModel;
class CTexture;

struct SStarConfetti {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float vx = 0.0f, vy = 0.0f, vz = 0.0f;
    float yaw = 0.0f, roll = 0.0f, pitch = 0.0f; // radians
    int32_t picture = 0;                        // 0..4
};

constexpr int kStarConfettiPictures = 5;
extern std::vector<SStarConfetti> g_StarConfetti;
extern CTexture* g_StarTextures[kStarConfettiPictures];
extern CModel* g_StarPlaneModels[kStarConfettiPictures];

void View_SpawnStarConfetti(int32_t n);
// Two steps of motion and spin per call.
void View_UpdateStarConfetti();
void View_DrawStarConfetti();
void View_ClearStarConfetti();
void View_LoadStarTextures();
void View_ReleaseStarTextures();
