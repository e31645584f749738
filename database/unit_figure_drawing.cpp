#include "database/unit_figure_drawing.h"

#include <cmath>

#include "database/sprite_names.h"
#include "database/unit_graphics.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "frontend/menu_hair_layers.h"
#include "frontend/look_editor.h"
#include "frontend/menu_pet_stub.h"
#include "matchview/effect_assets.h"
#include "platform/d3dx/d3dx_shader.h"
#include "shell/game_globals.h"
#include "shell/base/frame_globals.h"
#include "shell/save_data.h"
#include "room/room_scene_stub.h"
#include "shop/pet_graphics_stub.h"

namespace {

constexpr int32_t kSceneShop = 6;
constexpr int32_t kSceneRoom = 7;
constexpr int32_t kSceneResults = 11;
constexpr int32_t kSceneMatch = 12;
constexpr int32_t kLocalPetSlot = -2;

CRect ToRect(const SFigureRect& r)
{
    return CRect(float(r.x0), float(r.y0), float(r.x1), float(r.y1));
}

// One body-shader layer: its mask on stage 1, the shader's two constants, the quad. Without the
// shader or its constant table nothing is drawn.
void DrawMaskedLayer(CTexture* texture, CTexture* mask, const SFigureRect& source,
                     const SFigureRect& destination, uint32_t colour, int blendMode, float depth)
{
    Eng_SetTexture(mask, 1);
    Eng_SetPixelShader(g_BodyShader);
    ID3DXConstantTable* table = g_BodyShader ? g_BodyShader->GetConstantTable() : nullptr;
    if (table && texture) {
        IDirect3DDevice9* device = Eng_GetDevice();
        float c[4];
        Menu_ColourToFloat4(c, colour, true);
        const D3DXVECTOR4 vertexColor{c[0], c[1], c[2], c[3]};
        table->SetFloat(device, "useMask1", mask ? 1.0f : 0.0f);
        table->SetVector(device, "vertexColor", &vertexColor);
        texture->Draw(ToRect(destination), depth, ToRect(source), colour, blendMode);
    }
    Eng_SetTexture(nullptr, 1);
    Eng_SetPixelShader(nullptr);
}

// The pet of the figure: the look editor's in the room, else the saved choice; never in the
// match, the results or the shop, nor in the room from sub-state 900 on.
void DrawPet(const SFigureRect& destination, int32_t pose, uint32_t colour, int blendMode)
{
    const int32_t scene = g_Game.sceneId;
    const int32_t pet = scene == kSceneRoom ? g_LookEditor.petId : g_SaveData.SelectedPet;
    if (pet == -1 || !Shop_IsPetOwned(pet))
        return;
    if (scene == kSceneMatch || scene == kSceneResults || scene == kSceneShop)
        return;
    if (scene == kSceneRoom && g_RoomSubState >= 900)
        return;
    Shop_AttachPetGraphics(kLocalPetSlot, pet);
    SFigureRect r = destination;
    if (Shop_IsPetFloating(kLocalPetSlot)) {
        const int32_t t = int32_t(std::sin(float(g_UpdateCounter) * 0.1f) * 3.0f);
        r.y0 -= t;
        r.y1 -= t;
    }
    r.y0 += 5;
    r.y1 += 5;
    Menu_DrawPetInRect(r, kLocalPetSlot, pose, colour, blendMode, 0.0f);
}

} // namespace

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
    if (set.hair.loaded && layerSlot)
        Menu_DrawHairLayer(source, destination, set, unitId, layerPose, colour, blendMode, depth);
    if (set.hatLoaded && layerSlot)
        DrawMaskedLayer(set.hatTextures[layerPose], set.hatMasks[layerPose], source, destination,
                        colour, blendMode, 0.0f);
    if (drawPet && unitId != 20034)
        DrawPet(destination, pose, colour, blendMode);
}
