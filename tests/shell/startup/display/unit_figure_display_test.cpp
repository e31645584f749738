// Unit figures from the kit's data drawn on the OpenGL device through the figure shaders: one
// unit in two hair colours under a hat, and under a hat whose alpha mask cuts its hair and body.
#include <cmath>
#include <cstdint>
#include <vector>

#include "database/unit_figure_drawing.h"
#include "tests/database/figure_fixture.h"
#include "tests/support/frame_capture.h"
#include "tools/datakit/generators/unit_figure_art.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 300;
constexpr int kTop = 20;
constexpr uint32_t kClear = 0xFF204050u;

class UnitFigureDisplay : public FigureTest {
protected:
    void SetUp() override
    {
        StartDevice({}, kWidth, kHeight);
        ASSERT_GE(g_DeviceCaps.maxSimultaneousTextures, uint32_t(kHairShaderStages));
        ASSERT_NE(g_BodyShader, nullptr);
        ASSERT_NE(g_HairShader, nullptr);
    }
    void TearDown() override
    {
        for (SUnitGraphics& set : sets)
            Db_ReleaseUnitGraphics(set);
        FigureTest::TearDown();
    }

    // The screen pixel that shows texel t of a figure drawn 1:1 from x0 (the quad draw insets the
    // source by half a texel, so 254 texels span 256 pixels).
    static int Screen(int x0, int t) { return x0 + int(std::lround(double(t) * 256.0 / 254.0 - 0.5)); }
    uint32_t At(int x0, figureart::SPoint p) const
    {
        const int x = Screen(x0, p.x), y = Screen(kTop, p.y);
        const size_t i = (size_t(y) * kWidth + size_t(x)) * 4;
        return (uint32_t(frame[i]) << 16) | (uint32_t(frame[i + 1]) << 8) | frame[i + 2];
    }
    static bool Near(uint32_t rgb, uint32_t expected, int tolerance = 3)
    {
        for (int shift = 0; shift < 24; shift += 8) {
            const int a = int((rgb >> shift) & 0xFF), b = int((expected >> shift) & 0xFF);
            if (a - b > tolerance || b - a > tolerance)
                return false;
        }
        return true;
    }

    SUnitGraphics sets[3];
    std::vector<uint8_t> frame;
};

TEST_F(UnitFigureDisplay, TwoHairColoursUnderAHatAndAnAlphaMask)
{
    const int32_t unit = 100;
    // Hair colour 0 is tinted in one colour (layer mode 1), hair colour 5 in two (layer mode 2);
    // hat 10 brings alpha mask 7 over the body and the hair.
    SUnitLook looks[3] = {{0, 0, 0, 0, 0}, {0, 5, 0, 0, 0}, {0, 5, 10, 0, 0}};
    const int x0[3] = {10, 272, 534};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Db_LoadUnitGraphics(sets[i], true, unit, false, looks[i]));
    ASSERT_NE(sets[2].hair.masksA[0], nullptr);
    ASSERT_NE(sets[2].bodyMasks[0], nullptr);

    ASSERT_TRUE(Eng_BeginScene());
    Eng_SetViewport(0, 0, kWidth, kHeight);
    Eng_ClearColor(kClear);
    for (int i = 0; i < 3; ++i)
        Menu_DrawUnitGraphic({0, 0, 255, 255}, {x0[i], kTop, x0[i] + 256, kTop + 256}, sets[i], 0, unit,
                             0xFFFFFFFFu, BLEND_ALPHA, false, 0.0f);
    Eng_EndScene();
    int w = 0, h = 0;
    ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, w, h));
    ASSERT_EQ(w, kWidth);
    testsupport::SaveFramePng(testsupport::CurrentTestName(), w, h, frame);
    Eng_Present();

    const figureart::SFigureLayout l = figureart::Layout(unit, 0, 0);
    const uint32_t rgb = 0xFFFFFF;
    const uint32_t body = figureart::BodyColour("zib", 0) & rgb;
    const struct {
        const char* what;
        uint32_t left, right, hat;
    } expected[3] = {
        {"hair colour 0, hat 0", 0xE0E0E0, 0xE0E0E0, figureart::HatColour(0) & rgb},
        {"hair colour 5, hat 0", 0xC2555B, 0x7F8A9B, figureart::HatColour(0) & rgb},
        {"hair colour 5, hat 10 with its mask", kClear & rgb, 0x7F8A9B, figureart::HatColour(10) & rgb},
    };
    for (int i = 0; i < 3; ++i) {
        const uint32_t left = At(x0[i], figureart::HairLeftPoint(l));
        const uint32_t right = At(x0[i], figureart::HairRightPoint(l));
        const uint32_t hat = At(x0[i], figureart::HatCrownPoint(l));
        const uint32_t bodyAt = At(x0[i], figureart::BodyPoint(l));
        EXPECT_TRUE(Near(left, expected[i].left)) << expected[i].what << std::hex << " left " << left;
        EXPECT_TRUE(Near(right, expected[i].right)) << expected[i].what << std::hex << " right " << right;
        EXPECT_TRUE(Near(hat, expected[i].hat)) << expected[i].what << std::hex << " hat " << hat;
        EXPECT_TRUE(Near(bodyAt, body)) << expected[i].what << std::hex << " body " << bodyAt;
    }
}

} // namespace

