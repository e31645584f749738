// The area selection driven by input scripts on a 7 x 7 board of plain panels: each step puts the
// pointer over a panel (or over the cancel button) and presses buttons, then ticks the event; the
// steps check what is picked and whether the selection still runs. The cancel button here is a
// stand-in with the label button's hit box (its own drawing and hit test are the start-up's,
// tests/shell/startup/display/area_select_display_test.cpp).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/field_info.h"
#include "board/highlight_groups.h"
#include "ingame_events/aoe_select_event.h"
#include "match/routes.h"
#include "match/state/click_guard.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "shell/base/display_state.h"
#include "tests/support/match_fixture.h"

namespace {

constexpr int kCandidates = 0; // highlight group of the candidate panels
constexpr int kDisplay = 2;    // highlight group of the hovered area and the picks
constexpr int kW = 7;

int Cell(int x, int y)
{
    return x + kW * y;
}

// A button of skin 0 (128 x 52) at the look's scale round the look's centre, clicked by a fresh
// left press inside it.
class CBoxButton final : public IEventButton {
public:
    explicit CBoxButton(const SEventButtonLook& look) : m_Look(look) {}
    void Update(const SInputState& input) override
    {
        const float hw = 64.0f * m_Look.scale, hh = 26.0f * m_Look.scale;
        m_Clicked = input.leftButton == INPUT_PRESSED && float(input.mouseX) > m_Look.x - hw &&
                    float(input.mouseX) < m_Look.x + hw && float(input.mouseY) > m_Look.y - hh &&
                    float(input.mouseY) < m_Look.y + hh;
    }
    bool ConsumeClick() override
    {
        const bool c = m_Clicked;
        m_Clicked = false;
        return c;
    }
    void Draw() override {}

    SEventButtonLook m_Look;
    bool m_Clicked = false;
};

std::unique_ptr<IEventButton> MakeBoxButton(const SEventButtonLook& look)
{
    return std::make_unique<CBoxButton>(look);
}

// One step of a script: where the pointer is and which buttons are just pressed; then what the
// selection holds after its tick.
constexpr int kOverCancel = -2;
struct SStep {
    int panel;          // the panel under the pointer, -1 none, kOverCancel the cancel button
    bool left = false;
    bool right = false;
    std::vector<int32_t> picks = {};
    bool active = true;
};

struct SScript {
    const char* name;
    bool pickPlayers = false;
    int32_t pickCount = 1;
    bool cancellable = true;
    bool locked = false;
    uint8_t autoPlay = 0;
    int32_t controllerKind = 1;
    std::vector<SStep> steps;
};

class AoESelectScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        Evt_SetEventButtonMaker(&MakeBoxButton);
        testsupport::ClearMatchForTest();
        g_Board = SFieldInfo();
        g_Board.width = g_Board.height = kW;
        g_Board.panels.assign(size_t(kW * kW), CPanel());
        for (CPanel& panel : g_Board.panels)
            panel.SetBaseKind(1);
        Board_InitBoard();
        // The acting player 0 on the centre; 1 and 3 on candidates; 2 knocked out on a candidate.
        g_Players.clear();
        for (int i = 0; i < 4; ++i)
            g_Players.emplace_back();
        const int stands[4] = {Cell(3, 3), Cell(1, 1), Cell(5, 1), Cell(5, 5)};
        for (int i = 0; i < 4; ++i) {
            g_Players[size_t(i)].hp = i == 2 ? 0 : 10;
            g_Players[size_t(i)].panel = stands[i];
            g_Players[size_t(i)].controllerKind = i == 0 ? 1 : 3;
        }
        // The candidates (the group keeps them in index order): an empty panel, 1's, the knocked-out
        // player's, 3's.
        Board_SetHighlightGroup(kCandidates, {Cell(5, 1), Cell(3, 0), Cell(5, 5), Cell(1, 1)}, true, true,
                                Board_MakeHighlightColour(1.0f, 1.0f, 0.64f, 0.27f, true));
        event = Evt_MakeAoESelect();
    }
    void TearDown() override
    {
        event.reset();
        Evt_SetEventButtonMaker(nullptr);
        testsupport::ClearMatchForTest();
    }
    void Run(const SScript& s)
    {
        g_Players[0].autoPlay = s.autoPlay;
        g_Players[0].controllerKind = s.controllerKind;
        event->Start(0, s.pickPlayers, s.pickCount, s.cancellable, kCandidates, kDisplay);
        event->SetStyle(1, Board_MakeHighlightColour(0.5f, 1.0f, 0.9f, 0.16f, true),
                        Board_MakeHighlightColour(1.0f, 1.0f, 0.3f, 0.31f, false));
        event->SetInputLocked(s.locked);
        for (size_t i = 0; i < s.steps.size(); ++i) {
            const SStep& step = s.steps[i];
            SInputState input;
            g_MatchState.cursorPoint = Board_Vector(9999.0f, 9999.0f, 0.0f);
            if (step.panel >= 0) {
                ASSERT_TRUE(Match_GetPanelPos(step.panel, g_MatchState.cursorPoint));
            } else if (step.panel == kOverCancel) {
                input.mouseX = 640;
                input.mouseY = 360 + 160;
            }
            input.leftButton = step.left ? INPUT_PRESSED : INPUT_UP;
            input.rightButton = step.right ? INPUT_PRESSED : INPUT_UP;
            g_MatchInput = input;
            event->SetInput(&input);
            event->Tick();
            EXPECT_EQ(event->GetSelectedPanels(), step.picks) << s.name << ", step " << i;
            EXPECT_EQ(event->IsActive(), step.active) << s.name << ", step " << i;
        }
    }
    bool Tinted(int panel, float red) const
    {
        const CPanelColorOverlay& o = g_Board.panels[size_t(panel)].ColourOverlay(kDisplay);
        return o.IsActive() && o.colour[1] == red;
    }

    std::unique_ptr<CQZAGameEvent_AoESelect> event;
};

