/*
 * Checks the two fade layers, g_ScreenFade for plain fades and g_TransitionFade for tile wipes, on
 * a graphics device that records its draws. A test starts a layer, steps it by update calls and
 * then reads the layer's fields or the recorded draws. A layer first becomes done, when the effect
 * is complete but still drawn, and goes inactive on a later update. Call counts are reset just
 * before a draw under test, so that they cover that draw alone.
 */
#include <gtest/gtest.h>

#include "shell/base/display_state.h"
#include "shell/screen_fade.h"
#include "tests/engine/graphics_fixture.h"

namespace {

class ScreenFades : public NullGraphics {
protected:
    void SetUp() override
    {
        NullGraphics::SetUp();
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        g_ScreenFade = SFadeLayer();
        g_TransitionFade = SFadeLayer();
    }
    // The fade texture goes first, while the device it was made on still exists.
    void TearDown() override
    {
        Game_ReleaseFadeTexture();
        NullGraphics::TearDown();
    }
    // Colour of the last quad or rectangle drawn.
    uint32_t LastColour()
    {
        std::vector<SSeenVertex> v = SeenVertices(device);
        SDrawRecord record;
        D3D9_GetLastDraw(device, record);
        uint32_t colour = 0;
        // The colour lies behind the first 16 bytes of a vertex, so 20 bytes are needed to read
        // it; a shorter record gives 0.
        if (record.bytes.size() >= 20)
            std::memcpy(&colour, record.bytes.data() + 16, 4);
        return colour;
    }
};

TEST_F(ScreenFades, AFadeToBlackIsBlackFromTheTwentiethUpdateAndEndsAtTheTwentyFirst)
{
    Game_StartScreenFade(0);
    // Alpha grows by 0.05 an update, so 19 updates reach 0.95 and the twentieth 1.0.
    for (int i = 1; i <= 19; ++i)
        Game_UpdateScreenFade();
    EXPECT_FALSE(g_ScreenFade.done);
    Game_UpdateScreenFade();
    EXPECT_TRUE(g_ScreenFade.done);
    EXPECT_TRUE(g_ScreenFade.active);
    EXPECT_FLOAT_EQ(g_ScreenFade.tiles[0][0].alpha, 1.0f);
    Game_UpdateScreenFade();
    EXPECT_FALSE(g_ScreenFade.active);
    // Nothing is drawn once the layer is inactive.
    device->ResetCallCounts();
    Game_DrawScreenFade();
    EXPECT_EQ(device->GetCallCounts().drawPrimitive, 0u);
}

TEST_F(ScreenFades, TypesStepsAndColours)
{
    struct Row {
        uint32_t type, stored;
        int updatesToDone;
        uint32_t colourAfterFiveUpdates;
    };
    // After five updates alpha is 0.25 at the normal step and 0.5 at the fast one.
    const Row rows[] = {{0, 0, 20, 63u << 24},
                        {1, 0, 10, 127u << 24},
                        {2, 2, 20, (255u - 63u) << 24},
                        {3, 2, 10, (255u - 127u) << 24},
                        {4, 4, 20, ((255u - 63u) << 24) | 0xFFFFFFu}};
    for (const Row& row : rows) {
        Game_StartScreenFade(row.type);
        EXPECT_EQ(g_ScreenFade.type, row.stored) << row.type;
        for (int i = 0; i < 5; ++i)
            Game_UpdateScreenFade();
        Game_DrawScreenFade();
        EXPECT_EQ(LastColour(), row.colourAfterFiveUpdates) << row.type;
        // Five updates have run already; the limit of 100 ends the loop if the fade never gets
        // done.
        int updates = 5;
        while (!g_ScreenFade.done && updates < 100) {
            Game_UpdateScreenFade();
            ++updates;
        }
        EXPECT_EQ(updates, row.updatesToDone) << row.type;
    }
    // The screen fade takes no tile wipes.
    Game_StartScreenFade(2);
    Game_StartScreenFade(5);
    EXPECT_EQ(g_ScreenFade.type, 2u);
}

TEST_F(ScreenFades, TheLoadingLabelShowsOnlyOnceTheScreenIsBlack)
{
    Game_LoadFadeTexture();
    ASSERT_NE(g_ScreenFade.texture, nullptr);
    ASSERT_TRUE(g_ScreenFade.texture->IsLoaded());
    Game_StartScreenFade(0);
    for (int i = 0; i < 19; ++i)
        Game_UpdateScreenFade();
    device->ResetCallCounts();
    Game_DrawScreenFade();
    EXPECT_EQ(device->GetCallCounts().drawPrimitive, 1u);
    Game_UpdateScreenFade();
    device->ResetCallCounts();
    Game_DrawScreenFade();
    // The black quad and the label on top of it. The label is drawn last, so its four vertices are
    // the ones read below.
    EXPECT_EQ(device->GetCallCounts().drawPrimitive, 2u);
    std::vector<SSeenVertex> label = SeenVertices(device);
    ASSERT_EQ(label.size(), 4u);
    // The half pixel lines texels up with pixels in Direct3D 9: 1280 - 278 - 0.5 = 1001.5.
    EXPECT_FLOAT_EQ(label[0].x, 1280 - 278 - 0.5f);
    EXPECT_FLOAT_EQ(label[2].y, 720 - 15 - 0.5f);
    EXPECT_EQ(label[0].color, 0x40FFFFFFu);
}

TEST_F(ScreenFades, TileWipes)
{
    Game_StartTransitionFade(5);
    // This is the grid that 50-pixel tiles need to cover 1280 x 720: 25.6 and 14.4, rounded up.
    EXPECT_EQ(g_TransitionFade.columns, 26);
    EXPECT_EQ(g_TransitionFade.rows, 15);
    int largestDelay = 0;
    for (int c = 0; c < 26; ++c)
        for (int r = 0; r < 15; ++r) {
            // A tile's counter starts at or below zero and counts up, so its negative is the
            // number of updates the tile waits.
            int delay = -g_TransitionFade.tiles[c][r].counter;
            EXPECT_GE(delay, 0);
            EXPECT_LE(delay, 24);
            largestDelay = std::max(largestDelay, delay);
        }
    int updates = 0;
    while (!g_TransitionFade.done && updates < 100) {
        Game_UpdateTransitionFade();
        ++updates;
    }
    // The layer is done when its slowest tile is, ten updates after that tile's wait: a largest
    // delay of 24 gives 34.
    EXPECT_EQ(updates, largestDelay + 10);
    device->ResetCallCounts();
    Game_DrawTransitionFade();
    EXPECT_EQ(device->GetCallCounts().drawPrimitive, 26u * 15u);
    EXPECT_EQ(LastColour(), 0xFFFFCD6Cu);

    // Restarting a running layer starts it over with the new type; a reset stops it.
    Game_StartTransitionFade(6);
    EXPECT_FALSE(g_TransitionFade.done);
    EXPECT_EQ(g_TransitionFade.type, 6u);
    Game_ResetTransitionFade();
    EXPECT_FALSE(g_TransitionFade.active);

    // Very large resolutions keep to the 100 × 100 grid.
    g_ResolutionWidth = 6000;
    Game_StartTransitionFade(5);
    // 50-pixel tiles would need 120 columns here.
    EXPECT_EQ(g_TransitionFade.columns, 100);
}

} // namespace
