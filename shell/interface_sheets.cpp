/*
 * Loads, lists and releases the interface pictures, each held in a global that screens read
 * directly. Tables pair most globals with their paths, and the same tables and path arrays feed
 * both the loaders and the picture list, so the two stay in step. Loading comes in three runs,
 * while releasing is split into nine groups that cut across those runs. A full teardown therefore
 * needs all nine release calls.
 */
#include "shell/interface_sheets.h"

#include "engine/graphics/model.h"
#include "engine/graphics/texture.h"
#include "shell/texture_registry.h"

CTexture* g_TitleBubble = nullptr;
CModel* g_TitleBubbleModel = nullptr;
// The two vectors run in parallel: sphere k wears bubble texture k.
std::vector<CTexture*> g_TitleBubbles;
std::vector<CModel*> g_TitleBubbleSpheres;
CTexture* g_CampaignSheet = nullptr;
CTexture* g_CampaignStoryPicture = nullptr;
CTexture* g_OptionsIndexSheet = nullptr;
CTexture* g_OptionsSheet = nullptr;
CTexture* g_DialogueSheet = nullptr;
CTexture* g_WindowSheet = nullptr;
CTexture* g_BattleSheet = nullptr;
CTexture* g_HudPlayerSheet = nullptr;
CTexture* g_HudPlayerSheet2 = nullptr;
CTexture* g_HudFieldSheet = nullptr;
CTexture* g_HudInfoSheet = nullptr;
CTexture* g_HudMenuSheet = nullptr;
CTexture* g_NormaSheet = nullptr;
CTexture* g_DiceRollSheet = nullptr;
CTexture* g_WinnerSheet = nullptr;
// kFirstRun fills slots 0 to 6, while Game_ReleasePrepareSheets hands over all nine.
CTexture* g_PrepareSheets[9] = {};
CTexture* g_GameModeIcons[2] = {};
// Filled in the order of kLoginPaths, so a sheet's index is its position in that array.
std::vector<CTexture*> g_LoginSheets;
CTexture* g_MenuSheet = nullptr;
CTexture* g_ResultSheet = nullptr;
// Indexed by position in kShopPaths; reordering the paths changes which picture each index means.
std::vector<CTexture*> g_ShopSheets;
CTexture* g_TitleSheets[2] = {};
CTexture* g_NameEntrySheets[5] = {};
CTexture* g_UserSheet = nullptr;

namespace {

const char* const kTitleBubblePath = "system/title_bubble";

// k counts from 0 but the names from 1: k = 0 gives "system/title_bubble1". The path without a
// number is a separate picture, held in g_TitleBubble.
std::string TitleBubblePath(int k)
{
    return "system/title_bubble" + std::to_string(k + 1);
}

// A row holds the address of a global, not its value, so the loaders can store a texture through
// it and the table can be built while the globals are still null.
struct SSheet {
    CTexture** slot;
    const char* path;
};

// Table order, in the three runs that the stage loads between its other calls.
const SSheet kFirstRun[] = {
    {&g_CampaignSheet, "system/campaign_system"},
    {&g_CampaignStoryPicture, "qzaadd/campaign_dozodazero"},
    {&g_OptionsIndexSheet, "system/config_index"},
    {&g_OptionsSheet, "system/config_system"},
    {&g_DialogueSheet, "system/dialogue"},
    {&g_WindowSheet, "system/windows"},
    {&g_BattleSheet, "system/battle_pic"},
    {&g_HudPlayerSheet, "system/game_sys_ply"},
    {&g_HudPlayerSheet2, "system/game_sys_ply2"},
    {&g_HudFieldSheet, "system/game_sys_fld"},
    {&g_HudInfoSheet, "system/game_sys_info"},
    {&g_HudMenuSheet, "system/game_sys_menu"},
    {&g_NormaSheet, "system/norma"},
    {&g_DiceRollSheet, "system/game_diceroll"},
    {&g_WinnerSheet, "system/game_winner"},
    {&g_PrepareSheets[0], "system/prepar_index"},
    {&g_PrepareSheets[1], "system/prepar_pic"},
    {&g_PrepareSheets[2], "system/prepar_pic2"},
    {&g_PrepareSheets[3], "system/prepar_pic3"},
    {&g_PrepareSheets[4], "system/prepar_pic4"},
    {&g_PrepareSheets[5], "system/prepar_pic5"},
    {&g_PrepareSheets[6], "system/prepar_sys"},
    {&g_GameModeIcons[0], "qzaadd/gamemode_normal128"},
    {&g_GameModeIcons[1], "qzaadd/gamemode_coop128"},
};

// The second run: two login sheets, the menu and results sheets, four shop sheets.
const char* const kLoginPaths[2] = {"system/login_index", "system/login_pic"};
const char* const kMenuSheetPath = "system/menu_system";
const char* const kResultSheetPath = "system/result_system";
// The last two come from the shop folder rather than system, but share the vector and are released
// with the others.
const char* const kShopPaths[4] = {"system/shop_system", "system/shop_pict1", "shop/bg_hw",
                                   "shop/bg_xmas"};

// Each row writes a fixed array slot, so moving a row changes the load order but not the index a
// screen uses.
const SSheet kThirdRun[] = {
    {&g_TitleSheets[0], "system/title_logo"},
    {&g_TitleSheets[1], "system/title_system"},
    {&g_NameEntrySheets[0], "system/letterB"},
    {&g_NameEntrySheets[1], "system/entry_pic"},
    {&g_NameEntrySheets[2], "system/entry_pic2"},
    {&g_NameEntrySheets[3], "system/entry_index"},
    {&g_NameEntrySheets[4], "system/word_input"},
    {&g_UserSheet, "system/user_system"},
};

} // namespace

