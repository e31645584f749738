// The danger areas of a boss's announced action on screen (build/frames/CoopDanger_<code>.png at
// 1280 x 720, CoopDanger_<code>_800x600 at 800 x 600): on the 6 x 6 board with the boss on panel
// 21 (row 3, column 3) the announcement of Hen Pecked (26) marks the ring of radius 1, Self
// Destruction (46) three rings, the Tax (55) every panel but those within two of the boss. The
// checks sample panel centres inside and outside each area (none under a figure) against the frame
// drawn before it.
#include "board/highlight_groups.h"
#include "match/sequences/coop_boss_sequences.h"
#include "match/sequences/effect_sequences.h"
#include "match/state/game_message_texts.h"
#include "match/state/match_globals.h"
#include "matchview/message_bubble.h"
#include "seasonal/coop_boss_controller.h"
#include "tests/matchview/display/match_view_display.h"
#include "tests/matchview/kit_cards.h"

namespace {

using viewdisplay::MatchViewDisplay;

constexpr int kBoss = 4;
constexpr int kBossPanel = 21;

struct SDangerCase {
    int32_t code;
    int32_t bossType;
    std::vector<int> marked; // panels whose centre takes the mark
    std::vector<int> clear;  // panels whose centre stays as it was
};

class CoopDangerDisplay : public MatchViewDisplay {
protected:
    void SetUp() override
    {
        MatchViewDisplay::SetUp();
        kitcards::LoadCardWorld();
        View_LoadGameMessageTexts();
        SetUpSixBySixBoard();
        g_GameMode = GameModeCoopBoss;
        g_CoopBossController = CCoopBossController();
        g_IsMatchHost = 1;
        g_FrameDeltaMs = 1000.0f / 60.0f;
        View_ResetEffectSequences();
    }
    void TearDown() override
    {
        View_ResetEffectSequences();
        View_HideMessageBubble();
        Season_ClearCoopBossList();
        g_CoopBossController = CCoopBossController();
        g_GameMode = GameModeStandard;
        kitcards::ReleaseCardWorld();
        MatchViewDisplay::TearDown();
    }
    void Overview()
    {
        View_MoveCameraTo(Board_Vector(0.0f, 0.0f, 0.0f), 2.0f, 1.0f);
        for (int i = 0; i < 200; ++i)
            View_UpdateCamera();
    }
    void Draw()
    {
        DrawFrame();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    }
    // Changed pixels in the 9 x 9 box round a panel's centre.
    int ChangedAt(const std::vector<uint8_t>& before, int panel)
    {
        float s[2] = {0.0f, 0.0f};
        Match_ProjectToScreen(PanelAt(panel), s);
        return ChangedBox(before, int(s[0]) - 4, int(s[1]) - 4, int(s[0]) + 4, int(s[1]) + 4);
    }
    // The boss of the case announces its action; the frame is saved and sampled.
    void Check(const SDangerCase& c);
};

void CoopDangerDisplay::Check(const SDangerCase& c)
{
    Season_SetCoopBossSelection(c.bossType, 1);
    Season_CreateCoopBoss(false);
    ASSERT_EQ(g_Players.size(), 5u);
    g_Players[kBoss].panel = g_Players[kBoss].nextPanel = kBossPanel;
    g_PlayerEventQueue.clear();
    StartMatchView();
    Overview();
    Draw();
    const std::vector<uint8_t> before = frame;

    SPlayerEvent e;
    e.kind = 38;
    e.player = kBoss;
    e.param[0] = kCoopAnnounceLater;
    e.param[1] = c.code;
    e.param[2] = e.param[3] = -1;
    e.param[4] = 0;
    ASSERT_TRUE(View_StartEffectSequence(e));
    for (int n = 0; n < 600 && g_CoopAnnouncementQueue.back().state != 5; ++n) {
        View_UpdateCoopAnnouncements(true);
        View_UpdateCamera();
    }
    ASSERT_EQ(g_CoopAnnouncementQueue.back().state, 5) << "the area is marked as the message ends";
    View_HideMessageBubble();
    g_Players[kBoss].motionActive = 0;
    Overview();
    Draw();
    const std::string name = "CoopDanger_" + std::to_string(c.code);
    const viewdisplay::SScreen s = GetParam();
    testsupport::SaveFramePng(s.w == 1280 ? name : name + "_" + viewdisplay::SizeName(s), frameWidth, frameHeight,
                              frame);
    Eng_Present();
    for (int panel : c.marked)
        EXPECT_GE(ChangedAt(before, panel), 40) << "panel " << panel << " is marked";
    for (int panel : c.clear)
        EXPECT_LE(ChangedAt(before, panel), 8) << "panel " << panel << " stays clear";
    if (c.code == 46) {
        // Three rings, three colours: the middle of the rings at 2 and 3 differ.
        float a[2], b[2];
        Match_ProjectToScreen(PanelAt(33), a);
        Match_ProjectToScreen(PanelAt(3), b);
        EXPECT_NE(Rgb(int(a[0]), int(a[1])), Rgb(int(b[0]), int(b[1])));
    }
}

TEST_P(CoopDangerDisplay, CoopDanger_26)
{
    Check({26, 0, {27, 22, 20}, {33, 3, 30}});
}

TEST_P(CoopDangerDisplay, CoopDanger_46)
{
    Check({46, 1, {27, 33, 3, 30}, {}});
}

TEST_P(CoopDangerDisplay, CoopDanger_55)
{
    Check({55, 2, {3, 30, 4, 12}, {27, 33, 22}});
}

INSTANTIATE_TEST_SUITE_P(Screens, CoopDangerDisplay,
                         ::testing::Values(viewdisplay::SScreen{1280, 720}, viewdisplay::SScreen{800, 600}),
                         [](const auto& info) { return viewdisplay::SizeName(info.param); });

} // namespace
