/*
 * Loads and releases the graphics a match needs on top of the start-up effect assets, and picks
 * the icon for a carried card. Most pictures are held as a plane, a texture together with the flat
 * model showing it, and both are loaded and released as a pair. Loading begins with a full
 * release, so it can be repeated for each match. Some graphics are loaded for one game mode only,
 * but the release covers them all without asking for the mode.
 */
#include "matchview/effect_graphics.h"

#include <string>

#include "engine/graphics/model.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"
#include "ingame_events/event_graphics_stub.h"
#include "ingame_events/party_items.h"
#include "ingame_events/hyper_event_textures.h"
#include "match/state/match_globals.h"
#include "database/unit_look.h"
#include "matchview/board_models.h"
#include "matchview/candy_icons.h"
#include "matchview/effect_assets.h"
#include "matchview/stage_lights.h"
#include "shell/texture_registry.h"

SEffectPlane g_WallPlane;
// Another name for the plane's model, not a second owner: releasing the plane takes care of it.
// The co-op protect references below work the same way.
CModel*& g_WallModel = g_WallPlane.model;
SEffectPlane g_ScalpelPlanes[2];
SEffectPlane g_HairWallPlanes[5];
CTexture* g_SnowdustTexture = nullptr;
CTexture* g_SnowflakeTexture = nullptr;
CTexture* g_CookingSlashTextures[2] = {};
SEffectPlane g_VeggiePlanes[6];
SEffectPlane g_PlayShopPlanes[5];
CTexture* g_MiracleHeartTextures[2] = {};
CTexture* g_PresentBoxTexture = nullptr;
CTexture* g_PresentLidTexture = nullptr;
SEffectPlane g_KunaiPlanes[5];
SEffectPlane g_CoopProtectPlane;
CTexture*& g_CoopProtectTexture = g_CoopProtectPlane.texture;
CModel*& g_CoopProtectModel = g_CoopProtectPlane.model;
CModel* g_CoopReflectModel = nullptr;
std::vector<SUnitGraphics> g_MinigameUnitGraphics;
SEffectPlane g_StatusIcons[kStatusIconCount];

// Indexed by the ICON_ values, so the order here must follow theirs.
const char* const g_StatusIconNames[kStatusIconCount] = {
    "ucdoll",     "ban128",     "rebit",        "hammer",      "lostChild",
    "costOfMight", "boostStat0", "boostStat1", "boostStat2",  "icecream",
    "val2018_heart", "reverse",  "skipturn",    "doubledice",  "frostwalker",
    "redblue128", "bloodlust",  "snatcher",     "playtag",     "hideandseek",
    "snowball_nofight",
};

