/*
 * Turns the rows of the official table into field records and appends them in row order. A single
 * work record is reset and refilled for each row: plain values first, then the field file, the
 * layer textures with their parameters, and last the models and their settings. The panels and
 * layers are then moved into the list. The layer parameters live in a switch over the field number
 * and can also be applied to an existing entry.
 */
#include "board/official_field_list.h"

#include "board/board_view.h"
#include "board/field_background.h"
#include "board/field_names.h"
#include "board/field_reader.h"
#include "board/official_field_table.h"
#include "text/font_slots.h"

namespace {

const char kFieldFolder[] = "officialfieldtextures/";

// Sets just the speeds of the two scroll channels; their other values stay as the layer has them.
void SetScroll(SFieldLayer& layer, float u, float v)
{
    layer.scrollU.speed = u;
    layer.scrollV.speed = v;
}

// Alpha comes first, so the call with 0.5, 1, 0.75, 0.75 gives half alpha and a light red tint.
void SetColour(SFieldLayer& layer, float a, float r, float g, float b)
{
    layer.colour[0] = a;
    layer.colour[1] = r;
    layer.colour[2] = g;
    layer.colour[3] = b;
}

// The tall sphere layers of the vortex fields.
void SetVortexLayer0(SFieldLayer& l0)
{
    l0.position[2] = -1300.0f;
    SetScroll(l0, 0.0f, 0.0f);
    // The second radius is ten times the other two, which gives the sphere its tall shape. The
    // other vortex layer uses the same radii but scrolls, while this one stands still.
    l0.sphereRadius[0] = 300.0f;
    l0.sphereRadius[1] = 3000.0f;
    l0.sphereRadius[2] = 300.0f;
    l0.sphereRings = 50;
    l0.sphereSegments = 50;
    l0.camera.kind = 2;
    l0.camera.target[0] = 0.0f;
    l0.camera.target[1] = 0.0f;
    l0.camera.target[2] = 10.0f;
    l0.camera.useUp = 0;
    l0.camera.fieldOfView = 10.0f;
    l0.camera.nearPlane = 1.0f;
    l0.camera.farPlane = 4400.0f;
    l0.camera.aspect = 1.34f;
    l0.angles[0].start = 90.0f;
}

void SetVortexLayer1(SFieldLayer& l1)
{
    l1.position[2] = 500.0f;
    l1.blendMode = 2;
    SetScroll(l1, 0.0005f, 0.0003f);
    l1.sphereRadius[0] = 300.0f;
    l1.sphereRadius[1] = 3000.0f;
    l1.sphereRadius[2] = 300.0f;
    l1.sphereRings = 100;
    l1.sphereSegments = 100;
    l1.fogEnabled = 1;
    // The fog thickens between distances 2000 and 3000 and is black, as all three components are
    // 0.
    l1.fogStart = 2000.0f;
    l1.fogEnd = 3000.0f;
    l1.fogRed = l1.fogGreen = l1.fogBlue = 0.0f;
    SetColour(l1, 0.5f, 1.0f, 0.75f, 0.75f);
    l1.angles[0].start = 90.0f;
}

// Layer 0 of the icy hideout blends in a second texture through the blend shader.
void SetWonderlandLayer0(SFieldInfo& e)
{
    // Indexing is in range because the caller has already checked that this layer exists. Setting
    // these parameters also loads a texture, so it is more than a change of numbers.
    SFieldLayer& l0 = e.layers[0];
    l0.texture2 = Board_LoadTexture("officialfieldtextures/wonderland_h", ".dat", 1, 1);
    l0.pixelShader = Board_GetBlendPixelShader();
    SetScroll(l0, -0.0007f, 0.0008f);
    l0.textureRepeat = 5.0f;
    l0.blendFadeStarted = 1;
    // Only the first component differs between the blend colour and its target, 0.2 against 0.9;
    // the other three are 1 in both.
    l0.blendColour[0] = 0.2f;
    l0.blendColour[1] = l0.blendColour[2] = l0.blendColour[3] = 1.0f;
    l0.blendTargetW[0] = 0.9f;
    l0.blendTargetW[1] = l0.blendTargetW[2] = l0.blendTargetW[3] = 1.0f;
    l0.blendFadeSpeed = 0.001116f;
}

// Writes just the values that are special to this field and layer, so it expects a layer that
// otherwise holds its defaults. Field numbers that share a case get the same look, and a number
// without a case changes nothing.
void SetLayerParameters(SFieldInfo& e, int n, int layer)
{
    // A layer the record does not have is skipped.
    if (layer < 0 || layer >= int(e.layers.size()))
        return;
    SFieldLayer& l = e.layers[size_t(layer)];
    switch (n) {
    case 17:
    case 38:
        if (layer == 0)
            SetVortexLayer0(l);
        else if (layer == 1)
            SetVortexLayer1(l);
        break;
    case 18:
        if (layer == 0) {
            SetScroll(l, 0.0003f, 0.0006f);
            l.angles[1].start = 135.0f;
            l.textureRepeat = 20.0f;
        } else if (layer == 1) {
            l.blendMode = 2;
            SetColour(l, 0.15f, 1.0f, 1.0f, 1.0f);
            l.textureRepeat = 15.0f;
        }
        break;
    case 19:
        if (layer == 0) {
            SetScroll(l, 0.00025f, -0.000125f);
        } else if (layer == 1) {
            l.blendMode = 2;
            SetScroll(l, 0.001f, -0.0005f);
            SetColour(l, 0.5f, 0.11f, 0.11f, 1.0f);
        } else if (layer == 2) {
            l.blendMode = 2;
            // The zero speed is written out, so this layer stands still while the two others
            // drift, whatever speed it came with.
            SetScroll(l, 0.0f, 0.0f);
        }
        break;
    case 21:
    case 36:
        if (layer == 0) {
            SetScroll(l, 0.0f, 0.0f);
        } else if (layer == 1) {
            // The second layer is drawn at 0.8 of the size and scrolls along u only, over a still
            // first layer.
            l.scale[0] = l.scale[1] = l.scale[2] = 0.8f;
            SetScroll(l, 0.02f, 0.0f);
        }
        break;
    case 22:
    case 23:
    case 46:
    case 47:
        if (layer == 0) {
            SetScroll(l, 0.0003f, -0.0003f);
            l.textureRepeat = 10.0f;
        } else if (layer == 1) {
            // Same direction and repeat as the first layer but two thirds of its speed, so the two
            // slide against each other.
            SetScroll(l, 0.0002f, -0.0002f);
            l.textureRepeat = 10.0f;
        }
        break;
    case 24:
    case 41:
        if (layer == 0) {
            SetScroll(l, -0.0003f, 0.0006f);
            l.textureRepeat = 10.0f;
        } else if (layer == 1) {
            SetScroll(l, -0.0004f, 0.0008f);
            l.textureRepeat = 10.0f;
        }
        break;
    case 25:
        if (layer == 0) {
            SetWonderlandLayer0(e);
        } else if (layer == 1) {
            SetScroll(l, -0.0007f, 0.0008f);
            l.textureRepeat = 5.0f;
            // This layer starts at alpha 0 with its fade not yet started; the delay, the target
            // alpha of 1 and the speed are set up for later.
            SetColour(l, 0.0f, 1.0f, 1.0f, 1.0f);
            l.fadeStarted = 0;
            l.fadeDelay = 600.0f;
            for (float& a : l.fadeTargetAlpha)
                a = 1.0f;
            l.fadeSpeed = 0.1f;
        }
        break;
    case 26:
    case 44:
        if (layer == 0) {
            SetScroll(l, -0.0003f, 0.0006f);
            l.textureRepeat = 12.0f;
        }
        break;
    case 27:
    case 43:
        if (layer == 0) {
            SetScroll(l, -0.0003f, 0.0006f);
            l.textureRepeat = 6.0f;
        }
        break;
    case 28:
    case 48:
        if (layer == 0)
            SetScroll(l, -0.0003f, -0.0006f);
        else if (layer == 1)
            SetScroll(l, -0.0007f, 0.0007f);
        break;
    default:
        break;
    }
}

// Meant for rows with draw mode 1. Channel 2 runs at twice the speed of channel 1, channel 4 is
// held at zero, and channel 0 is not touched.
void SetSceneChannels(SFieldInfo& e)
{
    e.sceneChannels[1].speed = 0.0008f;
    e.sceneChannels[2].speed = 0.0016f;
    e.sceneChannels[3].speed = 0.025f;
    e.sceneChannels[3].value = 0.0f;
    e.sceneChannels[4].start = 0.0f;
    e.sceneChannels[4].speed = 0.0f;
    e.sceneChannels[4].value = 0.0f;
}

} // namespace

