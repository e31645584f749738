// Menu windows and their speech-bubble frame: the rectangles a window keeps, the frame each style
// makes, the bubble's insets and cache, and what a window of no size draws.
#include <cmath>
#include <functional>

#include "frontend/ui/speech_bubble.h"
#include "frontend/ui/window.h"
#include "frontend/ui/window_box.h"
#include "tests/frontend/ui_fixture.h"

namespace {

class TestWindow : public CQZAUIWindow {
public:
    explicit TestWindow(int style) : CQZAUIWindow(style) {}
    int Update() override { return 0; }
    void Draw() override { DrawFrame(); }
};

CQZAGUIFrameSpeechBubble* Bubble(const CQZAUIWindow& w)
{
    return dynamic_cast<CQZAGUIFrameSpeechBubble*>(w.GetFrame());
}

} // namespace

using Windows = UiTest;

TEST_F(Windows, ANewWindowSitsInTheMiddleAndMovesByItsCorner)
{
    TestWindow w(0);
    EXPECT_EQ((SIntRect{590, 310, 690, 410}), w.GetRect());
    EXPECT_EQ(w.GetRect(), w.GetContentRect());
    EXPECT_FALSE(w.IsVisible());
    EXPECT_EQ(3, w.GetHorizontalAlign());
    EXPECT_EQ(0xFFFFFFFFu, w.GetColor());
    w.SetPosition(10, 20);
    EXPECT_EQ((SIntRect{10, 20, 110, 120}), w.GetRect());
    EXPECT_EQ((SGuiPoint{60, 70}), w.GetCenter());
    w.SetPadding(1, 2, 3, 4);
    EXPECT_EQ((SIntRect{11, 22, 107, 116}), w.GetContentRect());
    w.SetRect(0, 0, 50, 30);
    EXPECT_EQ((SIntRect{1, 2, 47, 26}), w.GetContentRect());
    EXPECT_EQ((SGuiPoint{50, 30}), w.GetSize());

    g_ResolutionWidth = 800;
    g_ResolutionHeight = 600;
    EXPECT_EQ((SIntRect{350, 250, 450, 350}), TestWindow(3).GetRect());
}

TEST_F(Windows, BubbleStylesMakeTheirFrameAndFollowTheRectangle)
{
    struct Case {
        int style;
        int tailSide; // -1: no frame
    };
    for (Case c : {Case{0, -1}, {5, -1}, {6, 1}, {7, 2}, {8, 3}, {9, 4}, {10, 0}, {11, -1}}) {
        TestWindow w(c.style);
        if (c.tailSide < 0) {
            EXPECT_EQ(nullptr, w.GetFrame()) << c.style;
            continue;
        }
        ASSERT_NE(nullptr, Bubble(w)) << c.style;
        EXPECT_EQ(c.tailSide, Bubble(w)->GetTailSide()) << c.style;
        EXPECT_EQ(w.GetRect(), w.GetFrame()->GetRect());
        EXPECT_EQ(g_HudInfoSheet, w.GetFrame()->GetSkin());
        w.SetPosition(5, 6);
        EXPECT_EQ((SIntRect{5, 6, 105, 106}), w.GetFrame()->GetRect());
    }
    // A new style replaces the frame with a fresh one.
    TestWindow w(6);
    Bubble(w)->SetSkinScale(0.5f);
    w.SetStyle(9);
    EXPECT_EQ(4, Bubble(w)->GetTailSide());
    EXPECT_FLOAT_EQ(1.0f, Bubble(w)->GetSkinScale());
    w.SetStyle(2);
    EXPECT_EQ(nullptr, w.GetFrame());
}

