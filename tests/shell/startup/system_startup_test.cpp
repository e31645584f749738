// The system start-up and shutdown on the null device with the kit's archives: the start values,
// the textures and depth buffer it makes, the default render states, the folder it makes, and a
// shutdown that releases only what exists.
#include <gtest/gtest.h>

#include <filesystem>

#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/tooltip.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "shell/seasonal_events.h"
#include "shell/game_globals.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "match/state/player_records.h"
#include "shell/base/save_stream.h"
#include "shell/scene_switch.h"
#include "shell/startup/system_startup.h"
#include "shell/system_globals.h"
#include "sound/character_voices.h"
#include "tests/shell/startup/startup_fixture.h"

namespace {

// Each test gets a mounted start-up but calls Game_InitSystem itself, so that it can first set
// stale state or shut down before any start. g_ExeDirectory is a global, so the old value is kept
// in m_SavedExe and put back for the tests that follow.
class SystemStartup : public StartupAssetTest {
protected:
    void SetUp() override
    {
        StartWithout({});
        m_SavedExe = g_ExeDirectory;
        // The ".exe" suffix keeps this folder apart from the scratch folder that holds the log.
        // The start-up makes its "screen" folder under g_ExeDirectory, so it lands here and not
        // beside the real program.
        g_ExeDirectory = testsupport::ScratchDir(testsupport::CurrentTestName() + ".exe");
    }
    void TearDown() override
    {
        // The system shutdown comes before the base teardown, which releases the resource lists
        // and destroys the device. It also runs after a test that has already shut down, so a
        // repeated shutdown must stay harmless.
        Game_ShutdownSystem();
        g_ExeDirectory = m_SavedExe;
        StartupAssetTest::TearDown();
    }
    std::string m_SavedExe;
};

bool Loaded(const CTexture* t)
{
    return t && t->IsLoaded();
}

} // namespace

TEST(SystemStartupValues, ZoomOffsetForTallScreens)
{
    // 720 is 120 pixels over the neutral height of 600, and 120 x 0.0008333 = 0.099996. The
    // tolerance of 1e-6 is tight enough to tell this from a rounded 0.1.
    EXPECT_NEAR(0.099996f, Game_GetScreenHeightZoomOffset(720), 1e-6f);
    EXPECT_FLOAT_EQ(0.0f, Game_GetScreenHeightZoomOffset(600));
    EXPECT_LT(Game_GetScreenHeightZoomOffset(599), 0.0f);
}

