// What the board asks of the match presentation: effect particles, the board camera's scale, the
// flower groups of card objects, the match camera and the blend pixel shader.
#pragma once

#include <cstdint>

#include "engine/graphics/vector_math.h"

class CPanelCardObject;
class CPixelShader;
class CCamera;

// Starts an effect particle of a kind (1..14; 5 is ignored) with the kind's arguments.
void View_SpawnEffectParticle(int kind, int a, int b, const SVector3& point, float c, float d,
                              float e, float f, int g);
// The last particle started (kind 0 before any), for the code that checks what was started.
struct SEffectParticleRequest {
    int kind = 0;
    SVector3 point{};
    int count = 0;
};
extern SEffectParticleRequest g_LastEffectParticle;

// The on-screen scale of board overlays.
float View_GetCameraScale();
// Gives a card object lying on a panel its flower group: 4 to 6 flowers on nine candidate points
// around the panel.
void View_AttachFlowerGroup(int panelIndex, CPanelCardObject& object);

// The in-game camera floating texts are projected through; null until the match makes it.
extern CCamera* g_MatchCamera;
// "shaders/MultiplyDiffuse", loaded by the effect graphics before the field list is built.
extern CPixelShader* g_BlendPixelShader;
