// The message bubble's rules (forced and unforced messages, durations, the caller's text, the
// followed unit and its top limit) and the game message ids.
#include <gtest/gtest.h>

#include "match/state/game_message_texts.h"
#include "match/state/match_camera.h"
#include "matchview/message_bubble.h"
#include "text/text_object.h"
#include "tests/frontend/frontend_fixture.h"
#include "tests/match/match_test_support.h"

namespace {

// Shows messages in the one global bubble, steps it by hand and checks its text, position and the
// update in which it hides. A message takes its text from the caller or from the table of ids, and
// its end is a count of updates that a later call can move. A bubble that follows a player gets
// its height from the camera on update, limited at the top. The last test checks the table of
// message ids by itself.
class MessageBubble : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        fetest::SetScreen(1280, 720);
        // Only 313 and 314 get a text, so the ids 312 and 359 used below stand for missing ones.
        g_GameMessageTexts.clear();
        g_GameMessageTexts[313] = Text_SetTextObject(-1, "Your turn", 340, 26);
        g_GameMessageTexts[314] = Text_SetTextObject(-1, "Their turn", 340, 26);
        // A bubble still visible from an earlier test would cause an unforced message to be
        // dropped.
        View_HideMessageBubble();
    }
    void TearDown() override
    {
        g_GameMessageTexts.clear();
        View_HideMessageBubble();
        MatchTest::TearDown();
    }
    // Counts from 1 and includes the update that hides the bubble. It gives -1 when the bubble is
    // still visible after the limit.
    static int UpdatesUntilHidden(int limit)
    {
        for (int n = 1; n <= limit; ++n) {
            View_UpdateMessageBubble();
            if (!g_MessageBubble.visible)
                return n;
        }
        return -1;
    }
};

TEST_F(MessageBubble, AnUnforcedMessageWaitsForTheShownOneAForcedOneReplacesIt)
{
    View_ShowGameMessage(313, 640, 200, 150, false);
    for (int n = 0; n < 20; ++n)
        View_UpdateMessageBubble();
    View_ShowGameMessage(314, 10, 20, 150, false);
    EXPECT_EQ(g_MessageBubble.text.text, "Your turn") << "dropped";
    EXPECT_EQ(g_MessageBubble.updatesShown, 20);
    View_ShowGameMessage(314, 10, 20, 150, true);
    EXPECT_EQ(g_MessageBubble.text.text, "Their turn");
    EXPECT_EQ(g_MessageBubble.updatesShown, 0) << "the timer restarts";
    EXPECT_FLOAT_EQ(g_MessageBubble.x, 10.0f);
}

TEST_F(MessageBubble, Durations)
{
    struct SCase {
        int duration;
        int setDuration; // View_SetMessageBubbleDuration after 5 updates, or -1
        int hiddenAt;    // updates until hidden, -1 never (within 500)
    } cases[] = {{150, -1, 150}, {0, -1, -1}, {-3, -1, -1}, {0, 10, 15}, {400, 10, 15}, {400, 0, 6}};
    // A duration of 0 or less never ends by itself. A duration set later counts from that moment:
    // 10 set after 5 updates hides at 15, and 0 hides at the next update, the sixth.
    for (const SCase& c : cases) {
        View_ShowGameMessage(313, 640, 200, c.duration, true);
        int n = 0;
        if (c.setDuration >= 0) {
            for (; n < 5; ++n)
                View_UpdateMessageBubble();
            View_SetMessageBubbleDuration(c.setDuration);
        }
        const int more = UpdatesUntilHidden(500);
        // The -1 for never is passed on as it is, because adding the 5 updates already made would
        // turn it into 4.
        EXPECT_EQ(more < 0 ? -1 : n + more, c.hiddenAt) << c.duration << " / " << c.setDuration;
    }
}

