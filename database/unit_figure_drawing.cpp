#include "database/unit_figure_drawing.h"

#include "database/sprite_names.h"
#include "database/unit_graphics.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "platform/d3dx/d3dx_shader.h"

namespace {

SFigureDrawHooks s_Hooks;

CRect ToRect(const SFigureRect& r)
{
    return CRect(float(r.x0), float(r.y0), float(r.x1), float(r.y1));
}

// One body-shader layer: its mask on stage 1, the shader's two constants, the quad. Without the
// shader or its constant table nothing is drawn.
void DrawMaskedLayer(CTexture* texture, CTexture* mask, const SFigureRect& source,
                     const SFigureRect& destination, uint32_t colour, int blendMode, float depth)
{
    CPixelShader* bodyShader = s_Hooks.bodyShader ? s_Hooks.bodyShader() : nullptr;
    Eng_SetTexture(mask, 1);
    Eng_SetPixelShader(bodyShader);
    ID3DXConstantTable* table = bodyShader ? bodyShader->GetConstantTable() : nullptr;
    if (table && texture) {
        IDirect3DDevice9* device = Eng_GetDevice();
        const D3DXVECTOR4 vertexColor{float((colour >> 16) & 0xFF) / 255.0f,
                                      float((colour >> 8) & 0xFF) / 255.0f,
                                      float(colour & 0xFF) / 255.0f, float(colour >> 24) / 255.0f};
        table->SetFloat(device, "useMask1", mask ? 1.0f : 0.0f);
        table->SetVector(device, "vertexColor", &vertexColor);
        texture->Draw(ToRect(destination), depth, ToRect(source), colour, blendMode);
    }
    Eng_SetTexture(nullptr, 1);
    Eng_SetPixelShader(nullptr);
}

} // namespace

void Db_SetFigureDrawHooks(const SFigureDrawHooks& hooks)
{
    s_Hooks = hooks;
}

const SFigureDrawHooks& Db_GetFigureDrawHooks()
{
    return s_Hooks;
}

void Menu_DrawUnitGraphic(const SFigureRect& source, const SFigureRect& destination,
                          const SUnitGraphics& set, int32_t pose, int32_t unitId, uint32_t colour,
                          int blendMode, bool drawPet, float depth)
{
    // A pose outside 0..11 has no body. The hair and the hat are indexed with the layer pose, which
    // for such a pose may still be a slot (pose 12 of a six-pose unit is slot 6) or may not; a
    // layer pose outside the slots draws neither.
    const bool bodyPose = pose >= 0 && pose < kUnitPoseSlots;
    const int32_t layerPose = Db_GetLayerPose(unitId, pose);
    const bool layerSlot = layerPose >= 0 && layerPose < kUnitPoseSlots;
    if (bodyPose && unitId != 20035)
        DrawMaskedLayer(set.bodyTextures[pose], set.bodyMasks[pose], source, destination, colour,
                        blendMode, depth);
    if (set.hair.loaded && layerSlot && s_Hooks.drawHairLayer)
        s_Hooks.drawHairLayer(source, destination, set, unitId, layerPose, colour, blendMode, depth);
    if (set.hatLoaded && layerSlot)
        DrawMaskedLayer(set.hatTextures[layerPose], set.hatMasks[layerPose], source, destination,
                        colour, blendMode, 0.0f);
    if (drawPet && unitId != 20034 && s_Hooks.drawPet)
        s_Hooks.drawPet(destination, pose, colour, blendMode);
}
