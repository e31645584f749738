/*
 * Builds and draws the textured planes, spheres and box scenes around a field. Model creation
 * needs the layer textures loaded first and skips layers without one. In the previews layer 0
 * supplies the camera, and each layer then sets its own blend mode, fog, shader and transform and
 * puts blend, fog and shader back. Board_DrawFieldPreview sets the screen band and chooses a
 * preview function by the entry's draw mode and the part asked for. The layer previews only read
 * scroll values and angles, while the scene preview also advances its channels on each call.
 */
#include "board/field_background.h"

#include <algorithm>
#include <cmath>

#include "board/board_view.h"
#include "board/field_flyers.h"
#include "board/field_particles.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "platform/d3dx/d3dx_shader.h"
#include "shell/base/display_state.h"
#include "shell/board_piece_textures.h"
#include "shell/game_utils.h"

namespace {

constexpr int kLayerMeshFlags = 0x100;
constexpr int kFoggedLayerFlags = 0x400;
constexpr int kFogMeshFlag = 0x20000000;
constexpr uint32_t kPreviewGrey = 0xFFC8C8C8u;

bool IsLoaded(const CTexture* texture)
{
    return texture && texture->IsLoaded();
}

void Texture(CModel* model, CTexture* texture, int stage = 0)
{
    if (model)
        model->SetMaterialTexture(stage, texture, -1, -1);
}

// The two planes of the box scene made from one layer's texture.
void MakeScenePair(SFieldInfo& entry, int first, CTexture* texture, float textureScale, bool flags)
{
    // DrawBox uses the first plane for the four sides and the second for the top and bottom. A 600
    // plane reaches 300 from its middle, the distance at which DrawBox places each plane, so the
    // edges meet.
    entry.sceneModels[first] = CModel::CreatePlane(600, 600, 10, 20, textureScale, nullptr);
    entry.sceneModels[first + 1] =
        CModel::CreatePlaneWithVertexType(600, 600, 10, 20, textureScale, nullptr, 0);
    for (int i = first; i < first + 2; ++i) {
        Texture(entry.sceneModels[i], texture);
        if (flags)
            entry.sceneModels[i]->SetMeshShaderFlags(kLayerMeshFlags, -1);
        entry.sceneModels[i]->ApplyVertexLighting(-1);
    }
}

int Degrees(float value)
{
    // The fraction is dropped before the conversion: 12.9 turns by 12 degrees, so a slow angle
    // moves in steps of one degree.
    return Eng_DegreesToAngle(int(value));
}

// The backdrop planes of the snow and aurora decorations, scrolled with layer 0.
void DrawBackdrop(CModel* model, float scrollU, float scrollV)
{
    if (!model)
        return;
    Eng_SetBlendMode(BLEND_ADD_ALPHA);
    model->ResetTransform();
    // Alpha is the first value, so this is white at half strength.
    model->SetMaterialColor(0.5f, 1.0f, 1.0f, 1.0f, -1);
    model->SetMeshTextureScrollU(scrollU, -1);
    model->SetMeshTextureScrollV(scrollV, -1);
    model->UpdateTransform(0.0f);
    model->Draw();
    Eng_SetBlendMode(BLEND_ALPHA);
}

// The aspect of the preview band: half the screen wide, a sixth of it high (integer divisions).
float BandAspect()
{
    // A 1280 x 720 screen gives 640 / 120 = 5.33, the same shape as the full-width band a third of
    // the screen high. A height under 6 makes `h` 0, and 1 is returned instead of dividing by it.
    int h = g_ResolutionHeight / 6;
    return h > 0 ? float(g_ResolutionWidth / 2) / float(h) : 1.0f;
}

SFieldInfo* ListEntry(int n)
{
    // An index outside the list gives null, which each preview function tests before it touches an
    // entry.
    return n >= 0 && n < int(g_FieldList.size()) ? &g_FieldList[size_t(n)] : nullptr;
}

void DrawScenePlane(CModel* model, float angle, bool scroll, float x, float y, float z)
{
    if (!model)
        return;
    model->ResetTransform();
    if (scroll) {
        model->SetMeshTextureScrollV(0.5f, -1);
        model->SetMeshTextureScrollU(-0.5f, -1);
    }
    model->SetRotationY(Eng_RadiansToAngle(angle));
    model->SetPosition(x, y, z);
    model->UpdateTransform(0.0f);
    model->Draw();
}

// Four side planes around the camera, then the top and the bottom.
void DrawBox(CModel* sides, CModel* caps, float a)
{
    const float half = 1.57079632679f;
    // With a = 0 the sides stand at x, z = (0, 300), (300, 0), (-300, 0) and (0, -300), each
    // turned by its own angle, so the box turns as one when `a` changes.
    const float angles[4] = {a, a + half, a - half, a + 2.0f * half};
    for (int i = 0; i < 4; ++i)
        DrawScenePlane(sides, angles[i], i == 0, 300.0f * std::sin(angles[i]), 0.0f,
                       300.0f * std::cos(angles[i]));
    DrawScenePlane(caps, a, true, 0.0f, 300.0f, 0.0f);
    DrawScenePlane(caps, a, false, 0.0f, -300.0f, 0.0f);
}

} // namespace

