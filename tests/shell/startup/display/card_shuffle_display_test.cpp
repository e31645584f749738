// The card shuffle over a shown match at 1280 x 720 and 800 x 600, with the kit's pictures and the
// start-up's wiring (build/frames/<Name>_<size>.png): the row in motion during the shuffle
// (CardShuffleMoving) and the pick with the pointed-at card tinted through the screen tint shader,
// the host's figure and the player's portrait facing it (CardShuffle); in both the stage band
// behind the cards, its rows in the gradient's first scheme and its grey lines.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "ingame_events/minigame_card_shuffle.h"
#include "ingame_events/minigame_card_shuffle_pictures.h"
#include "ingame_events/stage_band.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "tests/matchview/display/match_view_display.h"
#include "tools/datakit/generators/minigame_intro_colours.h"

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
        // The screen's scale factors as the start-up sets them: the band's size follows them.
        savedScale[0] = g_ScaleX;
        savedScale[1] = g_ScaleY;
        g_ScaleX = float(GetParam().w) / 800.0f;
        g_ScaleY = float(GetParam().h) / 600.0f;
        g_Players[0].controllerKind = kControllerLocalHuman;
        g_FrameTickCount = 5000;
        game.Setup(0, g_Players[0].panel, 2024, -1, 0, -1);
        game.Start();
    }
    void TearDown() override
    {
        game.Abort();
        g_ScaleX = savedScale[0];
        g_ScaleY = savedScale[1];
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
    // The band in the frame: each row's median over the pixels that no card (with its shadow),
    // figure or band sprite covers matches scheme 0's column of the gradient at that height; the
    // grey lines edge it; the cards stand over it, not under it.
    void ExpectBandRows() const
    {
        ASSERT_NE(g_StageBandGradient, nullptr);
        const SStageBand& band = game.m_Band;
        const float s = std::min(float(GetParam().w) / 800.0f, float(GetParam().h) / 600.0f);
        const int half = int(192.0f * s) / 2;
        const auto covered = [&](int x, int y) {
            for (const CMinigame_CardShuffle_Card& c : game.m_Cards) {
                const float hw = float(int(120.0f * s)) * c.scale * 0.5f + 4.0f * s + 4.0f;
                const float hh = float(int(166.0f * s)) * c.scale * 0.5f + 4.0f * s + 4.0f;
                if (std::fabs(float(x) - c.position[0]) <= hw && std::fabs(float(y) - c.position[1]) <= hh)
                    return true;
            }
            for (const auto& [fx, fy] : {std::pair{game.m_HostX, game.m_HostY}, std::pair{game.m_PortraitX, game.m_PortraitY}})
                if (std::abs(x - fx) <= half + 4 && y >= fy - half - 6 && y <= fy + half + 4)
                    return true;
            for (const std::vector<SStageBandSprite>* list : {&band.drifting, &band.corners})
                for (const SStageBandSprite& sprite : *list) {
                    const float r = (sprite.kind == 0 ? 256.0f : 128.0f) * sprite.size * 0.71f + 3.0f;
                    if (std::hypot(float(x) - sprite.position.x, float(y) - sprite.position.y) <= r)
                        return true;
                }
            return false;
        };
        int rows = 0;
        for (int y = band.top + 2; y < band.bottom - 2; y += 6) {
            std::vector<int> channels[3];
            for (int x = 0; x < frameWidth; ++x)
                if (!covered(x, y))
                    for (int k = 0; k < 3; ++k)
                        channels[k].push_back(viewdisplay::Channel(Rgb(x, y), 16 - 8 * k));
            if (channels[0].size() < 24)
                continue;
            ++rows;
            for (int k = 0; k < 3; ++k) {
                std::vector<int>& row = channels[k];
                std::nth_element(row.begin(), row.begin() + long(row.size() / 2), row.end());
                const float t = (float(y - band.top) + 0.5f) / float(band.bottom - band.top);
                EXPECT_NEAR(row[row.size() / 2], minigameintro::BandChannel(0, k, t), 10)
                    << "row " << y << " channel " << k << " over " << row.size() << " pixels";
            }
        }
        EXPECT_GT(rows, (band.bottom - band.top) / 6 / 3) << "rows clear of the cards and figures";
        EXPECT_LE(viewdisplay::Distance(Rgb(frameWidth / 2, band.top - 1), 0x646464u), 2);
        EXPECT_LE(viewdisplay::Distance(Rgb(frameWidth / 2, band.bottom), 0x646464u), 2);
        for (const CMinigame_CardShuffle_Card& c : game.m_Cards) {
            const int x = int(c.position[0] + float(int(120.0f * s)) * c.scale * 0.25f);
            const int y = int(c.position[1] + float(int(166.0f * s)) * c.scale * 0.25f);
            const float t = (float(y - band.top) + 0.5f) / float(band.bottom - band.top);
            const uint32_t gradient = (uint32_t(minigameintro::BandChannel(0, 0, t)) << 16) |
                                      (uint32_t(minigameintro::BandChannel(0, 1, t)) << 8) |
                                      uint32_t(minigameintro::BandChannel(0, 2, t));
            EXPECT_GT(viewdisplay::Distance(Rgb(x, y), gradient), 40) << "a card under the band at " << x << ", " << y;
        }
    }
    CMinigame_CardShuffle game;
    float savedScale[2] = {0.0f, 0.0f};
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
    ExpectBandRows();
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
    ExpectBandRows();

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
