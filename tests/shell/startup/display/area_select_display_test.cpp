// The snowball action's target choice on the shown match at 1280 x 720 and 800 x 600
// (build/frames/AreaSelect_<size>.png): the 6 x 6 board with the acting player in a corner, the
// ring 4 panels away that the action shows as candidates (the rest dimmed), one player on it
// picked (its panel in the selected tint), the area round another candidate player hovered, the
// message bubble and the cancel button, drawn as the match draw draws them. The checks: the ring's
// tint, the pick's tint and the hovered area's tint against a panel off the candidates, the
// button's pixels; and a click on the button where it is drawn ends the choice with no pick.
#include <algorithm>

#include "board/highlight_groups.h"
#include "frontend/ui/menu_texts.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/ui/shared_label_buttons.h"
#include "ingame_events/aoe_select_event.h"
#include "ingame_events/party_items.h"
#include "ingame_events/match_event_creation.h"
#include "match/match_event_calls.h"
#include "match/match_scene.h"
#include "match/routes.h"
#include "match/state/game_event_stack.h"
#include "match/state/game_message_texts.h"
#include "match/turn_actions.h"
#include "matchview/message_bubble.h"
#include "shell/game_globals.h"
#include "shell/texture_registry.h"
#include "tests/matchview/display/match_view_display.h"
#include "tests/matchview/kit_cards.h"

namespace {

using viewdisplay::MatchViewDisplay;

constexpr int kW = 6;
int Cell(int x, int y)
{
    return x + kW * y;
}

class AreaSelect : public MatchViewDisplay {
protected:
    void SetUp() override
    {
        MatchViewDisplay::SetUp();
        if (HasFatalFailure())
            return;
        kitcards::LoadCardWorld();
        Menu_LoadMenuTexts();
        View_LoadGameMessageTexts();
        g_UiButtonsTexture = Game_LoadRegistryTexture("system/ui_buttons");
        // The acting player 0 on (1, 1); the others on the ring 4 panels away that the action's
        // hover collects (the square of radius 4 less every panel nearer than 4).
        SetUpSixBySixBoard();
        const int stands[4] = {Cell(1, 1), Cell(5, 1), Cell(1, 5), Cell(5, 5)};
        for (int i = 0; i < 4; ++i)
            g_Players[size_t(i)].panel = g_Players[size_t(i)].nextPanel = stands[i];
        g_GameMode = GameModeSnowCastle;
        g_MatchFrameCounter = 0;
        StartMatchView();
        // The slots' objects as the match set-up makes them: the cancel button is made now.
        Evt_CreateMatchEvents();
        // Every player may start a fight here (the fight's own rule is not built).
        SMatchEventCalls events;
        events.createMatchEvents = &Evt_CreateMatchEvents;
        events.initPartyItems = &Evt_ResetPartyItems;
        events.canStartSnowballFight = [](int) { return true; };
        Match_SetMatchEventCalls(events);
        // The action button's hover shows the ring in group 0, then the click takes the action.
        Board_SetHighlightGroup(0, Board_CollectPanelsInArea(1, Cell(1, 1), 4, 4), true, true,
                                Board_MakeHighlightColour(1.0f, 1.0f, 0.64f, 0.27f, true));
        ASSERT_TRUE(Match_UseTurnAction(38, 0));
        selection = dynamic_cast<CQZAGameEvent_AoESelect*>(g_GameEventSlots[GameEventSlotAoESelect]);
        ASSERT_NE(selection, nullptr);
        ASSERT_TRUE(selection->IsActive());
    }
    void TearDown() override
    {
        View_HideMessageBubble();
        g_GameEventStack.clear();
        g_SharedLabelButtons.clear();
        g_UiButtonsTexture = nullptr;
        kitcards::ReleaseCardWorld();
        g_GameMode = 0;
        MatchViewDisplay::TearDown();
    }
    // One match update of the stack with the pointer over the panel (or at the screen point) and
    // the left button pressed or not.
    void Step(int panel, bool left, int x = 0, int y = 0)
    {
        SInputState input;
        g_MatchState.cursorPoint = Board_Vector(9999.0f, 9999.0f, 0.0f);
        if (panel >= 0) {
            ASSERT_TRUE(Match_GetPanelPos(panel, g_MatchState.cursorPoint));
        }
        // The label button hit-tests the game's pointer.
        input.mouseX = input.pointerX = g_PointerX = x;
        input.mouseY = input.pointerY = g_PointerY = y;
        input.leftButton = left ? INPUT_PRESSED : INPUT_UP;
        g_MatchInput = input;
        Evt_RunEventStackStep(input);
        View_UpdateMessageBubble();
        View_UpdateCamera();
        for (CPanel& p : g_Board.panels)
            for (CPanelColorOverlay& o : p.colourOverlays)
                o.Update();
    }
    // The board and the 2-D scene after it as the match draw has them: the events drawn with the
    // board, the message bubble, the events drawn over the HUD.
    void DrawSelection(bool withEvents)
    {
        DrawFrame();
        ASSERT_TRUE(Eng_BeginScene());
        if (withEvents)
            Evt_DrawEventLayer(0);
        View_DrawMessageBubble();
        if (withEvents)
            Evt_DrawEventLayer(1);
        Eng_EndScene();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    }
    // The pixels of the panel's face round its unit (small boxes 22 board units from the centre
    // along both diagonals: beside, above and below the unit's ring) that the predicate accepts.
    template <typename Accept>
    int FacePixels(int panel, Accept accept) const
    {
        int n = 0;
        const float offsets[4][2] = {{-22.0f, -22.0f}, {22.0f, 22.0f}, {22.0f, -22.0f}, {-22.0f, 22.0f}};
        for (const auto& d : offsets) {
            SVector3 at = PanelAt(panel);
            at.x += d[0];
            at.y += d[1];
            float s[2] = {0.0f, 0.0f};
            Match_ProjectToScreen(at, s);
            for (int y = int(s[1]) - 3; y <= int(s[1]) + 3; ++y)
                for (int x = int(s[0]) - 3; x <= int(s[0]) + 3; ++x)
                    n += accept(Rgb(x, y)) ? 1 : 0;
        }
        return n;
    }
    static int R(uint32_t c) { return int(c >> 16); }
    static int G(uint32_t c) { return int((c >> 8) & 0xFF); }
    static int B(uint32_t c) { return int(c & 0xFF); }

