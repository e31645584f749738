/*
 * Brings the shell from process start to the point where the main loop can run its first scene,
 * and takes it down again. Game_InitSystem works through numbered steps that write shared globals,
 * mostly g_Game and its loose counterparts, and creates the graphics objects and tooltips that
 * Game_ShutdownSystem later gives back. Some values are held twice, once in g_Game and once in a
 * separate global, and both copies have to be set together. The graphics device and window must
 * exist beforehand, because the start-up asks for the client size, makes a depth buffer and loads
 * textures.
 */
#include "shell/startup/system_startup.h"

#include <filesystem>

#include "board/field_names.h"
#include "database/card_artists.h"
#include "database/card_label_caches.h"
#include "database/card_texts.h"
#include "database/head_anchors.h"
#include "engine/app_shell.h"
#include "engine/graphics/light.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"
#include "frontend/random_filter_window.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/tooltip.h"
#include "match/state/match_globals.h"
#include "platform/win32/timers.h"
#include "shell/seasonal_events.h"
#include "shell/base/input_records.h"
#include "shell/base/window_services.h"
#include "shell/community_flags.h"
#include "shell/default_game_mode.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "match/state/player_records.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/scene_switch.h"
#include "shell/system_globals.h"
#include "shell/texture_registry.h"
#include "shop/challenge_texts.h"
#include "sound/character_voices.h"
#include "text/word_filter.h"

namespace {

// Leaves the device in the state that drawing code may assume when it sets nothing itself.
void SetDefaultRenderStates()
{
    // At stage 0 D3DTA_CURRENT is the interpolated vertex colour, so a vertex's tint and alpha
    // multiply those of the texture.
    Eng_SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    Eng_SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_CURRENT);
    Eng_SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    Eng_SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    Eng_SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_CURRENT);
    Eng_SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    Eng_SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
    Eng_SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    Eng_SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_LINEAR);
    // Without culling a flat plane shows from both sides, whatever its winding.
    Eng_SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    Eng_SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    Eng_SetRenderState(D3DRS_ZENABLE, 1);
    Eng_SetRenderState(D3DRS_ZWRITEENABLE, 1);
    Eng_SetFillMode(3);
    Eng_SetLightEnabled(0, 0);
    Eng_SetRenderState(D3DRS_DITHERENABLE, 1);
    // The models the start-up builds bake the lights into their vertex colours once: a white light
    // from above with full ambient light shows their pictures as they are (with no light set
    // they would all come out black).
    Eng_SetAmbientLight(1.0f);
    Eng_SetLightColor(0, 1.0f, 1.0f, 1.0f);
    // The vector is the direction in which the light travels, so pointing down means that it
    // shines from above.
    SVector3 down{{0.0f, -1.0f, 0.0f}};
    Eng_SetLightDirection(0, down);
}

// Gives back one reference and empties the slot, so a second call on the same slot does nothing.
// Other pointers to the same object are not cleared and must be reset by the caller.
template <typename T>
void Release(T*& slot)
{
    if (slot) {
        slot->Release();
        slot = nullptr;
    }
}

} // namespace

// The offset is zero at a height of 600, negative below it and positive above: 1080 gives 480 x
// 0.08333 / 100, about 0.4.
float Game_GetScreenHeightZoomOffset(int clientHeight)
{
    return float(clientHeight - 600) * 0.08333f / 100.0f;
}

