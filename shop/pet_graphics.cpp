/*
 * Draws pets as stacks of tinted texture layers, through slots that point at pet records. A pet is
 * first attached to a slot; a draw call then finds the record, loads the textures of the wanted
 * pose if needed, builds its layers from a recipe and draws them with the pet shader. Textures
 * belong to sets shared by all pets of a kind, while the layers only borrow pointers to them.
 * Releasing therefore clears layers before textures, and empties the slots, so pets must be
 * attached again afterwards.
 */
#include "shop/pet_graphics.h"

#include <map>
#include <string>

#include "database/pet_table.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/model.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "matchview/effect_assets.h"
#include "platform/d3dx/d3dx_shader.h"
#include "shell/base/frame_globals.h"
#include "shell/save_data.h"

SPetDrawRequest g_LastPetDraw;
int g_PetDrawCount = 0;

namespace {

const char* const kPetFolder = "pets/";

// Slots keep pointers into this map. That works because a std::map does not move its elements and
// no record is erased here.
std::map<int32_t, SPetRecord>& Records()
{
    static std::map<int32_t, SPetRecord> records;
    return records;
}

std::map<int32_t, std::vector<SPetTextureSet>>& TextureSets()
{
    static std::map<int32_t, std::vector<SPetTextureSet>> sets;
    return sets;
}

// A slot points at a record or at nothing.
std::map<int32_t, SPetRecord*>& Slots()
{
    static std::map<int32_t, SPetRecord*> slots;
    return slots;
}

// Zero is a valid pet, which is why an empty slot is reported as -1.
bool IsPetId(int32_t petId)
{
    return (petId >= 0 && petId <= 286) || (petId >= 8000 && petId <= 8005);
}

SPetRecord* SlotRecord(int32_t slot)
{
    auto it = Slots().find(slot);
    return it == Slots().end() ? nullptr : it->second;
}

int32_t WrapPose(int32_t pose)
{
    return pose < 0 ? 0 : pose % kPetPoses;
}

CTexture* LoadPicture(const std::string& name)
{
    STextureLoadOptions options(name);
    options.extension = ".dat";
    options.descrambleMode = 1;
    options.powerOfTwoCheck = false;
    options.mipLevels = 1;
    CTexture* texture = CTexture::LoadFromArchive(options);
    // A texture object can come back without its picture loaded. It is released and turned into
    // null, which the drawing code skips.
    if (texture && !texture->IsLoaded()) {
        texture->Release();
        texture = nullptr;
    }
    return texture;
}

void LoadGroup(std::vector<CTexture*>& into, const std::string& prefix, char group, int32_t count,
               const std::string& suffix)
{
    // A picture that fails to load still takes its place as null, so the indices used by the layer
    // recipes keep matching.
    for (int32_t i = 0; i < count; ++i)
        into.push_back(LoadPicture(prefix + group + "0" + std::to_string(i) + suffix));
}

void ReleaseSet(SPetTextureSet& set)
{
    for (std::vector<CTexture*>* group : {&set.lines, &set.bases, &set.shades}) {
        for (CTexture* texture : *group)
            if (texture)
                texture->Release();
        group->clear();
    }
    set.loaded = false;
}

void SetColour(ID3DXConstantTable* table, const char* name, uint32_t colour)
{
    // The colour is packed as alpha, red, green, blue, but the shader gets red first and alpha
    // last: 0x80FF0000 becomes about (1, 0, 0, 0.5).
    const D3DXVECTOR4 v{float((colour >> 16) & 0xFF) / 255.0f, float((colour >> 8) & 0xFF) / 255.0f,
                        float(colour & 0xFF) / 255.0f, float(colour >> 24) / 255.0f};
    table->SetVector(Eng_GetDevice(), name, &v);
}

// The shader's two constants of a layer: multiply layers turn their clear texels white.
void SetLayerConstants(bool multiply, uint32_t colour)
{
    ID3DXConstantTable* table = g_PetShader ? g_PetShader->GetConstantTable() : nullptr;
    if (!table)
        return;
    table->SetFloat(Eng_GetDevice(), "alphaToWhite", multiply ? 1.0f : 0.0f);
    SetColour(table, "color", colour);
}

} // namespace

