// A castle round on the shown match at 1280 x 720 and 800 x 600 with the kit's pictures: the intro
// (build/frames/SnowCastle_Intro_<size>.png: the stage band, the intro castle, the logo), the
// build (SnowCastle_Build_<size>.png: the fenced plot, the tray of six, a held piece, the
// portraits with their snow, the clock), the tally (SnowCastle_Tally_<size>.png) and the board's
// player windows with the snow and castle counters (MatchSnowCounters_<size>.png). The checks:
// the fence's wood, the tray slots' pieces, player-coloured pieces in their players' hues, the
// digits' cells and the counters where the windows put them.
#include <algorithm>

#include "engine/graphics/texture.h"
#include "frontend/ui/menu_texts.h"
#include "ingame_events/match_event_creation.h"
#include "ingame_events/snow_castle_event.h"
#include "ingame_events/snow_castle_graphics.h"
#include "ingame_events/xmas2018_graphics.h"
#include "match/state/game_event_stack.h"
#include "match/state/game_message_texts.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_resources.h"
#include "matchview/player_windows.h"
#include "rules/orbit_icons.h"
#include "tests/matchview/display/match_view_display.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"

namespace {

using viewdisplay::MatchViewDisplay;

int T(float v, float s)
{
    return int(v * s);
}

class SnowCastleDisplay : public MatchViewDisplay {
protected:
    void SetUp() override
    {
        MatchViewDisplay::SetUp();
        if (HasFatalFailure())
            return;
        // The UI scales as the start-up sets them (the intro's stage band reads them).
        g_ScaleX = float(GetParam().w) / 800.0f;
        g_ScaleY = float(GetParam().h) / 600.0f;
        // The game's fonts, as the start-up loads them: the end button's caption is in the
        // menus' medium font, the hints in the match's.
        g_Fonts.clear();
        Text_LoadFonts();
        Menu_LoadMenuTexts();
        View_LoadGameMessageTexts();
        SetUpSixBySixBoard();
        g_GameMode = GameModeSnowCastle;
        StartMatchView();
        Evt_CreateMatchEvents();
        g_IsMatchHost = 1;
        g_LocalPlayer = 0;
        g_Players[0].controllerKind = 1;
        for (size_t i = 1; i < g_Players.size(); ++i)
            g_Players[i].controllerKind = 3;
        for (int i = 0; i < 4; ++i)
            Match_SetSnowCount(i, 40, true);
        event = dynamic_cast<CQZAGameEvent_SnowCastle*>(g_GameEventSlots[GameEventSlotSnowCastle]);
        ASSERT_NE(event, nullptr);
        g_ChapterCounter = 6;
        g_GameEventStack.clear();
        Evt_CheckSnowCastleRound();
        ASSERT_TRUE(event->IsActive());
    }
    void TearDown() override
    {
        g_GameEventStack.clear();
        g_GameMode = 0;
        g_Fonts.clear();
        MatchViewDisplay::TearDown();
    }
    void Step(const SInputState& input = SInputState())
    {
        Evt_RunEventStackStep(input);
    }
    template <class Done>
    void StepUntil(Done done, int frames = 6000)
    {
        for (int n = 0; n < frames && event->IsActive() && !done(); ++n)
            Step();
        ASSERT_TRUE(done());
    }
    SInputState Pointer(int x, int y, bool left = false)
    {
        SInputState in;
        in.pointerX = in.mouseX = x;
        in.pointerY = in.mouseY = y;
        in.leftButton = left ? INPUT_PRESSED : INPUT_UP;
        return in;
    }
    void DrawRound()
    {
        DrawFrame();
        ASSERT_TRUE(Eng_BeginScene());
        Evt_DrawEventLayer(1);
        Eng_EndScene();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    }
    float Scale() const { return SnowCastle_UiScale(GetParam().w, GetParam().h); }
    static int Red(uint32_t c) { return viewdisplay::Channel(c, 16); }
    static int Green(uint32_t c) { return viewdisplay::Channel(c, 8); }
    static int Blue(uint32_t c) { return viewdisplay::Channel(c, 0); }

