// The global texture registry on the null device with the kit's archives: what the start-up
// leaves in each family's slots, what a missing archive leaves, and the release.
#include <gtest/gtest.h>

#include <set>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "shell/board_piece_textures.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/texture_registry.h"
#include "shell/startup/global_textures.h"
#include "tests/shell/startup/startup_fixture.h"

namespace {

// Gives the stage 0 texture of the first material on mesh 0, the one a registry plane shows. A
// missing model, mesh or material gives null, so a comparison fails instead of crashing. Null also
// equals null, so a caller has to know that the texture it compares with exists.
CTexture* StageTexture(const CModel* model)
{
    if (!model || !model->GetMesh(0))
        return nullptr;
    // The list links its entries through CListBase; the downcast holds because m_Materials
    // contains CMaterial objects.
    const CListBase* first = model->GetMesh(0)->m_Materials.first;
    return first ? static_cast<const CMaterial*>(first)->GetTexture(0) : nullptr;
}

// A result of 0 also stands for a missing model or mesh.
uint32_t LightingMode(const CModel* model)
{
    return model && model->GetMesh(0) ? model->GetMesh(0)->m_ShaderKey.lightingMode : 0;
}

// Accepts a null slot, so a false result covers both a slot never filled and a texture object
// whose picture wasn't found.
bool Loaded(const CTexture* t)
{
    return t && t->IsLoaded();
}

// Every texture the registry's own slots hold, with a name for messages.
std::vector<std::pair<std::string, CTexture*>> AllTextureSlots()
{
    std::vector<std::pair<std::string, CTexture*>> out;
    auto add = [&](const std::string& name, CTexture* t) { out.push_back({name, t}); };
    // One index walks both vectors, so g_BombFramesB must be at least as long as g_BombFrames.
    // After a release the vectors are empty and add nothing here, which is why the release test
    // checks g_BombFrames separately.
    for (size_t i = 0; i < g_BombFrames.size(); ++i) {
        add("bomb", g_BombFrames[i]);
        add("bombB", g_BombFramesB[i]);
    }
    for (CTexture* t : g_TreasureChests)
        add("chest", t);
    add("ending roll", g_EndingRoll);
    for (CTexture* t : {g_FieldSnowBackdrop, g_WhiteMaskBackdrop, g_AuroraBackdrop})
        add("backdrop", t);
    // Goes through the entry table and not the whole slot array: indices without an entry stay
    // null and would fail the check that every collected texture is loaded.
    for (const SPanelTextureEntry& e : g_PanelTextureEntries)
        add(e.path, g_PanelTextures[e.index]);
    for (int n = 0; n < kHomeMarkSlots; ++n)
        add("home mark " + std::to_string(n), g_HomeMarkTextures[n]);
    add("home mark shadow", g_HomeMarkShadow);
    // The path serves as the name, so a failed check tells which picture is missing.
    for (int id = 0; id < kDiceSkinCount; ++id)
        add(Game_GetDiceSkinPath(id), g_DiceTextures[id]);
    for (CTexture* t : {g_NolletEmblem, g_NolletEmblemBase, g_NoSelectMark, g_CenterCard,
                        g_BoardArrow, g_CardSwitch, g_SpyCardPicture, g_HyperCardBack})
        add("piece", t);
    for (CTexture* t : g_PlayerRings)
        add("ring", t);
    add("title bubble", g_TitleBubble);
    for (CTexture* t : g_TitleBubbles)
        add("title bubble k", t);
    for (CTexture* t : {g_CampaignSheet, g_CampaignStoryPicture, g_OptionsIndexSheet, g_OptionsSheet,
                        g_DialogueSheet, g_WindowSheet, g_BattleSheet, g_HudPlayerSheet,
                        g_HudPlayerSheet2, g_HudFieldSheet, g_HudInfoSheet, g_HudMenuSheet,
                        g_NormaSheet, g_DiceRollSheet, g_WinnerSheet, g_MenuSheet, g_ResultSheet,
                        g_UserSheet})
        add("sheet", t);
    for (CTexture* t : g_PrepareSheets)
        add("prepare sheet", t);
    for (CTexture* t : g_GameModeIcons)
        add("game mode icon", t);
    for (CTexture* t : g_LoginSheets)
        add("login sheet", t);
    for (CTexture* t : g_ShopSheets)
        add("shop sheet", t);
    for (CTexture* t : g_TitleSheets)
        add("title sheet", t);
    for (CTexture* t : g_NameEntrySheets)
        add("name entry sheet", t);
    for (CTexture* t : g_BossResultPictures)
        add("boss result", t);
    return out;
}

// Tests call StartWithout themselves, because the set of skipped archives differs. The registry is
// released before the base teardown, while its models, cameras and textures are still in the
// engine's lists and the device exists.
class TextureRegistry : public StartupAssetTest {
protected:
    void TearDown() override
    {
        Game_ReleaseGlobalTextures();
        StartupAssetTest::TearDown();
    }
};

} // namespace