TEST_F(Windows, BubbleInsetsScaleWithTheSkinAndTheReveal)
{
    struct Case {
        int tail;
        float scale, reveal;
        SGuiPoint insets, outer;
    };
    const Case cases[] = {
        {1, 1.0f, 1.0f, {48, 58}, {22, 43}}, {2, 1.0f, 1.0f, {48, 58}, {22, 43}},
        {3, 1.0f, 1.0f, {48, 58}, {22, 11}}, {0, 1.0f, 1.0f, {48, 58}, {22, 11}},
        {1, 0.5f, 1.0f, {24, 29}, {11, 22}}, {4, 0.5f, 1.0f, {24, 29}, {11, 6}},
        {1, 1.0f, 0.5f, {24, 29}, {11, 22}}, {3, 0.5f, 0.5f, {12, 15}, {6, 3}},
    };
    for (const Case& c : cases) {
        CQZAGUIFrameSpeechBubble b(nullptr, {0, 0, 100, 100});
        b.SetTailSide(c.tail);
        b.SetSkinScale(c.scale);
        b.SetRevealFraction(c.reveal);
        EXPECT_EQ(c.insets, b.GetInsets()) << c.tail << " " << c.scale << " " << c.reveal;
        EXPECT_EQ(c.outer, b.GetOuterInsets()) << c.tail << " " << c.scale << " " << c.reveal;
    }
}

TEST_F(Windows, BubbleCacheIsAPowerOfTwoWithRoomForItsBorder)
{
    // A side that is already a power of two gets the next one, so the 2 px border fits.
    const int cases[][2] = {{100, 128}, {20, 32}, {1, 32}, {124, 128}, {125, 256}, {128, 256},
                            {252, 256}, {254, 512}};
    for (const auto& c : cases)
        EXPECT_EQ(c[1], CQZAGUIFrameSpeechBubble::CacheSide(c[0])) << c[0];

    CQZAGUIFrameSpeechBubble b(g_HudInfoSheet, {10, 10, 110, 30});
    const uint32_t white = 0xFFFFFFFFu;
    b.Prepare(&white);
    ASSERT_NE(nullptr, b.GetCache());
    EXPECT_EQ(128, b.GetCache()->GetWidth());
    EXPECT_EQ(32, b.GetCache()->GetHeight());
}

TEST_F(Windows, BubbleRendersAgainOnlyAfterASetter)
{
    CQZAGUIFrameSpeechBubble b(g_HudInfoSheet, {100, 100, 300, 180});
    const uint32_t white = 0xFFFFFFFFu;
    // Rendering the cache takes the pieces (ten with a tail) plus the cache's own draw.
    EXPECT_EQ(11u, Draws([&] { b.Prepare(&white); }).size());
    CTexture* cache = b.GetCache();
    const auto again = Draws([&] { b.Prepare(&white); });
    ASSERT_EQ(1u, again.size());
    EXPECT_EQ(cache->GetDeviceTexture(), again[0].textures[0]);
    EXPECT_FLOAT_EQ(100.0f, Quad(again[0]).left);
    EXPECT_FLOAT_EQ(180.0f, Quad(again[0]).bottom);

    const std::function<void()> setters[] = {
        [&] { b.SetRect({100, 100, 300, 200}); }, [&] { b.SetRevealFraction(0.5f); },
        [&] { b.SetTailSide(0); },                [&] { b.SetSkinScale(0.75f); },
    };
    for (const auto& set : setters) {
        set();
        EXPECT_EQ(nullptr, b.GetCache());
        EXPECT_GT(Draws([&] { b.Prepare(&white); }).size(), 1u);
        EXPECT_EQ(1u, Draws([&] { b.Prepare(&white); }).size());
    }
}