    CQZAGameEvent_SnowCastle* event = nullptr;
};

TEST_P(SnowCastleDisplay, IntroShowsTheBandTheCastleAndTheLogo)
{
    StepUntil([&] { return event->Stage() == 0 && event->LogoSubState() == 2; });
    DrawFrame();
    ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    const std::vector<uint8_t> board = frame;
    DrawRound();
    Save("SnowCastle_Intro_" + viewdisplay::SizeName(GetParam()));
    // The band across the middle, the intro castle's pieces and the logo over the board; above
    // the band the board shows.
    const int w = GetParam().w, h = GetParam().h;
    for (const SCastlePoint& p : g_CastleIntroPoints)
        EXPECT_GT(ChangedBox(board, p.x - 4, p.y - 4, p.x + 4, p.y + 4), 40) << "intro piece at x " << p.x;
    EXPECT_GT(ChangedBox(board, w / 2 - 40, g_CastleLogoRestY - 10, w / 2 + 40, g_CastleLogoRestY + 10), 1000);
    EXPECT_GT(ChangedBox(board, 0, h / 2 - 20, 60, h / 2 + 20), 1000) << "the band's left end";
    EXPECT_EQ(ChangedBox(board, 0, 0, w - 1, h / 2 - int(130.0f * Scale())), 0) << "nothing above the band";
}

TEST_P(SnowCastleDisplay, BuildShowsThePlotTheTrayAndThePlayersPieces)
{
    StepUntil([&] { return event->Stage() == 2; });
    const int w = GetParam().w, h = GetParam().h;
    const float s = Scale();
    ASSERT_EQ(event->TrayPieces().size(), 6u);
    // Take slot 0's piece and hold it over the plot; two player-coloured pieces in the castle.
    const auto& slot0 = event->TrayButtons()[0];
    Step(Pointer(slot0.x, slot0.y, true));
    ASSERT_NE(event->HeldPiece(), nullptr);
    const SCastleBuildArea a = g_CastleBuildArea;
    const int cx = (a.left + a.right) / 2, cy = (a.top + a.bottom) / 2;
    for (int n = 0; n < 10; ++n)
        Step(Pointer(cx, cy - T(120, s)));
    const SCastlePoint pieces[2] = {{cx - T(110, s), cy + T(60, s)}, {cx + T(110, s), cy + T(60, s)}};
    for (int owner = 0; owner < 2; ++owner) {
        auto piece = std::make_unique<CSnowCastlePiece>(10000 + owner);
        piece->owner = owner;
        piece->SetType(62);
        piece->SetPosition(pieces[owner].x, pieces[owner].y);
        piece->Settle();
        event->AddPiece(event->GetCastleCount(), std::move(piece));
    }
    Match_SetSnowCount(0, 888, true);
    for (int n = 0; n < 3; ++n)
        Step(Pointer(cx, cy - T(120, s)));
    DrawRound();
    Save("SnowCastle_Build_" + viewdisplay::SizeName(GetParam()));
    const std::vector<uint8_t> withSnow = frame;

    // The fence: the plot's frame in wood (red over blue) on its left and right edges.
    for (int x : {w / 2 - T(240, s) + T(3, s), w / 2 + T(240, s) - T(3, s)}) {
        const uint32_t c = Rgb(x, T(24, s) + T(300, s));
        EXPECT_GT(Red(c), Blue(c) + 30) << "fence at x " << x;
    }
    // The end button's caption: white letters on the green cell (whose red stays under 200).
    {
        const int c = h - T(48, s);
        int white = 0;
        for (int y = c - T(12, s); y <= c + T(12, s); ++y)
            for (int x = w / 2 - T(30, s); x <= w / 2 + T(30, s); ++x)
                white += Red(Rgb(x, y)) > 225 && Green(Rgb(x, y)) > 225 && Blue(Rgb(x, y)) > 225;
        EXPECT_GT(white, 20) << "the end button's caption";
    }
    // Each tray slot shows its plate and piece; a spectator gets no build panel at all.
    g_LocalPlayer = -1;
    DrawRound();
    const std::vector<uint8_t> spectator = frame;
    g_LocalPlayer = 0;
    frame = withSnow;
    for (const auto& b : event->TrayButtons())
        EXPECT_GT(ChangedBox(spectator, b.x - b.halfW, b.y - b.halfH, b.x + b.halfW, b.y + b.halfH),
                  b.halfW * b.halfH) << "tray slot at x " << b.x;
    // Player 0's piece in red, player 1's in blue.
    const uint32_t p0 = Rgb(pieces[0].x, pieces[0].y), p1 = Rgb(pieces[1].x, pieces[1].y);
    EXPECT_GT(Red(p0), Blue(p0) + 40);
    EXPECT_GT(Blue(p1), Red(p1) + 40);
    // The person's snow digits beside his portrait's snowball: 888 against 0.
    Match_SetSnowCount(0, 0, true);
    DrawRound();
    const SCastlePoint q = g_CastlePlayerPoints[0];
    const int ix = q.x - T(8, s), iy = q.y - T(12, s);
    EXPECT_GT(ChangedBox(withSnow, ix + 17, iy - 8, ix + 17 + 54, iy + 10), 20) << "the snow's digit cells";
    EXPECT_EQ(ChangedBox(withSnow, 0, 0, w - 1, T(24, s) - 2), 0) << "nothing else changes above the plot";
    (void)h;
}

TEST_P(SnowCastleDisplay, TallyShowsTheCastleCounts)
{
    StepUntil([&] { return event->Stage() == 3 && event->ShownScores() == event->Scores() && event->m_StageTime > 1.6f; });
    // The same scene without the tally's counts, then with them.
    event->m_Stage = 2;
    DrawRound();
    const std::vector<uint8_t> bare = frame;
    event->m_Stage = 3;
    DrawRound();
    Save("SnowCastle_Tally_" + viewdisplay::SizeName(GetParam()));
    const float s = Scale();
    for (int i = 0; i < 4; ++i) {
        const SCastlePoint p = g_CastlePlayerPoints[i];
        const int x = p.x + T(20, s), y = p.y - T(150, s) - (i < 2 ? T(15, s) : 0);
        EXPECT_GT(ChangedBox(bare, x - T(50, s), y - T(12, s), x - T(20, s), y + T(12, s)), 20) << "castle icon " << i;
        EXPECT_GT(ChangedBox(bare, x - T(9, s), y - T(8, s), x + T(9, s), y + T(10, s)), 10) << "count " << i;
    }
}

TEST_P(SnowCastleDisplay, BoardWindowsShowTheSnowAndCastleCounters)
{
    g_GameEventStack.clear();
    event->Deactivate();
    auto draw = [&](int snow, int castles) {
        for (int i = 0; i < 4; ++i) {
            g_Players[size_t(i)].shownSnow = snow;
            g_Players[size_t(i)].castles = castles;
        }
        DrawFrame();
        ASSERT_TRUE(Eng_BeginScene());
        View_DrawPlayerWindows();
        Eng_EndScene();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    };
    draw(0, 0);
    const std::vector<uint8_t> zero = frame;
    draw(888, 77);
    Save("MatchSnowCounters_" + viewdisplay::SizeName(GetParam()));
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        const SWindowAnchor a = View_GetWindowAnchor(slot);
        const bool odd = slot % 2 == 1;
        const int x = (odd ? a.x - 152 : a.x + 14) + 60, y = a.y0;
        const int sx = x - 20 - (odd ? 110 : 0), sy = y + 78;
        const int kx = odd ? x - 206 : x + 80, ky = y + 88;
        EXPECT_GT(ChangedBox(zero, sx + 15, sy - 8, sx + 57, sy + 10), 20) << "snow digits";
        EXPECT_GT(ChangedBox(zero, kx + 7, ky - 18, kx + 43, ky), 20) << "castle digits";
        EXPECT_GT(viewdisplay::Distance(Rgb(sx, sy), Rgb(sx, sy - 30)), 0) << "the snowball icon";
    }
}

