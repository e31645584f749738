// The match's effect graphics: the textures and flat planes of the card-effect modules, the status
// icons drawn over units and the board's per-match pieces (play-shop signs, kunai marks), loaded by
// the match setup and released when the match scene is left. Every global is null when released.
#pragma once

#include <cstdint>
#include <vector>

#include "database/unit_graphics.h"

class CModel;
class CTexture;

// A texture with the plane made from it.
struct SEffectPlane {
    CTexture* texture = nullptr;
    CModel* model = nullptr;
};

extern SEffectPlane g_WallPlane;
extern CModel*& g_WallModel;
extern SEffectPlane g_ScalpelPlanes[2];
extern SEffectPlane g_HairWallPlanes[5];
extern CTexture* g_SnowdustTexture;
extern CTexture* g_SnowflakeTexture;
extern CTexture* g_CookingSlashTextures[2];
extern SEffectPlane g_VeggiePlanes[6]; // 1 to 3 whole, 4 to 6 cut
extern SEffectPlane g_PlayShopPlanes[5]; // by colour index
extern CTexture* g_MiracleHeartTextures[2];
extern CTexture* g_PresentBoxTexture;
extern CTexture* g_PresentLidTexture;
extern SEffectPlane g_KunaiPlanes[5]; // by colour index
// Co-op matches only.
extern SEffectPlane g_CoopProtectPlane;
extern CTexture*& g_CoopProtectTexture;
extern CModel*& g_CoopProtectModel;
extern CModel* g_CoopReflectModel; // the shield: perfect reflective on stage 0, its mask on 1
extern std::vector<SUnitGraphics> g_MinigameUnitGraphics;

// The status icons over units, in load order.
enum EStatusIcon {
    ICON_JINX_TOKEN,   // ucdoll
    ICON_BAN,          // every other card id
    ICON_REBIT,
    ICON_HAMMER,
    ICON_LOST_CHILD,
    ICON_COST_OF_MIGHT,
    ICON_BOOST_STAT_0, // large
    ICON_BOOST_STAT_1,
    ICON_BOOST_STAT_2,
    ICON_ICE_CREAM,
    ICON_HEART,
    ICON_REVERSE,
    ICON_SKIP_TURN,
    ICON_DOUBLE_DICE,
    ICON_FROSTWALKER,
    ICON_RED_BLUE,
    ICON_BLOODLUST,
    ICON_SNATCHER,
    ICON_PLAY_TAG,
    ICON_HIDE_AND_SEEK,
    ICON_SNOWBALL_BAN, // the snowball-ban icon of the Christmas graphics
    kStatusIconCount
};
extern SEffectPlane g_StatusIcons[kStatusIconCount];
// The file names after "qzaadd/" (the snowball ban's after "events/xmas2018/").
extern const char* const g_StatusIconNames[kStatusIconCount];
// The icon of a carried card and its scale.
struct SCarriedIcon {
    int icon;
    float scale;
};
SCarriedIcon View_GetCarriedCardIcon(int32_t cardId);

void View_LoadEffectGraphics();
void View_ReleaseInMatchEffects();
void View_LoadStatusIconModels();
void View_ReleaseStatusIconModels();
