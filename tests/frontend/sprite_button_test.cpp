// Sprites and buttons: what a sprite hands to the quad draw, the hit test's edges and the
// one-shot click.
#include <cmath>

#include "frontend/ui/button.h"
#include "frontend/ui/mouse_pointer.h"
#include "shell/base/input_records.h"
#include "tests/frontend/frontend_fixture.h"

namespace {

using fetest::SQuad;

class Sprites : public fetest::NullScreenTest {};

TEST_F(Sprites, TexturedDrawPlacesPivotScaleAndSource)
{
    CTexture* t = Texture(64, 32);
    CBasicSprite s;
    s.SetTexture(t);
    EXPECT_EQ(64.0f, s.GetWidth());
    EXPECT_EQ(32.0f, s.GetSourceHeight());
    s.SetSourceRect(16, 8, 32, 16);
    s.SetSize(32, 16, 0);
    s.SetPivot(8, 4, 0);
    s.SetScale(2, 3, 1);
    s.SetPosition(100, 50);
    s.SetColor(0x80FF0000u);
    const auto quads = Record([&] { s.Draw(); });
    ASSERT_EQ(1u, quads.size());
    const SQuad& q = quads[0];
    EXPECT_EQ(fetest::Device(t), q.texture);
    EXPECT_FLOAT_EQ(84.0f, q.Left()); // 100 - 8 x 2
    EXPECT_FLOAT_EQ(38.0f, q.Top());  // 50 - 4 x 3
    // Size and scale multiply: 84 + 32 x 2 = 148 across and 38 + 16 x 3 = 86 down.
    EXPECT_FLOAT_EQ(148.0f, q.Right());
    EXPECT_FLOAT_EQ(86.0f, q.Bottom());
    EXPECT_EQ(0x80FF0000u, q.colour);
    // The source's right and bottom texels are inside it: u 16/64 .. 48/64, v 8/32 .. 24/32.
    EXPECT_FLOAT_EQ(0.25f, q.u[0]);
    EXPECT_FLOAT_EQ(0.75f, q.u[1]);
    EXPECT_FLOAT_EQ(0.25f, q.v[0]);
    EXPECT_FLOAT_EQ(0.75f, q.v[2]);
    EXPECT_EQ((SIntRect{84, 38, 148, 86}), s.GetScreenRect());
    // The source rectangle ends on its last texel, 16 + 32 - 1 = 47, whereas the screen rectangle
    // ends at left plus width, 84 + 64 = 148.
    EXPECT_EQ((SIntRect{16, 8, 47, 23}), s.GetSourceRect());
    t->Release();
}

TEST_F(Sprites, RotationTurnsAboutThePivot)
{
    CTexture* t = Texture(20, 10);
    CBasicSprite s;
    s.SetTexture(t);
    s.SetPivot(0, 0, 0); // the top-left corner
    s.SetPosition(200, 100);
    // A full turn is 65536 units, so 16384 is 90 degrees.
    s.SetRotation(16384.0f + 0.75f); // a quarter turn, truncated
    const auto quads = Record([&] { s.Draw(); });
    ASSERT_EQ(1u, quads.size());
    // The top-right corner (220, 100) turns onto (200, 120) about (200, 100); the device's
    // half-pixel shift, made before the turn, lands across.
    EXPECT_NEAR(201.0f, quads[0].x[1], 0.01f);
    // A shift of (-0.5, -0.5) becomes (0.5, -0.5) after a quarter turn: x lands one whole pixel
    // further right than the bare corner's 200, while y still reads 120.
    EXPECT_NEAR(120.0f, quads[0].y[1], 0.01f);
    t->Release();
}

TEST_F(Sprites, PlainSpriteFillsItsRectangleTurnedAboutItsCentre)
{
    CBasicSprite s;
    s.SetSize(40, 20, 0);
    s.SetPosition(100, 100);
    s.SetColor(0xFF00FF00u);
    auto quads = Record([&] { s.Draw(); });
    ASSERT_EQ(1u, quads.size());
    EXPECT_EQ(nullptr, quads[0].texture);
    EXPECT_FLOAT_EQ(100.0f, quads[0].Left());
    EXPECT_FLOAT_EQ(140.0f, quads[0].Right());
    EXPECT_FLOAT_EQ(120.0f, quads[0].Bottom());

    // Half a turn about the centre (120, 110) of the unshifted rectangle: the half-pixel shift,
    // made before the turn, ends up on the other side.
    s.SetRotation(32768.0f);
    quads = Record([&] { s.Draw(); });
    ASSERT_EQ(1u, quads.size());
    // Half a turn reverses the shift, so both coordinates read one pixel more than the bare corner
    // (140, 120).
    EXPECT_NEAR(141.0f, quads[0].x[0], 0.01f);
    EXPECT_NEAR(121.0f, quads[0].y[0], 0.01f);
    EXPECT_NEAR(101.0f, quads[0].Left(), 0.01f);
}

TEST_F(Sprites, ColourZeroDrawsNothingButAlphaZeroStillDraws)
{
    CTexture* t = Texture(8, 8);
    CBasicSprite textured, plain;
    textured.SetTexture(t);
    plain.SetSize(8, 8, 0);
    for (CBasicSprite* s : {&textured, &plain}) {
        s->SetColor(0);
        EXPECT_TRUE(Record([&] { s->Draw(); }).empty());
        // The skip depends on the whole colour value, so an alpha of 0 alone does not prevent the
        // quad.
        s->SetColor(0x00FFFFFFu);
        EXPECT_EQ(1u, Record([&] { s->Draw(); }).size());
    }
    t->Release();
}

TEST_F(Sprites, ZeroSizedTexturedSpriteDrawsWithoutDividingByZero)
{
    CTexture* t = Texture(8, 8);
    CBasicSprite s;
    s.SetTexture(t);
    s.SetSize(0, 0, 0);
    // With a pivot and a rotation set, a 0 / 0 in the scaling would reach the corners as NaN,
    // which isfinite rejects.
    s.SetPivot(4, 4, 0);
    s.SetRotation(1000.0f);
    const auto quads = Record([&] { s.Draw(); });
    ASSERT_EQ(1u, quads.size());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(std::isfinite(quads[0].x[i]));
        EXPECT_TRUE(std::isfinite(quads[0].y[i]));
    }
    t->Release();
}

