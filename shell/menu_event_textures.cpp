/*
 * Loads, lists and releases the registry's menu, event and item pictures from two tables that are
 * built anew on each call. An entry ties a path to a fixed slot or to a vector that grows by one,
 * and tells how the path is loaded. Loading and listing walk both tables in the same order, so a
 * new picture needs just one new table row. Releasing is split: marked rows of the first table go
 * together, the second table goes as a whole, and a few single sheets have functions of their own.
 */
#include "shell/menu_event_textures.h"

#include "engine/graphics/texture.h"
#include "shell/interface_sheets.h"
#include "shell/texture_registry.h"

CTexture* g_LobbyMenuSheet = nullptr;
SMenuBanners g_MenuBanners;
SSeasonLogos g_SeasonLogos;
SSeasonTutorials g_SeasonTutorials;
CTexture* g_ChocolateMenuPictures[5] = {};
CTexture* g_SpringPartPictures[6] = {};
CTexture* g_SpringTutorialPages[6] = {};
CTexture* g_SummerUnlockPicture = nullptr;
std::vector<CTexture*> g_SummerTutorialPages;
std::vector<CTexture*> g_HalloweenTutorialPages;
CTexture* g_AnniversaryUnlockPicture = nullptr;
CTexture* g_CrossoverBanner = nullptr;
CTexture* g_ExplosionSheet = nullptr;
CTexture* g_UnitPickerCursor = nullptr;
CTexture* g_UnitPickerCursorLit = nullptr;

CTexture* g_CandyPictures[2] = {};
CTexture* g_CandyCanePictures[2] = {};
CTexture* g_BagFrontPictures[7] = {};
CTexture* g_BagBackPictures[3] = {};
CTexture* g_VornPicture = nullptr;
CTexture* g_ArcadeTokenPicture = nullptr;
CTexture* g_SnowCurrencyPicture = nullptr;
CTexture* g_StarPicture = nullptr;
CTexture* g_PresentBoxes[2] = {};
CTexture* g_CoopUnlockIcons[3] = {};
std::vector<CTexture*> g_BossResultPictures;
CTexture* g_RewardBadgePictures[7] = {};
SUnitDetailPictures g_UnitDetailPictures;

