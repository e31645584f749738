// The subtitle bubble stack: its limit of five, the placement near the screen's right edge, the
// fades and the pushing aside of older bubbles.
#include <gtest/gtest.h>

#include "frontend/ui/animated_text_box.h"
#include "frontend/ui/speech_bubble.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "frontend/ui/voice_subtitles.h"
#include "match/state/character_voice_list.h"

namespace {

// The tests expect exact pixels and times, so the fixture pins the screen size and the frame
// length that the subtitle code reads from globals.
class VoiceSubtitles : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        g_FrameDeltaMs = 25.0f;
        // Box needs the view this maker builds for each bubble, so it must be installed before a
        // test adds a line. TearDown takes it out again because the hook outlives the fixture.
        Match_InstallVoiceBubbleViewMaker(Gui_MakeVoiceBubbleView);
    }
    void TearDown() override { Match_InstallVoiceBubbleViewMaker(nullptr); }
    // Advances in whole frames and rounds up: at 25 ms a frame, 175 ms is seven updates and 180 ms
    // would be eight.
    static void Run(CQZACharacterVoiceList& list, float ms)
    {
        for (float t = 0.0f; t < ms; t += g_FrameDeltaMs)
            list.Update();
    }
    // Index 0 is the oldest bubble. The index must be below the list's size, since nothing here
    // checks it, and an update can remove the bubble behind the returned reference.
    static CQZAAnimatedTextBox& Box(const CQZACharacterVoiceList& list, size_t i)
    {
        auto it = list.GetBubbles().begin();
        std::advance(it, i);
        return *Gui_GetVoiceBubbleBox(*it);
    }
};

} // namespace

TEST_F(VoiceSubtitles, SixLinesLeaveTheFiveNewest)
{
    CQZACharacterVoiceList list(0, 100, 100);
    for (int i = 0; i < 6; ++i)
        list.AddSubtitle("line " + std::to_string(i), -1.0f);
    ASSERT_EQ(5u, list.GetBubbles().size());
    EXPECT_EQ("line 1", Box(list, 0).GetText().text);
    EXPECT_EQ("line 5", Box(list, 4).GetText().text);
    // A negative time asks for the default, 4000 ms.
    EXPECT_FLOAT_EQ(4000.0f, list.GetBubbles().back().displayTime);
    // An empty line still makes a bubble.
    list.AddSubtitle("", 1000.0f);
    // The empty line is again at index 4, so the oldest bubble made way for it.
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
    // At 1275 only 5 px remain before the edge at 1280, so styles 0 and 2 flip to the left-hand
    // frames 7 and 9. Style 7 is outside 0..3 and is placed like style 0.
    const Case cases[] = {
        {0, 100, 6, false}, {2, 100, 8, false}, {1, 100, 7, true}, {3, 100, 9, true},
        {0, 1275, 7, true}, {2, 1275, 9, true}, {7, 100, 6, false},
    };
    for (const Case& c : cases) {
        CQZACharacterVoiceList list(c.style, c.anchorX, 300);
        list.AddSubtitle("Hello", -1.0f);
        CQZAAnimatedTextBox& box = Box(list, 0);
        const SGuiPoint at = box.GetPosition();
        EXPECT_EQ(c.windowStyle, box.GetStyle()) << c.style << " " << c.anchorX;
        EXPECT_EQ(c.leftOfAnchor ? c.anchorX - box.GetWidth() : c.anchorX, at.x) << c.style;
        EXPECT_EQ(c.leftOfAnchor ? 2 : 1, box.GetHorizontalAlign()) << c.style;
        EXPECT_EQ(300, at.y);
        // The bubble at half the skin's size, also after the flip made a new frame.
        auto* bubble = dynamic_cast<CQZAGUIFrameSpeechBubble*>(box.GetFrame());
        ASSERT_NE(nullptr, bubble);
        EXPECT_FLOAT_EQ(0.5f, bubble->GetSkinScale());
    }
}

TEST_F(VoiceSubtitles, ABubbleFadesInStaysFadesOutAndGoes)
{
    CQZACharacterVoiceList list(0, 100, 100);
    list.AddSubtitle("Hi", 1000.0f);
    EXPECT_EQ(0x80FFFFFFu, Box(list, 0).GetColor());
    Run(list, 400.0f);
    EXPECT_EQ(0xFFFFFFFFu, Box(list, 0).GetColor());
    Run(list, 200.0f); // 600 ms: the fade out is handed over
    EXPECT_EQ(0xFFFFFFFFu, Box(list, 0).GetColor());
    // It was made with the box at half opacity, and fades from there.
    Run(list, 200.0f); // 800 ms: half way out
    // Half of the starting alpha 0x80 is 0x40; the bounds 0x3C to 0x48 leave room for frame steps
    // and rounding.
    const uint32_t alpha = Box(list, 0).GetColor() >> 24;
    EXPECT_GE(alpha, 0x3Cu);
    EXPECT_LE(alpha, 0x48u);
    // Seven frames reach 975 ms, one short of the end, so the bubble must still be there and the
    // next update must remove it.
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
        // The slide must be finished within these 200 ms, as the final positions are compared
        // exactly. Both runs together stay far below the 4000 ms display time, so no bubble
        // expires.
        Run(list, 200.0f);
        list.AddSubtitle("third", -1.0f);
        Run(list, 200.0f);
        const int y0 = Box(list, 0).GetPosition().y, y1 = Box(list, 1).GetPosition().y;
        const int y2 = Box(list, 2).GetPosition().y;
        EXPECT_EQ(10, Box(list, 0).GetStyle());
        EXPECT_EQ(10, Box(list, 1).GetStyle());
        EXPECT_EQ(style == 0 ? 6 : 8, Box(list, 2).GetStyle());
        EXPECT_EQ(300, y2);
        if (style == 0) {
            EXPECT_EQ(300 + 66, y1);      // the one before the newest
            EXPECT_EQ(300 + 50 + 66, y0); // pushed twice
        } else {
            EXPECT_EQ(300 - 50, y1);
            EXPECT_EQ(300 - 100, y0);
        }
    }
}
