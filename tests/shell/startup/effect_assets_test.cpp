// The effect assets of the start-up and the effect graphics of a match, with the kit's archives on
// the null device: every slot filled, the 17 shaders in their order, the co-op planes only in
// co-op, and every global empty again after the release with no texture left behind.
#include "engine/archive/qza_file_op.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "platform/d3dx/d3dx_shader.h"
#include "matchview/effect_assets.h"
#include "matchview/effect_graphics.h"
#include "matchview/stage_lights.h"
#include "tests/matchview/view_test_support.h"
#include "tests/shell/startup/startup_fixture.h"

namespace {

// Walks the intrusive list from its first item until GetNext gives null, so an empty list counts
// as 0. The tests compare such counts before and after a load to find leftovers.
int Count(const SResourceList& list)
{
    int n = 0;
    for (const CListBase* item = list.first; item; item = item->GetNext())
        ++n;
    return n;
}

// Every slot of the effect graphics, with a name for messages.
std::vector<std::pair<std::string, const void*>> GraphicsSlots(bool coop)
{
    // The slots are copied as plain pointers at the time of the call, so a list built before a
    // load or release says nothing about the state after it. The tests therefore call this
    // function anew after each step. The pointers are only compared with null, never followed.
    std::vector<std::pair<std::string, const void*>> slots;
    auto plane = [&](const std::string& name, const SEffectPlane& p) {
        slots.push_back({name + " texture", p.texture});
        slots.push_back({name + " model", p.model});
    };
    plane("wall", g_WallPlane);
    for (int i = 0; i < 2; ++i)
        plane("scalpel", g_ScalpelPlanes[i]);
    for (int i = 0; i < 5; ++i)
        plane("hair wall", g_HairWallPlanes[i]);
    for (int i = 0; i < 6; ++i)
        plane("veggie", g_VeggiePlanes[i]);
    for (int i = 0; i < 5; ++i) {
        plane("play shop", g_PlayShopPlanes[i]);
        plane("kunai", g_KunaiPlanes[i]);
    }
    for (int i = 0; i < kStatusIconCount; ++i)
        plane(g_StatusIconNames[i], g_StatusIcons[i]);
    // The casts give the braced list one element type, since a range-for over mixed pointer types
    // would not compile.
    for (const void* t : {(const void*)g_SnowdustTexture, (const void*)g_SnowflakeTexture,
                          (const void*)g_CookingSlashTextures[0], (const void*)g_CookingSlashTextures[1],
                          (const void*)g_MiracleHeartTextures[0], (const void*)g_MiracleHeartTextures[1],
                          (const void*)g_PresentBoxTexture, (const void*)g_PresentLidTexture})
        slots.push_back({"texture", t});
    // These slots are asked for in two cases: after a load in mode 3, where they must be filled,
    // and after each release, where they must be null whatever the mode was.
    if (coop) {
        plane("co-op protection", g_CoopProtectPlane);
        slots.push_back({"co-op shield", g_CoopReflectModel});
    }
    return slots;
}

// Mounts the start-up archives and loads the vertex shaders before each test, as the view loaders
// read their pictures and shaders from the mounted files. TearDown releases in the opposite
// direction: match graphics, start-up assets, shader lists, then the archives. The releases also
// run after tests that have already released or never loaded the match graphics, so they have to
// cope with empty globals.
class EffectAssets : public viewtest::ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_Files.Init();
        // Each entry pairs a mount point with an archive path relative to the game folder. Mount
        // takes the archive first and the mount point second, the reverse of the pair.
        for (const auto& [point, source] : StartupMounts())
            m_Files.Mount(testsupport::GameDir() + "/" + source, point, false);
        Eng_LoadVertexShaders();
    }
    void TearDown() override
    {
        View_ReleaseInMatchEffects();
        View_ReleaseEffectAssets();
        // The vertex shaders come from SetUp and not from a view loader, so their list is emptied
        // here by hand, before the archives and the base fixture go.
        Eng_ReleaseResourceList(&g_VertexShaderList);
        Eng_ReleaseResourceList(&g_PixelShaderList);
        m_Files.Deinit();
        // The match test leaves the mode at 3, and the global outlives the fixture, so a later
        // test would otherwise start in co-op.
        g_GameMode = 0;
        ViewTest::TearDown();
    }
    QZAFileOp m_Files;
};

