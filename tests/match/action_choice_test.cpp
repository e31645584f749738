// The action choice of a local human: the button under the pointer is the button the hand display
// draws there, at every screen size and camera scale.
#include <gtest/gtest.h>

#include <vector>

#include "match/action_choice.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/turn_action_layout.h"
#include "shell/base/display_state.h"
#include "tests/match/match_test_support.h"

namespace {

// Compares two sides that must agree: the layout functions that list and place the turn action
// buttons, and the phase update that turns the mouse position into a selection. The test places
// the pointer relative to each button's centre as the layout gives it, runs one update and reads
// g_TurnActionSelection. TearDown undoes the screen, camera and input changes before the base
// class cleans up.
class ActionChoice : public matchtest::MatchTest {
protected:
    void TearDown() override
    {
        g_ResolutionWidth = savedW;
        g_ResolutionHeight = savedH;
        g_MatchCamera.zoom = 0.0f;
        g_MatchInput = SInputState();
        matchtest::MatchTest::TearDown();
    }
    // Initialised when the fixture is constructed, which is before SetUp and the test body change
    // the resolution.
    const int savedW = g_ResolutionWidth, savedH = g_ResolutionHeight;
};

TEST_F(ActionChoice, ThePointerOverADrawnButtonSelectsThatButton)
{
    struct Screen {
        int w, h;
        float zoom;
        int cards;
    };
    // Offsets from a button's centre: strictly inside its box, or just outside it.
    struct Offset {
        int dx, dy;
        bool inside;
    };
    // The box is not symmetric in height: 63 below the centre is inside and 64 is not, while above
    // it 59 is inside and 60 is not. The offsets are not multiplied by the zoom, so the box must
    // keep its size in pixels.
    const Offset offsets[] = {{0, 0, true},     {75, 63, true},  {-75, -59, true},
                              {76, 0, false},   {-76, 0, false}, {0, 64, false}, {0, -60, false}};
    for (const Screen s : {Screen{1280, 720, 1.2f, 2}, Screen{800, 600, 1.0f, 0}, Screen{1280, 720, 2.0f, 1},
                           Screen{1024, 609, 0.5f, 3}}) {
        g_ResolutionWidth = s.w;
        g_ResolutionHeight = s.h;
        g_MatchCamera.zoom = s.zoom;
        g_MatchCamera.wheelZoom = 0.0f;
        P(0).hand.assign(size_t(s.cards), SHandCard{150, 0, 1});
        g_CurrentPlayer = P(0).turnSlot;
        g_MatchPhase = 200;
        const std::vector<int32_t> drawn = View_ListTurnActionButtons(0);
        const int n = int(drawn.size());
        ASSERT_EQ(n, s.cards > 0 ? 2 : 1);
        const int y = View_GetTurnActionRowY();
        for (int i = 0; i < n; ++i) {
            const int x = View_GetTurnActionButtonX(i, n);
            for (const Offset o : offsets) {
                g_MatchInput.mouseX = x + o.dx;
                g_MatchInput.mouseY = y + o.dy;
                Match_UpdateTurnActionPhase();
                // At 76 to the side the result must be -1, not the neighbour's index, so the boxes
                // of two buttons may not overlap there.
                EXPECT_EQ(g_TurnActionSelection, o.inside ? i : -1)
                    << s.w << " x " << s.h << " zoom " << s.zoom << ", button " << i << " of " << n << ", offset ("
                    << o.dx << ", " << o.dy << ")";
                EXPECT_EQ(g_MatchPhase, 200) << "hovering takes no action";
            }
        }
    }
}

} // namespace