CTexture* Shop_GetPetLayerFrame(const SPetLayer& layer, int32_t step)
{
    if (layer.frames.empty())
        return layer.texture;
    // The step runs freely and wraps here: with 3 frames, step 7 shows frame 1. A negative step
    // counts as 0, which also keeps the cast to size_t from giving a huge number.
    return layer.frames[size_t(step < 0 ? 0 : step) % layer.frames.size()];
}

void SPetRecord::Init(int32_t id)
{
    petId = id;
    const SPetKind* row = Db_GetPetKindRow(Shop_GetPetKind(id));
    // A pet without a table row keeps its id and the default values of the other fields.
    if (!row)
        return;
    kind = Shop_GetPetKind(id);
    rarity = row->rarity;
    floating = row->floating;
    iconX = row->iconX;
    iconY = row->iconY;
    iconWidth = iconHeight = 52;
    offsetX = row->offsetX;
    offsetY = row->offsetY;
}

void SPetRecord::ClearLayers()
{
    for (auto& list : layers)
        list.clear();
}

void SPetRecord::EnsurePose(int32_t pose, bool clearFirst)
{
    SPetTextureSet* set = Shop_GetPetTextureSet(kind, pose);
    if (!set)
        return;
    // Another pet of the same kind may have loaded the textures already. Then only this record's
    // layers are built, and `clearFirst` has no effect. A null set above also covers a pose out of
    // range, so the index is valid here.
    if (set->loaded) {
        if (layers[pose].empty())
            BuildLayers(pose);
        return;
    }
    if (clearFirst)
        ClearLayers();
    Shop_LoadPetPose(kind, pose);
    BuildLayers(pose);
}

void SPetRecord::BuildLayers(int32_t pose)
{
    if (pose < 0 || pose >= kPetPoses)
        return;
    layers[pose].clear();
    SPetTextureSet* set = Shop_GetPetTextureSet(kind, pose);
    if (!set || !set->loaded)
        return;
    auto pick = [set](char group, int32_t index) -> CTexture* {
        const std::vector<CTexture*>& v = group == 'b' ? set->bases : group == 's' ? set->shades : set->lines;
        // An index beyond the loaded pictures gives null. The layer is still added, and drawing
        // passes over it.
        return index >= 0 && size_t(index) < v.size() ? v[size_t(index)] : nullptr;
    };
    for (const SPetLayerRecipe& recipe : Shop_GetPetLayerRecipe(petId, pose)) {
        SPetLayer layer;
        layer.multiply = recipe.multiply;
        layer.colour = recipe.colour;
        if (recipe.frames > 0) {
            // Animation frames are consecutive pictures of one group: index 2 with 3 frames uses
            // pictures 2, 3 and 4.
            for (int32_t f = 0; f < recipe.frames; ++f)
                layer.frames.push_back(pick(recipe.group, recipe.index + f));
        } else {
            layer.texture = pick(recipe.group, recipe.index);
        }
        layers[pose].push_back(std::move(layer));
    }
}

SPetRecord& Shop_GetPetRecord(int32_t petId)
{
    auto [it, made] = Records().try_emplace(petId);
    if (made)
        it->second.Init(petId);
    return it->second;
}

SPetTextureSet* Shop_GetPetTextureSet(int32_t kind, int32_t pose)
{
    if (pose < 0 || pose >= kPetPoses)
        return nullptr;
    std::vector<SPetTextureSet>& sets = TextureSets()[kind];
    // Sized once to its full length and not resized later, so the pointers handed out stay valid.
    if (sets.empty())
        sets.resize(kPetPoses);
    return &sets[size_t(pose)];
}

void Shop_LoadPetPose(int32_t kind, int32_t pose)
{
    SPetTextureSet* set = Shop_GetPetTextureSet(kind, pose);
    if (!set || set->loaded)
        return;
    // Set before anything is loaded, so a kind without a row or graphic is not tried again at each
    // draw.
    set->loaded = true;
    const SPetKind* row = Db_GetPetKindRow(kind);
    if (!row || !*row->graphic)
        return;
    // For a graphic named "x" and pose 1, the first base picture is "pets/x_b00_01", to which
    // LoadPicture adds the extension.
    const std::string prefix = std::string(kPetFolder) + row->graphic + "_";
    const std::string suffix = "_0" + std::to_string(pose);
    LoadGroup(set->bases, prefix, 'b', row->bases, suffix);
    LoadGroup(set->shades, prefix, 's', row->shades, suffix);
    LoadGroup(set->lines, prefix, 'l', row->lines, suffix);
}