TEST_F(TextureRegistry, StartUpFillsEveryFamilyFromTheKit)
{
    StartWithout({});
    Game_LoadGlobalTextures();

    // The sizes are asserted first because the code below indexes these vectors without a bounds
    // check.
    ASSERT_EQ(size_t(kBombFrameCount), g_BombFrames.size());
    ASSERT_EQ(size_t(kBombFrameCount), g_BombFrameModelsB.size());
    for (const auto& [name, texture] : AllTextureSlots())
        EXPECT_TRUE(Loaded(texture)) << name;

    // Planes show the texture of their index, in their lighting mode.
    EXPECT_EQ(g_BombFramesB[7], StageTexture(g_BombFrameModelsB[7]));
    EXPECT_EQ(uint32_t(kRegistryLightingLit), LightingMode(g_BombFrameModels[0]));
    EXPECT_EQ(g_TreasureChests[2], StageTexture(g_TreasureChestModels[2]));
    EXPECT_EQ(g_PanelTextures[44], StageTexture(g_PanelModels[44]));
    EXPECT_EQ(uint32_t(kRegistryLightingFlat), LightingMode(g_PanelModels[44]));
    EXPECT_EQ(g_HomeMarkTextures[37], StageTexture(g_HomeMarkModels[37]));
    // These four planes share one picture, unlike the families above, where plane i shows texture
    // i.
    for (CModel* plane : {g_CardPlanes[0], g_CardPlanes[1], g_CardPlanes[2], g_SmallCardModel})
        EXPECT_EQ(g_CenterCard, StageTexture(plane));
    ASSERT_EQ(4u, g_TitleBubbleSpheres.size());
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(g_TitleBubbles[size_t(k)], StageTexture(g_TitleBubbleSpheres[size_t(k)]));

    // Panel indices without a picture stay empty, with their planes.
    for (int i = 0; i < kPanelTextureSlots; ++i) {
        bool listed = false;
        for (const SPanelTextureEntry& e : g_PanelTextureEntries)
            listed = listed || e.index == i;
        EXPECT_EQ(listed, g_PanelTextures[i] != nullptr) << i;
        EXPECT_EQ(listed, g_PanelModels[i] != nullptr) << i;
    }

    // Conditional entries: five loaded, the rest empty for the whole run.
    EXPECT_TRUE(Loaded(g_MenuBanners.school));
    EXPECT_TRUE(Loaded(g_MenuBanners.summer2));
    EXPECT_TRUE(Loaded(g_SummerUnlockPicture));
    EXPECT_TRUE(Loaded(g_SeasonLogos.spring2019));
    EXPECT_TRUE(Loaded(g_AnniversaryUnlockPicture));
    EXPECT_EQ(nullptr, g_SeasonLogos.val2018);
    EXPECT_EQ(nullptr, g_SeasonTutorials.xmas2017);
    for (CTexture* t : g_ChocolateMenuPictures)
        EXPECT_EQ(nullptr, t);
    for (CTexture* t : g_RewardBadgePictures)
        EXPECT_EQ(nullptr, t);
    // The page vectors keep their full length with null entries, so a page can be indexed but has
    // to be tested for null before use.
    EXPECT_EQ(std::vector<CTexture*>(9, nullptr), g_SummerTutorialPages);
    EXPECT_EQ(std::vector<CTexture*>(5, nullptr), g_HalloweenTutorialPages);

    // Both orthographic cameras see client width x client height / 3.
    for (CCamera* camera : {g_OverviewCamera, g_RoomCamera}) {
        ASSERT_NE(nullptr, camera);
        // An orthographic projection scales by 2 / extent, as clip space runs from -1 to 1. The
        // width is 1280, and the height 720 / 3 = 240.
        EXPECT_FLOAT_EQ(2.0f / 1280.0f, camera->m_Projection.m[0][0]);
        EXPECT_FLOAT_EQ(2.0f / 240.0f, camera->m_Projection.m[1][1]);
    }
    EXPECT_NE(nullptr, g_TitleCamera);
    // The viewport still covers the whole client, although the two cameras above see only 240
    // units of height.
    EXPECT_EQ(1280u, g_Viewport.Width);
    EXPECT_EQ(720u, g_Viewport.Height);
}