TEST_F(EffectAssets, TheStartUpLoadsEveryEffectPictureAndTheSeventeenShaders)
{
    View_LoadEffectAssets();
    // ASSERT and not EXPECT, because the size checks below follow some of these pointers. The null
    // test comes first so that an empty slot fails the test instead of crashing it.
    for (CTexture* t : {g_EffectDeltaTexture, g_EffectElectricSheet, g_EffectExplosionSheet,
                        g_EffectBlueExplosionSheet, g_EffectSphere, g_EffectGreenSphere, g_EffectLinework,
                        g_EffectAura, g_EffectExtension, g_EffectExtensionB, g_EffectReflective,
                        g_EffectPerfectReflective, g_EffectReflectiveMask, g_ScalpelFlashTextures[0],
                        g_ScalpelFlashTextures[1], g_EffectSmokeSheet})
        ASSERT_TRUE(t && t->IsLoaded());
    for (CTexture* t : g_ConfettiTextures)
        ASSERT_TRUE(t && t->IsLoaded());
    EXPECT_NE(g_EffectSmokeModel, nullptr);
    EXPECT_NE(g_ScalpelFlashModels[1], nullptr);
    // The sheets hold the cells the particles read.
    EXPECT_GE(g_EffectElectricSheet->GetWidth(), 512);
    // The sizes are lower bounds, so a larger sheet passes as well. A smaller one would put some
    // of the cells outside the picture.
    EXPECT_GE(g_EffectElectricSheet->GetHeight(), 384);
    EXPECT_GE(g_EffectExplosionSheet->GetWidth(), 384);
    EXPECT_GE(g_EffectExplosionSheet->GetHeight(), 512);
    EXPECT_GE(g_EffectBlueExplosionSheet->GetWidth(), 576);
    EXPECT_GE(g_EffectBlueExplosionSheet->GetHeight(), 448);
    EXPECT_GE(g_EffectSmokeSheet->GetWidth(), 512);
    // The shaders in their order, each loaded, and found by the names their users know.
    for (int i = 0; i < kPixelShaderCount; ++i)
        EXPECT_NE(g_PixelShaders[i], nullptr) << g_PixelShaderNames[i];
    // Together with the filled slots above, this shows that the list holds no shader beyond the
    // array, such as one left from a second load.
    EXPECT_EQ(Count(g_PixelShaderList), kPixelShaderCount);
    // The named globals are second pointers to shaders in the array and not separate loads. If the
    // enum and the load order drifted apart, drawing code would use the wrong shader without any
    // load failing.
    EXPECT_EQ(g_BlendPixelShader, g_PixelShaders[SHADER_MULTIPLY_DIFFUSE]);
    EXPECT_EQ(g_BodyShader, g_PixelShaders[SHADER_BODY]);
    // Pinning both ends of the name table catches an entry added or moved there without the shader
    // enum following.
    EXPECT_STREQ(g_PixelShaderNames[0], "Screen");
    EXPECT_STREQ(g_PixelShaderNames[kPixelShaderCount - 1], "ReflectiveShell");
    // Named constants are there to be set.
    for (const char* name : {"mColorAddColor", "mFinalAlpha"})
        EXPECT_NE(g_ColorAddShader->GetConstantTable()->GetConstantByName(nullptr, name), nullptr) << name;
    EXPECT_NE(g_ReflectiveShellShader->GetConstantTable()->GetConstantByName(nullptr, "time"), nullptr);
    EXPECT_NE(g_AlphaMaskCoordsShader->GetConstantTable()->GetConstantByName(nullptr, "SamplerTexCoords"),
              nullptr);
    EXPECT_NE(g_ScreenShader->GetConstantTable()->GetConstantByName(nullptr, "mColor"), nullptr);
    EXPECT_NE(g_BlendPixelShader->GetConstantTable()->GetConstantByName(nullptr, "mBlendDiffuse"), nullptr);

    // Released inside the test so that the emptied globals can be looked at. TearDown calls the
    // same release once more.
    View_ReleaseEffectAssets();
    for (CPixelShader* s : g_PixelShaders)
        EXPECT_EQ(s, nullptr);
    EXPECT_EQ(g_EffectDeltaTexture, nullptr);
    EXPECT_EQ(g_EffectSmokeModel, nullptr);
    EXPECT_EQ(g_ConfettiTextures[7], nullptr);
}