namespace {

// Ten units of the roster side by side at half size, in their own look: each in colours of its
// own, with its name.
TEST_F(UnitFigureDisplay, UnitsTellApart)
{
    const int32_t units[] = {100, 101, 102, 103, 104, 105, 106, 107, 109, 110};
    std::vector<SUnitGraphics> roster(std::size(units));
    ASSERT_TRUE(Eng_BeginScene());
    Eng_SetViewport(0, 0, kWidth, kHeight);
    Eng_ClearColor(kClear);
    std::vector<uint32_t> bodies;
    for (size_t i = 0; i < std::size(units); ++i) {
        SUnitLook look{0, 0, -1, 0, 0};
        ASSERT_TRUE(Db_LoadUnitGraphics(roster[i], false, units[i], false, look));
        const int x = int(i % 5) * 150 + 20, y = int(i / 5) * 140 + 10;
        Menu_DrawUnitGraphic({0, 0, 255, 255}, {x, y, x + 128, y + 128}, roster[i], 0, units[i], 0xFFFFFFFFu,
                             BLEND_ALPHA, false, 0.0f);
    }
    Eng_EndScene();
    int w = 0, h = 0;
    ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, w, h));
    testsupport::SaveFramePng(testsupport::CurrentTestName(), w, h, frame);
    Eng_Present();
    for (size_t i = 0; i < std::size(units); ++i) {
        const figureart::SFigureLayout l = figureart::Layout(units[i], 0, 0);
        const figureart::SPoint p = figureart::BodyPoint(l);
        const int x = int(i % 5) * 150 + 20 + p.x / 2, y = int(i / 5) * 140 + 10 + p.y / 2;
        const size_t at = (size_t(y) * kWidth + size_t(x)) * 4;
        const uint32_t rgb = (uint32_t(frame[at]) << 16) | (uint32_t(frame[at + 1]) << 8) | frame[at + 2];
        EXPECT_TRUE(Near(rgb, figureart::BodyColour(Db_FindUnit(units[i])->key, 0) & 0xFFFFFF, 6))
            << units[i] << std::hex << " " << rgb;
        for (uint32_t other : bodies)
            EXPECT_FALSE(Near(rgb, other, 12)) << units[i];
        bodies.push_back(rgb);
        Db_ReleaseUnitGraphics(roster[i]);
    }
}

} // namespace

namespace {

// The figure short in its frame (20017 fills only the frame's lower part) stands like the
// others, its body under its head and nothing lying beside it; and no unit's standing or acting
// pose lies, only the knocked-down one.
TEST_F(UnitFigureDisplay, ShortFigureStands)
{
    for (const auto& [unit, record] : g_UnitHeadAnchors)
        for (int32_t pose : {0, 1, 2, 3, 5})
            EXPECT_FALSE(figureart::Layout(unit, 0, pose).lying) << unit << " pose " << pose;
    EXPECT_TRUE(figureart::Layout(20017, 0, 4).lying);

    const int32_t unit = 20017;
    SUnitLook look{0, 0, -1, 0, 0};
    ASSERT_TRUE(Db_LoadUnitGraphics(sets[0], false, unit, false, look));
    ASSERT_TRUE(Eng_BeginScene());
    Eng_SetViewport(0, 0, kWidth, kHeight);
    Eng_ClearColor(kClear);
    Menu_DrawUnitGraphic({0, 0, 255, 255}, {10, kTop, 10 + 256, kTop + 256}, sets[0], 0, unit, 0xFFFFFFFFu,
                         BLEND_ALPHA, false, 0.0f);
    Eng_EndScene();
    int w = 0, h = 0;
    ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, w, h));
    testsupport::SaveFramePng(testsupport::CurrentTestName(), w, h, frame);
    Eng_Present();
    const figureart::SFigureLayout l = figureart::Layout(unit, 0, 0);
    const uint32_t body = figureart::BodyColour(Db_FindUnit(unit)->key, 0) & 0xFFFFFF;
    EXPECT_TRUE(Near(At(10, figureart::BodyPoint(l)), body, 6)) << "the body under the head";
    for (int dx : {60, 90})
        EXPECT_TRUE(Near(At(10, {l.hx + dx, l.hy}), kClear & 0xFFFFFF)) << "nothing beside the head " << dx;
}

} // namespace
