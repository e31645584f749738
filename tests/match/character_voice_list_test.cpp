// The subtitle bubbles as the match keeps them when nothing draws them (headless runs): each line's
// text and timer, the five newest, gone when their time is up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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

// The match skips the lists' update while no list holds a bubble: the count must follow every way
// a bubble comes and goes (the sixth line pushing out the oldest, expiry, clearing, a list's end).
TEST(CharacterVoiceList, TheShownCountFollowsEveryList)
{
    Match_InstallVoiceBubbleViewMaker(nullptr);
    g_FrameDeltaMs = 500.0f;
    const size_t before = CQZACharacterVoiceList::CountShownBubbles();
    CQZACharacterVoiceList kept(0, 0, 0);
    {
        CQZACharacterVoiceList gone(2, 0, 0);
        for (int i = 0; i < 6; ++i)
            kept.AddSubtitle("line", i == 5 ? 500.0f : -1.0f);
        gone.AddSubtitle("other", -1.0f);
        EXPECT_EQ(before + 6, CQZACharacterVoiceList::CountShownBubbles());
        kept.Update(); // the 500 ms line is done
        EXPECT_EQ(before + 5, CQZACharacterVoiceList::CountShownBubbles());
    }
    EXPECT_EQ(before + 4, CQZACharacterVoiceList::CountShownBubbles());
    kept.Clear();
    EXPECT_EQ(before, CQZACharacterVoiceList::CountShownBubbles());
}

namespace {

int s_ViewUpdates = 0;

class CCountingView final : public IVoiceBubbleView {
public:
    void MoveAside(int) override {}
    void Update() override { ++s_ViewUpdates; }
    void Draw() override {}
};

std::unique_ptr<IVoiceBubbleView> MakeCountingView(int, int, int, const std::string&, float)
{
    return std::make_unique<CCountingView>();
}

} // namespace

// A match that draws no frames ages its bubbles as the update does (the same expiry, the same
// count) but leaves their views alone; the update moves the views of the bubbles it keeps.
TEST(CharacterVoiceList, AgeingLeavesTheViewsAndExpiresAsTheUpdate)
{
    Match_InstallVoiceBubbleViewMaker(MakeCountingView);
    g_FrameDeltaMs = 500.0f;
    const size_t before = CQZACharacterVoiceList::CountShownBubbles();
    CQZACharacterVoiceList list(0, 0, 0);
    list.AddSubtitle("long", 2000.0f);
    list.AddSubtitle("short", 1000.0f);
    s_ViewUpdates = 0;
    list.AgeBubbles();
    list.AgeBubbles(); // the 1000 ms line is done
    EXPECT_EQ(0, s_ViewUpdates);
    ASSERT_EQ(1u, list.GetBubbles().size());
    EXPECT_EQ("long", list.GetBubbles().front().text);
    EXPECT_FLOAT_EQ(1000.0f, list.GetBubbles().front().elapsed);
    EXPECT_EQ(before + 1, CQZACharacterVoiceList::CountShownBubbles());
    list.Update();
    EXPECT_EQ(1, s_ViewUpdates);
    list.AgeBubbles(); // 2000 ms: gone
    EXPECT_TRUE(list.GetBubbles().empty());
    EXPECT_EQ(before, CQZACharacterVoiceList::CountShownBubbles());
    Match_InstallVoiceBubbleViewMaker(nullptr);
}