TEST_F(EffectAssets, AMatchLoadsItsEffectGraphicsAndReleasesAllOfThem)
{
    View_LoadEffectAssets();
    // Counted after the start-up assets are in, so the baselines already contain them and the
    // checks at the end of each round measure only what the match load added.
    const int texturesBefore = Count(g_TextureList), modelsBefore = Count(g_ModelList);
    // Mode 3 is the co-op case and mode 0 stands for a match without it. Running both in one test
    // also shows that a load works after an earlier release.
    for (int mode : {0, 3}) {
        g_GameMode = mode;
        View_LoadEffectGraphics();
        for (const auto& [name, slot] : GraphicsSlots(mode == 3))
            EXPECT_NE(slot, nullptr) << name << " in mode " << mode;
        // Without co-op the two models must stay null, which the slot list cannot show because it
        // leaves them out for this mode.
        if (mode != 3) {
            EXPECT_EQ(g_CoopProtectModel, nullptr);
            EXPECT_EQ(g_CoopReflectModel, nullptr);
        }
        EXPECT_EQ(g_StageLightTextures.size(), 4u);
        // ASSERT because the next line indexes entry 0.
        ASSERT_EQ(g_MinigameUnitGraphics.size(), 1u);
        EXPECT_TRUE(g_MinigameUnitGraphics[0].loaded);
        // The load also creates indexed render targets 0 to 3, each for both values of the flag.
        // The release has to drop them too, checked further down with target 0.
        for (int n = 0; n < 4; ++n) {
            EXPECT_NE(Eng_GetIndexedRenderTarget(n, false), nullptr);
            EXPECT_NE(Eng_GetIndexedRenderTarget(n, true), nullptr);
        }
        // Loading twice keeps one set.
        View_LoadEffectGraphics();
        // One release has to undo both loads. If the second load had made a second set, the first
        // set would be lost to the globals but still be linked in the lists, and the counts below
        // would exceed their baselines.
        View_ReleaseInMatchEffects();
        // Asked with true in both modes, so the co-op slots are checked for null after a match
        // without co-op as well.
        for (const auto& [name, slot] : GraphicsSlots(true))
            EXPECT_EQ(slot, nullptr) << name << " after the release";
        EXPECT_TRUE(g_StageLightTextures.empty());
        EXPECT_TRUE(g_MinigameUnitGraphics.empty());
        EXPECT_EQ(Eng_GetIndexedRenderTarget(0, false), nullptr);
        EXPECT_EQ(Count(g_TextureList), texturesBefore) << "mode " << mode;
        EXPECT_EQ(Count(g_ModelList), modelsBefore) << "mode " << mode;
    }
}

TEST_F(EffectAssets, CarriedCardsShowTheirIconAndUnknownOnesTheBanIcon)
{
    // One row holds a card number with the icon and the drawing scale expected for it. Card 756
    // gives the red-blue icon at 1.3 times its size, while 4242 and 0 have no icon of their own
    // and fall back to the ban icon at 1.0.
    struct Case {
        int32_t card;
        int icon;
        float scale;
    } cases[] = {{136, ICON_REBIT, 1.0f},        {2644, ICON_HAMMER, 1.0f},   {756, ICON_RED_BLUE, 1.3f},
                 {1050, ICON_SNATCHER, 1.05f},   {1112, ICON_SNOWBALL_BAN, 1.0f}, {2582, ICON_HIDE_AND_SEEK, 1.0f},
                 {4242, ICON_BAN, 1.0f},         {0, ICON_BAN, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(View_GetCarriedCardIcon(c.card).icon, c.icon) << c.card;
        EXPECT_FLOAT_EQ(View_GetCarriedCardIcon(c.card).scale, c.scale) << c.card;
    }
}

} // namespace
