// The board at 1280 x 720 and 800 x 600 (build/frames/MatchBoard_<size>.png): an 8 x 8 field with
// every panel kind, arrows at the two junctions, two units sharing a panel with their rings spread,
// a chest, an idle and a triggered bomb, the draw pile and the centre ornament. The checks: the
// projection of a board point (a mirrored board fails), each panel's colour at a point of its face,
// and the ring colour under each unit. Over the same board the destination prompt's arrows
// (build/frames/MatchDestinationArrows_<size>.png), drawn in the 2-D scene after the board's as
// the match draw draws them, stand on the candidate panels.
#include "ingame_events/board_event_services.h"
#include "match/board_prompts.h"
#include "matchview/board_prompt_draws.h"
#include "matchview/hud_overlays.h"
#include "matchview/unit_draw_list.h"
#include "tests/matchview/display/match_view_display.h"

namespace {

using viewdisplay::Distance;
using viewdisplay::MatchViewDisplay;

// The kinds of the field, row by row: a loop round the edge with a path down column 3, the special
// cell of the centre ornament at (5, 2).
const int32_t kField[64] = {
    2,  1, 3, 4,  5, 6,  7, 2,  //
    8,  0, 0, 9,  0, 0,  0, 10, //
    20, 0, 0, 21, 0, 18, 0, 22, //
    23, 0, 0, 24, 0, 0,  0, 25, //
    26, 0, 0, 27, 0, 0,  0, 28, //
    29, 0, 0, 30, 0, 0,  0, 31, //
    19, 0, 0, 3,  0, 0,  0, 1,  //
    2,  1, 1, 1,  1, 1,  1, 2,  //
};

// The face colour of each kind picture by model index (the kit's tiles).
uint32_t FaceColour(int model)
{
    switch (model) {
    case 4: return 0x808CA0;
    case 8: return 0xE04848;
    case 9: return 0x4878E0;
    case 10: return 0x48C060;
    case 11: return 0xE0C040;
    case 12: return 0xD65C34;
    case 13: return 0x78283C;
    case 16: return 0x4682DC;
    case 20: return 0xECBE28;
    case 24: return 0x7846B4;
    case 28: return 0x32BAC4;
    case 32: return 0x2856BE;
    case 36: return 0xF09614;
    case 40: return 0x562896;
    case 80: return 0xB22E24;
    case 84: return 0x56C468;
    case 88: return 0x32A04C;
    case 92: return 0x2896D2;
    case 96: return 0x186EBA;
    case 100: return 0xCEE8FA;
    case 104: return 0x96D6F5;
    case 108: return 0xE87096;
    case 112: return 0xCE4678;
    case 116: return 0xFA8C28;
    case 120: return 0xFAFAFA;
    case 124: return 0x401C28;
    default: return 0;
    }
}

class MatchBoard : public MatchViewDisplay {
protected:
    void SetUp() override
    {
        MatchViewDisplay::SetUp();
        g_Board = SFieldInfo();
        g_Board.width = g_Board.height = 8;
        g_Board.panels.assign(64, CPanel());
        for (int i = 0; i < 64; ++i)
            g_Board.panels[size_t(i)].SetBaseKind(kField[i]);
        Board_InitBoard();
        const SVector3 centre = Board_CellPosition(5 + 2 * 8, 8, 8);
        g_Board.specialX = centre.x;
        g_Board.specialY = centre.y;
        // Exits: along the loop clockwise, and down the middle column from its top junction.
        Panel(3).arrows = ArrowRight | ArrowDown;
        Panel(3 + 7 * 8).arrows = ArrowLeft | ArrowRight | ArrowUp;

        AddPlayers({100, 101, 102, 103});
        const int homes[4] = {0, 7, 56, 63};
        for (int i = 0; i < 4; ++i) {
            P(i).homePanel = homes[i];
            P(i).homeMark = 3 * i + 1;
            Panel(homes[i]).modelVariant = i;
        }
        // Two units on one panel, the others each on their own.
        P(0).panel = P(0).nextPanel = 4 * 8;
        P(1).panel = P(1).nextPanel = 4 * 8;
        P(2).panel = P(2).nextPanel = 3 * 8 + 7;
        P(3).panel = P(3).nextPanel = 5 * 8 + 3;
        // A chest, an idle field-event bomb, a triggered trap bomb of the local player, the pile.
        Panel(2).placement.present = 1;
        Panel(2).placement.owner = 0;
        Panel(7 * 8 + 2).bomb.present = 1;
        Evt_InitPanelBombMotion(Panel(7 * 8 + 2).bomb.motion);
        Panel(7 * 8 + 5).card.cardId = 128;
        Panel(7 * 8 + 5).card.owner = 0;
        Board_RandomizeCardHover(Panel(7 * 8 + 5).card.hover);
        Panel(7 * 8 + 5).card.hover.countdown = 400;
        Panel(7 * 8 + 5).card.hover.alpha = 1.0f;
        g_DrawPile.assign(12, 150);
        StartMatchView();
    }
    CPanel& Panel(int i) { return g_Board.panels[size_t(i)]; }
    CInGamePlayer& P(int n) { return g_Players[size_t(n)]; }
};

TEST_P(MatchBoard, EveryPanelKindStandsInItsPlaceUnderTheDiagonalCamera)
{
    for (int frame = 0; frame < 3; ++frame) {
        ++g_MatchState.matchUpdateCounter;
        DrawFrame();
        if (frame < 2)
            Eng_Present();
    }
    Capture("MatchBoard");

    // The projection of the board: +x runs right and down, +y left and down.
    float s[2];
    ASSERT_TRUE(Match_ProjectToScreen(View_Point(64.0f, 0.0f, 0.0f), s));
    if (GetParam().w == 800) {
        EXPECT_NEAR(s[0], 445.25f, 0.01f);
        EXPECT_NEAR(s[1], 326.13f, 0.01f);
    }
    float t[2];
    ASSERT_TRUE(Match_ProjectToScreen(View_Point(0.0f, 64.0f, 0.0f), t));
    EXPECT_GT(s[0], t[0]);
    EXPECT_NEAR(s[1], t[1], 0.01f);

    // Each panel's face, on the screen's horizontal line through it, right of its icon (where
    // nothing stands in front of it: no unit, home mark, chest or bomb on it or its neighbours).
    int checked = 0;
    auto near = [](int a, int b) { return std::abs(a % 8 - b % 8) <= 1 && std::abs(a / 8 - b / 8) <= 1; };
    for (int i = 0; i < 64; ++i) {
        const CPanel& panel = Panel(i);
        const int model = View_GetPanelModelIndex(panel);
        if (model < 0)
            continue;
        bool covered = false;
        for (const CInGamePlayer& p : g_Players)
            covered = covered || p.panel == i || near(p.homePanel, i);
        if (covered || panel.placement.present || panel.bomb.present || panel.card.cardId != 0 ||
            !View_ListPanelArrows(i).empty())
            continue;
        const SVector3 at = panel.GetPosition();
        const uint32_t got = RgbAt(View_Point(at.x + 20.0f, at.y - 20.0f, 0.0f));
        const uint32_t want = FaceColour(model);
        EXPECT_LE(Distance(got, want), 48) << "panel " << i << " (model " << model << "): " << std::hex
                                           << got << " for " << want;
        ++checked;
    }
    EXPECT_GE(checked, 12);

    // The rings under the units, on the half of each ring away from a neighbour on its panel (the
    // two sharing a panel spread apart): each shows its player's colour.
    const uint32_t rings[4] = {0xE04848, 0x4878E0, 0x48C060, 0xE0C040};
    for (const SUnitDrawEntry& e : View_BuildUnitDrawList()) {
        if (e.id >= View_HomeBase())
            continue;
        const float d = View_UnitSpread(e);
        // The screen's horizontal is the board's (1, -1): the outer side of a spread ring.
        const float outward = d < 0.0f ? -1.0f : 1.0f;
        int matches = 0;
        for (int k = -4; k <= 4; ++k) {
            const float a = float(k) * 0.3f;
            const float dx = std::cos(a) * outward, dy = std::sin(a);
            // (dx, dy) in screen axes turned into board axes.
            const float bx = (dx + dy) / std::sqrt(2.0f), by = (dy - dx) / std::sqrt(2.0f);
            for (float r : {19.0f, 20.0f, 21.0f})
                matches += Distance(RgbAt(View_Point(e.x + d + bx * r, e.y - d + by * r, 0.0f)),
                                    rings[e.id]) <= 40;
        }
        EXPECT_GE(matches, 3) << "ring of player " << e.id;
    }
}

TEST_P(MatchBoard, TheDestinationPromptsArrowsStandOnTheCandidatesOfTheDrawnBoard)
{
    Redraw();
    const std::vector<uint8_t> before = frame;
    // Player 2 on the right column chooses between the panels above and below it.
    const int32_t up = 2 * 8 + 7, down = 4 * 8 + 7, away = 6 * 8 + 3;
    Match_OpenDestinationPrompt(2, {up, down});
    DrawFrame();
    ASSERT_TRUE(Eng_BeginScene());
    View_DrawTurnCounter();
    Match_DrawDestinationPrompt();
    Eng_EndScene();
    Capture("MatchDestinationArrows");
    for (int32_t panel : {up, down})
        EXPECT_GT(Changed(before, Panel(panel).GetPosition(), 12).count, 40) << "no arrow on panel " << panel;
    // The arrow points away from the mover: below it, the arrow's head (the wider half of the
    // picture) lies left of the panel's centre on the screen. (The panel above has yellow arrows of
    // its own under the prompt's.)
    float s[2] = {0.0f, 0.0f};
    Match_ProjectToScreen(Panel(down).GetPosition(), s);
    EXPECT_LT(Changed(before, Panel(down).GetPosition(), 12).meanX, s[0]) << "the arrow points back at the mover";
    EXPECT_LT(Changed(before, Panel(away).GetPosition(), 6).count, 5) << "an arrow off the candidates";
    g_DestinationPrompt = SDestinationPrompt();
}

INSTANTIATE_TEST_SUITE_P(Screens, MatchBoard,
                         ::testing::Values(viewdisplay::SScreen{1280, 720}, viewdisplay::SScreen{800, 600}),
                         [](const auto& info) { return viewdisplay::SizeName(info.param); });

} // namespace