float Board_LayerTextureRepeat(int index, int m, int p)
{
    // For m = 10 and p = 256, t is 2 and the layers repeat 20 / 2 = 10, 20 / 3 = 6.67 and 20 / 1.5
    // = 13.3 times. With p = 64 the divisor of layer 2 would be 0; the floor makes it 0.5 and the
    // repeat 40.
    float t = float(p) / 128.0f;
    float denominator = index == 0 ? t : (index == 1 ? t + 1.0f : t - 0.5f);
    return 2.0f * float(m) / std::max(denominator, 0.5f);
}

void Board_CreateFieldLayerModels(SFieldInfo& entry)
{
    // Layers beyond the slot count get no model; the preview loops stop at the same limit.
    size_t layers = std::min<size_t>(entry.layers.size(), kFieldLayerSlots);
    // In a box scene layer k fills scene models 2k and 2k + 1, and the layers' own models are not
    // made. The scene preview draws the pairs of layers 0 and 1.
    if (entry.drawMode == 1) {
        if (layers > 0 && IsLoaded(entry.layers[0].texture))
            MakeScenePair(entry, 0, entry.layers[0].texture, 20.0f, true);
        if (layers > 1 && IsLoaded(entry.layers[1].texture))
            MakeScenePair(entry, 2, entry.layers[1].texture, 20.0f, false);
        if (layers > 2 && IsLoaded(entry.layers[2].texture))
            MakeScenePair(entry, 4, entry.layers[2].texture, 10.0f, false);
        return;
    }
    // At least 1, so an entry without a size still gets a plane with an area and a repeat above 0.
    int m = std::max(1, std::max(entry.width, entry.height));
    for (size_t i = 0; i < layers; ++i) {
        SFieldLayer& layer = entry.layers[i];
        if (!IsLoaded(layer.texture))
            continue;
        int p = std::max(layer.texture->GetImageWidth(), layer.texture->GetImageHeight());
        // A positive repeat stored in the layer wins over the computed one.
        float r = layer.textureRepeat > 0.0f ? layer.textureRepeat
                                             : Board_LayerTextureRepeat(int(i), m, p);
        // Four times the longer side at 64 units a cell: a 10 x 8 board gets a plane of 2560,
        // which reaches well past its edges.
        float side = float(4 * m * 64);
        if (layer.rotationMode == 2)
            layer.model = CModel::CreatePlaneWithVertexType(side, side, 2 * m, 2 * m, r, nullptr, 0);
        else if (layer.rotationMode == 3)
            layer.model = CModel::CreateSphere(layer.sphereRadius[0], layer.sphereRadius[1],
                                               layer.sphereRadius[2], layer.sphereRings,
                                               unsigned(std::max(0, layer.sphereSegments)), nullptr);
        else
            layer.model = CModel::CreatePlane(side, side, 2 * m, 2 * m, r, nullptr);
        Texture(layer.model, layer.texture);
        layer.model->SetMeshShaderFlags(kLayerMeshFlags, -1);
        layer.model->ApplyVertexLighting(-1);
        if (layer.texture2)
            Texture(layer.model, layer.texture2, 1);
    }
}

