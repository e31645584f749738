// The global texture registry: the pictures that the start-up loads once, in one blocking pass,
// into fixed global slots that every screen reads directly, and that the exit releases once.
//
// A slot is loaded (the texture holds its image), unloaded (the file was missing or not an image:
// the texture object exists but reports not loaded and is 0 x 0) or empty (no object: before the
// start-up, after the release, and for the conditional entries whose switch is off). Every user
// accepts all three; an empty or unloaded entry draws nothing.
//
// The families are spread over the files of their topic: board and match pieces
// (board_piece_textures.h), menu, event and item pictures (menu_event_textures.h), interface and
// HUD sheets (interface_sheets.h). This file holds the families of its own (bomb frames, treasure
// chests, the ending roll and the three shared cameras) and the load helpers; the whole load and
// release, which also loads the pictures of the board, the match view and the screens, is the
// start-up's (shell/startup/global_textures.h).
#pragma once

#include <string>
#include <vector>

class CCamera;
class CModel;
class CTexture;

// Bomb animation frames, 18 each; the models are 64 x 64 planes showing the frame of their index.
extern std::vector<CTexture*> g_BombFrames;
extern std::vector<CTexture*> g_BombFramesB;
extern std::vector<CModel*> g_BombFrameModels;
extern std::vector<CModel*> g_BombFrameModelsB;
constexpr int kBombFrameCount = 18;

// Treasure chests 0..2 with 128 x 128 planes.
extern CTexture* g_TreasureChests[3];
extern CModel* g_TreasureChestModels[3];

// The ending's credits roll.
extern CTexture* g_EndingRoll;

// Orthographic cameras (client width x client height / 3) looking from (500, 500, 500) at the
// origin; the title camera is only created and set up by the title backdrop before it draws.
extern CCamera* g_OverviewCamera;
extern CCamera* g_RoomCamera;
extern CCamera* g_TitleCamera;

// The conditional load: none without reading anything when `load` is false, otherwise the
// standard load of the path. `unused` has no effect.
CTexture* Game_LoadTextureIf(const std::string& path, bool load, bool unused);

// The standard load of every registry entry: path + ".dat", descrambled with key A, one level,
// no power-of-two check, never destroyed on failure (so never null).
CTexture* Game_LoadRegistryTexture(const std::string& path);

// How a registry plane is made.
enum ERegistryPlaneKind {
    REGISTRY_PLANE = 0,          // CModel::CreatePlane
    REGISTRY_PLANE_VERTEX_0 = 1, // CModel::CreatePlaneWithVertexType with vertex type 0
};
// Lighting modes of the registry's planes.
constexpr int kRegistryLightingFlat = 0x100;
constexpr int kRegistryLightingLit = 0x400;
// A flat textured grid of width x height with columns x rows points showing `texture` on stage 0
// of every material, in the lighting mode, with the vertex lighting applied. Built also for a
// texture that did not load (or none).
CModel* Game_BuildTexturePlane(CTexture* texture, float width, float height, int lightingMode,
                               ERegistryPlaneKind kind, int columns = 2, int rows = 2,
                               float textureScale = 1.0f);

// The path of bomb frame i (0..17) of the first or the second (B) set.
std::string Game_GetBombFramePath(int frame, bool setB);
extern const char* const g_EndingRollPath;
std::string Game_GetTreasureChestPath(int index);

// One path of the registry and whether the start-up reads it (the conditional entries whose
// switch is off are listed too, as not read).
struct SRegistryPicturePath {
    std::string path;
    bool loaded;
};

// Releases one reference of the slot's resource (when it holds one) and empties the slot.
template <typename T>
void Game_ReleaseRegistrySlot(T*& slot)
{
    if (slot) {
        slot->Release();
        slot = nullptr;
    }
}
template <typename T>
void Game_ReleaseRegistrySlots(std::vector<T*>& slots)
{
    for (T*& slot : slots)
        Game_ReleaseRegistrySlot(slot);
    slots.clear();
}
template <typename T, size_t N>
void Game_ReleaseRegistrySlots(T* (&slots)[N])
{
    for (T*& slot : slots)
        Game_ReleaseRegistrySlot(slot);
}
