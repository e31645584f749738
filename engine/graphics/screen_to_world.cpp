/*
 * Multiplies a screen position by the inverse of the combined view-projection and viewport
 * matrices.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/vector_math.h"

SVector3& Eng_ScreenToWorld(SVector3& out, const SVector3& screen)
{
    SAlignedMatrix viewport, toScreen, inverse;
    Eng_SetMatrixIdentity(viewport);
    const float w = float(g_Viewport.Width), h = float(g_Viewport.Height);
    // Maps x from −1..1 to 0..w: for w = 640, −1 gives −320 + 320 = 0. The minus below flips y.
    viewport.m[0][0] = w / 2.0f;
    viewport.m[1][1] = -h / 2.0f;
    viewport.m[3][0] = w / 2.0f;
    viewport.m[3][1] = h / 2.0f;
    D3DXMatrixMultiply(&toScreen, &g_ViewState.viewProjection, &viewport);
    Eng_SetMatrixIdentity(inverse);
    D3DXMatrixInverse(&inverse, nullptr, &toScreen);
    D3DXVECTOR4 r;
    D3DXVec3Transform(&r, &screen, &inverse);
    return Eng_InitVector3(out, r.x, r.y, r.z);
}