void Shop_AttachPetGraphics(int32_t slot, int32_t petId)
{
    // An id outside the known ranges empties the slot instead of leaving the former pet in it.
    Slots()[slot] = IsPetId(petId) ? &Shop_GetPetRecord(petId) : nullptr;
}

int32_t Shop_GetPetInSlot(int32_t slot)
{
    const SPetRecord* record = SlotRecord(slot);
    return record ? record->petId : -1;
}

bool Shop_HasPetInSlot(int32_t slot)
{
    return SlotRecord(slot) != nullptr;
}

bool Shop_IsPetFloating(int32_t slot)
{
    const SPetRecord* record = SlotRecord(slot);
    return record && record->floating;
}

void Shop_DrawPetLayers(int32_t slot, float sourceX, float sourceY, float sourceWidth, float sourceHeight,
                        float left, float top, float right, float bottom, int32_t pose, uint32_t colour,
                        int blendMode)
{
    SPetRecord* record = SlotRecord(slot);
    if (!record)
        return;
    pose = WrapPose(pose);
    // Runs before the shader check, so the textures of the pose are loaded even when nothing can
    // be drawn yet.
    record->EnsurePose(pose, false);
    if (!g_PetShader)
        return;
    const CRect destination(left, top, right, bottom);
    const CRect source(sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight);
    Eng_SetPixelShader(g_PetShader);
    for (const SPetLayer& layer : record->layers[pose]) {
        // Animated layers advance every 10 updates: at counter 47 the step is 4, which is frame 1
        // of 3.
        CTexture* texture = Shop_GetPetLayerFrame(layer, g_UpdateCounter / 10);
        if (!texture)
            continue;
        SetLayerConstants(layer.multiply, colour);
        texture->Draw(destination, 0.0f, source, layer.colour, layer.multiply ? 4 : blendMode);
    }
    Eng_SetPixelShader(nullptr);
}

void Shop_DrawPetInRect(const SFigureRect& destination, int32_t slot, int32_t pose, uint32_t colour, int blendMode,
                        float depth)
{
    // Noted before any early return, so a draw with colour 0 or an empty slot is counted too.
    g_LastPetDraw = SPetDrawRequest{destination, slot, pose, colour, blendMode, depth};
    ++g_PetDrawCount;
    if (colour == 0)
        return;
    float x = 0.0f, y = 0.0f;
    if (const SPetRecord* record = SlotRecord(slot)) {
        x = float(int32_t(record->offsetX));
        y = float(int32_t(record->offsetY));
    }
    Shop_DrawPetLayers(slot, x, y, 256.0f, 256.0f, float(destination.x0), float(destination.y0),
                       float(destination.x1), float(destination.y1), pose, colour, blendMode);
}

void Shop_DrawPetByIdInRect(int32_t petId, const SFigureRect& destination, int32_t pose, uint32_t colour,
                            int blendMode)
{
    // Replaces whatever the scratch slot held, and the pet stays there until the slot is attached
    // again or cleared.
    Shop_AttachPetGraphics(kPetSlotScratch, petId);
    Shop_DrawPetInRect(destination, kPetSlotScratch, pose, colour, blendMode);
}

void Shop_DrawPetIcon(int32_t slot, int left, int top, int right, int bottom, int32_t pose, float zoomX, float zoomY,
                      uint32_t colour, int blendMode)
{
    const SPetRecord* record = SlotRecord(slot);
    if (!record)
        return;
    // The icon is cut around its centre, 26 texels in from the corner of a 52-texel square. With
    // iconX 100, a zoom of 1 reads 52 texels from 100, and a zoom of 0.5 reads 26 from 113. The
    // target rectangle stays the same, so a smaller zoom shows the pet larger.
    const float hw = float(record->iconWidth) * zoomX * 0.5f;
    const float hh = float(record->iconHeight) * zoomY * 0.5f;
    const float sx = float(int32_t(float(record->iconX) + 26.0f - hw));
    const float sy = float(int32_t(float(record->iconY) + 26.0f - hh));
    Shop_DrawPetLayers(slot, sx, sy, float(int32_t(2.0f * hw)), float(int32_t(2.0f * hh)), float(left), float(top),
                       float(right), float(bottom), pose, colour, blendMode);
}