TEST_F(Windows, ATailSitsOnItsSideAndTheBodyMakesRoomForIt)
{
    // The tail piece is the last drawn into the cache; the body's top edge follows the tail.
    struct Case {
        int side;
        SQuad tail;   // in the cache, where the rectangle starts at (2, 2)
        float bodyTop, bodyBottom;
    };
    const Case cases[] = {
        {1, {28, 6, 64, 38, nullptr}, 34, 102},
        {2, {140, 6, 176, 38, nullptr}, 34, 102},
        {3, {28, 58, 64, 90, nullptr}, 2, 70},
        {4, {140, 58, 176, 90, nullptr}, 2, 70},
    };
    const uint32_t white = 0xFFFFFFFFu;
    for (const Case& c : cases) {
        CQZAGUIFrameSpeechBubble b(g_HudInfoSheet, {0, 0, 200, 100});
        b.SetTailSide(c.side);
        const auto log = Draws([&] { b.Prepare(&white); });
        ASSERT_EQ(11u, log.size()) << c.side;
        const SQuad tail = Quad(log[9]);
        EXPECT_FLOAT_EQ(c.tail.left, tail.left) << c.side;
        EXPECT_FLOAT_EQ(c.tail.top, tail.top) << c.side;
        EXPECT_FLOAT_EQ(c.tail.right, tail.right) << c.side;
        EXPECT_FLOAT_EQ(c.tail.bottom, tail.bottom) << c.side;
        EXPECT_FLOAT_EQ(c.bodyTop, Quad(log[1]).top) << c.side;        // top-left corner
        EXPECT_FLOAT_EQ(c.bodyBottom, Quad(log[6]).bottom) << c.side;  // bottom-left corner
    }
    // No tail: nine pieces, and the strip of the tail below the body stays empty.
    CQZAGUIFrameSpeechBubble none(g_HudInfoSheet, {0, 0, 200, 100});
    none.SetTailSide(0);
    const auto log = Draws([&] { none.Prepare(&white); });
    ASSERT_EQ(10u, log.size());
    EXPECT_FLOAT_EQ(70.0f, Quad(log[6]).bottom);
}

TEST_F(Windows, NothingIsDrawnWithoutArea)
{
    const uint32_t white = 0xFFFFFFFFu;
    for (SIntRect r : {SIntRect{10, 10, 10, 50}, SIntRect{10, 10, 50, 5}}) {
        CQZAGUIFrameSpeechBubble b(g_HudInfoSheet, r);
        EXPECT_TRUE(Draws([&] { b.Prepare(&white); }).empty());
        EXPECT_EQ(nullptr, b.GetCache());
        TestWindow w(0);
        w.SetRect(r.left, r.top, r.right, r.bottom);
        EXPECT_TRUE(Draws([&] { w.Draw(); }).empty());
    }
    TestWindow w(0);
    EXPECT_EQ(9u, Draws([&] { w.Draw(); }).size());
}

TEST_F(Windows, WindowBoxTilesWithTheirShadows)
{
    const auto log = Draws([] { Profile_DrawWindowBox(100, 50, 200, 120); });
    // Nine tiles, five of them after a shadow.
    ASSERT_EQ(14u, log.size());
    const SQuad topLeft = Quad(log[0]);
    EXPECT_FLOAT_EQ(100, topLeft.left);
    EXPECT_FLOAT_EQ(136, topLeft.right);
    // The top-right corner: its shadow 5 px right and down, then the tile mirrored onto 264..300.
    const SQuad shadow = Quad(log[2]), corner = Quad(log[3]);
    EXPECT_FLOAT_EQ(305, shadow.left);
    EXPECT_FLOAT_EQ(55, shadow.top);
    EXPECT_FLOAT_EQ(300, corner.left);
    EXPECT_FLOAT_EQ(264, corner.right);
    // The bottom-right corner ends the box, mirrored both ways.
    const SQuad last = Quad(log.back());
    EXPECT_FLOAT_EQ(300, last.left);
    EXPECT_FLOAT_EQ(264, last.right);
    EXPECT_FLOAT_EQ(170, last.top);
    EXPECT_FLOAT_EQ(134, last.bottom);
    // A box too small for its corners keeps only the corners, never an edge of negative size.
    const auto small = Draws([] { Profile_DrawWindowBox(0, 0, 50, 40); });
    EXPECT_EQ(7u, small.size());
    for (const SDrawRecord& r : small) {
        const SQuad q = Quad(r);
        EXPECT_FLOAT_EQ(36.0f, std::fabs(q.right - q.left));
    }
    EXPECT_TRUE(Draws([] { Profile_DrawWindowBox(0, 0, 0, 100); }).empty());
}