TEST_F(AoESelectScript, InputScripts)
{
    const int a = Cell(3, 0), b = Cell(5, 5), c = Cell(1, 1), off = Cell(2, 4), down = Cell(5, 1);
    const std::vector<SScript> scripts = {
        {"pick 2 of 3 with undo", false, 2, true, false, 0, 1,
         {{a, true, false, {a}}, {a, false, true, {}}, {b, true, false, {b}}, {c, true, false, {b, c}, false}}},
        {"a click off the candidates, on a pick, or with no button", false, 2, true, false, 0, 1,
         {{off, true, false, {}}, {-1, true, false, {}}, {a, false, false, {}}, {a, true, false, {a}},
          {a, true, false, {a}}, {c, true, false, {a, c}, false}}},
        {"players: a candidate with no living other player picks nothing", true, 1, true, false, 0, 1,
         {{down, true, false, {}}, {a, true, false, {}}, {b, true, false, {3}, false}}},
        {"right click with no picks cancels", false, 1, true, false, 0, 1, {{a, false, true, {}, false}}},
        {"right click with no picks does not cancel a non-cancellable one", false, 1, false, false, 0, 1,
         {{a, false, true, {}}, {a, true, false, {a}, false}}},
        {"the cancel button with picks made", false, 2, true, false, 0, 1,
         {{a, true, false, {a}}, {kOverCancel, true, false, {}, false}}},
        {"locked input: no picking, undo and cancel still work", false, 1, true, true, 0, 1,
         {{a, true, false, {}}, {-1, false, true, {}, false}}},
        {"locked input: the cancel button still works", false, 1, true, true, 0, 1,
         {{kOverCancel, true, false, {}, false}}},
        {"auto-play takes the first candidates at once, even when cancellable", false, 2, true, false, 1, 1,
         {{off, false, false, {a, c}, false}}},
        {"auto-play picking players takes the living others on the candidates", true, 2, true, false, 1, 1,
         {{-1, false, false, {1, 3}, false}}},
        {"auto-play picking players with fewer targets than picks", true, 3, false, true, 1, 1,
         {{-1, false, false, {1, 3}, false}}},
        {"a player not at this machine's controls only drags the camera", false, 1, true, false, 0, 3,
         {{a, true, false, {}}, {a, false, true, {}}}},
    };
    for (const SScript& s : scripts) {
        Run(s);
        Board_ClearHighlight(kDisplay);
    }
}

