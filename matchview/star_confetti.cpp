/*
 * Keeps one shower of stars in a global list that is replaced whole, moved by the update and drawn
 * with one shared plane model per picture. Stars never expire here: they drift on until the list
 * is cleared or replaced. The planes must be loaded before anything shows.
 */
#include "matchview/star_confetti.h"

#include <string>

#include "engine/graphics/model.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "shell/texture_registry.h"

std::vector<SStarConfetti> g_StarConfetti;
CTexture* g_StarTextures[kStarConfettiPictures] = {};
CModel* g_StarPlaneModels[kStarConfettiPictures] = {};

void View_SpawnStarConfetti(int32_t n)
{
    View_ShowStarConfetti(Match_RollStarConfetti(n));
}

void View_ShowStarConfetti(const std::vector<SStarConfetti>& stars)
{
    g_StarConfetti = stars;
}

void View_UpdateStarConfetti()
{
    for (SStarConfetti& c : g_StarConfetti)
        for (int step = 0; step < 2; ++step) {
            // The step is fixed, not scaled by frame time, so speed follows the call rate; yaw
            // gains 0.04 radians per call.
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
        // A picture number out of range or a plane that is not loaded skips that star.
        CModel* model = c.picture >= 0 && c.picture < kStarConfettiPictures ? g_StarPlaneModels[c.picture] : nullptr;
        if (!model)
            continue;
        // Stars with the same picture share this model, so the previous star's transform must be
        // cleared first.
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
    // The planes were built on the textures, so they are released first.
    Game_ReleaseRegistrySlots(g_StarPlaneModels);
    Game_ReleaseRegistrySlots(g_StarTextures);
}
