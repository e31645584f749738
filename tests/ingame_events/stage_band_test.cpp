// The stage band: as many drifting sprites as fit the width, the odd height, the corner sprites
// switched off by their template's kind, and the drift kind that replaces a custom image.
#include <gtest/gtest.h>

#include <cmath>

#include "ingame_events/stage_band.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"

namespace {

// Checks where a stage band's sprites start, drift and respawn on screens that the tests set
// through globals. SetUp saves five display and frame globals before writing its own values, and
// TearDown puts them back, so later tests don't inherit this screen. The screen must be set before
// Init, because the sprite count and band edges are checked against it.
class StageBand : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = {g_ResolutionWidth, g_ResolutionHeight, g_ScaleX, g_ScaleY, g_FrameDeltaMs};
        Screen(1280, 720, 1.0f);
        g_FrameDeltaMs = 16.0f;
    }
    void TearDown() override
    {
        g_ResolutionWidth = saved.w;
        g_ResolutionHeight = saved.h;
        g_ScaleX = saved.sx;
        g_ScaleY = saved.sy;
        g_FrameDeltaMs = saved.dt;
    }
    static void Screen(int w, int h, float s)
    {
        g_ResolutionWidth = w;
        g_ResolutionHeight = h;
        g_ScaleX = g_ScaleY = s;
    }
    struct {
        int w, h;
        float sx, sy, dt;
    } saved{};
};

TEST_F(StageBand, DriftingSpritesAreSpacedAcrossTheWidth)
{
    struct SCase {
        int width, height;
        float scale;
        size_t sprites;
    };
    // The count is how many scaled steps of 140 fit the width: 1280 / 140 gives 9, 800 / 140 gives
    // 5, and at scale 1.2 1280 / 168 gives 7.
    for (const SCase& c : {SCase{1280, 720, 1.0f, 9}, SCase{800, 600, 1.0f, 5}, SCase{1280, 720, 1.2f, 7}}) {
        SCOPED_TRACE(testing::Message() << c.width << " at " << c.scale);
        Screen(c.width, c.height, c.scale);
        SStageBand band;
        band.Init();
        ASSERT_EQ(band.drifting.size(), c.sprites);
        EXPECT_EQ(band.corners.size(), 4u);
        EXPECT_EQ(band.top, c.height / 2 - int(120.0f * c.scale));
        EXPECT_EQ(band.bottom, c.height / 2 + int(120.0f * c.scale));
        for (size_t i = 0; i < band.drifting.size(); ++i) {
            const SStageBandSprite& s = band.drifting[i];
            // A start may stray 66 from its slot, less than half a step, so neighbours can't swap
            // places: at scale 1 the first two slots span 74..206 and 214..346.
            const float x = 140.0f * c.scale * float(i + 1);
            EXPECT_EQ(s.moving, 1);
            EXPECT_EQ(s.kind, 1);
            EXPECT_LE(std::fabs(s.start.x - x), 66.0f * c.scale) << i;
            EXPECT_GE(s.start.y, float(band.top) - 100.0f * c.scale);
            EXPECT_LT(s.start.y, float(band.bottom) - 20.0f * c.scale);
            EXPECT_FLOAT_EQ(s.end.y, float(band.bottom) + 100.0f * c.scale);
        }
    }
}

TEST_F(StageBand, AnOddHeightLosesOnePixelAroundTheSameCentre)
{
    SStageBand band;
    band.Init();
    const int centre = band.GetCentreY();
    // The centre must stay put, so the 200 left splits into 100 above and 100 below it.
    band.SetHeight(201);
    EXPECT_EQ(band.bottom - band.top, 200);
    EXPECT_EQ(band.GetCentreY(), centre);
    band.SetHeight(240);
    EXPECT_EQ(band.bottom - band.top, 240);
}

TEST_F(StageBand, ACornerTemplateOfKindFiveOrMoreStopsTheCorners)
{
    for (int kind : {0, 4, 5, 9}) {
        SCOPED_TRACE(kind);
        SStageBand band;
        band.Init();
        SStageBandSprite corner;
        corner.Init(kind);
        band.SetCornerTemplate(corner);
        ASSERT_EQ(band.corners.size(), 4u);
        const float before = band.corners[0].angle;
        band.Update();
        EXPECT_EQ(band.corners[0].angle != before, kind < 5);
    }
}

TEST_F(StageBand, DriftingSpritesRespawnAboveTheBandAtTheirEnd)
{
    SStageBand band;
    band.Init();
    SStageBandSprite& s = band.drifting[2];
    s.position = s.end; // at the end of its path
    band.Update();
    // Init spreads the starts over a range of heights, but a respawn begins exactly 100 above the
    // top. Index 2 is the third slot, so its new x lies in 354..486.
    EXPECT_FLOAT_EQ(s.start.y, float(band.top) - 100.0f);
    EXPECT_LE(std::fabs(s.start.x - 3.0f * 140.0f), 66.0f);
    EXPECT_FLOAT_EQ(s.position.x, s.start.x);
}

TEST_F(StageBand, TheDriftKindReplacesACustomImage)
{
    SStageBand band;
    band.Init();
    SStageBandSprite custom;
    int image = 0;
    // The pointer is the address of a local int, not a real texture, so nothing called in this
    // test may dereference it.
    custom.InitWithTexture(reinterpret_cast<CTexture*>(&image), CRect(0, 0, 63, 63), 64, 64);
    band.SetDriftTemplate(custom);
    ASSERT_EQ(band.drifting.front().kind, 4);
    band.SetDriftKind(2);
    EXPECT_EQ(band.driftTemplate.kind, 2);
    EXPECT_EQ(band.driftTemplate.texture, nullptr);
    for (const SStageBandSprite& s : band.drifting)
        EXPECT_EQ(s.kind, 2);
}

} // namespace
