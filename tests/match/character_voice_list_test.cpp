// The subtitle bubbles as the match keeps them when nothing draws them (headless runs): each line's
// text and timer, the five newest, gone when their time is up.
#include <gtest/gtest.h>

#include "match/presentation/voice_bubble_view.h"
#include "match/state/character_voice_list.h"
#include "shell/base/frame_globals.h"

TEST(CharacterVoiceList, BubblesWithoutAViewKeepTheirTextAndAge)
{
    Match_InstallVoiceBubbleViewMaker(nullptr);
    g_FrameDeltaMs = 500.0f;
    CQZACharacterVoiceList list(1, 100, 100);
    for (int i = 0; i < 6; ++i)
        list.AddSubtitle("line " + std::to_string(i), i == 5 ? 1000.0f : -1.0f);
    ASSERT_EQ(5u, list.GetBubbles().size());
    EXPECT_EQ("line 1", list.GetBubbles().front().text);
    EXPECT_EQ(nullptr, list.GetBubbles().front().view);
    EXPECT_FLOAT_EQ(4000.0f, list.GetBubbles().front().displayTime);

    list.Update();
    list.Update(); // the 1000 ms line is done
    ASSERT_EQ(4u, list.GetBubbles().size());
    EXPECT_EQ("line 4", list.GetBubbles().back().text);
    for (int i = 0; i < 6; ++i)
        list.Update();
    EXPECT_TRUE(list.GetBubbles().empty());
    list.Draw(); // nothing to draw, nothing drawn
}
