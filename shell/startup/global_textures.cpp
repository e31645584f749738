/*
 * Loads the pictures, plane models and cameras that stay for the whole run into global slots, lets
 * them go again at the end, and lists the picture paths without loading them.
 * Game_LoadGlobalTextures works through stages, some of them the smaller loaders at the end of the
 * code, and Game_ReleaseGlobalTextures undoes them in its own numbered order. The listing asks the
 * same path functions as the loader, so a picture added to one belongs in the other and in the
 * release.
 */
#include "shell/startup/global_textures.h"

#include <algorithm>

#include "board/field_flyers.h"
#include "board/field_particles.h"
#include "board/official_field_list.h"
#include "board/panel_objects.h"
#include "board/panel_overlays.h"
#include "board/star_cloud.h"
#include "database/card_label_caches.h"
#include "engine/app_shell.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/model.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/event_banner_services.h"
#include "frontend/menu_character.h"
#include "matchview/board_models.h"
#include "matchview/effect_assets.h"
#include "matchview/message_popups.h"
#include "matchview/pickup_sprites.h"
#include "matchview/star_confetti.h"
#include "online/chat.h"
#include "online/session_members.h"
#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"
#include "profile/coop_icons.h"
#include "seasonal/event_banners.h"
#include "shell/base/window_services.h"
#include "shell/board_piece_textures.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/texture_registry.h"
#include "shop/shop_catalogue.h"

namespace {

// Sized from the client area at the time of the call; a later change of the window does not reach
// it. The caller keeps the pointer in a global slot, which Game_ReleaseGlobalTextures releases.
CCamera* OrthographicCamera()
{
    int width = 0, height = 0;
    Eng_GetClientSize(&width, &height);
    CCamera* camera = CCamera::Create();
    // The height is divided as an integer before the conversion: a client area of 800 x 600 gives
    // a view of 800 by 200, and a height of 1000 gives 333.
    camera->SetOrthographic(float(width), float(height / 3), 1.0f, 5000.0f);
    camera->Reset();
    // Looks at the origin from equal distances on the three axes, with z up. The eye is about 866
    // units away, well between the near plane at 1 and the far plane at 5000.
    const SVector3 eye{500.0f, 500.0f, 500.0f}, target{0.0f, 0.0f, 0.0f}, up{0.0f, 0.0f, 1.0f};
    camera->LookAt(eye, target, &up);
    camera->UpdateViewMatrix();
    camera->Apply();
    return camera;
}

} // namespace

// Runs during the start-up, before the frame loop, so Steam's callbacks are dispatched between the
// stages instead of waiting for the whole load.
void Game_LoadGlobalTextures()
{
    Net_RunSteamCallbacks();
    View_SetPlaneLight();

    // Emptied first because the loop appends: entry i has to be bomb frame i in all four lists.
    g_BombFrames.clear();
    g_BombFramesB.clear();
    g_BombFrameModels.clear();
    g_BombFrameModelsB.clear();
    for (int i = 0; i < kBombFrameCount; ++i) {
        g_BombFrames.push_back(Game_LoadRegistryTexture(Game_GetBombFramePath(i, false)));
        g_BombFramesB.push_back(Game_LoadRegistryTexture(Game_GetBombFramePath(i, true)));
        // Built from the texture just appended, so the texture's push_back must come before its
        // model's.
        g_BombFrameModels.push_back(Game_BuildTexturePlane(
            g_BombFrames.back(), 64.0f, 64.0f, kRegistryLightingLit, REGISTRY_PLANE_VERTEX_0));
        g_BombFrameModelsB.push_back(Game_BuildTexturePlane(
            g_BombFramesB.back(), 64.0f, 64.0f, kRegistryLightingLit, REGISTRY_PLANE_VERTEX_0));
    }

    Board_LoadChipTextures();
    Board_LoadFlowerComponentTextures();
    Board_LoadGrassFlowerTextures();
    Board_LoadStarCloudTexture();
    Board_LoadGrassGraphics();
    Board_LoadSnowGraphics();

    // The count of three chests is repeated in the release and in the picture list; the three
    // loops have to change together.
    for (int i = 0; i < 3; ++i) {
        g_TreasureChests[i] = Game_LoadRegistryTexture(Game_GetTreasureChestPath(i));
        g_TreasureChestModels[i] = Game_BuildTexturePlane(
            g_TreasureChests[i], 128.0f, 128.0f, kRegistryLightingLit, REGISTRY_PLANE_VERTEX_0);
    }
    Net_RunSteamCallbacks();

    View_LoadEffectAssets();
    Game_LoadBoardAndPieceTextures();
    Net_RunSteamCallbacks();

    Game_LoadSystemSprites();
    g_EndingRoll = Game_LoadRegistryTexture(g_EndingRollPath);
    Net_RunSteamCallbacks();

    Game_LoadMenuAndEventTextures();
    Net_RunSteamCallbacks();

    // The client size is needed for these two, so the window must already have its final size; the
    // title camera is merely created here.
    g_OverviewCamera = OrthographicCamera();
    g_RoomCamera = OrthographicCamera();
    g_TitleCamera = CCamera::Create();
    int width = 0, height = 0;
    Eng_GetClientSize(&width, &height);
    // Sets the viewport to the full client area once the cameras are made, one of which was
    // applied last.
    Eng_SetViewport(0, 0, width, height);
    Net_RunSteamCallbacks();
}