namespace {

constexpr float kSmall = 22.0f;
constexpr float kLarge = 128.0f;

// The model is built from the texture just loaded. If that failed, both members end up null.
void LoadPlane(SEffectPlane& plane, const std::string& path, float size)
{
    plane.texture = View_LoadEffectTexture(path);
    plane.model = View_MakeEffectPlane(plane.texture, size);
}

void ReleasePlane(SEffectPlane& plane)
{
    // The model goes first, as it shows the texture released after it.
    Game_ReleaseRegistrySlot(plane.model);
    Game_ReleaseRegistrySlot(plane.texture);
}

// The array's length is deduced, so a changed plane count needs no change at the release calls.
template <size_t N>
void ReleasePlanes(SEffectPlane (&planes)[N])
{
    for (SEffectPlane& p : planes)
        ReleasePlane(p);
}

// Pads to two digits: 3 becomes "03" and 12 stays "12".
std::string Numbered(const char* path, int n)
{
    return std::string(path) + (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

// Gives the icon and its scale. Some icons serve two card ids, and two cards are drawn larger than
// 1.0. A card without a case gets the ban icon, so a new carried card needs its own entry to look
// different.
SCarriedIcon View_GetCarriedCardIcon(int32_t cardId)
{
    switch (cardId) {
    case 136: case 2608: return {ICON_REBIT, 1.0f};
    case 141: case 2644: return {ICON_HAMMER, 1.0f};
    case 148: case 2638: return {ICON_ICE_CREAM, 1.0f};
    case 756: return {ICON_RED_BLUE, 1.3f};
    case 1030: return {ICON_JINX_TOKEN, 1.0f};
    case 1043: return {ICON_LOST_CHILD, 1.0f};
    case 1045: return {ICON_COST_OF_MIGHT, 1.0f};
    case 1050: return {ICON_SNATCHER, 1.05f};
    case 1051: return {ICON_BLOODLUST, 1.0f};
    case 1100: return {ICON_HEART, 1.0f};
    case 1102: return {ICON_SKIP_TURN, 1.0f};
    case 1103: return {ICON_REVERSE, 1.0f};
    case 1104: return {ICON_DOUBLE_DICE, 1.0f};
    case 1105: return {ICON_FROSTWALKER, 1.0f};
    case 1112: return {ICON_SNOWBALL_BAN, 1.0f};
    case 2581: return {ICON_PLAY_TAG, 1.0f};
    case 2582: return {ICON_HIDE_AND_SEEK, 1.0f};
    default: return {ICON_BAN, 1.0f};
    }
}

void View_LoadStatusIconModels()
{
    View_ReleaseStatusIconModels();
    for (int i = 0; i < kStatusIconCount; ++i) {
        // The three boost icons get 128 planes and the others 22. The range test relies on their
        // ICON_ values being consecutive.
        const bool large = i >= ICON_BOOST_STAT_0 && i <= ICON_BOOST_STAT_2;
        const std::string folder = i == ICON_SNOWBALL_BAN ? "events/xmas2018/" : "qzaadd/";
        LoadPlane(g_StatusIcons[i], folder + g_StatusIconNames[i], large ? kLarge : kSmall);
    }
}

void View_ReleaseStatusIconModels()
{
    ReleasePlanes(g_StatusIcons);
}

void View_LoadEffectGraphics()
{
    // Clears what an earlier match loaded, whatever its mode, before any slot is filled again.
    View_ReleaseInMatchEffects();
    View_SetPlaneLight();

    // 1. The minigames' unit: unit 107 in look (9, -1, -1, 0, 0).
    g_MinigameUnitGraphics.clear();
    g_MinigameUnitGraphics.emplace_back();
    Shop_InitUnitGraphics(g_MinigameUnitGraphics.back());
    SUnitLook look = Match_InitUnitLook(9, -1, -1, 0, 0);
    const int32_t minigameUnit = 107;
    Db_LoadUnitGraphics(g_MinigameUnitGraphics.back(), true, minigameUnit, true, look);
    // 2.
    Evt_LoadMinigameGraphics();
    // 3. By game mode.
    if (g_GameMode == GameModeCoopBoss) {
        LoadPlane(g_CoopProtectPlane, "qzaadd/eff_coop_protect", kSmall);
        // This texture and the mask come from View_LoadEffectAssets, which has to run first.
        // Without the texture no plane would be made, and the call on the model below would go
        // through a null pointer.
        if (g_EffectPerfectReflective) {
            g_CoopReflectModel = View_MakeEffectPlane(g_EffectPerfectReflective, kSmall);
            g_CoopReflectModel->SetMaterialTexture(1, g_EffectReflectiveMask, -1, -1);
        }
    } else if (g_GameMode == GameModeCandy) {
        View_LoadCandyTextures();
    } else if (g_GameMode == GameModeSnowCastle) {
        Evt_LoadXmas2018Graphics();
    }
    // 4.
    View_LoadStatusIconModels();
    // 5.
    LoadPlane(g_WallPlane, "qzaadd/wall", kSmall);
    // The file numbers differ from set to set and must match the files: scalpel, hairWall and
    // kunai count from 00, playshop from 01, the slashes and veggies from 1 without padding, the
    // hearts from 0.
    for (int i = 0; i < 2; ++i)
        LoadPlane(g_ScalpelPlanes[i], Numbered("qzaadd/scalpel_", i), kLarge);
    for (int i = 0; i < 5; ++i)
        LoadPlane(g_HairWallPlanes[i], Numbered("qzaadd/hairWall", i), kLarge);
    g_SnowdustTexture = View_LoadEffectTexture("qzaadd/christsmasherdust");
    g_SnowflakeTexture = View_LoadEffectTexture("qzaadd/christsmashersnowflake");
    for (int i = 0; i < 2; ++i)
        g_CookingSlashTextures[i] = View_LoadEffectTexture("qzaadd/cookingtimeslash" + std::to_string(i + 1));
    for (int i = 0; i < 6; ++i)
        LoadPlane(g_VeggiePlanes[i], "qzaadd/cookingtimeveggie" + std::to_string(i + 1), kSmall);
    for (int i = 0; i < 5; ++i)
        LoadPlane(g_PlayShopPlanes[i], Numbered("qzaadd/playshop", i + 1), kLarge);
    for (int i = 0; i < 2; ++i)
        g_MiracleHeartTextures[i] = View_LoadEffectTexture("qzaadd/wonderrover_heart" + std::to_string(i));
    g_PresentBoxTexture = View_LoadEffectTexture("qzaadd/wonderrover_presentbox");
    g_PresentLidTexture = View_LoadEffectTexture("qzaadd/wonderrover_presentlid");
    Evt_LoadPartyItemGraphics();
    for (int i = 0; i < 5; ++i)
        LoadPlane(g_KunaiPlanes[i], Numbered("qzaadd/kunai", i), kLarge);
    // 6.
    Evt_LoadHyperEventGraphics();
    View_LoadStageLightTextures();
    // 7. The per-player unit render targets of both lists.
    for (size_t n = 0; n < g_Players.size(); ++n)
        Eng_EnsureIndexedRenderTarget(int(n), true);
}

// Does not read g_GameMode, since the mode may have changed since the load. A graphic added to
// View_LoadEffectGraphics needs its counterpart here, or a second load would overwrite its slot
// without releasing it.
void View_ReleaseInMatchEffects()
{
    // The sets are released while they still exist; the clear after the loop destroys them.
    for (SUnitGraphics& set : g_MinigameUnitGraphics)
        Db_ReleaseUnitGraphics(set);
    g_MinigameUnitGraphics.clear();
    Evt_ReleaseMinigameGraphics();
    ReleasePlane(g_CoopProtectPlane);
    // Only the model is released: its two textures belong to the start-up effect assets and
    // outlast the match.
    Game_ReleaseRegistrySlot(g_CoopReflectModel);
    Evt_ReleaseXmas2018Graphics();
    View_ReleaseCandyTextures();
    View_ReleaseStatusIconModels();
    ReleasePlane(g_WallPlane);
    ReleasePlanes(g_ScalpelPlanes);
    ReleasePlanes(g_HairWallPlanes);
    Game_ReleaseRegistrySlot(g_SnowdustTexture);
    Game_ReleaseRegistrySlot(g_SnowflakeTexture);
    Game_ReleaseRegistrySlots(g_CookingSlashTextures);
    ReleasePlanes(g_VeggiePlanes);
    ReleasePlanes(g_PlayShopPlanes);
    Game_ReleaseRegistrySlots(g_MiracleHeartTextures);
    Game_ReleaseRegistrySlot(g_PresentBoxTexture);
    Game_ReleaseRegistrySlot(g_PresentLidTexture);
    Evt_ReleasePartyItemGraphics();
    ReleasePlanes(g_KunaiPlanes);
    Evt_ReleaseHyperEventGraphics();
    View_ReleaseStageLightTextures();
    Eng_ReleaseIndexedRenderTargets();
}
