/*
 * Defines the registry's own slots, all empty at first, and the helpers that fill them. Paths come
 * from the small path builders, go through Game_LoadRegistryTexture with one fixed set of options,
 * and the resulting texture can be put on a plane by Game_BuildTexturePlane.
 */
#include "shell/texture_registry.h"

#include <algorithm>
#include <cstdio>

#include "engine/graphics/model.h"
#include "engine/graphics/texture.h"

std::vector<CTexture*> g_BombFrames;
std::vector<CTexture*> g_BombFramesB;
std::vector<CModel*> g_BombFrameModels;
std::vector<CModel*> g_BombFrameModelsB;
CTexture* g_TreasureChests[3] = {};
CModel* g_TreasureChestModels[3] = {};
CTexture* g_EndingRoll = nullptr;
CCamera* g_OverviewCamera = nullptr;
CCamera* g_RoomCamera = nullptr;
CCamera* g_TitleCamera = nullptr;

const char* const g_EndingRollPath = "ending/roll";

CTexture* Game_LoadRegistryTexture(const std::string& path)
{
    STextureLoadOptions options(path);
    options.extension = ".dat";
    options.descrambleMode = 1;
    options.powerOfTwoCheck = false;
    options.mipLevels = 1;
    options.destroyOnFailure = false;
    return CTexture::LoadFromArchive(options);
}

CTexture* Game_LoadTextureIf(const std::string& path, bool load, bool)
{
    if (!load)
        return nullptr;
    return Game_LoadRegistryTexture(path);
}

// The vertex lighting is worked out here, once, from the lights set at that moment, so the default
// lights must be in place before planes are built.
CModel* Game_BuildTexturePlane(CTexture* texture, float width, float height, int lightingMode,
                               ERegistryPlaneKind kind, int columns, int rows, float textureScale)
{
    CModel* plane = kind == REGISTRY_PLANE_VERTEX_0
                        ? CModel::CreatePlaneWithVertexType(width, height, columns, rows,
                                                            textureScale, nullptr, 0)
                        : CModel::CreatePlane(width, height, columns, rows, textureScale, nullptr);
    plane->SetMaterialTexture(0, texture, -1, -1);
    plane->SetMeshShaderFlags(lightingMode, -1);
    plane->ApplyVertexLighting(-1);
    return plane;
}

std::string Game_GetBombFramePath(int frame, bool setB)
{
    // The frame is padded to two digits: frame 7 gives "qzaadd/sb_bomb07", and "qzaadd/sb_bombb07"
    // in set B. Both fit well within the 40 bytes.
    char path[40];
    std::snprintf(path, sizeof path, "qzaadd/sb_bomb%s%02d", setB ? "b" : "", frame);
    return path;
}

std::string Game_GetTreasureChestPath(int index)
{
    return "qzaadd/treasure_chest" + std::to_string(index);
}
