/*
 * Tests the textured quad draws of CTexture on a null device that records what it is sent. A
 * picture is loaded for each test, draws are made, and the vertices, bound textures or call counts
 * are then read back and compared. The draws share global state, above all the table of textures
 * bound by stage. That table must follow the release of a texture, and a run of like draws must
 * pass without repeated binds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/graphics_fixture.h"

namespace {

// The base SetUp comes first because loading needs its device, and the texture is released before
// the base takes that down.
class QuadDraws : public NullGraphics {
protected:
    void SetUp() override
    {
        NullGraphics::SetUp();
        texture = Load("quadrants");
        ASSERT_TRUE(texture->IsLoaded());
    }
    void TearDown() override
    {
        texture->Release();
        NullGraphics::TearDown();
    }
    CTexture* texture = nullptr;
};

// The four floats are the texture coordinates expected at the top-left and bottom-right corners.
// Some of the functions capture the test's rectangles by reference, so a case must not outlive the
// test body.
struct SDrawCase {
    const char* name;
    std::function<void(CTexture*)> draw;
    float u0, v0, u1, v1;
};

TEST_F(QuadDraws, SourceRulesAndDestinationCorners)
{
    // Destination (10, 20, 42, 52), source (0, 0, 32, 32) of the 64 × 64 picture.
    const CRect dest(10, 20, 42, 52), src(0, 0, 32, 32);
    // Three source rules apply to 0 to 32 of 64 texels: half a texel inside both edges (0.5 / 64
    // to 31.5 / 64), an inclusive end that reaches one texel further (0 to 33 / 64), and the plain
    // edges (0 to 32 / 64).
    const float inset0 = 0.5f / 64, inset1 = 31.5f / 64, incl1 = 33.0f / 64, exact1 = 32.0f / 64;
    const SDrawCase cases[] = {
        {"Draw", [&](CTexture* t) { t->Draw(dest, 0, src, 0xFFFFFFFF, 1); }, inset0, inset0, inset1, inset1},
        {"DrawRect", [](CTexture* t) { t->DrawRect(10, 20, 42, 52, 0, 0, 0, 32, 32, 0xFFFFFFFF, 1); },
         inset0, inset0, inset1, inset1},
        {"DrawCornersInt",
         [](CTexture* t) { t->DrawCornersInt(10, 20, 42, 20, 42, 52, 10, 52, 0, 0, 0, 32, 32, 0xFFFFFFFF, 1); },
         inset0, inset0, inset1, inset1},
        {"DrawCorners",
         [&](CTexture* t) {
             t->DrawCorners(CPoint(10, 20), CPoint(42, 20), CPoint(42, 52), CPoint(10, 52), 0, src,
                            0xFFFFFFFF, 1);
         },
         inset0, inset0, inset1, inset1},
        {"DrawExact", [&](CTexture* t) { t->DrawExact(dest, 0, src, 0xFFFFFFFF, 1); }, 0, 0, exact1, exact1},
        {"DrawRectInclusive",
         [](CTexture* t) { t->DrawRectInclusive(10, 20, 42, 52, 0, 0, 0, 32, 32, 0xFFFFFFFF, 1); }, 0, 0,
         incl1, incl1},
        {"DrawRectMasked",
         [](CTexture* t) {
             t->DrawRectMasked(10, 20, 42, 52, 0, 0, 0, 32, 32, 0xFFFFFFFF, 1, t, nullptr, nullptr);
         },
         0, 0, incl1, incl1},
        {"DrawRotated", [&](CTexture* t) { t->DrawRotated(dest, 0, src, 0, 0xFFFFFFFF, 1, 0, 0.5f, 0.5f); },
         inset0, inset0, inset1, inset1},
        {"DrawRectRotated",
         [](CTexture* t) {
             t->DrawRectRotated(10, 20, 42, 52, 0, 0, 0, 32, 32, 0, 0xFFFFFFFF, 1, 0, 0.5f, 0.5f);
         },
         inset0, inset0, inset1, inset1},
        {"DrawRotatedExact",
         [&](CTexture* t) { t->DrawRotatedExact(dest, 0, src, 0, 0xFFFFFFFF, 1, 0, 0.5f, 0.5f); }, 0, 0,
         exact1, exact1},
        {"DrawRectRotatedInclusive",
         [](CTexture* t) {
             t->DrawRectRotatedInclusive(10, 20, 42, 52, 0, 0, 0, 32, 32, 0, 0xFFFFFFFF, 1, 0, 0.5f, 0.5f);
         },
         0, 0, incl1, incl1},
        {"DrawRectRotatedMasked",
         [](CTexture* t) {
             t->DrawRectRotatedMasked(10, 20, 42, 52, 0, 0, 0, 32, 32, 0, 0xFFFFFFFF, 1, t, nullptr,
                                      nullptr, 0, 0.5f, 0.5f);
         },
         0, 0, incl1, incl1},
    };
    for (const SDrawCase& c : cases) {
        int polygons = g_PolygonCounter;
        c.draw(texture);
        EXPECT_EQ(g_PolygonCounter - polygons, 2) << c.name;
        std::vector<SSeenVertex> v = SeenVertices(device);
        ASSERT_EQ(v.size(), 4u) << c.name;
        // Corners go clockwise from the top left. Direct3D 9 puts pixel centres at whole
        // coordinates, so the draws move the quad by −0.5 in x and y, and 10 becomes 9.5.
        const float xs[4] = {9.5f, 41.5f, 41.5f, 9.5f}, ys[4] = {19.5f, 19.5f, 51.5f, 51.5f};
        const float us[4] = {c.u0, c.u1, c.u1, c.u0}, vs[4] = {c.v0, c.v0, c.v1, c.v1};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(v[i].x, xs[i], 1e-4) << c.name << " corner " << i;
            EXPECT_NEAR(v[i].y, ys[i], 1e-4) << c.name << " corner " << i;
            EXPECT_NEAR(v[i].u, us[i], 1e-6) << c.name << " corner " << i;
            EXPECT_NEAR(v[i].v, vs[i], 1e-6) << c.name << " corner " << i;
            EXPECT_EQ(v[i].rhw, 1.0f);
            EXPECT_EQ(v[i].color, 0xFFFFFFFFu);
        }
    }
}

TEST_F(QuadDraws, RotationAboutThePivotAndDepth)
{
    // A quarter turn about the top-left corner: the shifted corners turn about (10, 20).
    texture->DrawRectRotated(10, 20, 42, 52, 32768.0f, 0, 0, 32, 32, 0x4000, 0xFFFFFFFF, 1, 0, 0.0f,
                             0.0f);
    std::vector<SSeenVertex> v = SeenVertices(device);
    ASSERT_EQ(v.size(), 4u);
    // An angle of 0x4000 is a quarter of 0x10000 and turns an offset (x, y) into (−y, x). Corner 1
    // at (41.5, 19.5) lies (31.5, −0.5) from the pivot, which becomes (0.5, 31.5) and lands at
    // (10.5, 51.5).
    EXPECT_NEAR(v[0].x, 10.5f, 1e-3);
    EXPECT_NEAR(v[0].y, 19.5f, 1e-3);
    EXPECT_NEAR(v[1].x, 10.5f, 1e-3);
    EXPECT_NEAR(v[1].y, 51.5f, 1e-3);
    EXPECT_NEAR(v[2].x, -21.5f, 1e-3);
    EXPECT_NEAR(v[2].y, 51.5f, 1e-3);
    EXPECT_FLOAT_EQ(v[0].z, 0.5f);

    // About the centre (26, 36).
    texture->DrawRotated(CRect(10, 20, 42, 52), 0, CRect(0, 0, 32, 32), 0x4000, 0xFFFFFFFF, 1, 0,
                         0.5f, 0.5f);
    v = SeenVertices(device);
    // Corner 0 at (9.5, 19.5) lies (−16.5, −16.5) from the centre, which turns into (16.5, −16.5)
    // and gives (42.5, 19.5).
    EXPECT_NEAR(v[0].x, 42.5f, 1e-3);
    EXPECT_NEAR(v[0].y, 19.5f, 1e-3);
    EXPECT_NEAR(v[2].x, 10.5f, 1e-3);
    EXPECT_NEAR(v[2].y, 51.5f, 1e-3);
}

TEST_F(QuadDraws, MaskedStagesAndTheirRelease)
{
    CTexture* mask = Load("mask");
    texture->DrawRectMasked(0, 0, 64, 64, 0, 0, 0, 63, 63, 0xFFFFFFFF, 1, mask, nullptr, nullptr);
    SDrawRecord record;
    ASSERT_TRUE(D3D9_GetLastDraw(device, record));
    EXPECT_EQ(record.stride, 36u);
    EXPECT_EQ(record.textures[0], texture->GetDeviceTexture());
    for (int stage = 1; stage <= 3; ++stage)
        EXPECT_EQ(record.textures[stage], mask->GetDeviceTexture()) << stage;
    // Stages 1 and 2 are unbound afterwards, stage 3 keeps t1.
    EXPECT_EQ(g_BoundTextures[1], nullptr);
    EXPECT_EQ(g_BoundTextures[2], nullptr);
    EXPECT_EQ(g_BoundTextures[3], mask);

    // A null texture argument takes the one from the stage before: with a single mask stages 1 to
    // 3 all showed it, and here stage 3 repeats the texture of stage 2.
    texture->DrawRectRotatedMasked(0, 0, 64, 64, 0, 0, 0, 63, 63, 0, 0xFFFFFFFF, 1, mask, texture,
                                   nullptr, 0, 0.5f, 0.5f);
    ASSERT_TRUE(D3D9_GetLastDraw(device, record));
    EXPECT_EQ(record.stride, 28u);
    EXPECT_EQ(record.textures[1], mask->GetDeviceTexture());
    EXPECT_EQ(record.textures[2], texture->GetDeviceTexture());
    EXPECT_EQ(record.textures[3], texture->GetDeviceTexture());
    // Stage 3 is the one a masked draw leaves bound, so it is cleared by hand before the mask is
    // released.
    Eng_SetTexture(nullptr, 3);
    mask->Release();
}

TEST_F(QuadDraws, ANewTextureNeverDrawsWithTheOneReleasedBeforeIt)
{
    // The released texture was the last one bound; the next one is often made at its address.
    // Several rounds, so that the allocator gets the chance to hand the same block out again.
    for (int round = 0; round < 4; ++round) {
        CTexture* old = Load(round % 2 ? "quadrants" : "mask");
        old->DrawRect(0, 0, 32, 32, 0, 0, 0, 32, 32, 0xFFFFFFFF, 1);
        old->Release();
        CTexture* next = Load(round % 2 ? "mask" : "quadrants");
        next->DrawRect(0, 0, 32, 32, 0, 0, 0, 32, 32, 0xFFFFFFFF, 1);
        SDrawRecord record;
        ASSERT_TRUE(D3D9_GetLastDraw(device, record));
        // A bind table that kept the released pointer would take a new texture at the same address
        // for already bound and skip the device call, leaving the old device texture in stage 0.
        EXPECT_EQ(record.textures[0], next->GetDeviceTexture()) << round;
        next->Release();
    }
    EXPECT_EQ(g_BoundTextures[0], nullptr);
}

TEST_F(QuadDraws, ARunOfLikeDrawsSendsNoStateChanges)
{
    // This first draw sends whatever states and texture are needed; the counters are reset after
    // it, so that just the repeated draws are measured.
    texture->DrawRect(0, 0, 32, 32, 0, 0, 0, 32, 32, 0xFFFFFFFF, 1);
    device->ResetCallCounts();
    for (int i = 0; i < 10; ++i)
        texture->DrawRect(i, 0, i + 32, 32, 0, 0, 0, 32, 32, 0xFFFFFFFF, 1);
    const SDeviceCallCounts& calls = device->GetCallCounts();
    EXPECT_EQ(calls.drawPrimitive, 10u);
    EXPECT_EQ(calls.setRenderState, 0u);
    EXPECT_EQ(calls.setTexture, 0u);
    EXPECT_EQ(calls.setTextureStageState, 0u);
}

} // namespace
