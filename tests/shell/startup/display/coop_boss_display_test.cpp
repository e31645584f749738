// The co-op boss's announcement on screen at 1280 x 720 (build/frames/CoopBossAnnouncement.png):
// the scripted boss on a 6 x 6 board announces an ability, the camera settles on the boss and
// the message bubble names the boss and the ability 150 pixels above the screen's middle. The
// checks compare the frame with the same frame drawn without the bubble and without the boss.
#include "match/state/match_globals.h"
#include "match/sequences/coop_boss_sequences.h"
#include "match/sequences/effect_sequences.h"
#include "match/state/game_message_texts.h"
#include "matchview/message_bubble.h"
#include "seasonal/coop_boss_controller.h"
#include "text/text_format.h"
#include "tests/matchview/display/match_view_display.h"
#include "tests/matchview/kit_cards.h"

namespace {

using viewdisplay::MatchViewDisplay;

constexpr int kBoss = 4;

class CoopBossDisplay : public MatchViewDisplay {
protected:
    void SetUp() override
    {
        MatchViewDisplay::SetUp();
        kitcards::LoadCardWorld();
        View_LoadGameMessageTexts();
        SetUpSixBySixBoard();
        g_GameMode = GameModeCoopBoss;
        g_CoopBossController = CCoopBossController();
        Season_CreateCoopBoss(false);
        ASSERT_EQ(g_Players.size(), 5u);
        g_Players[kBoss].panel = g_Players[kBoss].nextPanel = 21;
        g_IsMatchHost = 1;
        g_FrameDeltaMs = 1000.0f / 60.0f;
        View_ResetEffectSequences();
        StartMatchView();
        View_MoveCameraTo(Board_Vector(0.0f, 0.0f, 0.0f), 2.0f, 1.0f);
        Settle();
    }
    void TearDown() override
    {
        View_ResetEffectSequences();
        View_HideMessageBubble();
        g_CoopBossController = CCoopBossController();
        g_GameMode = GameModeStandard;
        kitcards::ReleaseCardWorld();
        MatchViewDisplay::TearDown();
    }
    void Settle(int n = 3)
    {
        for (int i = 0; i < n; ++i)
            View_UpdateCamera();
    }
    // The board frame with the bubble over it when `bubble`.
    void Draw(bool bubble)
    {
        DrawFrame();
        if (bubble) {
            ASSERT_TRUE(Eng_BeginScene());
            View_DrawMessageBubble();
            Eng_EndScene();
        }
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    }
};

TEST_P(CoopBossDisplay, CoopBossAnnouncement)
{
    const std::string boss = Season_GetCoopBossTypeName(0);
    const std::string ability = Season_GetCoopBossActionName(26);
    ASSERT_FALSE(boss.empty());
    ASSERT_FALSE(ability.empty());

    SPlayerEvent e;
    e.kind = 38;
    e.player = kBoss;
    e.param[0] = kCoopAnnounceLater;
    e.param[1] = 26;
    e.param[2] = e.param[3] = -1;
    e.param[4] = 0;
    ASSERT_TRUE(View_StartEffectSequence(e));
    for (int n = 0; n < 400 && g_CoopAnnouncementQueue.back().state != 4; ++n) {
        View_UpdateCoopAnnouncements(true);
        View_UpdateCamera();
    }
    ASSERT_EQ(g_CoopAnnouncementQueue.back().state, 4);
    for (int n = 0; n < 10; ++n) {
        View_UpdateCoopAnnouncements(true);
        View_UpdateMessageBubble();
    }
    ASSERT_TRUE(g_MessageBubble.visible);
    EXPECT_EQ(g_MessageBubble.text.text, Text_FormatStrings(View_GetGameMessageString(347), boss, ability));
    EXPECT_NE(g_MessageBubble.text.text.find(boss), std::string::npos);
    // The camera arrives on the boss (its move is slow; the message would be gone by then).
    Settle(200);

    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    Draw(false);
    const std::vector<uint8_t> plain = frame;
    g_Players[kBoss].drawOnBoard = 0;
    Draw(false);
    const std::vector<uint8_t> noBoss = frame;
    g_Players[kBoss].drawOnBoard = 1;
    Draw(true);
    testsupport::SaveFramePng("CoopBossAnnouncement", frameWidth, frameHeight, frame);
    Eng_Present();

    // The bubble: a box round (W / 2, H / 2 - 150).
    const int cx = W / 2, cy = H / 2 - 150;
    EXPECT_GE(ChangedBox(plain, cx - 150, cy - 20, cx + 150, cy + 20), 4000) << "the speech box";
    // Below the middle only what turns a little with every draw (the rings) differs.
    EXPECT_LE(ChangedBox(plain, 0, H / 2 + 60, W - 1, H - 1), 500) << "nothing else changed";
    // The boss stands in the middle of the screen, where the camera looks.
    float at[2] = {0.0f, 0.0f};
    Match_ProjectToScreen(Match_GetPlayerUnitPos(kBoss, true), at);
    EXPECT_NEAR(at[0], float(W / 2), 8.0f);
    EXPECT_NEAR(at[1], float(H / 2), 8.0f);
    frame = plain;
    EXPECT_GE(ChangedBox(noBoss, int(at[0]) - 60, int(at[1]) - 60, int(at[0]) + 60, int(at[1]) + 60), 1500)
        << "the boss's figure";
}

INSTANTIATE_TEST_SUITE_P(Screens, CoopBossDisplay, ::testing::Values(viewdisplay::SScreen{1280, 720}),
                         [](const auto& info) { return viewdisplay::SizeName(info.param); });

} // namespace