// Also called when the start-up is abandoned over a missing core archive, before
// Game_LoadGlobalTextures has run, so the steps must cope with empty lists and unfilled slots.
void Game_ReleaseGlobalTextures()
{
    // 1. The full-screen target of borderless mode, the main menu's figure and the five shared
    // figures; and the banner strip's figure.
    Game_ReleaseRegistrySlot(g_BorderlessTarget);
    Menu_ClearSharedCharacterFigures();
    Menu_ClearEventBannerFigure();

    // 2. The bomb frames, frame by frame.
    const size_t frames = std::max(std::max(g_BombFrames.size(), g_BombFramesB.size()),
                                   std::max(g_BombFrameModels.size(), g_BombFrameModelsB.size()));
    // Runs to the longest of the four lists and checks each index on its own, so lists of unequal
    // length are still released to their ends.
    for (size_t i = 0; i < frames; ++i) {
        if (i < g_BombFrames.size())
            Game_ReleaseRegistrySlot(g_BombFrames[i]);
        if (i < g_BombFramesB.size())
            Game_ReleaseRegistrySlot(g_BombFramesB[i]);
        if (i < g_BombFrameModels.size())
            Game_ReleaseRegistrySlot(g_BombFrameModels[i]);
        if (i < g_BombFrameModelsB.size())
            Game_ReleaseRegistrySlot(g_BombFrameModelsB[i]);
    }
    // The released slots are dropped too, so a second release finds no bomb frames.
    g_BombFrames.clear();
    g_BombFramesB.clear();
    g_BombFrameModels.clear();
    g_BombFrameModelsB.clear();

    // 3. The board object textures, in their load order.
    Board_ReleaseChipTextures();
    Board_ReleaseFlowerComponentTextures();
    Board_ReleaseGrassFlowerTextures();
    Board_ReleaseStarCloudTexture();
    Board_ReleaseGrassGraphics();
    Board_ReleaseSnowGraphics();

    // 4. The treasure chests.
    for (int i = 0; i < 3; ++i) {
        // As with the bomb frames, the texture's slot is released before that of the plane built
        // from it.
        Game_ReleaseRegistrySlot(g_TreasureChests[i]);
        Game_ReleaseRegistrySlot(g_TreasureChestModels[i]);
    }

    // 5. The official field list.
    Board_ReleaseFieldList();

    // 6.
    Game_ReleaseRegistrySlot(g_OverviewCamera);
    Game_ReleaseCampaignAndOptionsSheets();
    Game_ReleaseRegistrySlot(g_EndingRoll);
    Game_ReleaseFieldBackdrops();

    // 7. The board's particle, flyer and petal textures.
    Board_ReleaseParticleTextures();
    Board_ReleaseFlyerTextures();
    Board_ReleasePetalTextures();

    // 8.
    Game_ReleaseHudSheets();
    Game_ReleaseHomeMarks();
    Game_ReleaseLobbySheet();
    Game_ReleasePanelTextures();
    Game_ReleaseBoardPieces();
    Game_ReleaseExplosionSheet();
    Game_ReleaseCardPieces();

    // 9. The match view's own pictures.
    View_ReleasePickupTexture();
    View_ReleaseStarTextures();
    View_ReleaseMessagePopupTextures();
    View_ReleaseEffectAssets();

    // 10.
    Game_ReleasePrepareSheets();
    Game_ReleaseRegistrySlot(g_RoomCamera);
    Game_ReleaseGameModeIcons();
    Profile_ReleaseCoopGraphics();

    // 11.
    Game_ReleaseUnitPickerCursors();
    Game_ReleaseLoginAndMenuSheets();
    Game_ReleaseMenuAndEventPictures();
    Season_ReleaseBannerPictures(); // the pictures the banners loaded at their first use
    Game_ReleaseResultSheet();
    Game_ReleaseItemPictures();

    // 12.
    Game_ReleaseShopAndTitleSheets();
    Game_ReleaseCrossoverBanner();
    Game_ReleaseTitleBubbles();
    Game_ReleaseRegistrySlot(g_TitleCamera);
    Game_ReleaseNameEntryAndWindowSheets();

    // 13. The card label caches.
    Text_ReleaseCardNameAtlases();
    Text_ReleaseUnitGameAtlases();
    Text_ReleaseCardCreditAtlases();
}

