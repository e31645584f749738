// What the campaign select draws with, for its frames and its benchmark: the light the start-up
// sets (the map's planes bake it into their vertex colours when they are made), the kit's card
// world, the menu texts, the unit table, the select's sheets and the campaign texts; on a device
// already started, with the kit's archives mounted.
#pragma once

#include "campaign/campaign_select.h"
#include "campaign/campaign_texts.h"
#include "database/unit_def.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/shader.h"
#include "frontend/ui/menu_texts.h"
#include "shell/interface_sheets.h"
#include "shell/texture_registry.h"
#include "tests/matchview/kit_cards.h"

namespace campaignworld {

inline void Load()
{
    Eng_InitModels();
    Eng_LoadVertexShaders();
    SVector3 down;
    down.x = 0.0f, down.y = -1.0f, down.z = 0.0f;
    Eng_SetAmbientLight(1.0f);
    Eng_SetLightColor(0, 1.0f, 1.0f, 1.0f);
    Eng_SetLightDirection(0, down);
    kitcards::LoadCardWorld();
    Menu_LoadMenuTexts();
    Db_BuildUnitTable();
    g_CampaignSheet = Game_LoadRegistryTexture("system/campaign_system");
    g_HudPlayerSheet2 = Game_LoadRegistryTexture("system/game_sys_ply2");
    g_PrepareSheets[1] = Game_LoadRegistryTexture("system/prepar_pic");
    g_PrepareSheets[5] = Game_LoadRegistryTexture("system/prepar_pic5");
    Story_LoadCampaignTexts();
}

inline void Release()
{
    Story_ReleaseCampaignMap();
    kitcards::ReleaseCardWorld();
    Eng_DestroyModels();
    Eng_ReleaseResourceList(&g_VertexShaderList);
    Eng_ReleaseResourceList(&g_PixelShaderList);
    for (CTexture** t : {&g_CampaignSheet, &g_HudPlayerSheet2, &g_PrepareSheets[1], &g_PrepareSheets[5]})
        *t = nullptr; // released with the texture list
}

} // namespace campaignworld