void Shop_DrawPetIconById(int32_t petId, int left, int top, int right, int bottom, float zoomX, float zoomY)
{
    Shop_AttachPetGraphics(kPetSlotScratch, petId);
    Shop_DrawPetIcon(kPetSlotScratch, left, top, right, bottom, 0, zoomX, zoomY, 0xFFFFFFFFu, 1);
}

void Shop_DrawPetSprite(int32_t slot, int32_t pose, float x, float y, float, float width, float height, float,
                        float rotation, uint32_t colour)
{
    SPetRecord* record = SlotRecord(slot);
    if (!record)
        return;
    pose = WrapPose(pose);
    record->EnsurePose(pose, false);
    if (!g_PetShader)
        return;
    // The position is the centre of the sprite: x 100 with width 64 spans 68 to 132.
    const CRect destination(x - width * 0.5f, y - height * 0.5f, x + width * 0.5f, y + height * 0.5f);
    const CRect source(128.0f, 128.0f, 256.0f, 256.0f);
    Eng_SetPixelShader(g_PetShader);
    for (const SPetLayer& layer : record->layers[pose]) {
        // Step 0 keeps animated layers on their first frame, and multiply layers are left out
        // altogether.
        CTexture* texture = Shop_GetPetLayerFrame(layer, 0);
        if (layer.multiply || !texture)
            continue;
        SetLayerConstants(false, colour);
        // Turned about the rectangle's centre (the pivot is a share of the size).
        texture->DrawRotated(destination, 0.0f, source, int(rotation), layer.colour, 1, 0, 0.5f, 0.5f);
    }
    Eng_SetPixelShader(nullptr);
}

void Shop_DrawPetInBatch(int32_t slot, CModel* model, int32_t pose, uint32_t colour)
{
    SPetRecord* record = SlotRecord(slot);
    if (!record || !model)
        return;
    pose = WrapPose(pose);
    record->EnsurePose(pose, false);
    if (!g_PetShader)
        return;
    Eng_SetPixelShader(g_PetShader);
    for (const SPetLayer& layer : record->layers[pose]) {
        CTexture* texture = Shop_GetPetLayerFrame(layer, g_UpdateCounter / 60);
        if (!texture)
            continue;
        // The model carries one material, so texture, colour and blend mode are set again before
        // each layer, and the whole model is drawn once per layer.
        model->SetMaterialTexture(0, texture, 0, 0);
        const uint32_t c = layer.colour;
        // Alpha comes first in this call, unlike in the shader's colour constant.
        model->SetMaterialColor(float(c >> 24) / 255.0f, float((c >> 16) & 0xFF) / 255.0f,
                                float((c >> 8) & 0xFF) / 255.0f, float(c & 0xFF) / 255.0f, 0);
        Eng_SetBlendMode(layer.multiply ? 4 : 1);
        SetLayerConstants(layer.multiply, colour);
        model->Draw();
    }
    Eng_SetPixelShader(nullptr);
}

bool Shop_PetSlotHasGraphics(int32_t player)
{
    return Shop_HasPetInSlot(player);
}

void Shop_DrawPetOnModel(int32_t player, CModel* model, int32_t pose, int32_t)
{
    Shop_DrawPetInBatch(player, model, pose, 0xFFFFFFFFu);
}

void Shop_ReleasePetGraphics(int all)
{
    Slots().clear();
    const int32_t savedPet = g_SaveData.SelectedPet;
    const int32_t savedKind = savedPet == -1 ? -1 : Shop_GetPetKind(savedPet);
    // Layers go first because they point at the textures released below. Unless `all` is set, the
    // selected pet keeps its layers and its kind keeps its textures. Other pets of that kind lose
    // only their layers, which EnsurePose rebuilds without loading.
    for (auto& [id, record] : Records())
        if (all || id != savedPet)
            record.ClearLayers();
    for (auto& [kind, sets] : TextureSets()) {
        if (!all && kind == savedKind)
            continue;
        for (SPetTextureSet& set : sets)
            if (set.loaded)
                ReleaseSet(set);
    }
}