void Board_ApplyOfficialModelSettings(SFieldInfo& entry, int n)
{
    auto flag = [&](size_t layer, bool fog) {
        // Layers without a model are passed over, so a call made before
        // Board_CreateFieldLayerModels changes nothing.
        if (layer >= entry.layers.size() || !entry.layers[layer].model)
            return;
        CModel* model = entry.layers[layer].model;
        model->SetMeshShaderFlags(kFoggedLayerFlags, -1);
        if (fog)
            model->SetMeshExtraFlags(kFogMeshFlag, -1);
        model->ApplyVertexLighting(-1);
    };
    // The choice goes by position in the field list, so moving an entry would give these settings
    // to another field.
    switch (n) {
    case 17:
    case 38:
        flag(0, false);
        flag(1, true);
        break;
    case 18:
        flag(1, false);
        break;
    case 19:
        flag(1, false);
        flag(2, false);
        break;
    default:
        break;
    }
}

void Board_ApplyFieldCamera(CCamera& camera, const SFieldLayer& layer)
{
    const SFieldCamera& c = layer.camera;
    SVector3 eye = Board_Vector(c.eye[0], c.eye[1], c.eye[2]);
    // Only the eye is shifted, not the target, so the view direction changes as well: a stored eye
    // of 0, 0, 0 looks from 500, 500, 500.
    if (c.kind == 1) {
        eye.x += 500.0f;
        eye.y += 500.0f;
        eye.z += 500.0f;
    }
    SVector3 target = Board_Vector(c.target[0], c.target[1], c.target[2]);
    SVector3 up = Board_Vector(c.up[0], c.up[1], c.up[2]);
    // The view volume is as wide as the screen and a third as high, like the preview band, so one
    // unit covers about one pixel there.
    if (c.kind == 1)
        camera.SetOrthographic(float(g_ResolutionWidth), float(g_ResolutionHeight / 3), 1.0f, 5000.0f);
    else
        camera.SetPerspective(c.fieldOfView, c.nearPlane, c.farPlane, BandAspect());
    camera.Reset();
    camera.LookAt(eye, target, c.useUp ? &up : nullptr);
    camera.UpdateViewMatrix();
    camera.Apply();
}