// Visits the layers named in row n, and leaves the entry alone when n is outside the table. For
// field 25 this loads the second texture again.
void Board_ApplyOfficialLayerParameters(SFieldInfo& entry, int n)
{
    if (n < 0 || n >= kOfficialFieldCount)
        return;
    for (int i = 0; i < kOfficialFields[n].layerCount; ++i)
        SetLayerParameters(entry, n, kOfficialFields[n].layers[i].index);
}

void Board_BuildOfficialFieldList(std::vector<SFieldInfo>& list)
{
    SFieldInfo work = Board_InitFieldRecord();
    // Room for every field at once: a record holds its panels and layers, costly to move again.
    list.reserve(list.size() + size_t(kOfficialFieldCount));
    for (int n = 0; n < kOfficialFieldCount; ++n) {
        const SOfficialFieldRow& row = kOfficialFields[n];
        Board_ResetFieldRecord(work);
        work.nameText = Text_SetTextObject(g_FontScenarioNames, Text_GetById(g_FieldNameTexts, row.nameTextId), 320, 28);
        work.width = row.width;
        work.height = row.height;
        work.bossKind = row.bossKind;
        work.decorationKind = row.decorationKind;
        for (int k = 0; k < 3; ++k)
            work.defaultEvents[k] = row.events[k];
        // The marker value is not copied, so a field that is not sold keeps the shop item of the
        // reset record.
        if (row.shopItemId != kNoShopItem)
            work.shopItemId = row.shopItemId;
        for (int t = 0; t < row.tagCount; ++t)
            work.tags.push_back(row.tags[t]);
        if (row.drawMode == 1) {
            work.drawMode = 1;
            SetSceneChannels(work);
        }
        // The reader gets nothing but the record, so the path must be in place before the call.
        work.fldPath = std::string(kFieldFolder) + row.fldFile;
        Board_ReadFieldFile(work);
        for (int i = 0; i < row.layerCount; ++i) {
            const SOfficialFieldLayerRow& layer = row.layers[i];
            Board_LoadFieldLayerTexture(work, layer.index, layer.texture, layer.rotationMode,
                                        layer.drawPass, 1);
            // The parameters follow the texture load, so nothing the load writes to the layer can
            // replace them.
            SetLayerParameters(work, n, layer.index);
        }
        // Models come after the loop, when the sphere radii, rings and segments of all layers are
        // set.
        Board_CreateFieldLayerModels(work);
        Board_ApplyOfficialModelSettings(work, n);
        // The panels and layers go to the list as they are (the next field's reset makes its
        // own); the rest of the record is copied, and carries on into the next field as before.
        std::vector<CPanel> panels = std::move(work.panels);
        std::vector<SFieldLayer> layers = std::move(work.layers);
        // With both vectors empty, the push_back below copies a record without panels or layers,
        // and the real ones are moved in afterwards.
        work.panels.clear();
        work.layers.clear();
        list.push_back(work);
        list.back().panels = std::move(panels);
        list.back().layers = std::move(layers);
    }
}

void Board_ReleaseFieldList()
{
    // Each record is cleared while it still exists. Pointers and references into g_FieldList are
    // invalid once the list is emptied.
    for (SFieldInfo& entry : g_FieldList)
        Board_ClearFieldRecord(entry);
    g_FieldList.clear();
}

void Board_CreateFieldList()
{
    // The builder appends, so without this release a second call would leave 98 entries, with the
    // new ones at 49 to 97.
    Board_ReleaseFieldList();
    Board_BuildOfficialFieldList(g_FieldList);
}