namespace {

// NORMAL uses the plain registry load. SET and CLEARED use the conditional load with its condition
// true or false, and CLEARED entries are the ones listed as not loaded.
enum ELoad { NORMAL, SET, CLEARED };

// One entry of the stage: a slot (or a vector to append to) with its path and how it loads.
struct SEntry {
    // An entry fills exactly one of slot and vector and leaves the other null. Load tests the
    // vector and Release tests the slot, so both rely on this.
    CTexture** slot;
    std::vector<CTexture*>* vector;
    std::string path;
    ELoad load;
};

// The menu-and-event pictures of the first table whose release comes with the other menu and
// event pictures (step 11 of the release) are marked here; the others are released on their own.
enum EGroup { MENU_PICTURE, OWN_RELEASE };

// The second table does without a group, because its entries are all released together.
struct STableEntry {
    SEntry entry;
    EGroup group;
};

// Adds one entry for each number from first to last, both included. Slots count from 0 whatever
// first is, while a vector is passed on unchanged. The number is not padded, so the prefix carries
// the leading zero: "qzaadd/val2018_menu_choco0" with 0 to 4 gives choco00 to choco04, and a
// number of 10 would give three digits.
void AddSeries(std::vector<STableEntry>& out, CTexture** slots, std::vector<CTexture*>* vector,
               const std::string& prefix, int first, int last, ELoad load, EGroup group)
{
    for (int n = first; n <= last; ++n)
        out.push_back({{slots ? &slots[n - first] : nullptr, vector,
                        prefix + std::to_string(n), load},
                       group});
}

// The first table, top to bottom.
std::vector<STableEntry> FirstTable()
{
    std::vector<STableEntry> t;
    // Entries added through this helper belong to the common menu picture release unless the row
    // says OWN_RELEASE.
    auto one = [&](CTexture** slot, const char* path, ELoad load = NORMAL,
                   EGroup group = MENU_PICTURE) { t.push_back({{slot, nullptr, path, load}, group}); };
    one(&g_LobbyMenuSheet, "qzaadd/ostrel_menu", NORMAL, OWN_RELEASE);
    // These two slots belong to the array of interface_sheets.h. The path number runs one behind
    // the index: slot 7 takes prepar_pic6 and slot 8 takes prepar_pic7.
    one(&g_PrepareSheets[7], "qzaadd/prepar_pic6", NORMAL, OWN_RELEASE);
    one(&g_PrepareSheets[8], "qzaadd/prepar_pic7", NORMAL, OWN_RELEASE);
    one(&g_MenuBanners.xp, "qzaadd/event_xp");
    one(&g_MenuBanners.drop, "qzaadd/event_drop");
    one(&g_MenuBanners.halloween, "qzaadd/event_halloween");
    one(&g_MenuBanners.units, "qzaadd/event_units");
    one(&g_MenuBanners.fields, "qzaadd/event_fields");
    one(&g_MenuBanners.xmas, "qzaadd/event_xmas");
    one(&g_MenuBanners.valentines, "qzaadd/event_valentines");
    one(&g_MenuBanners.valentines2, "qzaadd/event_valentines2");
    one(&g_MenuBanners.school, "qzaadd/event_school", SET);
    one(&g_MenuBanners.summer, "qzaadd/event_summer");
    one(&g_SeasonLogos.xmas2017, "qzaadd/xmas2017logo", CLEARED);
    one(&g_SeasonTutorials.xmas2017, "qzaadd/xmas2017_tutorial", CLEARED);
    one(&g_SeasonLogos.val2018, "qzaadd/val2018_logo", CLEARED);
    one(&g_SeasonTutorials.val2018, "qzaadd/val2018_tutorial", CLEARED);
    AddSeries(t, g_ChocolateMenuPictures, nullptr, "qzaadd/val2018_menu_choco0", 0, 4, CLEARED,
              MENU_PICTURE);
    one(&g_SeasonLogos.spring2018, "qzaadd/spring2018_logo", CLEARED);
    AddSeries(t, g_SpringPartPictures, nullptr, "qzaadd/spring2018_cipherpart_0", 0, 5, CLEARED,
              MENU_PICTURE);
    AddSeries(t, g_SpringTutorialPages, nullptr, "qzaadd/spring2018_tutorial_0", 0, 5, CLEARED,
              MENU_PICTURE);
    one(&g_SeasonLogos.summer2018, "qzaadd/summer2018_logo", CLEARED);
    one(&g_MenuBanners.summer2, "qzaadd/event_summer_2", SET);
    one(&g_SummerUnlockPicture, "qzaadd/summer2018_avenger_unlock", SET);
    // The nine pages are appended in number order, so page n sits at index n.
    AddSeries(t, nullptr, &g_SummerTutorialPages, "qzaadd/summer2018_tutorial_0", 0, 8, CLEARED,
              MENU_PICTURE);
    one(&g_SeasonLogos.halloween2018, "qzaadd/halloween2018_logo", CLEARED);
    // The page numbers start at 1 here but the vector still starts at 0, so
    // halloween2018_tutorial_01 is at index 0 and page 05 at index 4.
    AddSeries(t, nullptr, &g_HalloweenTutorialPages, "qzaadd/halloween2018_tutorial_0", 1, 5,
              CLEARED, MENU_PICTURE);
    one(&g_SeasonLogos.spring2019, "events/spring2019/logo", SET);
    one(&g_AnniversaryUnlockPicture, "qzaadd/5year_anniv_unlock", SET);
    one(&g_MenuBanners.chara01, "qzaadd/event_chara01");
    one(&g_MenuBanners.chara02, "qzaadd/event_chara02");
    one(&g_MenuBanners.chara03, "qzaadd/event_chara03");
    one(&g_CrossoverBanner, "qzaadd/event_kestrevane2", NORMAL, OWN_RELEASE);
    one(&g_ExplosionSheet, "qzaadd/explosion", NORMAL, OWN_RELEASE);
    one(&g_UnitPickerCursor, "qzaadd/CSelect", NORMAL, OWN_RELEASE);
    one(&g_UnitPickerCursorLit, "qzaadd/CSelect_a", NORMAL, OWN_RELEASE);
    return t;
}

// The order sets the indexes in g_BossResultPictures, because the paths are appended one by one:
// gbombo_win is the fifth path and lands at index 4, its lose picture at 5. A new boss needs its
// pair at the end, win before lose.
const char* const kBossResultPaths[8] = {
    "events/spring2019/bchicken_win", "events/spring2019/bchicken_lose",
    "events/spring2019/bball_win",    "events/spring2019/bball_lose",
    "events/spring2019/gbombo_win",   "events/spring2019/gbombo_lose",
    "events/spring2019/sbeast_win",   "events/spring2019/sbeast_lose",
};

// The second table, top to bottom.
std::vector<SEntry> SecondTable()
{
    std::vector<SEntry> t;
    auto one = [&](CTexture** slot, const char* path, ELoad load = NORMAL) {
        t.push_back({slot, nullptr, path, load});
    };
    one(&g_CandyPictures[0], "qzaadd/hwcandy1");
    one(&g_CandyPictures[1], "qzaadd/hwcandy2");
    one(&g_CandyCanePictures[0], "qzaadd/candy_cane1");
    one(&g_CandyCanePictures[1], "qzaadd/candy_cane2");
    // The file numbers run one ahead of the slots: slot 0 takes bagF01 and slot 6 takes bagF07.
    // The bag backs below follow the same rule.
    for (int i = 0; i < 7; ++i)
        t.push_back({&g_BagFrontPictures[i], nullptr, "qzaadd/bagF0" + std::to_string(i + 1), NORMAL});
    for (int i = 0; i < 3; ++i)
        t.push_back({&g_BagBackPictures[i], nullptr, "qzaadd/bagB0" + std::to_string(i + 1), NORMAL});
    one(&g_VornPicture, "qzaadd/vorn");
    one(&g_ArcadeTokenPicture, "qzaadd/arcade_token");
    one(&g_SnowCurrencyPicture, "qzaadd/xmas2018_currency");
    one(&g_StarPicture, "qzaadd/star");
    one(&g_PresentBoxes[0], "qzaadd/presentbox");
    one(&g_PresentBoxes[1], "qzaadd/presentbox2");
    one(&g_CoopUnlockIcons[0], "qzaadd/coop_unlock_vorns");
    one(&g_CoopUnlockIcons[1], "qzaadd/coop_unlock_deckpoint");
    one(&g_CoopUnlockIcons[2], "qzaadd/coop_unlock_ability");
    for (const char* path : kBossResultPaths)
        t.push_back({nullptr, &g_BossResultPictures, path, NORMAL});
    // Unlike the bags, the badge files are numbered from 0, so slot and file number agree: slot 6
    // stands for hbF06.
    for (int i = 0; i < 7; ++i)
        t.push_back({&g_RewardBadgePictures[i], nullptr, "qzaadd/hbF0" + std::to_string(i), CLEARED});
    one(&g_UnitDetailPictures.customization, "qzaadd/CCustomization");
    one(&g_UnitDetailPictures.homeMarkIcons, "field/homemark_icons");
    return t;
}

// Stores the result of the load even for a CLEARED entry. A vector thereby gets one element for
// each of its rows, and the indexes hold whether or not the pictures were loaded.
void Load(const SEntry& e)
{
    CTexture* texture = e.load == NORMAL ? Game_LoadRegistryTexture(e.path)
                                         : Game_LoadTextureIf(e.path, e.load == SET, false);
    if (e.vector)
        e.vector->push_back(texture);
    else
        *e.slot = texture;
}

// A vector entry hands over the whole vector and not just its own element. The nine summer rows
// thus make the same call nine times, so Game_ReleaseRegistrySlots has to accept a vector it has
// already released.
void Release(const SEntry& e)
{
    if (e.slot)
        Game_ReleaseRegistrySlot(*e.slot);
    else
        Game_ReleaseRegistrySlots(*e.vector);
}

} // namespace