// Run this once before a matching Game_ShutdownSystem: the pointers are overwritten without
// releasing what they held.
void Game_InitSystem()
{
    // 1-3.
    Season_ResetCurrentEvent();
    g_CharHandler = nullptr;
    g_ImeCharHandler = nullptr;
    g_KeyHandler = nullptr;
    Game_CreateBackupFolder();

    // 4. The texts the database and the first screens need.
    Db_LoadCardMiscLabels();
    Db_LoadUnitTexts();
    Db_LoadCardTexts();
    Db_LoadCardArtists();
    Text_LoadUnitGameLabels();
    Shop_LoadChallengeTexts();

    // 5. The main loop's first state: the splash, as if coming from the exit.
    g_Game.sceneId = SCENE_SPLASH;
    g_Game.previousSceneId = SCENE_EXIT;
    g_Game.sceneInit = 1;
    g_UpdateCounter = 0;
    g_FrameCounter = 0;
    g_FastForwardCtrl = 1;
    g_FastForwardShift = 1;
    g_Game.isCampaignStage = 0;
    for (int32_t& word : g_Game.campaignNewMarks)
        word = 0;
    for (int32_t& word : g_CampaignNewMarks)
        word = 0;

    // 6-7.
    int width = 0, height = 0;
    // The height read here is used twice, for the depth buffer now and for the zoom offset in step
    // 10.
    Eng_GetClientSize(&width, &height);
    g_Game.depthBuffer = CSurface::CreateDepthBuffer(width, height, nullptr);
    g_Game.depthBuffer->SetAsDepthBuffer();
    g_LetterTexture = Game_LoadRegistryTexture("system/letter");
    g_SmallLetterTexture = Game_LoadRegistryTexture("system/letterS");
    // These two are plain second pointers to the same textures and take no reference of their own,
    // which is why the shutdown releases the letter sheets only through the globals.
    g_Game.letterTexture = g_LetterTexture;
    g_Game.smallLetterTexture = g_SmallLetterTexture;
    g_Game.uiButtonsTexture = Game_LoadRegistryTexture("system/ui_buttons");
    g_Game.mouseLeftClickTexture = Game_LoadRegistryTexture("system/mouse_leftclick");
    g_Game.mouseRightClickTexture = Game_LoadRegistryTexture("system/mouse_rightclick");

    // 8.
    g_Game.lastLobbyName.clear();
    g_Game.lastLobbySearchName.clear();
    g_Game.lastLobbySpeed = -1;
    g_Game.lastLobbyPublic = -1;
    g_Game.profileUnit = 0;
    g_Game.profileLooks[0] = g_Game.profileLooks[1] = SUnitLook();
    g_Game.profileDiceSkin = 0;
    g_Game.profileHomeMark = 0;
    g_ProfileUnitId = 0;
    g_ProfileUnitLooks[0] = g_ProfileUnitLooks[1] = SUnitLook();
    g_ProfileDiceSkin = 0;
    g_ProfileHomeMark = 0;
    g_Game.roomWord = 0;
    for (int16_t& word : g_Game.roomPlayerPageWords)
        word = 0;
    g_ForcedUpdatesActive = 0;
    g_ForcedUpdates = 1;
    g_Game.onlineClientWord = 0;
    g_MouseActivated = 0;
    // Starting from the current tick count makes the time since the last activation count from
    // start-up and not from zero.
    g_MouseActivateTime = GetTickCount();

    // 9.
    g_Game.sharedTooltip = new CQZATooltip;
    g_ShopTooltip = new CQZATooltip;
    g_RandomFilterWindow = nullptr;

    // 10.
    g_SteamStatsReady = 0;
    g_StatusInfo4Flag = 0;
    g_Game.steamStatsReady = 0;
    g_Game.statusInfo4Flag = 0;
    g_Game.mainMenuFlag = 0;
    g_WindowFlashed = 0;
    g_Game.screenHeightZoomOffset = Game_GetScreenHeightZoomOffset(height);

    // 11-12.
    Board_LoadFieldEventTable();
    Board_BuildFieldEventTexts();
    Db_BuildHeadAnchorTable();
    Menu_InitSnowfall(g_Snowfall, 2.0f, 1.0f, 8);

    // 13. No event is current yet, so the default game mode is the standard one.
    g_Game.offlineMode = 1;
    g_LobbyObject = nullptr;
    g_GameMode = Game_GetDefaultGameMode();
    // The room's copy starts equal to the default mode, so this has to follow the line that
    // chooses it.
    g_RoomGameMode = g_GameMode;
    g_MenuProfileWord = 0;

    // 14-16.
    Text_LoadFilterWords();
    g_MenuEffectValue = 255;
    g_VoiceSubtitlesSuppressed = 0;
    g_VoiceSubtitleFlags[0] = 1;
    g_VoiceSubtitleFlags[1] = 1;
    SetDefaultRenderStates();

    // 17. The folder "screen" in the program's folder; an existing folder or a failure is
    // ignored.
    std::error_code ignored;
    // The overload with an error code reports a failure there instead of throwing, so a read-only
    // folder cannot stop the start-up.
    std::filesystem::create_directory(std::filesystem::path(Eng_GetExeDirectory()) / "screen",
                                      ignored);

    g_Game.startupList = {2, 3, 4, 5};
}

// Each slot is emptied after its release, so later code finds null and not a dangling pointer.
void Game_ShutdownSystem()
{
    Release(g_Game.depthBuffer);
    Release(g_LetterTexture);
    Release(g_SmallLetterTexture);
    // The letter sheets were released through the globals above; releasing these copies too would
    // drop a reference that they never held.
    g_Game.letterTexture = nullptr;
    g_Game.smallLetterTexture = nullptr;
    Release(g_Game.uiButtonsTexture);
    Release(g_Game.mouseLeftClickTexture);
    Release(g_Game.mouseRightClickTexture);
    Menu_ReleaseSnowfall(g_Snowfall);
    delete g_Game.sharedTooltip;
    g_Game.sharedTooltip = nullptr;
    delete g_ShopTooltip;
    g_ShopTooltip = nullptr;
    // The window may never have been made; deleting a null pointer does nothing.
    delete g_RandomFilterWindow;
    g_RandomFilterWindow = nullptr;
}

// Drops only the texture and leaves the rest of g_Snowfall as it is. The null left behind makes a
// repeated call harmless.
void Game_ReleaseSnowfallTexture()
{
    if (g_Snowfall.texture)
        g_Snowfall.texture->Release();
    g_Snowfall.texture = nullptr;
}
