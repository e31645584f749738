/*
 * Draws the hair of one pose through a pixel shader that combines the base layer with up to five
 * further textures and a few colours, and releases the textures of a pose. Drawing binds the
 * textures, sets the constants, draws the base layer and then unbinds everything. A pose outside
 * the slots is ignored by both.
 */
#include "frontend/menu_hair_layers.h"

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "matchview/effect_assets.h"
#include "platform/d3dx/d3dx_shader.h"

namespace {

void SetColour(ID3DXConstantTable* table, const char* name, uint32_t argb)
{
    float f[4];
    Menu_ColourToFloat4(f, argb, true);
    const D3DXVECTOR4 v{f[0], f[1], f[2], f[3]};
    table->SetVector(Eng_GetDevice(), name, &v);
}

} // namespace

// Reorders ARGB into red, green, blue, alpha: 0x80FF0000 gives 1, 0, 0 and about 0.5, or 255, 0,
// 0, 128 without the division.
void Menu_ColourToFloat4(float out[4], uint32_t argb, bool divideBy255)
{
    const float d = divideBy255 ? 255.0f : 1.0f;
    out[0] = float((argb >> 16) & 0xFF) / d;
    out[1] = float((argb >> 8) & 0xFF) / d;
    out[2] = float(argb & 0xFF) / d;
    out[3] = float(argb >> 24) / d;
}

void Menu_DrawHairLayer(const SFigureRect& source, const SFigureRect& destination,
                        const SUnitGraphics& set, int32_t, int32_t pose, uint32_t colour,
                        int blendMode, float depth)
{
    const SUnitHairLayers& hair = set.hair;
    if (pose < 0 || pose >= kUnitPoseSlots)
        return;
    Eng_SetTexture(hair.hLayers[pose], 1);
    Eng_SetTexture(hair.sLayers[pose], 2);
    Eng_SetTexture(hair.mLayers[pose], 3);
    Eng_SetTexture(hair.masksA[pose], 4);
    Eng_SetTexture(hair.masksB[pose], 5);
    Eng_SetPixelShader(g_HairShader);
    // Without a shader or constant table the constants are skipped, but the base layer is still
    // drawn.
    if (ID3DXConstantTable* table = g_HairShader ? g_HairShader->GetConstantTable() : nullptr) {
        IDirect3DDevice9* device = Eng_GetDevice();
        table->SetFloat(device, "useMask1", hair.masksA[pose] ? 1.0f : 0.0f);
        table->SetFloat(device, "useMask2", hair.masksB[pose] ? 1.0f : 0.0f);
        // Mode 0 turns on both gradient and texture colour, mode 1 neither, and other modes the
        // gradient alone.
        table->SetFloat(device, "useGradient", hair.layerMode == 1 ? 0.0f : 1.0f);
        table->SetFloat(device, "useTextureColor", hair.layerMode == 0 ? 1.0f : 0.0f);
        SetColour(table, "vertexColor", colour);
        SetColour(table, "baseColor", hair.baseColor);
        SetColour(table, "secondColor", hair.secondColor);
        SetColour(table, "addColor", hair.addColor);
        SetColour(table, "shadowColor", hair.shadowColor);
    }
    if (CTexture* base = hair.baseLayers[pose]) {
        const CRect dest(float(destination.x0), float(destination.y0), float(destination.x1),
                         float(destination.y1));
        const CRect src(float(source.x0), float(source.y0), float(source.x1), float(source.y1));
        base->Draw(dest, depth, src, colour, blendMode);
    }
    // Later draws must not inherit the hair's textures or shader, so this also runs when there was
    // no base layer.
    for (int stage = 1; stage <= 6; ++stage)
        Eng_SetTexture(nullptr, stage);
    Eng_SetPixelShader(nullptr);
}

// Leaves hair.loaded alone; LoadGraphics sets it after the release.
void Menu_ReleaseHairPose(SUnitHairLayers& hair, int32_t pose)
{
    if (pose < 0 || pose >= kUnitPoseSlots)
        return;
    Db_ReleaseSlot(hair.baseLayers[pose]);
    Db_ReleaseSlot(hair.sLayers[pose]);
    Db_ReleaseSlot(hair.hLayers[pose]);
    Db_ReleaseSlot(hair.mLayers[pose]);
    Db_ReleaseSlot(hair.masksA[pose]);
    Db_ReleaseSlot(hair.masksB[pose]);
    Db_ReleaseSlot(hair.planes[pose]);
}