void Game_LoadMenuAndEventTextures()
{
    // Load appends to these three vectors, so without the clearing a second run would put the new
    // pictures behind the old ones and shift every index. Clearing drops the pointers without
    // releasing the textures, which makes the release functions the ones to call before a reload.
    g_SummerTutorialPages.clear();
    g_HalloweenTutorialPages.clear();
    g_BossResultPictures.clear();
    for (const STableEntry& e : FirstTable())
        Load(e.entry);
    for (const SEntry& e : SecondTable())
        Load(e);
}

// Appends to out without clearing it, so a caller can gather several stages in one list. The
// second value is true for NORMAL and SET entries and false for CLEARED ones.
void Game_ListMenuAndEventPictures(std::vector<SRegistryPicturePath>& out)
{
    for (const STableEntry& e : FirstTable())
        out.push_back({e.entry.path, e.entry.load != CLEARED});
    for (const SEntry& e : SecondTable())
        out.push_back({e.path, e.load != CLEARED});
}

void Game_ReleaseLobbySheet()
{
    Game_ReleaseRegistrySlot(g_LobbyMenuSheet);
}

void Game_ReleaseExplosionSheet()
{
    Game_ReleaseRegistrySlot(g_ExplosionSheet);
}

void Game_ReleaseUnitPickerCursors()
{
    Game_ReleaseRegistrySlot(g_UnitPickerCursor);
    Game_ReleaseRegistrySlot(g_UnitPickerCursorLit);
}

// Walks the first table in load order and passes over the rows marked OWN_RELEASE, whose slots are
// left untouched here. A row added without a group is released by this function.
void Game_ReleaseMenuAndEventPictures()
{
    for (const STableEntry& e : FirstTable())
        if (e.group == MENU_PICTURE)
            Release(e.entry);
}

// Covers the whole second table, including the co-op unlock icons, the boss result pictures and
// the two unit detail pictures.
void Game_ReleaseItemPictures()
{
    for (const SEntry& e : SecondTable())
        Release(e);
}

void Game_ReleaseCrossoverBanner()
{
    Game_ReleaseRegistrySlot(g_CrossoverBanner);
}
