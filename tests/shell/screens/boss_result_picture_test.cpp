// The co-op boss result picture: the pictures chosen by the boss type, the sway, the fade in,
// and the figures' hops after a win and their beaten pose after a loss.
#include <gtest/gtest.h>

#include "engine/graphics/texture.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "seasonal/coop_boss_controller.h"
#include "shell/screens/boss_result_picture.h"
#include "shell/game_globals.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/menu_event_textures.h"

namespace {

class BossResult : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        g_ScaleX = 1.6f;
        g_ScaleY = 1.2f;
        g_FrameDeltaMs = 25.0f;
        g_BossResultPictures.clear();
        for (int i = 0; i < 8; ++i)
            g_BossResultPictures.push_back(reinterpret_cast<CTexture*>(uintptr_t(0x1000 + i)));
    }
    void TearDown() override
    {
        g_BossResultPictures.clear();
        Game_ClearBossResultPictures();
        g_CoopBossController = CCoopBossController();
        g_LocalSideWon = 0;
        g_BossResultSprite = CBasicSprite();
    }
    static CTexture* Pool(int i) { return g_BossResultPictures[size_t(i)]; }
    // Runs the display to the tick.
    static void RunTo(int ticks)
    {
        while (g_BossResultTicks < ticks)
            Game_UpdateBossResult();
    }
};

} // namespace

TEST_F(BossResult, TheBossTypeChoosesItsPairFromThePool)
{
    for (int k = 0; k < 4; ++k) {
        g_CoopBossController.bossType = k;
        Game_SelectBossResultPictures();
        EXPECT_EQ(Pool(2 * k), g_BossResultWinPicture);
        EXPECT_EQ(Pool(2 * k + 1), g_BossResultLosePicture);
    }
    g_BossResultPictures.resize(3); // a short pool wraps
    g_CoopBossController.bossType = 2;
    Game_SelectBossResultPictures();
    EXPECT_EQ(Pool(1), g_BossResultWinPicture);
    EXPECT_EQ(Pool(2), g_BossResultLosePicture);
    g_BossResultPictures.clear(); // an empty pool gives none
    Game_SelectBossResultPictures();
    EXPECT_EQ(nullptr, g_BossResultWinPicture);
    Game_ClearBossResultPictures();
    EXPECT_EQ(nullptr, g_BossResultLosePicture);
}

TEST_F(BossResult, FadeInAndSway)
{
    Game_StartBossResult();
    EXPECT_EQ(640.0f, g_BossResultSprite.GetX());
    EXPECT_EQ(0, Game_GetBossResultAlpha());
    RunTo(84);
    EXPECT_EQ(252, Game_GetBossResultAlpha());
    RunTo(85);
    EXPECT_EQ(255, Game_GetBossResultAlpha());
    EXPECT_EQ(0xFFFFFFFFu, Game_GetBossResultFigure(0).colour);
    EXPECT_EQ(0x7F1E1E1Eu, Game_GetBossResultFigure(0).shadowColour); // half the figure's
    // The picture sways around 40 scaled units above the middle: 360 - 48 +- 7.
    for (int i = 0; i < 200; ++i) {
        Game_UpdateBossResult();
        EXPECT_GE(g_BossResultSprite.GetY(), 312.0f - 7.0f);
        EXPECT_LE(g_BossResultSprite.GetY(), 312.0f + 7.0f);
    }
}

TEST_F(BossResult, AfterAWinEachHopsInTurnThenAllThreeTimes)
{
    g_LocalSideWon = 1;
    Game_StartBossResult();
    auto airborne = [](int player) {
        // Lifted: the bottom above where it stands at rest (size x breathing keeps the top
        // moving, the bottom stays at base + 150 scaled units).
        const SBossResultFigure f = Game_GetBossResultFigure(player);
        return f.figure.y1 < int(360.0f + 24.0f + 180.0f) - 1;
    };
    for (int t = 1; t <= 270; ++t) {
        RunTo(t);
        for (int p = 0; p < 4; ++p) {
            const int t0 = 120 + 10 * p;
            const bool own = t0 < t && t < t0 + 20;
            const bool together = (200 < t && t < 220) || (220 < t && t < 240) ||
                                  (240 < t && t < 260);
            EXPECT_EQ(own || together, airborne(p)) << "player " << p << " tick " << t;
            EXPECT_EQ(t > t0 ? 3 : 0, Game_GetBossResultFigure(p).pose);
        }
    }
    // Players 0 and 1 face one way, 2 and 3 are drawn mirrored.
    const SBossResultFigure a = Game_GetBossResultFigure(0), d = Game_GetBossResultFigure(3);
    EXPECT_LT(a.figure.x0, a.figure.x1);
    EXPECT_GT(d.figure.x0, d.figure.x1);
}

TEST_F(BossResult, AfterALossTheyStandBeatenAndNeverHop)
{
    g_LocalSideWon = 0;
    Game_StartBossResult();
    for (int t = 1; t <= 300; ++t) {
        RunTo(t);
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(4, Game_GetBossResultFigure(p).pose);
            EXPECT_GE(Game_GetBossResultFigure(p).figure.y1, int(360.0f + 24.0f + 180.0f) - 1);
        }
    }
}