// Appends to the caller's list without clearing it. The order follows the load: bomb frames in
// pairs, chests, board, pieces, interface sheets, ending roll, then the menu and event pictures.
void Game_ListRegistryPictures(std::vector<SRegistryPicturePath>& out)
{
    std::vector<std::string> paths;
    for (int i = 0; i < kBombFrameCount; ++i) {
        paths.push_back(Game_GetBombFramePath(i, false));
        paths.push_back(Game_GetBombFramePath(i, true));
    }
    for (int i = 0; i < 3; ++i)
        paths.push_back(Game_GetTreasureChestPath(i));
    Game_ListBoardStagePictures(paths);
    Game_ListPiecePictures(paths);
    Game_ListInterfaceSheetPictures(paths);
    paths.push_back(g_EndingRollPath);
    // Paths gathered so far get the flag true; the menu and event pictures are added afterwards by
    // a function that fills in whole entries itself.
    for (const std::string& p : paths)
        out.push_back({p, true});
    Game_ListMenuAndEventPictures(out);
}

// What is loaded here is not released as one block: the field list goes in step 5 of the release,
// the backdrops in step 6, the particles, flyers and petals in step 7, and the panels and home
// marks in step 8.
void Game_LoadBoardAndPieceTextures()
{
    Board_CreateFieldList();
    Game_LoadFieldBackdrops();
    Board_LoadParticleTextures();
    Board_LoadFlyerTextures();
    Board_LoadPetalTextures();
    Game_LoadPanelAndHomeMarkTextures();
}

// The release is split here as well: the match view's pictures go in step 9, the co-op graphics in
// step 10 and the title bubbles in step 12.
void Game_LoadInterfaceSheets()
{
    Game_LoadTitleBubblesAndFirstSheets();
    Profile_LoadCoopGraphics();
    Game_LoadLoginMenuAndShopSheets();
    Shop_BuildItemImages();
    Game_LoadTitleAndNameEntrySheets();
    View_LoadPickupTexture();
    View_LoadStarTextures();
    View_LoadMessagePopupTextures();
}

// Pieces come before the interface sheets, the order in which Game_ListRegistryPictures names
// them; the caller loads the ending roll right after.
void Game_LoadSystemSprites()
{
    Game_LoadPieceTextures();
    Game_LoadInterfaceSheets();
}
