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
    // A point inside a card's back, clear of its seal: a third of the way up from its centre.
    uint32_t BackPixel(int card) const
    {
        const CMinigame_CardShuffle_Card& c = game.m_Cards[size_t(card)];
        const float s = std::min(float(GetParam().w) / 800.0f, float(GetParam().h) / 600.0f);
        const int hh = int(float(int(166.0f * s)) * c.scale * 0.5f);
        const int hw = int(float(int(120.0f * s)) * c.scale * 0.5f);
        return Rgb(int(c.position[0]) - hw / 2, int(c.position[1]) - hh * 2 / 3);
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

    // The pointed-at card's back lit by the tint (1.0, 0.68, 0.0) as a screen layer: red full,
    // green raised to two thirds at least, blue as the picture's; the other backs untinted.
    const uint32_t tinted = BackPixel(1);
    EXPECT_GE(viewdisplay::Channel(tinted, 16), 245) << std::hex << tinted;
    EXPECT_GE(viewdisplay::Channel(tinted, 8), 165) << std::hex << tinted;
    EXPECT_LE(viewdisplay::Channel(tinted, 8), 230) << std::hex << tinted;
    EXPECT_LT(viewdisplay::Channel(tinted, 0), 170) << std::hex << tinted;
    for (const int other : {0, 2}) {
        const uint32_t plain = BackPixel(other);
        EXPECT_LT(viewdisplay::Channel(plain, 16), 90) << "card " << other << " " << std::hex << plain;
        EXPECT_EQ(viewdisplay::Channel(plain, 0), viewdisplay::Channel(tinted, 0)) << "card " << other;
    }

    // The host and the portrait beside the row.
    const float s = std::min(float(GetParam().w) / 800.0f, float(GetParam().h) / 600.0f);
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
                                                    game.m_PortraitX + half, top + 2 * half);
    Eng_EndScene();
    ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    int same = 0, mirrored = 0, inked = 0;
    for (int y = top + half / 2; y < top + 3 * half / 2; y += 2)
        for (int dx = 4; dx < half * 3 / 4; dx += 2) {
            const int a = game.m_PortraitX - dx, b = game.m_PortraitX + dx;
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
