// Registry entries of the later additions: the main menu's banners, the seasonal events' logos and
// tutorial pages, event reward and item pictures, the co-op boss result pictures and a few sheets
// of the lobby, the character select and the look editor. None has a plane. Fifty go through the
// conditional load: five load like any other, 45 stay empty for the whole run.
#pragma once

#include <string>
#include <vector>

#include "shell/texture_registry.h"

class CTexture;

struct SMenuBanners {
    CTexture* xp = nullptr;
    CTexture* drop = nullptr;
    CTexture* halloween = nullptr;
    CTexture* units = nullptr;
    CTexture* fields = nullptr;
    CTexture* xmas = nullptr;
    CTexture* valentines = nullptr;
    CTexture* valentines2 = nullptr;
    CTexture* school = nullptr;
    CTexture* summer = nullptr;
    CTexture* summer2 = nullptr;
    CTexture* chara01 = nullptr;
    CTexture* chara02 = nullptr;
    CTexture* chara03 = nullptr;
};

struct SSeasonLogos {
    CTexture* xmas2017 = nullptr;
    CTexture* val2018 = nullptr;
    CTexture* spring2018 = nullptr;
    CTexture* summer2018 = nullptr;
    CTexture* halloween2018 = nullptr;
    CTexture* spring2019 = nullptr;
};

struct SSeasonTutorials {
    CTexture* xmas2017 = nullptr;
    CTexture* val2018 = nullptr;
};

extern CTexture* g_LobbyMenuSheet;
extern SMenuBanners g_MenuBanners;
extern SSeasonLogos g_SeasonLogos;
extern SSeasonTutorials g_SeasonTutorials;
extern CTexture* g_ChocolateMenuPictures[5];
extern CTexture* g_SpringPartPictures[6];
extern CTexture* g_SpringTutorialPages[6];
extern CTexture* g_SummerUnlockPicture;
extern std::vector<CTexture*> g_SummerTutorialPages;    // nine entries, all empty
extern std::vector<CTexture*> g_HalloweenTutorialPages; // five entries, all empty
extern CTexture* g_AnniversaryUnlockPicture;
extern CTexture* g_CrossoverBanner;
extern CTexture* g_ExplosionSheet;
extern CTexture* g_UnitPickerCursor;
extern CTexture* g_UnitPickerCursorLit;

extern CTexture* g_CandyPictures[2];
extern CTexture* g_CandyCanePictures[2];
extern CTexture* g_BagFrontPictures[7];
extern CTexture* g_BagBackPictures[3];
extern CTexture* g_VornPicture;
extern CTexture* g_ArcadeTokenPicture;
extern CTexture* g_SnowCurrencyPicture;
extern CTexture* g_StarPicture;
extern CTexture* g_PresentBoxes[2];
extern CTexture* g_CoopUnlockIcons[3];
// Entry 2k is the win picture and 2k + 1 the lose picture of boss k (chicken, ball, bombo, beast).
extern std::vector<CTexture*> g_BossResultPictures;
extern CTexture* g_RewardBadgePictures[7]; // all empty

// The two pictures of the unit detail and look editor record.
struct SUnitDetailPictures {
    CTexture* customization = nullptr;
    CTexture* homeMarkIcons = nullptr;
};
extern SUnitDetailPictures g_UnitDetailPictures;

// The menu-and-event stage, the last texture stage of the registry.
void Game_LoadMenuAndEventTextures();

// Every path of the stage in load order; `loaded` tells the entries that the start-up reads from
// those that stay empty.
void Game_ListMenuAndEventPictures(std::vector<SRegistryPicturePath>& out);

// Releases for the release sequence of the registry.
void Game_ReleaseLobbySheet();
void Game_ReleaseExplosionSheet();
void Game_ReleaseUnitPickerCursors();
// Every picture of the stage's first table but the lobby sheet, the two preparation sheets, the
// explosion sheet, the cursors and the crossover banner, in load order.
void Game_ReleaseMenuAndEventPictures();
void Game_ReleaseItemPictures();
void Game_ReleaseCrossoverBanner();