void Board_DrawFieldLayer(SFieldLayer& layer, int, int pass)
{
    // Callers offer their layers whatever the pass; this test picks the ones that belong to it.
    if (!layer.enabled || !layer.model || layer.drawPass != pass)
        return;
    Eng_SetBlendMode(layer.blendMode);
    // Only the low byte is the flag: 0x100 counts as off.
    if (layer.fogEnabled & 0xFF) {
        Eng_SetRenderState(D3DRS_FOGENABLE, 1);
        // Packs an opaque colour with red in the high bits: 200, 100, 50 gives 0xFFC86432. Each
        // part is cut to 8 bits, not clamped, so 256 becomes 0.
        uint32_t colour = 0xFF000000u | (uint32_t(int(layer.fogRed)) & 0xFF) << 16 |
                          (uint32_t(int(layer.fogGreen)) & 0xFF) << 8 |
                          (uint32_t(int(layer.fogBlue)) & 0xFF);
        Eng_SetFog(layer.fogStart, layer.fogEnd, colour);
    }
    CModel* model = layer.model;
    model->ResetTransform();
    model->SetMeshTextureScrollU(layer.scrollU.value, -1);
    model->SetMeshTextureScrollV(layer.scrollV.value, -1);
    model->SetPosition(layer.position[0], layer.position[1], layer.position[2]);
    model->SetMaterialColor(layer.colour[0], layer.colour[1], layer.colour[2], layer.colour[3], -1);
    model->SetScale(layer.scale[0], layer.scale[1], layer.scale[2]);
    if (layer.pixelShader) {
        Eng_SetPixelShader(layer.pixelShader);
        // The layer's shader is not null here, so the null that stands for an absent hook cannot
        // match.
        if (layer.pixelShader == Board_GetBlendPixelShader()) {
            if (ID3DXConstantTable* table = layer.pixelShader->GetConstantTable()) {
                // Element 0 moves to the end: a stored 0.5, 1, 0, 0 is sent as 1, 0, 0, 0.5.
                const float blend[4] = {layer.blendColour[1], layer.blendColour[2],
                                        layer.blendColour[3], layer.blendColour[0]};
                table->SetFloatArray(Eng_GetDevice(), "mBlendDiffuse", blend, 4);
            }
        }
    }
    // Mode 3 turns freely about the three axes, mode 2 takes the board's tilt and a turn about y,
    // and other modes leave the model unturned.
    if (layer.rotationMode == 3) {
        model->SetRotationX(Degrees(layer.angles[0].value));
        model->SetRotationY(Degrees(layer.angles[1].value));
        model->SetRotationZ(Degrees(layer.angles[2].value));
    } else if (layer.rotationMode == 2) {
        model->SetRotationZ(Eng_DegreesToAngle(-45));
        model->SetRotationX(Eng_DegreesToAngle(45));
        model->SetRotationY(Degrees(layer.angles[1].value));
    }
    model->UpdateTransform(0.0f);
    model->Draw();
    // Shader, fog and blend mode are device state that outlives this call; without the resets the
    // next draw would inherit them.
    if (layer.pixelShader)
        Eng_SetPixelShader(nullptr);
    Eng_SetRenderState(D3DRS_FOGENABLE, 0);
    Eng_SetBlendMode(BLEND_ALPHA);
}

void Board_DrawFieldPreviewBack(int n, int, CCamera& camera)
{
    SFieldInfo* e = ListEntry(n);
    if (!e || e->layers.empty())
        return;
    // Layer 0's camera serves the whole preview, which is why an entry without layers draws
    // nothing.
    Board_ApplyFieldCamera(camera, e->layers[0]);
    for (size_t i = 0; i < std::min<size_t>(e->layers.size(), kFieldLayerSlots); ++i)
        Board_DrawFieldLayer(e->layers[i], int(i), 1);
    // Drawn after the layers so that the decoration blends over them; kinds 1 and 5 belong to the
    // front preview.
    switch (e->decorationKind) {
    case 2: Board_DrawFieldParticles(); break;
    case 3: DrawBackdrop(g_AuroraBackdropModel, e->layers[0].scrollU.value, e->layers[0].scrollV.value); break;
    case 4: Board_DrawFlyerLayer(); break;
    default: break;
    }
}

void Board_DrawFieldPreviewFront(int n, int, CCamera& camera)
{
    SFieldInfo* e = ListEntry(n);
    if (!e || e->layers.empty())
        return;
    Board_ApplyFieldCamera(camera, e->layers[0]);
    switch (e->decorationKind) {
    // V is negated here, so the snow backdrop scrolls the opposite way along V from the aurora
    // one.
    case 1: DrawBackdrop(g_FieldSnowBackdropModel, e->layers[0].scrollU.value, -e->layers[0].scrollV.value); break;
    case 5: Board_DrawPetalLayer(); break;
    default: break;
    }
    // Starts at 1: layer 0 is not drawn in front, even if its draw pass is 3.
    for (size_t i = 1; i < std::min<size_t>(e->layers.size(), kFieldLayerSlots); ++i)
        Board_DrawFieldLayer(e->layers[i], int(i), 3);
}

