// The match's gains and messages over its HUD at 1280 x 720 and 800 x 600
// (build/frames/MatchGains_<size>.png): a burst of stars on its way to the bottom-right player
// window, two word popups fanned out from one spot, and the message bubble following a unit high
// on the screen, held at y 84. The checks compare the frame with the HUD alone.
#include <cmath>
#include <vector>

#include "match/state/game_message_texts.h"
#include "matchview/message_bubble.h"
#include "matchview/message_popups.h"
#include "matchview/pickup_sprites.h"
#include "shell/base/frame_globals.h"
#include "tests/matchview/display/battle_display.h"

namespace {

using battledisplay::BattleDisplay;
using battledisplay::SSize;

class MatchGainsDisplay : public BattleDisplay {
protected:
    void SetUp() override
    {
        BattleDisplay::SetUp();
        g_Battle = SBattleState();
        View_LoadPickupTexture();
        View_LoadMessagePopupTextures();
        View_LoadGameMessageTexts();
        g_UpdatesPerFrame = 1;
    }
    void TearDown() override
    {
        View_ClearPickupSprites();
        View_ClearMessagePopups();
        View_HideMessageBubble();
        View_ReleaseMessagePopupTextures();
        View_ReleasePickupTexture();
        BattleDisplay::TearDown();
    }
    static void DrawGains()
    {
        hudscene::DrawHud();
        View_DrawMessagePopups(2);
        View_DrawPickupSprites();
        View_DrawMessageBubble();
    }
};

TEST_P(MatchGainsDisplay, MatchGains)
{
    Frame(hudscene::DrawHud);
    const std::vector<uint8_t> hud = frame;

    // Six stars for the player in slot 3 burst out of the middle and, after their burst, home on
    // the bottom-right corner (W - 100, H - 80).
    CInGamePlayer& owner = g_Players[3];
    ASSERT_EQ(owner.turnSlot, 3);
    owner.stars = owner.shownStars + 6;
    const float sx = float(W / 2), sy = float(H / 2);
    for (int i = 0; i < 6; ++i)
        View_SpawnPickupSprite(kPickupToCorner, 3, sx, sy, 0);
    const float corner[2] = {float(W - 100), float(H - 80)};
    const float start = std::hypot(corner[0] - sx, corner[1] - sy);
    const auto farthest = [&corner] {
        float d = 0.0f;
        for (const SPickupSprite& s : g_PickupSprites)
            d = std::max(d, std::hypot(corner[0] - s.x, corner[1] - s.y));
        return d;
    };
    for (int n = 0; n < 400 && !(n > 50 && farthest() < 0.6f * start); ++n)
        View_UpdatePickupSprites();
    ASSERT_GE(g_PickupSprites.size(), 3u) << "most still on their way";
    ASSERT_LT(farthest(), 0.6f * start);

    // Two popups on one spot fan out to (x - 24, y + 24) and (x + 24, y - 24).
    const float px = float(W / 4), py = float(H / 2 - 40);
    View_AddMessagePopup(3, -1, 0, SVector3{px, py, 0.0f}, 2, 200, false);
    View_AddMessagePopup(8, -1, 0, SVector3{px, py, 0.0f}, 2, 200, false);
    ASSERT_EQ(g_MessagePopups.size(), 2u);

    // The bubble follows player 0 with a lift that would take it above the screen's top.
    View_ShowGameMessage(313, float(W / 2), 0.0f, 0, true, 0, -2000.0f);
    View_UpdateMessageBubble();
    ASSERT_TRUE(g_MessageBubble.visible);
    ASSERT_FLOAT_EQ(g_MessageBubble.y, 84.0f);

    Frame(DrawGains, "MatchGains");
    for (const SPickupSprite& s : g_PickupSprites) {
        const int x = int(s.x), y = int(s.y);
        EXPECT_GT(Changed(hud, x - 6, y - 6, x + 6, y + 6), 20) << "a star at " << x << ", " << y;
    }
    for (const SMessagePopup& p : g_MessagePopups) {
        const int x = int(p.position.x), y = int(p.position.y);
        EXPECT_GT(Changed(hud, x - 20, y - 20, x + 20, y + 20), 300) << "a word at " << x << ", " << y;
    }
    EXPECT_FLOAT_EQ(g_MessagePopups[0].position.x, px - 24.0f);
    EXPECT_FLOAT_EQ(g_MessagePopups[0].position.y, py + 24.0f);
    EXPECT_FLOAT_EQ(g_MessagePopups[1].position.x, px + 24.0f);
    EXPECT_FLOAT_EQ(g_MessagePopups[1].position.y, py - 24.0f);
    // The two words are different pictures.
    int differ = 0;
    for (int d = -18; d <= 18; d += 3)
        for (int e = -18; e <= 18; e += 3)
            differ += battledisplay::Distance(Px(int(px) - 24 + d, int(py) + 24 + e),
                                              Px(int(px) + 24 + d, int(py) - 24 + e)) > 40 ? 1 : 0;
    EXPECT_GT(differ, 20);
    // The bubble's box from y 54 to 110 round the screen's middle, the text inside it; nothing of
    // it above.
    const int bx = W / 2;
    EXPECT_GT(Changed(hud, bx - 60, 60, bx + 60, 104), 3000) << "the speech box";
    EXPECT_EQ(Changed(hud, bx - 60, 30, bx + 60, 50), 0) << "nothing above the box";
}

INSTANTIATE_TEST_SUITE_P(Sizes, MatchGainsDisplay, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         battledisplay::SizeName);

} // namespace
