// The drawn mouse pointer and the menu snowfall.
#include <cmath>

#include "engine/app_shell.h"
#include "engine/graphics/texture_deferred.h"
#include "engine/random.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/mouse_pointer.h"
#include "shell/base/input_records.h"
#include "tests/frontend/frontend_fixture.h"

namespace {

using fetest::SQuad;

// Drives the drawn pointer and the menu snowfall through their update and draw calls and checks
// the quads that Record collects from the null screen. The pointer tests work on globals: an
// update turns an input record into a position and a choice of picture, and drawing reads those
// back. The snowfall tests work on one SSnowfall, whose parallel arrays share a slot index.
// Updates move and spawn flakes, and two draw calls split them into a back and a front layer. Both
// fixtures reset their state in SetUp, since tests write into it directly.
class Pointer : public fetest::NullScreenTest {
protected:
    void SetUp() override
    {
        NullScreenTest::SetUp();
        normal = Texture(128, 128);
        pressed = Texture(128, 128);
        // Clearing the whole record first drops special images left by an earlier test; the
        // default and the current picture then start out the same.
        g_PointerImages = SPointerImages();
        g_PointerImages.normal = g_PointerImages.currentNormal = normal;
        g_PointerImages.pressed = g_PointerImages.currentPressed = pressed;
        g_SystemCursorShown = 0;
        g_PointerAlpha = 255;
    }
    void TearDown() override
    {
        Menu_ReleasePointerTextures();
        NullScreenTest::TearDown();
    }
    // Corners 0 and 2 lie opposite each other, so their midpoint is the quad's centre even when
    // the quad is turned.
    static float CentreX(const SQuad& q) { return (q.x[0] + q.x[2]) / 2.0f; }
    static float CentreY(const SQuad& q) { return (q.y[0] + q.y[2]) / 2.0f; }
    CTexture* normal = nullptr;
    CTexture* pressed = nullptr;
};

TEST_F(Pointer, ThePressedImageShowsOnlyWhileTheButtonIsHeld)
{
    struct Case {
        int left;
        bool pressedImage;
    };
    // Pressed and held both count as down, while the released state already shows the normal
    // picture.
    const Case cases[] = {{INPUT_UP, false}, {INPUT_PRESSED, true}, {INPUT_HELD, true},
                          {INPUT_RELEASED, false}};
    SInputState input;
    input.pointerX = 300;
    input.pointerY = 200;
    for (const Case& c : cases) {
        input.leftButton = c.left;
        Menu_UpdatePointer(input);
        EXPECT_EQ(300, g_PointerX);
        EXPECT_EQ(200, g_PointerY);
        // One draw gives two quads, the shadow and the pointer, cut from the same texture.
        const auto quads = Record([] { Menu_DrawPointer(); });
        ASSERT_EQ(2u, quads.size()) << c.left;
        for (const SQuad& q : quads)
            EXPECT_EQ(fetest::Device(c.pressedImage ? pressed : normal), q.texture) << c.left;
    }
}

TEST_F(Pointer, ShadowThenPointerTurnedAboutTheirCentres)
{
    g_PointerX = 300;
    g_PointerY = 200;
    g_PointerButtonUp = 1;
    g_PointerAlpha = 128;
    const auto quads = Record([] { Menu_DrawPointer(); });
    ASSERT_EQ(2u, quads.size());
    // The top byte is alpha: the shadow is black at 0x60, and the pointer below is white at 0x80,
    // the 128 set above.
    EXPECT_EQ(0x60000000u, quads[0].colour);
    // Centre of the shadow: 300 + (65 - 15) / 2 = 325 and 200 + (70 - 10) / 2 = 230.
    EXPECT_NEAR(325.0f, CentreX(quads[0]), 1.0f); // (x - 15 .. x + 65, y - 10 .. y + 70)
    EXPECT_NEAR(230.0f, CentreY(quads[0]), 1.0f);
    EXPECT_EQ(0x80FFFFFFu, quads[1].colour);
    EXPECT_NEAR(320.0f, CentreX(quads[1]), 1.0f); // (x - 20 .. x + 60)
    EXPECT_NEAR(220.0f, CentreY(quads[1]), 1.0f);
    // Turned by -30 degrees: the top edge rises to the right.
    EXPECT_LT(quads[1].y[1], quads[1].y[0]);
    // Screen y grows downwards, so y[0] - y[1] is the rise of the top edge and atan2(rise, run)
    // its angle in radians.
    EXPECT_NEAR(std::atan2(quads[1].y[0] - quads[1].y[1], quads[1].x[1] - quads[1].x[0]),
                30.0f * 3.14159265f / 180.0f, 0.01f);
}

TEST_F(Pointer, NothingWhileTheSystemCursorShows)
{
    g_SystemCursorShown = 1;
    EXPECT_TRUE(Record([] { Menu_DrawPointer(); }).empty());
}

TEST_F(Pointer, SpecialImagesComeAndGo)
{
    Menu_SetSpecialPointer("system/no_normal", "system/no_pressed");
    // The special picture is a texture object even though its file did not load, so the pointer to
    // it is set while drawing yields no quad.
    EXPECT_NE(nullptr, g_PointerImages.specialNormal);
    EXPECT_EQ(g_PointerImages.specialNormal, g_PointerImages.currentNormal);
    EXPECT_EQ(g_PointerImages.specialPressed, g_PointerImages.currentPressed);
    EXPECT_TRUE(Record([] { Menu_DrawPointer(); }).empty()); // pictures that did not load
    Menu_RestoreDefaultPointer();
    EXPECT_EQ(nullptr, g_PointerImages.specialNormal);
    EXPECT_EQ(normal, g_PointerImages.currentNormal);
    EXPECT_EQ(pressed, g_PointerImages.currentPressed);
}

class Snowfall : public fetest::NullScreenTest {
protected:
    void SetUp() override
    {
        NullScreenTest::SetUp();
        snow = SSnowfall();
        snow.windStrength = 2.0f;
        snow.baseDirection = 1.0f;
        snow.spawnInterval = 8;
        g_Random.Seed(7);
    }
    // The active array holds floats used as flags; a value other than 0 marks a live flake.
    int Live() const
    {
        int n = 0;
        for (float a : snow.active)
            n += a != 0.0f;
        return n;
    }
    SSnowfall snow;
};

TEST_F(Snowfall, SpawnsIntoTheFirstFreeSlotEveryIntervalUpdates)
{
    // With an interval of 8, updates 1 to 7 spawn nothing and the eighth fills slot 0.
    for (int i = 0; i < 7; ++i)
        Menu_UpdateSnowfall(snow);
    EXPECT_EQ(0, Live());
    Menu_UpdateSnowfall(snow);
    ASSERT_EQ(1, Live());
    EXPECT_EQ(1.0f, snow.active[0]);
    EXPECT_GE(snow.size[0], 0.2f);
    EXPECT_LE(snow.size[0], 0.8f);
    EXPECT_GE(snow.direction[0], 0.8f);
    EXPECT_LE(snow.direction[0], 1.2f);
    EXPECT_GE(snow.x[0], -640.0f);
    EXPECT_LE(snow.x[0], 1880.0f);

    snow.active[0] = 0.0f; // a freed slot is taken again first
    snow.active[1] = 1.0f;
    snow.height[1] = -50.0f;
    Menu_SpawnSnowflake(snow);
    EXPECT_EQ(1.0f, snow.active[0]);
    EXPECT_EQ(0.0f, snow.active[2]);
    // A new flake starts at height -50. Height counts upwards, so it begins below the screen's
    // bottom edge.
    EXPECT_EQ(-50.0f, snow.height[0]);

    for (float& a : snow.active)
        a = 1.0f;
    // A spawn that overwrote the last slot would draw a new random x, which the comparison below
    // would show.
    const float x = snow.x[kSnowfallFlakes - 1];
    Menu_SpawnSnowflake(snow); // full: nothing happens
    EXPECT_EQ(x, snow.x[kSnowfallFlakes - 1]);
}

TEST_F(Snowfall, AFlakeIsFreedWhenItFirstPassesTheHeightLimit)
{
    // An interval this long keeps spawning out of the test.
    snow.spawnInterval = 100000;
    snow.active[5] = 1.0f;
    snow.size[5] = 0.5f;
    snow.direction[5] = 3.14159265f / 2.0f; // straight up: sin(f) near 1
    snow.swayPhase[5] = 0.0f;
    // One update must lift the flake by more than 1 to cross 2520. The sway turns its direction by
    // only about 0.01, so nearly all its speed goes upwards.
    snow.height[5] = 2519.0f;
    Menu_UpdateSnowfall(snow);
    EXPECT_GT(snow.height[5], 2520.0f);
    EXPECT_EQ(0.0f, snow.active[5]);
}

TEST_F(Snowfall, WindDriftStaysWithinItsRange)
{
    snow.spawnInterval = 100000;
    // The added wind phase comes to 400 x 0.3 = 120 radians, about 19 full turns, so the drift is
    // sampled all round the cycle.
    for (int step = 0; step < 400; ++step) {
        snow.active[0] = 1.0f;
        snow.size[0] = 1.0f;
        snow.height[0] = 0.0f;
        const float x = snow.x[0];
        // Repeats the heading the update will use: the sway phase moves on by 0.02 before its sine
        // is taken, so this must be worked out before the call.
        const float f = std::sin(snow.swayPhase[0] + 0.02f) * 0.5f + snow.direction[0];
        Menu_UpdateSnowfall(snow);
        const float drift = snow.x[0] - x;
        // A flake of size 1 moves cos(f) x 3 sideways, and wind of strength 2 adds between -4 and
        // 0. The small margin absorbs float rounding.
        EXPECT_GE(drift, std::cos(f) * 3.0f - 4.0f - 1e-3f);
        EXPECT_LE(drift, std::cos(f) * 3.0f + 1e-3f);
        snow.windPhase += 0.3f;
    }
}

TEST_F(Snowfall, LayersSplitBySizeAndTakeTheirCells)
{
    snow.texture = Texture(128, 128);
    // Sizes 0.69 and 0.7 sit on either side of the layer split, and slots 3 and 4 show the cell
    // choice starting over after four slots.
    const struct {
        int slot;
        float size;
    } flakes[] = {{0, 0.3f}, {3, 0.69f}, {4, 0.7f}, {7, 0.8f}};
    for (const auto& f : flakes) {
        snow.active[f.slot] = 1.0f;
        snow.size[f.slot] = f.size;
        snow.x[f.slot] = 100.0f * float(f.slot);
        snow.height[f.slot] = 150.0f;
    }
    const auto back = Record([&] { Menu_DrawSnowfallBack(snow, 60.0f, 720); });
    const auto front = Record([&] { Menu_DrawSnowfallFront(snow, 60.0f, 720); });
    ASSERT_EQ(2u, back.size());
    ASSERT_EQ(2u, front.size());
    // Slot 3, back layer: half size 0.69 x 60, centre (300, 720 + 100 - 150), cell (64, 64).
    EXPECT_FLOAT_EQ(int(300.0f - 41.4f), back[1].Left());
    // 670 - 41.4 = 628.6 is cut to 628: corners land on whole pixels.
    EXPECT_FLOAT_EQ(int(670.0f - 41.4f), back[1].Top());
    EXPECT_NEAR(64.0f / 128.0f, back[1].u[0], 0.01f);
    EXPECT_NEAR(64.0f / 128.0f, back[1].v[0], 0.01f);
    // Slot 4 in the front layer takes the first cell.
    EXPECT_NEAR(0.0f, front[0].u[0], 0.01f);
    EXPECT_NEAR(0.5f, front[0].u[1], 0.01f);
    // Without a window each layer only counts its flakes' quads, as any unseen quad counts.
    Eng_SetUnseenPictures(true);
    g_PolygonCounter = 0;
    EXPECT_TRUE(Record([&] { Menu_DrawSnowfallBack(snow, 60.0f, 720); }).empty());
    // Two flakes count 4, two polygons a quad; the front layer then adds its own 4 to the same
    // counter.
    EXPECT_EQ(4, g_PolygonCounter);
    Menu_DrawSnowfallFront(snow, 60.0f, 720);
    EXPECT_EQ(8, g_PolygonCounter);
    // The switch is global and would otherwise stay on for later tests.
    Eng_SetUnseenPictures(false);
    snow.texture->Release();
}

TEST_F(Snowfall, InitSpreadsTheFlakesAndMissingPictureDrawsNothing)
{
    Menu_InitSnowfall(snow, 2.0f, 1.0f, 8);
    // Matches 300 updates run in advance: spawns at 8, 16 and so on up to 296 make 37 flakes. The
    // counter runs on through spawns and is not set back.
    EXPECT_EQ(300 / 8, Live());
    EXPECT_EQ(300, snow.counter);
    const auto quads = Record([&] {
        Menu_DrawSnowfallBack(snow, 60.0f, 720);
        Menu_DrawSnowfallFront(snow, 60.0f, 720);
    });
    EXPECT_TRUE(quads.empty()); // no archive: the snow picture did not load
    Menu_ReleaseSnowfall(snow);
    EXPECT_EQ(nullptr, snow.texture);
}

} // namespace
