// The match's heads-up display on the OpenGL device with the kit's data, at 1280 x 720 and
// 800 x 600, over the fixture match (four players on an 8 x 8 board, phase 200 of the local
// player's turn): the four windows (the right column mirrored), the chapter counter, the action
// buttons and the hand row (MatchHud); the player info window over a hovered window with an
// enlarged hand card, and the match-info panel over the tab (MatchHudHover); the network-wait
// panel (MatchHudNetworkWait). Frames go to build/frames/<Name>_<size>.png; pixel checks look at
// each window's anchor, the emblem side of each window, a hand card's frame and picture, the
// chapter counter and the panels.
#include <string>

#include "match/state/player_queries.h"
#include "match/state/match_camera.h"
#include "match/turn_action_layout.h"
#include "tests/engine/display/display_fixture.h"
#include "tests/matchview/hud_scene.h"

namespace {

constexpr uint32_t kMatchClear = 0xFF55DD99u;

struct SSize {
    int w, h;
};

class MatchHudDisplay : public DisplayGraphics, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        StartDevice(GetParam().w, GetParam().h);
        g_ResolutionWidth = GetParam().w;
        g_ResolutionHeight = GetParam().h;
        hudscene::LoadHudWorld(files);
        hudscene::SetUpFixtureMatch(4);
    }
    void TearDown() override
    {
        hudscene::ReleaseHudWorld();
        files.Deinit();
        DisplayGraphics::TearDown();
    }

    void DrawFrame(const std::string& name)
    {
        ASSERT_TRUE(Eng_BeginScene());
        Eng_ClearColor(kMatchClear);
        hudscene::DrawHud();
        Eng_EndScene();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
        testsupport::SaveFramePng(name + "_" + std::to_string(GetParam().w) + "x" + std::to_string(GetParam().h),
                                  frameWidth, frameHeight, frame);
    }
    uint32_t Rgb(int x, int y) const
    {
        const SPixel p = At(std::clamp(x, 0, frameWidth - 1), std::clamp(y, 0, frameHeight - 1));
        return (uint32_t(p.r) << 16) | (uint32_t(p.g) << 8) | p.b;
    }
    static int R(uint32_t c) { return int(c >> 16); }
    static int G(uint32_t c) { return int((c >> 8) & 0xFF); }
    static int B(uint32_t c) { return int(c & 0xFF); }
    static bool IsClear(uint32_t c) { return Near(c, kMatchClear & 0xFFFFFFu, 6); }
    static bool Near(uint32_t a, uint32_t b, int tolerance)
    {
        return std::abs(R(a) - R(b)) <= tolerance && std::abs(G(a) - G(b)) <= tolerance &&
               std::abs(B(a) - B(b)) <= tolerance;
    }
    // The seat colour of slot k dominates the pixel (red, blue, green, yellow).
    static bool InSeatColour(uint32_t c, int slot)
    {
        switch (slot) {
        case 0: return R(c) > G(c) + 50 && R(c) > B(c) + 50;
        case 1: return B(c) > R(c) + 50 && B(c) > G(c) + 20;
        case 2: return G(c) > R(c) + 50 && G(c) > B(c) + 40;
        default: return R(c) > B(c) + 60 && G(c) > B(c) + 60;
        }
    }

    QZAFileOp files;
};

TEST_P(MatchHudDisplay, MatchHud)
{
    DrawFrame("MatchHud");
    const int W = GetParam().w, H = GetParam().h;
    for (int k = 0; k < 4; ++k) {
        const SWindowAnchor a = View_GetWindowAnchor(k);
        ASSERT_EQ(a.x, 100 + (k % 2) * (W - 200));
        ASSERT_EQ(a.y0, (k / 2) * (H - 180));
        const int inward = k % 2 ? -1 : 1;
        // The name plate's ribbon, inward of the anchor, in the seat colour.
        EXPECT_TRUE(InSeatColour(Rgb(a.x + inward * 100, a.y0 + 8), k)) << "window " << k;
        // The emblem on the window's outer side, seen beside the face.
        EXPECT_TRUE(InSeatColour(Rgb(a.x - inward * 19, a.y0 + 90), k)) << "emblem of window " << k;
        EXPECT_FALSE(IsClear(Rgb(a.x + inward * 40, a.y0 + 78))) << "stat plate of window " << k;
    }
    // The chapter counter on the board's centre: its dark label, the digits below it.
    const float s = View_GetCameraScale() * 1.1f;
    const int cx = g_BoardCentreScreenPos[0], cy = g_BoardCentreScreenPos[1] - int(20 / s);
    const uint32_t label = Rgb(cx - 40, cy);
    EXPECT_LT(R(label) + G(label) + B(label), 3 * 110);
    int digitInk = 0; // the digits of chapter 12 below the label
    for (int x = cx - 24; x < cx + 30; ++x)
        digitInk += IsClear(Rgb(x, cy + int(30 / s))) ? 0 : 1;
    EXPECT_GT(digitInk, 12);

    // The action buttons at their hit boxes' centres; the hand row's cards with their frames
    // and pictures.
    const std::vector<int32_t> list = View_ListTurnActionButtons(g_LocalPlayer);
    ASSERT_GE(list.size(), 2u);
    for (size_t i = 0; i < list.size(); ++i)
        EXPECT_FALSE(IsClear(Rgb(View_GetTurnActionButtonX(int(i), int(list.size())), View_GetTurnActionRowY() - 5)))
            << "button " << i;
    const SHandRowLayout row = View_LayOutHandRow(g_LocalPlayer);
    ASSERT_EQ(row.cards.size(), 4u);
    for (const SHandRowCard& c : row.cards) {
        const float k = row.scale;
        // The frame's border at the card's edge and the picture inside the face.
        EXPECT_FALSE(IsClear(Rgb(c.x - int(86 * k), c.y)));
        int lit = 0;
        for (int d = -2; d <= 2; ++d) {
            const uint32_t p = Rgb(c.x + int(float(d) * 20 * k), c.y - int(30 * k));
            lit += R(p) + G(p) + B(p) > 150 ? 1 : 0;
        }
        EXPECT_GE(lit, 3);
    }
    // The first hand card is a boost card: its frame is green.
    const uint32_t frame = Rgb(row.cards[0].x - int(84 * row.scale), row.cards[0].y + int(110 * row.scale));
    EXPECT_GT(G(frame), R(frame) + 20);
}