TEST_F(SystemStartup, TheFirstStateMakesTheSplashRunFirst)
{
    // A seasonal event from an earlier run, and state left over from play.
    CSaveReader event(std::string("\x03\x00\x00\x00", 4));
    // The reader gets the bytes 03 00 00 00, read as the little-endian number 3. The string is
    // built with an explicit length of 4, since a plain C string would end at the first zero byte.
    Season_ReadCurrentEventId(event, 2226);
    ASSERT_EQ(3, Season_GetCurrentEventId());
    // These values differ from the ones expected after the start, so the checks below can't pass
    // just because a global already held its default.
    g_Game.sceneId = SCENE_MATCH;
    g_ForcedUpdatesActive = 1;
    g_GameMode = 5;
    g_VoiceSubtitlesSuppressed = 1;

    Game_InitSystem();
    EXPECT_EQ(SCENE_SPLASH, g_Game.sceneId);
    EXPECT_EQ(SCENE_EXIT, g_Game.previousSceneId);
    EXPECT_EQ(1, g_Game.sceneInit);
    EXPECT_EQ(0, g_UpdateCounter);
    EXPECT_EQ(1, g_FastForwardCtrl);
    EXPECT_EQ(1, g_FastForwardShift);
    EXPECT_EQ(0, g_ForcedUpdatesActive);
    EXPECT_EQ(1, g_ForcedUpdates);
    EXPECT_EQ(nullptr, g_KeyHandler);
    EXPECT_EQ(-1, g_Game.lastLobbySpeed);
    EXPECT_EQ(-1, g_Game.lastLobbyPublic);
    EXPECT_EQ(SUnitLook(), g_Game.profileLooks[1]); // (0, -1, -1, 0, 0)
    EXPECT_EQ(-1, g_Game.profileLooks[1].hat);
    EXPECT_EQ(0, Season_GetCurrentEventId());
    EXPECT_EQ(0, g_GameMode); // no event is current when the default mode is chosen
    EXPECT_EQ(0, g_RoomGameMode);
    EXPECT_EQ(1, g_Game.offlineMode);
    EXPECT_EQ(255, g_MenuEffectValue);
    EXPECT_EQ(0, g_VoiceSubtitlesSuppressed);
    EXPECT_NEAR(0.099996f, g_Game.screenHeightZoomOffset, 1e-6f);

    // What it makes.
    ASSERT_NE(nullptr, g_Game.depthBuffer);
    EXPECT_EQ(g_Game.depthBuffer, g_CurrentDepthBuffer);
    for (CTexture* t : {g_LetterTexture, g_SmallLetterTexture, g_Game.uiButtonsTexture,
                        g_Game.mouseLeftClickTexture, g_Game.mouseRightClickTexture,
                        g_Snowfall.texture})
        EXPECT_TRUE(Loaded(t));
    // Two globals name the same texture, so a shutdown has to clear both or one is left dangling.
    EXPECT_EQ(g_LetterTexture, g_Game.letterTexture);
    ASSERT_NE(nullptr, g_Game.sharedTooltip);
    EXPECT_EQ((SGuiPoint{64, 64}), g_Game.sharedTooltip->GetMinimumSize());
    EXPECT_EQ((SIntRect{22, 22, 22, 22}), g_Game.sharedTooltip->GetPadding());
    EXPECT_FALSE(g_Game.sharedTooltip->IsVisible());
    EXPECT_NE(nullptr, g_ShopTooltip);
    EXPECT_EQ(nullptr, g_RandomFilterWindow);

    // The default render states.
    EXPECT_EQ(1, g_RenderStateCache[D3DRS_ZENABLE]);
    EXPECT_EQ(1, g_RenderStateCache[D3DRS_ZWRITEENABLE]);
    EXPECT_EQ(1, g_RenderStateCache[D3DRS_DITHERENABLE]);
    EXPECT_EQ(1, g_RenderStateCache[D3DRS_ALPHABLENDENABLE]);
    EXPECT_EQ(int(D3DCULL_NONE), g_RenderStateCache[D3DRS_CULLMODE]);
    EXPECT_EQ(int(D3DTEXF_LINEAR), g_SamplerStateCache[0][D3DSAMP_MIPFILTER]);
    EXPECT_EQ(int(D3DTOP_MODULATE), g_TextureStageStateCache[0][D3DTSS_ALPHAOP]);

    // The screen folder, in the program's folder; a second start finds it there.
    EXPECT_TRUE(std::filesystem::is_directory(g_ExeDirectory + "/screen"));
    // The shutdown in between releases what the first start made, so the second start differs from
    // the first only in finding the folder.
    Game_ShutdownSystem();
    Game_InitSystem();
    EXPECT_TRUE(std::filesystem::is_directory(g_ExeDirectory + "/screen"));
}

TEST_F(SystemStartup, ShutdownReleasesOnlyWhatExists)
{
    Game_ShutdownSystem(); // nothing made yet
    Game_InitSystem();
    Game_ShutdownSystem();
    EXPECT_EQ(nullptr, g_Game.depthBuffer);
    EXPECT_EQ(nullptr, g_LetterTexture);
    EXPECT_EQ(nullptr, g_Game.letterTexture);
    EXPECT_EQ(nullptr, g_Game.mouseRightClickTexture);
    EXPECT_EQ(nullptr, g_Snowfall.texture);
    EXPECT_EQ(nullptr, g_Game.sharedTooltip);
    EXPECT_EQ(nullptr, g_ShopTooltip);
    // The null pointers above show only that the globals were cleared; an empty surface list shows
    // that the depth buffer's surface was released as well.
    EXPECT_EQ(0u, g_SurfaceList.count);
    Game_ShutdownSystem();
}
