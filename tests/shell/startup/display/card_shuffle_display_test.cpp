// The card shuffle over a shown match at 1280 x 720 and 800 x 600, with the kit's pictures and the
// start-up's wiring (build/frames/<Name>_<size>.png): the row in motion during the shuffle
// (CardShuffleMoving) and the pick with the pointed-at card tinted through the screen tint shader,
// the host's figure and the player's portrait facing it (CardShuffle).
#include <algorithm>
#include <cstdlib>

#include "ingame_events/minigame_card_shuffle.h"
#include "ingame_events/minigame_card_shuffle_pictures.h"
#include "shell/base/frame_globals.h"
#include "tests/matchview/display/match_view_display.h"

namespace {

using viewdisplay::MatchViewDisplay;

class CardShuffleDisplay : public MatchViewDisplay {
protected:
    void SetUp() override
    {
        MatchViewDisplay::SetUp();
        SetUpSixBySixBoard();
        StartMatchView();
        Minigame_LoadCardShuffleTextures();
        g_Players[0].controllerKind = kControllerLocalHuman;
        g_FrameTickCount = 5000;
        game.Setup(0, g_Players[0].panel, 2024, -1, 0, -1);
        game.Start();
    }
    void TearDown() override
    {
        game.Abort();
        Minigame_ReleaseCardShuffleTextures();
        MatchViewDisplay::TearDown();
    }
    void Step(SInputState input = SInputState())
    {
        g_FrameTickCount += 16;
        game.HandleInput(input);
        game.Update();
    }
    bool RunTo(int32_t phase)
    {
        for (int n = 0; n < 60 * 60 && game.m_Phase != phase; ++n)
            Step();
        return game.m_Phase == phase;
    }
    // The board, then the game over it; read into `frame`.
    void DrawGame(bool withGame = true)
    {
        DrawFrame();
        if (withGame) {
            ASSERT_TRUE(Eng_BeginScene());
            game.Draw();
            Eng_EndScene();
        }
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    }
    SInputState PointerAt(int card) const
    {
        SInputState input;
        input.mouseX = input.pointerX = int(game.m_Cards[size_t(card)].position[0]);
        input.mouseY = input.pointerY = int(game.m_Cards[size_t(card)].position[1]);
        return input;
    }
    CMinigame_CardShuffle game;
};

TEST_P(CardShuffleDisplay, TheRowInMotion)
{
    ASSERT_TRUE(RunTo(SHUFFLE_SHUFFLE));
    // On until two cards travel at once, one passing behind, one in front.
    bool crossing = false;
    for (int n = 0; n < 600 && !crossing; ++n) {
        Step();
        int moving = 0;
        for (const CMinigame_CardShuffle_Card& c : game.m_Cards)
            moving += c.moving && std::abs(c.position[1] - float(GetParam().h / 2)) > 10.0f;
        crossing = moving >= 2;
    }
    ASSERT_TRUE(crossing);
    DrawGame(false);
    const std::vector<uint8_t> board = frame;
    DrawGame();
    Capture("CardShuffleMoving");
    for (const CMinigame_CardShuffle_Card& c : game.m_Cards)
        EXPECT_GT(ChangedBox(board, int(c.position[0]) - 10, int(c.position[1]) - 10, int(c.position[0]) + 10,
                             int(c.position[1]) + 10),
                  100)
            << "a card at " << c.position[0] << ", " << c.position[1];
}

TEST_P(CardShuffleDisplay, ThePickWithTheHostAndThePortrait)
{
    ASSERT_TRUE(RunTo(SHUFFLE_PICK));
    for (int n = 0; n < 20; ++n)
        Step(PointerAt(1));
    ASSERT_EQ(game.m_Hovered, 1);
    DrawGame(false);
    const std::vector<uint8_t> board = frame;
    DrawGame();
    Capture("CardShuffle");

    // The pointed-at card's back lit by the tint (1.0, 0.68, 0.0) as a screen layer over the same
    // card drawn plain (1 - (1 - picture) (1 - tint)): red full, green a third of the way from the
    // picture's to full, blue the picture's; across the card's face, clear of its edges.
    const std::vector<uint8_t> shownTinted = frame;
    game.m_Hovered = -1;
    DrawGame();
    game.m_Hovered = 1;
    const std::vector<uint8_t> plain = frame;
    frame = shownTinted;
    const CMinigame_CardShuffle_Card& card = game.m_Cards[1];
    const float s = std::min(float(GetParam().w) / 800.0f, float(GetParam().h) / 600.0f);
    const int hw = int(float(int(120.0f * s)) * card.scale * 0.5f), hh = int(float(int(166.0f * s)) * card.scale * 0.5f);
    int samples = 0;
    for (int gy = -2; gy <= 2; ++gy)
        for (int gx = -2; gx <= 2; ++gx) {
            const int x = int(card.position[0]) + gx * hw / 3, y = int(card.position[1]) + gy * hh / 3;
            const size_t i = (size_t(y) * size_t(frameWidth) + size_t(x)) * 4;
            const int r = shownTinted[i], g = shownTinted[i + 1], b = shownTinted[i + 2];
            const int pg = plain[i + 1], pb = plain[i + 2];
            EXPECT_GE(r, 250) << "at " << x << ", " << y;
            EXPECT_NEAR(g, 255 - (255 - pg) * 32 / 100, 6) << "at " << x << ", " << y;
            EXPECT_NEAR(b, pb, 6) << "at " << x << ", " << y;
            EXPECT_LT(plain[i], 240) << "the plain back at " << x << ", " << y;
            ++samples;
        }
    EXPECT_EQ(samples, 25);
    // The other cards stay plain.
    for (const int other : {0, 2}) {
        const CMinigame_CardShuffle_Card& c = game.m_Cards[size_t(other)];
        EXPECT_LT(viewdisplay::Channel(Rgb(int(c.position[0]), int(c.position[1]) - hh / 2), 16), 240) << "card " << other;
    }

    // The host and the portrait beside the row.
    const int half = int(192.0f * s) / 2;
    const int hostChanged =
        ChangedBox(board, game.m_HostX - half / 2, game.m_HostY - half, game.m_HostX + half / 2, game.m_HostY + half);
    const int portraitChanged = ChangedBox(board, game.m_PortraitX - half / 2, game.m_PortraitY - half,
                                           game.m_PortraitX + half / 2, game.m_PortraitY + half);
    EXPECT_GT(hostChanged, half * half / 4) << "the host's figure";
    EXPECT_GT(portraitChanged, half * half / 4) << "the portrait";

    // The portrait faces the host: drawn the other way round it shows the same face mirrored.
    const std::vector<uint8_t> shown = frame;
    DrawFrame();
    ASSERT_TRUE(Eng_BeginScene());
    const int top = game.m_PortraitY - half + 2 +
                    int(-3.0f * std::sin(2.0f * 3.14159265f * (float(int(game.m_TotalTime + 800.0f) % 1000) / 1000.0f)));
    Minigame_GetCardShuffleViewHooks().drawPortrait(0, game.m_PortraitExpression, game.m_PortraitX - half, top,
                                                    game.m_PortraitX + half, game.m_PortraitY + half);
    Eng_EndScene();
    ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    int same = 0, mirrored = 0, inked = 0;
    for (int y = top + half / 2; y < top + 3 * half / 2; y += 2)
        for (int dx = 4; dx < half * 3 / 4; dx += 2) {
            const int a = game.m_PortraitX - dx, b = game.m_PortraitX + dx;
            if (a < 0 || b >= frameWidth || y < 0 || y >= frameHeight)
                continue;
            const size_t ia = (size_t(y) * size_t(frameWidth) + size_t(a)) * 4;
            const size_t ib = (size_t(y) * size_t(frameWidth) + size_t(b)) * 4;
            if (!testsupport::PixelChanged(frame, board, ia))
                continue;
            ++inked;
            same += !testsupport::PixelChanged(frame, shown, ia);
            mirrored += std::abs(int(frame[ia]) - int(shown[ib])) + std::abs(int(frame[ia + 1]) - int(shown[ib + 1])) < 48;
        }
    ASSERT_GT(inked, 50);
    EXPECT_GT(mirrored * 10, inked * 7) << "the unmirrored face is the shown one mirrored";
    EXPECT_LT(same * 10, inked * 9) << "the shown face is mirrored";
}

INSTANTIATE_TEST_SUITE_P(Screens, CardShuffleDisplay,
                         ::testing::Values(viewdisplay::SScreen{1280, 720}, viewdisplay::SScreen{800, 600}),
                         [](const ::testing::TestParamInfo<viewdisplay::SScreen>& i) {
                             return viewdisplay::SizeName(i.param);
                         });

} // namespace
