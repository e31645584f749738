// The front end's pictures loaded as the start-up loads them, for display tests and benchmarks on
// a device of their own: light 0 white from above with ambient 1 (the models bake it in), the
// engine's vertex shaders, the interface sheets with the title's bubbles, the label-button skins,
// the corner badge, the load-error sheet, the backdrop camera, the header, the help texts, the
// pointer and the snowfall. The archives and fonts are the caller's.
#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/shader.h"
#include "frontend/help_line.h"
#include "frontend/title_header.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/mouse_pointer.h"
#include "profile/coop_icons.h"
#include "shell/game_globals.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/texture_registry.h"
#include "shell/startup/global_textures.h"

namespace testsupport {

inline void LoadFrontendPictures()
{
    Eng_SetAmbientLight(1.0f);
    Eng_SetLightColor(0, 1.0f, 1.0f, 1.0f);
    SVector3 down{{0.0f, -1.0f, 0.0f}};
    Eng_SetLightDirection(0, down);
    Eng_LoadVertexShaders();
    Game_LoadInterfaceSheets();
    g_UiButtonsTexture = Game_LoadRegistryTexture("system/ui_buttons");
    g_LobbyMenuSheet = Game_LoadRegistryTexture("qzaadd/ostrel_menu");
    g_CrossoverBanner = Game_LoadRegistryTexture("qzaadd/event_kestrevane2");
    g_TitleCamera = CCamera::Create();
    Menu_LoadTitleHeader();
    Menu_LoadHelpTexts();
    Menu_LoadPointerTextures();
    Menu_InitSnowfall(g_Snowfall, 2.0f, 1.0f, 8);
}

// Everything LoadFrontendPictures made, before the device goes.
inline void ReleaseFrontendPictures()
{
    Menu_ReleaseTitleHeader();
    Menu_ReleasePointerTextures();
    Menu_ReleaseSnowfall(g_Snowfall);
    Game_ReleaseRegistrySlot(g_UiButtonsTexture);
    Game_ReleaseRegistrySlot(g_LobbyMenuSheet);
    Game_ReleaseRegistrySlot(g_CrossoverBanner);
    Game_ReleaseRegistrySlot(g_TitleCamera);
    Game_ReleaseCampaignAndOptionsSheets();
    Game_ReleaseHudSheets();
    Game_ReleasePrepareSheets();
    Game_ReleaseGameModeIcons();
    Profile_ReleaseCoopGraphics(); // the interface sheets load the co-op icons
    Game_ReleaseLoginAndMenuSheets();
    Game_ReleaseResultSheet();
    Game_ReleaseShopAndTitleSheets();
    Game_ReleaseTitleBubbles();
    Game_ReleaseNameEntryAndWindowSheets();
    Eng_ReleaseResourceList(&g_VertexShaderList);
    g_CurrentVertexShader = -1;
}

} // namespace testsupport