void Game_LoadTitleBubblesAndFirstSheets()
{
    g_TitleBubble = Game_LoadRegistryTexture(kTitleBubblePath);
    // The plane is built from the texture loaded just above, so these two steps cannot be swapped.
    g_TitleBubbleModel = Game_BuildTexturePlane(g_TitleBubble, 100.0f, 100.0f,
                                                kRegistryLightingFlat, REGISTRY_PLANE_VERTEX_0);

    // clear() forgets the pointers without freeing what they point to, so Game_ReleaseTitleBubbles
    // has to run before a second load. The clear itself keeps the indices starting at 0 instead of
    // appending four more entries.
    g_TitleBubbles.clear();
    for (int k = 0; k < 4; ++k)
        g_TitleBubbles.push_back(Game_LoadRegistryTexture(TitleBubblePath(k)));
    g_TitleBubbleSpheres.clear();
    for (int k = 0; k < 4; ++k) {
        CModel* sphere = CModel::CreateSphere(48.0f, 48.0f, 48.0f, 20, 20, nullptr);
        // Reads g_TitleBubbles by index, so the loop above must have stored all four textures
        // first.
        sphere->SetMaterialTexture(0, g_TitleBubbles[size_t(k)], -1, -1);
        sphere->SetMeshShaderFlags(kRegistryLightingFlat, -1);
        sphere->ApplyVertexLighting(-1);
        g_TitleBubbleSpheres.push_back(sphere);
    }

    for (const SSheet& s : kFirstRun)
        *s.slot = Game_LoadRegistryTexture(s.path);
}

void Game_LoadLoginMenuAndShopSheets()
{
    // As with the title bubbles, the vector is emptied so that indices start at 0 again; the old
    // sheets must already have been released by Game_ReleaseLoginAndMenuSheets.
    g_LoginSheets.clear();
    for (const char* path : kLoginPaths)
        g_LoginSheets.push_back(Game_LoadRegistryTexture(path));
    g_MenuSheet = Game_LoadRegistryTexture(kMenuSheetPath);
    g_ResultSheet = Game_LoadRegistryTexture(kResultSheetPath);
    g_ShopSheets.clear();
    for (const char* path : kShopPaths)
        g_ShopSheets.push_back(Game_LoadRegistryTexture(path));
}

void Game_LoadTitleAndNameEntrySheets()
{
    for (const SSheet& s : kThirdRun)
        *s.slot = Game_LoadRegistryTexture(s.path);
}

