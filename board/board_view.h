// What the board asks of the match's presentation above it (matchview/): the board camera's scale
// and the screen point of a board point, for the floating texts; an effect particle; the flower
// group of a card object lying on a panel; and the field layers' blend shader. The start-up
// installs the match view's; without it a floating text is not drawn, nothing is spawned or
// attached, and no layer gets the blend shader.
#pragma once

#include <cstdint>

class CPanelCardObject;
class CPixelShader;
struct SVector3;

struct SBoardViewHooks {
    // The board camera's scale (0 or less: none).
    float (*cameraScale)() = nullptr;
    // Screen pixels of a board point; false when the point lies behind the camera.
    bool (*projectToScreen)(const SVector3& world, int32_t out[2]) = nullptr;
    // Appends an effect particle (match/effect_particles.h has the kinds and their values).
    void (*spawnEffectParticle)(int kind, int startAge, int owner, const SVector3& point,
                                float angle, float p1, float p2, float p3, int p4) = nullptr;
    // Gives a card object lying on a panel its flower group.
    void (*attachFlowerGroup)(int panelIndex, CPanelCardObject& object) = nullptr;
    // The shader that blends a field layer with its second texture.
    CPixelShader* (*blendPixelShader)() = nullptr;
};
void Board_SetViewHooks(const SBoardViewHooks& hooks);

float Board_GetCameraScale();
bool Board_ProjectToScreen(const SVector3& world, int32_t out[2]);
void Board_SpawnEffectParticle(int kind, int startAge, int owner, const SVector3& point,
                               float angle, float p1, float p2, float p3, int p4);
void Board_AttachFlowerGroup(int panelIndex, CPanelCardObject& object);
CPixelShader* Board_GetBlendPixelShader();