TEST_F(Sprites, TexturesAreNotOwned)
{
    CTexture* t = Texture(16, 8);
    CBasicSprite s;
    s.SetSize(5, 6, 0);
    s.SetTexture(nullptr); // keeps the size
    EXPECT_EQ(5.0f, s.GetWidth());
    s.SetTexture(t);
    // Two references now: ReleaseTexture below drops one and reports the 1 that is left, and the
    // last line drops the other.
    t->AddRef();
    CBasicSprite copy(s); // copies the pointer, takes no reference
    EXPECT_EQ(t, copy.GetTexture());
    s.LoadTexture("system/no_such_picture"); // a failed load keeps the texture
    EXPECT_EQ(t, s.GetTexture());
    EXPECT_EQ(1, s.ReleaseTexture());
    EXPECT_EQ(nullptr, s.GetTexture());
    // With the pointer already null the call answers -1 and drops nothing, so the test's own
    // reference survives a repeated release.
    EXPECT_EQ(-1, s.ReleaseTexture());
    // The copy still points at the texture when it is destroyed after this, so a sprite's
    // destructor must leave the texture alone.
    t->Release();
}

// The button is 100 x 40 with its pivot in the middle at (300, 200), so it covers 250..350 x
// 180..220. PointAt writes straight to the globals the hit test reads, with no window messages
// involved.
class Buttons : public fetest::NullScreenTest {
protected:
    void SetUp() override
    {
        NullScreenTest::SetUp();
        b.SetSize(100, 40, 0);
        b.SetPivot(50, 20, 0);
        b.SetPosition(300, 200);
    }
    void PointAt(int x, int y)
    {
        g_PointerX = x;
        g_PointerY = y;
    }
    CButton b;
};

TEST_F(Buttons, HitTestIncludesTheEdges)
{
    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {{250, 180, true}, {350, 220, true}, {249, 200, false},
                          {351, 200, false}, {300, 179, false}, {300, 221, false}};
    for (const Case& c : cases) {
        PointAt(c.x, c.y);
        EXPECT_EQ(c.inside, b.HitTest(false)) << c.x << "," << c.y;
    }
    b.SetScale(2, 2, 1); // the scaled rectangle spans 200..400 x 160..240
    // This point is inside the scaled rectangle but outside the plain one, so the two calls show
    // that the argument decides whether the scale counts.
    PointAt(390, 235);
    EXPECT_TRUE(b.HitTest(true));
    EXPECT_FALSE(b.HitTest(false));
}

TEST_F(Buttons, UpdateTintsAndClicksOnce)
{
    SInputState input;
    PointAt(10, 10);
    b.SetColor(0xFF123456u);
    b.Update(input);
    // Update sets the tint outright and the colour given before is lost: grey while the pointer is
    // off the button, white once highlighting is turned off.
    EXPECT_EQ(0xFF606060u, b.GetColor());
    b.SetHoverHighlight(false);
    b.Update(input);
    EXPECT_EQ(0xFFFFFFFFu, b.GetColor());

    input.leftButton = INPUT_PRESSED;
    b.Update(input); // pressed outside
    EXPECT_FALSE(b.ConsumeClick());
    PointAt(300, 200);
    // Moving in with the button already down is no click: the press itself must happen over the
    // button.
    input.leftButton = INPUT_HELD;
    b.Update(input); // held inside
    EXPECT_FALSE(b.ConsumeClick());
    input.leftButton = INPUT_PRESSED;
    b.Update(input);
    EXPECT_TRUE(b.ConsumeClick());
    EXPECT_FALSE(b.ConsumeClick());
}

TEST_F(Buttons, UpdateUsesTheOverriddenHitTest)
{
    struct Always : CButton {
        bool HitTest(bool) override { return true; }
    } always;
    SInputState input;
    input.leftButton = INPUT_PRESSED;
    PointAt(-100, -100);
    // Update must go through the virtual HitTest: the override answers true wherever the pointer
    // is, which gives the white tint and the click.
    always.Update(input);
    EXPECT_EQ(0xFFFFFFFFu, always.GetColor());
    EXPECT_TRUE(always.ConsumeClick());
}

} // namespace