TEST_F(MessageBubble, TheCallersTextAndMissingTexts)
{
    View_ShowGameMessage(312, 300, 400, 50, true, -1, 0.0f, "Custom line");
    EXPECT_EQ(g_MessageBubble.text.text, "Custom line");
    for (int n = 0; n < 30; ++n)
        View_UpdateMessageBubble();
    // With an empty text and none stored under the id, the position (0, 0) is ignored as well. The
    // counter stands at 30, so the new end of 35 is 5 updates away.
    View_ShowGameMessage(312, 0, 0, 35, true, -1, 0.0f, "");
    EXPECT_EQ(g_MessageBubble.text.text, "Custom line") << "an empty text only changes the end";
    EXPECT_FLOAT_EQ(g_MessageBubble.x, 300.0f);
    EXPECT_EQ(UpdatesUntilHidden(100), 5) << "the counter goes on";

    // Here the caller passes no text at all, and unlike the empty one above this replaces the old
    // line and moves the bubble.
    View_ShowGameMessage(359, 300, 400, 50, true);
    EXPECT_TRUE(g_MessageBubble.visible) << "a missing text gives an empty bubble";
    EXPECT_EQ(g_MessageBubble.text.text, "");
    View_DrawMessageBubble(); // no font, no sheet: draws nothing, and does not fail
}

TEST_F(MessageBubble, AFollowedUnitNeverPushesTheBubbleAboveY84)
{
    P(2).unitId = 999999; // unknown: bubble height 20
    View_ShowGameMessage(313, 640, 500, 0, true, 2, 0.0f);
    EXPECT_FLOAT_EQ(g_MessageBubble.lift, -14.0f) << "screens below 768 pixels lift it by 14";
    // The camera is shared with other tests, so its values are kept here and put back after the
    // check.
    const float zoom = g_MatchCamera.zoom, wheel = g_MatchCamera.wheelZoom;
    g_MatchCamera.zoom = 2.0f;
    g_MatchCamera.wheelZoom = 0.0f;
    View_UpdateMessageBubble();
    const float s = View_GetCameraScale() + 0.2f;
    // 360 is half the screen height and the three offsets add up to 240 / s, so a scale of 2 would
    // put the bubble at 240.
    EXPECT_NEAR(g_MessageBubble.y, 360.0f - 70.0f / s - 156.0f / s - 14.0f / s, 0.01f);
    g_MatchCamera.zoom = zoom;
    g_MatchCamera.wheelZoom = wheel;
    EXPECT_FLOAT_EQ(g_MessageBubble.x, 640.0f);

    // An offset of -400 would carry the bubble far past the top, so the limit of 84 decides.
    View_ShowGameMessage(313, 640, 500, 0, true, 2, -400.0f);
    View_UpdateMessageBubble();
    EXPECT_FLOAT_EQ(g_MessageBubble.y, 84.0f);

    View_ShowFieldEventMessage(3, 100, 100, 0, true);
    View_UpdateMessageBubble();
    EXPECT_EQ(g_MessageBubble.followedPlayer, 2) << "the announcement follows the same player";
    EXPECT_FLOAT_EQ(g_MessageBubble.y, 84.0f);
}

TEST_F(MessageBubble, IdsRunInRegistrationOrderButTheThreeAfterTheSkipAbility)
{
    const auto& keys = View_GetGameMessageKeys();
    // 48 keys fill the ids 313 to 360 without a gap.
    ASSERT_EQ(keys.size(), 48u);
    EXPECT_EQ(keys.at("GAME_MESSAGE_YOURTURN"), 313);
    EXPECT_EQ(keys.at("GAME_MESSAGE_RAIDBOSS_SKIP_ABILITY"), 346);
    EXPECT_EQ(keys.at("GAME_MESSAGE_RAIDBOSS_ENRAGE"), 349);
    EXPECT_EQ(keys.at("GAME_MESSAGE_COOP_ANNOUNCE_ABILITY"), 347);
    EXPECT_EQ(keys.at("GAME_MESSAGE_COOP_LEVELUP_ABILITY"), 348);
    EXPECT_EQ(keys.at("GAME_MESSAGE_HLWN2018_CHOOSECANDY"), 350);
    EXPECT_EQ(keys.at("GAME_MESSAGE_XMAS2018_CASTLE_PLACE"), 360);
    // Entry 34 would get 313 + 34 = 347 by its place in the list but has 349, so an id must not be
    // computed from the position there.
    EXPECT_EQ(View_GetGameMessageKeyList()[34].first, "GAME_MESSAGE_RAIDBOSS_ENRAGE");
}

} // namespace
