// The subtitle bubble stack: its limit of five, the placement near the screen's right edge, the
// fades and the pushing aside of older bubbles.
#include <gtest/gtest.h>

#include "frontend/ui/animated_text_box_stub.h"
#include "shell/display_state.h"
#include "shell/frame_globals.h"
#include "sound/voice_subtitles.h"

namespace {

// Fixes the screen size and the frame step, so that placements and fade times come out the same in
// each test.
class VoiceSubtitles : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        g_FrameDeltaMs = 25.0f;
    }
    // Time passes for the bubbles through Update alone, one frame step per call: 400 ms at 25 ms a
    // step makes 16 updates.
    static void Run(CQZACharacterVoiceList& list, float ms)
    {
        for (float t = 0.0f; t < ms; t += g_FrameDeltaMs)
            list.Update();
    }
    // Index 0 is the oldest bubble. `i` must be below the bubble count, and the box still belongs
    // to the list, so the reference ends with its bubble.
    static CQZAAnimatedTextBox& Box(const CQZACharacterVoiceList& list, size_t i)
    {
        auto it = list.GetBubbles().begin();
        std::advance(it, i);
        return *it->box;
    }
};

} // namespace

TEST_F(VoiceSubtitles, SixLinesLeaveTheFiveNewest)
{
    CQZACharacterVoiceList list(0, 100, 100);
    for (int i = 0; i < 6; ++i)
        list.AddSubtitle("line " + std::to_string(i), -1.0f);
    // Stops the test here on a wrong count, because Box would otherwise step past the end of the
    // list.
    ASSERT_EQ(5u, list.GetBubbles().size());
    EXPECT_EQ("line 1", Box(list, 0).GetText().text);
    EXPECT_EQ("line 5", Box(list, 4).GetText().text);
    // The line was added with a duration of -1, which gives it 4000 ms here.
    EXPECT_FLOAT_EQ(4000.0f, list.GetBubbles().back().displayTime);
    // An empty line still makes a bubble.
    list.AddSubtitle("", 1000.0f);
    // The list was full, so the oldest bubble went and the new one is again at index 4.
    EXPECT_EQ("", Box(list, 4).GetText().text);
    list.Clear();
    EXPECT_TRUE(list.GetBubbles().empty());
}

TEST_F(VoiceSubtitles, PlacementFollowsTheStyleAndFlipsAtTheRightEdge)
{
    struct Case {
        int style;
        int anchorX;
        int windowStyle;
        bool leftOfAnchor;
    };
    // At 1275 of 1280 pixels a box has no room on the right, so styles 0 and 2 take the window
    // styles that 1 and 3 have (7 and 9). Style 7 is placed like style 0.
    const Case cases[] = {
        {0, 100, 6, false}, {2, 100, 8, false}, {1, 100, 7, true}, {3, 100, 9, true},
        {0, 1275, 7, true}, {2, 1275, 9, true}, {7, 100, 6, false},
    };
    for (const Case& c : cases) {
        CQZACharacterVoiceList list(c.style, c.anchorX, 300);
        list.AddSubtitle("Hello", -1.0f);
        CQZAAnimatedTextBox& box = Box(list, 0);
        int x = 0, y = 0;
        box.GetPosition(x, y);
        EXPECT_EQ(c.windowStyle, box.GetWindowStyle()) << c.style << " " << c.anchorX;
        // A box on the left touches the anchor with its right edge, so its x depends on its own
        // width.
        EXPECT_EQ(c.leftOfAnchor ? c.anchorX - box.GetWidth() : c.anchorX, x) << c.style;
        EXPECT_EQ(c.leftOfAnchor ? 2 : 1, box.GetHorizontalAlignment()) << c.style;
        EXPECT_EQ(300, y);
        EXPECT_FLOAT_EQ(0.5f, box.GetFrame().GetTailPosition());
    }
}

TEST_F(VoiceSubtitles, ABubbleFadesInStaysFadesOutAndGoes)
{
    CQZACharacterVoiceList list(0, 100, 100);
    list.AddSubtitle("Hi", 1000.0f);
    // The top byte is the alpha: a new bubble is about half opaque before its first update.
    EXPECT_EQ(0x80FFFFFFu, Box(list, 0).GetColor());
    Run(list, 400.0f);
    EXPECT_EQ(0xFFFFFFFFu, Box(list, 0).GetColor());
    Run(list, 200.0f); // 600 ms: the fade out starts
    EXPECT_EQ(0xFFFFFFFFu, Box(list, 0).GetColor());
    Run(list, 200.0f); // 800 ms: half way out
    const uint32_t alpha = Box(list, 0).GetColor() >> 24;
    EXPECT_GT(alpha, 0x40u);
    EXPECT_LT(alpha, 0xC0u);
    // 800 + 175 = 975 ms, one step short of the end, so the bubble must still be there.
    Run(list, 175.0f);
    ASSERT_EQ(1u, list.GetBubbles().size());
    list.Update(); // 1000 ms
    EXPECT_TRUE(list.GetBubbles().empty());
}

TEST_F(VoiceSubtitles, OlderBubblesLoseTheirTailAndMoveAside)
{
    for (int style : {0, 2}) {
        CQZACharacterVoiceList list(style, 100, 300);
        list.AddSubtitle("first", -1.0f);
        list.AddSubtitle("second", -1.0f);
        Run(list, 200.0f);
        list.AddSubtitle("third", -1.0f);
        Run(list, 200.0f);
        int x = 0, y0 = 0, y1 = 0, y2 = 0;
        Box(list, 0).GetPosition(x, y0);
        Box(list, 1).GetPosition(x, y1);
        Box(list, 2).GetPosition(x, y2);
        EXPECT_EQ(10, Box(list, 0).GetWindowStyle());
        EXPECT_EQ(10, Box(list, 1).GetWindowStyle());
        EXPECT_EQ(style == 0 ? 6 : 8, Box(list, 2).GetWindowStyle());
        EXPECT_EQ(300, y2);
        if (style == 0) {
            // Style 0 pushes to larger y and style 2 to smaller: here "second" ends at 366 and
            // "first" at 416, against 250 and 200 for style 2.
            EXPECT_EQ(300 + 66, y1);      // the one before the newest
            EXPECT_EQ(300 + 50 + 66, y0); // pushed twice
        } else {
            EXPECT_EQ(300 - 50, y1);
            EXPECT_EQ(300 - 100, y0);
        }
    }
}
