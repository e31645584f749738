/*
 * Passes the board's requests to the presentation through one stored table of function pointers,
 * with a fixed answer where a pointer is null: scale 0, not projected, no shader, or no action.
 */
#include "board/board_view.h"

namespace {

SBoardViewHooks s_View;

} // namespace

void Board_SetViewHooks(const SBoardViewHooks& hooks)
{
    // Replaces the whole table, so a hook left null in the new one is switched off.
    s_View = hooks;
}

float Board_GetCameraScale()
{
    return s_View.cameraScale ? s_View.cameraScale() : 0.0f;
}

bool Board_ProjectToScreen(const SVector3& world, int32_t out[2])
{
    // Without a hook `out` is not written; test the result before reading it.
    return s_View.projectToScreen && s_View.projectToScreen(world, out);
}

void Board_SpawnEffectParticle(int kind, int startAge, int owner, const SVector3& point,
                               float angle, float p1, float p2, float p3, int p4)
{
    if (s_View.spawnEffectParticle)
        s_View.spawnEffectParticle(kind, startAge, owner, point, angle, p1, p2, p3, p4);
}

void Board_AttachFlowerGroup(int panelIndex, CPanelCardObject& object)
{
    if (s_View.attachFlowerGroup)
        s_View.attachFlowerGroup(panelIndex, object);
}

CPixelShader* Board_GetBlendPixelShader()
{
    return s_View.blendPixelShader ? s_View.blendPixelShader() : nullptr;
}