// Appends 45 paths in the order of the three load runs and keeps what out already holds. Starting
// from an empty list, entries 0 to 4 are the bubbles, 5 is the campaign sheet and 29 the first
// login sheet. A sheet added to a table or path array shows up here by itself; one loaded by a
// separate call needs its own line.
void Game_ListInterfaceSheetPictures(std::vector<std::string>& out)
{
    out.push_back(kTitleBubblePath);
    for (int k = 0; k < 4; ++k)
        out.push_back(TitleBubblePath(k));
    for (const SSheet& s : kFirstRun)
        out.push_back(s.path);
    out.insert(out.end(), std::begin(kLoginPaths), std::end(kLoginPaths));
    out.push_back(kMenuSheetPath);
    out.push_back(kResultSheetPath);
    out.insert(out.end(), std::begin(kShopPaths), std::end(kShopPaths));
    for (const SSheet& s : kThirdRun)
        out.push_back(s.path);
}

// Covers only the first five rows of kFirstRun. The window sheet, loaded right after them, is
// released with the name-entry sheets instead.
void Game_ReleaseCampaignAndOptionsSheets()
{
    Game_ReleaseRegistrySlot(g_CampaignSheet);
    Game_ReleaseRegistrySlot(g_CampaignStoryPicture);
    Game_ReleaseRegistrySlot(g_OptionsIndexSheet);
    Game_ReleaseRegistrySlot(g_OptionsSheet);
    Game_ReleaseRegistrySlot(g_DialogueSheet);
}

// These nine follow the window sheet in kFirstRun, so a sheet added to that stretch of the table
// needs a line here too.
void Game_ReleaseHudSheets()
{
    Game_ReleaseRegistrySlot(g_BattleSheet);
    Game_ReleaseRegistrySlot(g_HudPlayerSheet);
    Game_ReleaseRegistrySlot(g_HudPlayerSheet2);
    Game_ReleaseRegistrySlot(g_HudFieldSheet);
    Game_ReleaseRegistrySlot(g_HudInfoSheet);
    Game_ReleaseRegistrySlot(g_HudMenuSheet);
    Game_ReleaseRegistrySlot(g_NormaSheet);
    Game_ReleaseRegistrySlot(g_DiceRollSheet);
    Game_ReleaseRegistrySlot(g_WinnerSheet);
}

void Game_ReleasePrepareSheets()
{
    Game_ReleaseRegistrySlots(g_PrepareSheets);
}

void Game_ReleaseGameModeIcons()
{
    Game_ReleaseRegistrySlots(g_GameModeIcons);
}

// Mixes a vector and a single slot from the second load run; the results sheet of the same run has
// its own release call.
void Game_ReleaseLoginAndMenuSheets()
{
    Game_ReleaseRegistrySlots(g_LoginSheets);
    Game_ReleaseRegistrySlot(g_MenuSheet);
}

void Game_ReleaseResultSheet()
{
    Game_ReleaseRegistrySlot(g_ResultSheet);
}

// Spans two load runs: the shop sheets come from the second and the title sheets from the third.
void Game_ReleaseShopAndTitleSheets()
{
    Game_ReleaseRegistrySlots(g_ShopSheets);
    Game_ReleaseRegistrySlots(g_TitleSheets);
}

// Undoes the bubble part of Game_LoadTitleBubblesAndFirstSheets, models included; the sheets which
// that function loads from kFirstRun are left to other release calls.
void Game_ReleaseTitleBubbles()
{
    Game_ReleaseRegistrySlot(g_TitleBubble);
    Game_ReleaseRegistrySlot(g_TitleBubbleModel);
    Game_ReleaseRegistrySlots(g_TitleBubbleSpheres);
    Game_ReleaseRegistrySlots(g_TitleBubbles);
}

// Takes the rest of the third run together with the window sheet from the first.
void Game_ReleaseNameEntryAndWindowSheets()
{
    Game_ReleaseRegistrySlots(g_NameEntrySheets);
    Game_ReleaseRegistrySlot(g_UserSheet);
    Game_ReleaseRegistrySlot(g_WindowSheet);
}