TEST_F(AoESelectScript, TheCancelButtonStandsOnWholePixelsBelowTheCentre)
{
    static SEventButtonLook made;
    Evt_SetEventButtonMaker([](const SEventButtonLook& look) -> std::unique_ptr<IEventButton> {
        made = look;
        return std::make_unique<CBoxButton>(look);
    });
    struct Screen {
        int w, h;
        float x, y;
    };
    // 160 UI pixels below the centre, cut to a whole pixel (1366 x 768: 160 x 1.28 = 204.8).
    for (const Screen s : {Screen{1280, 720, 640.0f, 552.0f}, Screen{800, 600, 400.0f, 460.0f},
                           Screen{1366, 768, 683.0f, 588.0f}}) {
        g_ResolutionWidth = s.w;
        g_ResolutionHeight = s.h;
        made = SEventButtonLook();
        Evt_MakeAoESelect();
        EXPECT_EQ(made.x, s.x) << s.w << " x " << s.h;
        EXPECT_EQ(made.y, s.y) << s.w << " x " << s.h;
    }
    g_ResolutionWidth = 1280;
    g_ResolutionHeight = 720;
}

TEST_F(AoESelectScript, TheHoveredAreaAndThePicksShowInTheDisplayGroupUntilTheEnd)
{
    const int a = Cell(3, 0), b = Cell(5, 5);
    event->Start(0, false, 2, true, kCandidates, kDisplay);
    event->SetStyle(1, Board_MakeHighlightColour(0.5f, 0.9f, 0.9f, 0.16f, true),
                    Board_MakeHighlightColour(1.0f, 0.3f, 0.3f, 0.31f, false));
    SInputState input;
    ASSERT_TRUE(Match_GetPanelPos(a, g_MatchState.cursorPoint));
    input.leftButton = INPUT_PRESSED;
    g_MatchInput = input;
    g_ClickGuard = 0;
    event->SetInput(&input);
    event->Tick();
    // The click is the event's: the guard is up and the match input's left button is cleared.
    EXPECT_EQ(g_ClickGuard, 1);
    EXPECT_EQ(g_MatchInput.leftButton, INPUT_UP);
    // The square of radius 1 round the pick in the hover tint, the pick itself in the selected one.
    const SHighlightGroup* display = Board_GetHighlightGroup(kDisplay);
    ASSERT_NE(display, nullptr);
    const std::vector<int32_t> area = {Cell(2, 0), Cell(3, 0), Cell(4, 0), Cell(2, 1), Cell(3, 1), Cell(4, 1)};
    EXPECT_EQ(Board_GetGroupPanelList(*display), area);
    EXPECT_TRUE(Tinted(a, 0.3f));
    EXPECT_TRUE(Tinted(Cell(2, 1), 0.9f));
    // The pointer off the board: the area goes, the pick stays tinted.
    g_MatchState.cursorPoint = Board_Vector(9999.0f, 9999.0f, 0.0f);
    event->Tick();
    EXPECT_FALSE(Tinted(Cell(2, 1), 0.9f));
    EXPECT_TRUE(Tinted(a, 0.3f));
    // The last pick ends it and clears the display group; the candidates stay for the caller.
    ASSERT_TRUE(Match_GetPanelPos(b, g_MatchState.cursorPoint));
    event->SetInput(&input);
    event->Tick();
    EXPECT_FALSE(event->IsActive());
    for (const CPanel& panel : g_Board.panels)
        EXPECT_FALSE(panel.ColourOverlay(kDisplay).IsActive());
    EXPECT_EQ(Board_GetGroupPanelList(*Board_GetHighlightGroup(kCandidates)).size(), 4u);
}

} // namespace