    CQZAGameEvent_AoESelect* selection = nullptr;
};

TEST_P(AreaSelect, TheCandidatesThePickAndTheHoveredAreaShowOnTheBoard)
{
    // Two picks this time, so that the first stays on the board while the second is chosen.
    selection->SetPickCount(2);
    Step(g_Players[1].panel, true);
    ASSERT_EQ(selection->GetSelectedPanels(), std::vector<int32_t>{1});
    for (int i = 0; i < 40; ++i)
        Step(g_Players[3].panel, false);
    ASSERT_TRUE(selection->IsActive());
    // The board's tints on the frame without the events' own drawing (the button covers a panel).
    DrawSelection(false);
    const std::vector<uint8_t> withoutEvents = frame;
    // The ring in its orange, a panel inside it dimmed.
    const int ring = Cell(5, 3), inside = Cell(3, 3);
    const auto orange = [](uint32_t c) {
        return R(c) > 110 && G(c) * 100 > 55 * R(c) && G(c) * 100 < 72 * R(c) && B(c) * 2 < R(c);
    };
    EXPECT_GT(FacePixels(ring, orange), 40) << "the candidate ring";
    EXPECT_EQ(FacePixels(inside, orange), 0) << "a panel off the candidates";
    const auto dim = [](uint32_t c) { return R(c) + G(c) + B(c) < 330; };
    EXPECT_GT(FacePixels(inside, dim), 40) << "the other panels dimmed";
    // The pick's panel in the selected red, the ring's other panels not.
    const auto red = [](uint32_t c) { return R(c) > 150 && G(c) * 10 < 4 * R(c) && B(c) * 10 < 4 * R(c); };
    EXPECT_GT(FacePixels(g_Players[1].panel, red), 40) << "the picked player's panel";
    EXPECT_EQ(FacePixels(ring, red), 0);
    // The hovered area round the other candidate player in yellow.
    const auto yellow = [](uint32_t c) { return R(c) > 140 && G(c) * 100 >= 74 * R(c) && B(c) * 10 < 4 * R(c); };
    for (int area : {Cell(4, 4), Cell(5, 4), Cell(4, 5), g_Players[3].panel})
        EXPECT_GT(FacePixels(area, yellow), 40) << "the hovered area at " << area;
    EXPECT_EQ(FacePixels(ring, yellow), 0);
    EXPECT_EQ(FacePixels(inside, yellow), 0);

    DrawSelection(true);
    Save("AreaSelect_" + viewdisplay::SizeName(GetParam()));
    // The cancel button 160 UI pixels below the centre.
    const int w = GetParam().w, h = GetParam().h;
    const float ui = std::min(float(w) / 800.0f, float(h) / 600.0f);
    const int bx = w / 2, by = h / 2 + int(160.0f * ui);
    EXPECT_GT(ChangedBox(withoutEvents, bx - 60, by - 20, bx + 60, by + 20), 2000) << "the cancel button";
}

TEST_P(AreaSelect, AClickOnTheDrawnCancelButtonEndsTheChoiceWithNoPick)
{
    selection->SetPickCount(2);
    Step(g_Players[1].panel, true);
    ASSERT_EQ(selection->GetSelectedPanels().size(), 1u);
    DrawSelection(true); // the button is drawn where its click is taken
    const int w = GetParam().w, h = GetParam().h;
    const float ui = std::min(float(w) / 800.0f, float(h) / 600.0f);
    Step(-1, true, w / 2, h / 2 + int(160.0f * ui));
    EXPECT_FALSE(selection->IsActive());
    EXPECT_TRUE(selection->GetSelectedPanels().empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, AreaSelect,
                         ::testing::Values(viewdisplay::SScreen{1280, 720}, viewdisplay::SScreen{800, 600}),
                         [](const auto& info) { return viewdisplay::SizeName(info.param); });

} // namespace