// Uses no fixture: the paths and the picture list are available without a device or mounted
// archives.
TEST(TextureRegistryPaths, PathsOfTheNumberedFamilies)
{
    // Bomb frame numbers are padded to two digits, and the second family has an extra "b": 5 gives
    // sb_bomb05, 17 with true gives sb_bombb17.
    EXPECT_EQ("qzaadd/sb_bomb05", Game_GetBombFramePath(5, false));
    EXPECT_EQ("qzaadd/sb_bombb17", Game_GetBombFramePath(17, true));
    // Only the first number is padded to two digits; the second is written as it is.
    EXPECT_EQ("field/homemark_07_2", Game_GetHomeMarkPath(7, 2));
    EXPECT_EQ("field/homemark_12_0", Game_GetHomeMarkPath(12, 0));
    // Dice ids don't match the numbers in the file names: 36 is coop_02 and 40 is coop_12, while
    // the boss skins sit at 44 and 48. Id 49 has no skin and gives an empty path.
    const std::pair<int, const char*> dice[] = {
        {0, "system/dice_00"},         {4, "system/dice_custard"},
        {21, "system/dice_wrenna"},    {33, "system/dice_ice"},
        {36, "system/dice_coop_02"},   {40, "system/dice_coop_12"},
        {44, "system/dice_coop_boss02"}, {45, "system/dice_pearl"},
        {48, "system/dice_coop_boss03"}, {49, ""},
    };
    for (const auto& [id, path] : dice)
        EXPECT_EQ(path, Game_GetDiceSkinPath(id)) << id;
    // Ring indices start at 0 but the file names at 1, so index 3 is playerring4. Index 4 leaves
    // the numbering and is the enemy ring.
    EXPECT_EQ("system/playerring4", Game_GetPlayerRingPath(3));
    EXPECT_EQ("system/enemyring", Game_GetPlayerRingPath(4));

    std::vector<SRegistryPicturePath> all;
    Game_ListRegistryPictures(all);
    // Sets drop duplicates, so the count below is of different paths, not of list entries.
    std::set<std::string> read, empty;
    // Both operands are sets of the same type, so the conditional yields the chosen set itself and
    // not a copy, and the insert reaches it.
    for (const SRegistryPicturePath& p : all)
        (p.loaded ? read : empty).insert(p.path);
    // 361 textures less the board's own, of which the registry names none.
    EXPECT_EQ(45u, empty.size());
    EXPECT_TRUE(read.count("qzaadd/halloween2018_tutorial_01") == 0);
    EXPECT_TRUE(empty.count("qzaadd/halloween2018_tutorial_01") == 1);
    EXPECT_TRUE(empty.count("qzaadd/halloween2018_tutorial_00") == 0);
    EXPECT_TRUE(read.count("qzaadd/val2018_menu_choco04") == 0);
}

TEST_F(TextureRegistry, WithoutTheAddOnArchiveEveryAddOnEntryIsUnloadedOrEmpty)
{
    // The name is the mount point, which is also the first part of the paths, as in
    // "qzaadd/sb_bomb05".
    StartWithout({"qzaadd"});
    Game_LoadGlobalTextures();

    // The missing bomb frame leaves an unloaded texture, and its plane is built all the same.
    ASSERT_NE(nullptr, g_BombFrames[5]);
    EXPECT_FALSE(g_BombFrames[5]->IsLoaded());
    EXPECT_EQ(0, g_BombFrames[5]->GetWidth());
    ASSERT_NE(nullptr, g_BombFrameModels[5]);
    EXPECT_EQ(g_BombFrames[5], StageTexture(g_BombFrameModels[5]));

    // Loaded is false for null and for unloaded textures alike, so this loop needn't know which of
    // the two each slot holds.
    for (CTexture* t : {g_LobbyMenuSheet, g_MenuBanners.xp, g_MenuBanners.school, g_ExplosionSheet,
                        g_VornPicture, g_GameModeIcons[0], g_CampaignStoryPicture})
        EXPECT_FALSE(Loaded(t));
    // Pictures of the other archives still load.
    EXPECT_TRUE(Loaded(g_DiceTextures[3]));
    EXPECT_TRUE(Loaded(g_SeasonLogos.spring2019));
    EXPECT_TRUE(Loaded(g_BossResultPictures[5]));
}

TEST_F(TextureRegistry, ReleaseEmptiesEverySlotAndReleasingAgainDoesNothing)
{
    StartWithout({});
    Game_ReleaseGlobalTextures(); // never filled
    Game_LoadGlobalTextures();
    const uint32_t models = g_ModelList.count;
    // Makes the zero count after the release meaningful: it shows that the load really added
    // models.
    EXPECT_GT(models, 200u);
    Game_ReleaseGlobalTextures();

    for (const auto& [name, texture] : AllTextureSlots())
        EXPECT_EQ(nullptr, texture) << name;
    EXPECT_TRUE(g_BombFrames.empty());
    EXPECT_TRUE(g_TitleBubbleSpheres.empty());
    EXPECT_EQ(nullptr, g_AuroraBackdrop);
    EXPECT_EQ(nullptr, g_AuroraBackdropModel);
    EXPECT_EQ(nullptr, g_RoomCamera);
    EXPECT_EQ(nullptr, g_TitleCamera);
    EXPECT_EQ(nullptr, g_MenuBanners.school);
    // Every model of the registry is gone; so are its textures.
    EXPECT_EQ(0u, g_ModelList.count);
    EXPECT_EQ(0u, g_CameraList.count);
    Game_ReleaseGlobalTextures();
}