TEST_P(MatchHudDisplay, MatchHudHover)
{
    const int W = GetParam().w, H = GetParam().h;
    // The pointer rests on the second player's window: the info window with the unit and hyper
    // cards; a hand card of the local player enlarged.
    // Two running statuses fill the list's first two rows.
    g_Players[1].statusEffects = {SStatusEffect{150, 4, 0, -1, 1}, SStatusEffect{160, 120, 0, -1, 2}};
    g_MatchState.hudInput.hoverIndex = 1;
    DrawFrame("MatchHudHover_window");
    g_Players[1].statusEffects.clear();
    const float a = View_GetInfoWindowScale();
    const int e = int(360 * a), L = W / 2 - (2 * e + 360) / 2, cy = H / 2;
    const uint32_t panel = Rgb(L + 30, cy + 120);
    EXPECT_GT(R(panel) + G(panel) + B(panel), 3 * 200) << "the window's light panel";
    // The dark ink of a status's name along a row of the list.
    const auto ink = [&](int k) {
        const SInfoRowPos at = View_GetInfoRowPos(k);
        int dark = 0;
        for (int dx = -60; dx <= 60; dx += 2) {
            const uint32_t c = Rgb(at.x + dx, at.y);
            dark += R(c) + G(c) + B(c) < 3 * 140;
        }
        return dark;
    };
    EXPECT_GT(ink(0), 0) << "the first status's name";
    EXPECT_GT(ink(1), 0) << "the second status's name";
    EXPECT_EQ(ink(3), 0) << "a row past the list is empty";
    const int x1 = L + 180 + 180 + e / 2;
    EXPECT_FALSE(IsClear(Rgb(x1, cy - int(60 * a)))) << "the unit card's picture";

    g_MatchState.hudInput.hoverIndex = 100 * 1 + 1; // the local player's second hand card
    DrawFrame("MatchHudHover_card");
    const float sc = H <= 600 ? 0.75f : 1.0f;
    const int xj = 100 + 30 + 30, cardX = xj - int(10 - 180 * sc), cardY = 155 - int(10 - 250 * sc);
    EXPECT_FALSE(IsClear(Rgb(cardX, cardY - int(60 * sc)))) << "the enlarged card";

    // The pointer on the info tab: the match-info panel over the screen's centre.
    g_MatchState.hudInput.hoverIndex = -1;
    g_MatchInput.mouseX = W - 10;
    g_MatchInput.mouseY = 240;
    DrawFrame("MatchHudHover_tab");
    const uint32_t info = Rgb(W / 2 - 170, H / 2 + 120);
    EXPECT_GT(R(info) + G(info) + B(info), 3 * 200);
    const uint32_t inner = Rgb(W / 2, H / 2 - 80);
    EXPECT_FALSE(IsClear(inner));
    g_MatchInput.mouseX = g_MatchInput.mouseY = 0;
}

TEST_P(MatchHudDisplay, MatchHudNetworkWait)
{
    const int W = GetParam().w, H = GetParam().h;
    g_OnlineMatchNotice.kind = 1;
    g_OnlineMatchNotice.updatesSinceRaised = 90;
    DrawFrame("MatchHudNetworkWait");
    // The screen is darkened, the dialog light in the middle, with the dots below the texts.
    const uint32_t dim = Rgb(W / 2, 8);
    EXPECT_LT(G(dim), 0xDD * 3 / 4);
    const uint32_t dialog = Rgb(W / 2 - 180, H / 2 - 60);
    EXPECT_GT(R(dialog) + G(dialog) + B(dialog), 3 * 150);
    int dots = 0;
    for (int i = 0; i < 10; ++i) {
        const uint32_t p = Rgb(W / 2 - 120 + 30 * i, H / 2 + 30);
        dots += Near(p, dialog, 20) ? 0 : 1;
    }
    EXPECT_GE(dots, 8);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MatchHudDisplay, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const ::testing::TestParamInfo<SSize>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

} // namespace
