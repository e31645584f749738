#include "matchview/star_confetti.h"

#include <cstdlib>
#include <string>

#include "engine/graphics/model.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "engine/random.h"
#include "shell/texture_registry.h"

std::vector<SStarConfetti> g_StarConfetti;
CTexture* g_StarTextures[kStarConfettiPictures] = {};
CModel* g_StarPlaneModels[kStarConfettiPictures] = {};

namespace {
constexpr float kPi = 3.14159265f;
}

void View_SpawnStarConfetti(int32_t n)
{
    g_StarConfetti.clear();
    for (int32_t i = 0; i < n; ++i) {
        SStarConfetti c;
        c.picture = std::rand() % kStarConfettiPictures;
        c.roll = Eng_RandomFloat(-kPi, kPi);
        c.yaw = Eng_RandomFloat(-kPi, kPi);
        c.pitch = Eng_RandomFloat(-kPi, kPi);
        c.vx = Eng_RandomFloat(-1.0f, 1.0f);
        c.vy = Eng_RandomFloat(-1.0f, 1.0f);
        c.vz = -Eng_RandomFloat(1.0f, 2.0f);
        c.x = Eng_RandomFloat(-500.0f, 500.0f);
        c.y = Eng_RandomFloat(-500.0f, 500.0f);
        c.z = 300.0f + Eng_RandomFloat(0.0f, 1000.0f);
        g_StarConfetti.push_back(c);
    }
}

void View_UpdateStarConfetti()
{
    for (SStarConfetti& c : g_StarConfetti)
        for (int step = 0; step < 2; ++step) {
            c.x += c.vx;
            c.y += c.vy;
            c.z += c.vz;
            c.yaw += 0.02f;
            c.roll += 0.01f;
            c.pitch += 0.015f;
        }
}

void View_DrawStarConfetti()
{
    for (const SStarConfetti& c : g_StarConfetti) {
        CModel* model = c.picture >= 0 && c.picture < kStarConfettiPictures ? g_StarPlaneModels[c.picture] : nullptr;
        if (!model)
            continue;
        model->ResetTransform();
        model->SetPosition(c.x, c.y, c.z);
        model->SetRotationZ(Eng_RadiansToAngle(c.roll));
        model->SetRotationX(Eng_RadiansToAngle(c.pitch));
        model->SetRotationY(Eng_RadiansToAngle(c.yaw));
        model->UpdateTransform(0.0f);
        model->Draw();
    }
}

void View_ClearStarConfetti()
{
    g_StarConfetti.clear();
}

void View_LoadStarTextures()
{
    for (int i = 0; i < kStarConfettiPictures; ++i) {
        g_StarTextures[i] = Game_LoadRegistryTexture("system/star" + std::to_string(i));
        g_StarPlaneModels[i] =
            Game_BuildTexturePlane(g_StarTextures[i], 20.0f, 20.0f, kRegistryLightingFlat, REGISTRY_PLANE);
    }
}

void View_ReleaseStarTextures()
{
    Game_ReleaseRegistrySlots(g_StarPlaneModels);
    Game_ReleaseRegistrySlots(g_StarTextures);
}