// The fight's ban (status 1112) circles its unit as the no-fight sign: a red ring and bar on a
// pale badge where the icon stands (MatchNoFightSign_<size>.png).
TEST_P(SnowCastleDisplay, AUnitUnderTheFightBanShowsTheNoFightSign)
{
    g_GameEventStack.clear();
    event->Deactivate();
    DrawFrame();
    ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    const std::vector<uint8_t> bare = frame;
    CInGamePlayer& p = g_Players[1];
    SStatusEffect ban;
    ban.cardId = 1112;
    ban.turns = 99;
    ban.stacks = 1;
    p.statusEffects.push_back(ban);
    Rule_UpdateOrbitIcons();
    ASSERT_EQ(Rule_CountOrbitIcons(1, 1112), 1);
    DrawFrame();
    ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    Save("MatchNoFightSign_" + viewdisplay::SizeName(GetParam()));
    const SOrbitIcon& icon = p.orbitIcons.front();
    const SVector3 at = View_Point(icon.x, icon.y, p.drawOnBoard ? icon.z : Match_GetPlayerBoardPos(1).z);
    float s[2] = {0.0f, 0.0f};
    Match_ProjectToScreen(at, s);
    const int half = std::max(12, frameHeight / 30);
    const int x0 = int(s[0]), y0 = int(s[1]);
    const int changed = ChangedBox(bare, x0 - half, y0 - half, x0 + half, y0 + half);
    int red = 0, pale = 0;
    for (int y = y0 - half; y <= y0 + half; ++y)
        for (int x = x0 - half; x <= x0 + half; ++x) {
            const uint32_t c = Rgb(x, y);
            red += Red(c) > Green(c) + 60 && Red(c) > Blue(c) + 60;
            pale += Red(c) > 180 && Green(c) > 200 && Blue(c) > 220;
        }
    EXPECT_GT(changed, half * half / 2) << "the sign at " << x0 << "," << y0;
    EXPECT_GT(red, 10) << "its red ring and bar";
    EXPECT_GT(pale, 10) << "its pale badge";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SnowCastleDisplay,
                         ::testing::Values(viewdisplay::SScreen{1280, 720}, viewdisplay::SScreen{800, 600}));

} // namespace
