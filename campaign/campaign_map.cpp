// The campaign select's map: its tile textures and planes, the twelve figures, the camera, and
// their release when the screen is left.
#include "campaign/campaign_select.h"

#include <string>

#include "engine/graphics/camera.h"
#include "engine/graphics/model.h"
#include "engine/graphics/texture.h"
#include "shell/base/display_state.h"

namespace {

// The tiles take slots 12 to 15 of the map arrays; Story_ReleaseCampaignMap walks all the slots,
// so a different range here needs no change there.
constexpr int kFirstTileSlot = 12;
constexpr int kTileSlots = 4;
constexpr int kTileMeshFlags = 256;

// The position in this list is the figure index used by the load check. Too many entries do not
// compile; too few leave zeros at the end.
const int32_t kFigureUnits[kCampaignFigures] = {103, 100, 101, 102, 107, 20013, 20014, 20021, 20022, 10000, 20030, 20031};

} // namespace

bool Story_IsCampaignFigureLoaded(int32_t figure)
{
    if (figure < 0 || figure >= kCampaignFigures)
        return false;
    // A missing picture file still leaves a texture object behind: it must have loaded.
    const SUnitGraphics& g = g_CampaignSelect.figures[figure];
    return g.loaded && g.bodyPlanes[0] != nullptr && g.bodyTextures[0] != nullptr && g.bodyTextures[0]->IsLoaded();
}

void Story_BuildCampaignMap()
{
    SCampaignSelect& c = g_CampaignSelect;
    // Releasing first makes a rebuild possible: the loops below overwrite the texture, model and
    // camera pointers, and the old references would be lost.
    Story_ReleaseCampaignMap();
    for (int k = 0; k < kTileSlots; ++k) {
        const int slot = kFirstTileSlot + k;
        STextureLoadOptions options("field/mass_tile" + std::to_string(k));
        options.descrambleMode = 1;
        options.powerOfTwoCheck = false;
        options.mipLevels = 1;
        options.destroyOnFailure = false;
        c.mapTextures[slot] = CTexture::LoadFromArchive(options);
        CModel* plane = CModel::CreatePlane(64.0f, 64.0f, 2, 2, 1.0f, nullptr);
        // A failed plane leaves its slot null while the texture keeps its own, and the release
        // copes with either.
        if (plane) {
            plane->SetMaterialTexture(0, c.mapTextures[slot], -1, -1);
            plane->SetMeshShaderFlags(kTileMeshFlags, -1);
            plane->SetMaterialColor(1.0f, 1.0f, 1.0f, 1.0f, -1);
            plane->SetMeshCulling(0, -1);
            plane->ApplyVertexLighting(-1);
        }
        c.mapModels[slot] = plane;
    }
    for (int i = 0; i < kCampaignFigures; ++i) {
        Shop_InitUnitGraphics(c.figures[i]);
        Db_LoadSimpleUnitGraphics(c.figures[i], kFigureUnits[i]);
    }
    c.camera = CCamera::Create();
}

void Story_SetCampaignCamera()
{
    SCampaignSelect& c = g_CampaignSelect;
    // The camera exists only between building and releasing the map, so a call outside that time
    // does nothing.
    if (!c.camera)
        return;
    // Halved as integers, so 1366 x 768 gives a view of 683 x 384 and an odd size loses its half
    // pixel.
    c.camera->SetOrthographic(float(g_ResolutionWidth / 2), float(g_ResolutionHeight / 2), 1.0f, 5000.0f);
    c.camera->Reset();
    SVector3 eye, target, up;
    // The eye sits at (500, 500, 300) from the target, so the map is seen along its diagonal,
    // about 23 degrees above the ground, with z as up.
    eye.x = 400.0f, eye.y = 450.0f, eye.z = 300.0f;
    target.x = -100.0f, target.y = -50.0f, target.z = 0.0f;
    up.x = 0.0f, up.y = 0.0f, up.z = 1.0f;
    c.camera->LookAt(eye, target, &up);
    c.camera->UpdateViewMatrix();
    c.camera->Apply();
}

void Story_ReleaseCampaignMap()
{
    SCampaignSelect& c = g_CampaignSelect;
    // Each pointer is cleared after its release, which lets this run before the first build, after
    // a partly failed one, or twice in a row.
    for (int k = 0; k < kCampaignMapSlots; ++k) {
        if (c.mapTextures[k])
            c.mapTextures[k]->Release();
        c.mapTextures[k] = nullptr;
        if (c.mapModels[k])
            c.mapModels[k]->Release();
        c.mapModels[k] = nullptr;
    }
    for (SUnitGraphics& figure : c.figures)
        Db_ReleaseUnitGraphics(figure);
    if (c.camera)
        c.camera->Release();
    c.camera = nullptr;
}