void Board_DrawFieldScenePreview(int n, int, CCamera& camera)
{
    SFieldInfo* e = ListEntry(n);
    if (!e)
        return;
    float f = Text_GetAnimationSpeedFactor();
    SVector3 light = Board_Vector(0.0f, -1.0f, 0.0f);
    Eng_SetAmbientLight(1.0f);
    Eng_SetLightColor(0, 1.0f, 1.0f, 1.0f);
    Eng_SetLightDirection(0, light);
    Eng_SetLightEnabled(0, 1);

    for (int c = 0; c < 3; ++c) {
        SAnimationChannel& ch = e->sceneChannels[c];
        ch.value += f * ch.speed;
        // The overshoot is dropped: with limit 10, a value of 9.8 stepped by 0.5 goes to `start`,
        // not 0.3 past it.
        if (ch.value >= ch.limit)
            ch.value = ch.start;
    }
    SAnimationChannel& pulse = e->sceneChannels[3];
    // A speed of 0 leaves the second pair's material colour alone.
    if (pulse.speed != 0.0f) {
        // With no animation time the pulse rests at its limit, which gives a steady alpha.
        if (f <= 0.0f) {
            pulse.value = pulse.limit;
        } else {
            pulse.value += f * pulse.speed;
            // Wraps to the negative end and keeps the overshoot: with limit 3.14, 3.2 becomes
            // -3.08.
            if (pulse.value >= pulse.limit)
                pulse.value -= 2.0f * pulse.limit;
        }
        // Brings the sine into 0 to 1, so a pulse value of 0 gives alpha 0.5.
        float alpha = 0.5f + 0.5f * std::sin(pulse.value);
        for (int i = 2; i < 4; ++i)
            if (e->sceneModels[i])
                e->sceneModels[i]->SetMaterialColor(alpha, 1.0f, 1.0f, 1.0f, -1);
    }

    camera.SetPerspective(10.0f, 10.0f, 2000.0f, BandAspect());
    camera.Reset();
    SVector3 eye = Board_Vector(0.0f, 0.0f, 30.0f);
    // The target lies 20 units ahead of the eye and moves up to 5 up or down, so the view nods by
    // about 14 degrees either way.
    SVector3 target = Board_Vector(0.0f, 5.0f * std::sin(e->sceneChannels[2].value), 10.0f);
    camera.LookAt(eye, target, nullptr);
    camera.UpdateViewMatrix();
    camera.Apply();

    float a = e->sceneChannels[1].value;
    Eng_SetBlendMode(BLEND_ALPHA);
    DrawBox(e->sceneModels[0], e->sceneModels[1], a);
    // The second box has the same place and angle as the first, so it is added over it as a glow.
    Eng_SetBlendMode(BLEND_ADD_ALPHA);
    DrawBox(e->sceneModels[2], e->sceneModels[3], a);
    Eng_SetBlendMode(BLEND_ALPHA);
    Eng_SetLightEnabled(0, 0);
}

void Board_DrawFieldPreview(int n, int part, CCamera& camera, int restoreViewport)
{
    SFieldInfo* e = ListEntry(n);
    if (!e) {
        // Returns before the viewport is set, so there is nothing to restore.
        Eng_ClearColor(kPreviewGrey);
        return;
    }
    int w = g_ResolutionWidth;
    int h = g_ResolutionHeight;
    // On a screen 720 high the band runs from 240 to 480.
    Eng_SetViewport(0, h / 2 - h / 6, w, h / 2 + h / 6);
    // A box scene has no front, so part 3 draws nothing for it; parts other than 1 and 3 only set
    // the viewport.
    if (part == 1) {
        if (e->drawMode == 0)
            Board_DrawFieldPreviewBack(n, part, camera);
        else if (e->drawMode == 1)
            Board_DrawFieldScenePreview(n, part, camera);
    } else if (part == 3 && e->drawMode == 0) {
        Board_DrawFieldPreviewFront(n, part, camera);
    }
    // Without the flag the band stays set for whatever the caller draws next.
    if (restoreViewport & 0xFF)
        Eng_SetViewport(0, 0, w, h);
}
