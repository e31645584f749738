// Player portraits on the null device: bad players and expressions draw nothing, the transformed
// faces, the two tints (the green pulse beats the wobble; the windows never tint), the pet rule,
// the source cut of the window layouts; and the portrait button.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/graphics/surface.h"
#include "shop/pet_graphics.h"
#include "frontend/ui/mouse_pointer.h"
#include "matchview/player_portrait.h"
#include "matchview/portrait_button.h"
#include "matchview/view_log.h"
#include "frontend/room_state.h"
#include "shell/game_globals.h"
#include "shell/scene_switch.h"
#include "tests/frontend/frontend_fixture.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;

// Draws portraits through the null graphics device and checks what was drawn from the quads in its
// draw log. Other results are read from state that drawing changes: the player's stored
// expression, the rectangle passed in and the pet counter. Record logs any draw call, and
// LiveQuadColours narrows the log to quads textured with player 0's live render. The device and
// its targets are built anew for each test, and the button test reads its colour only after a
// Draw.
class Portraits : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        ASSERT_TRUE(testsupport::StartNullGraphics(1280, 720));
        fetest::SetScreen(1280, 720);
        View_ResetLogOnce();
        Eng_SetIndexedRenderTarget(0, true); // player 0's live unit render
        // The live render has to be unbound again, or the portraits would be drawn into the very
        // texture they read from.
        Eng_SetBackBufferRenderTarget();
        g_PetDrawCount = 0;
        g_Game.sceneId = SCENE_MATCH;
    }
    void TearDown() override
    {
        // Targets and textures belong to the device, so they are released before it is destroyed.
        Eng_ReleaseRenderTargets();
        Eng_ReleaseResourceList(&g_TextureList);
        Eng_DestroyGraphics();
        MatchTest::TearDown();
    }
    // The colours of the quads drawn from player 0's live render.
    std::vector<uint32_t> LiveQuadColours(int expression, int layout)
    {
        SFigureRect r{100, 100, 220, 224};
        const auto quads = Record([&] {
            View_DrawPlayerPortrait(0, expression, r, 0, {0, 0, 255, 255}, 0xFFFFFFFFu, 1, layout, false);
        });
        std::vector<uint32_t> colours;
        // Quads with another texture, such as the pet's, are left out, so an empty result means no
        // quad used the live render, not that nothing was drawn.
        for (const fetest::SQuad& q : quads)
            if (q.texture == fetest::Device(Eng_GetIndexedRenderTarget(0, true)))
                colours.push_back(q.colour);
        return colours;
    }
    // The log starts right before the callable and is read right after it, so that it holds the
    // quads of that one draw.
    template <typename F>
    std::vector<fetest::SQuad> Record(F&& draw)
    {
        D3D9_StartDrawLog(g_Device);
        draw();
        std::vector<SDrawRecord> log;
        D3D9_GetDrawLog(g_Device, log);
        return fetest::Quads(log);
    }
};

TEST_F(Portraits, BadPlayersAndExpressionsDrawNothing)
{
    // A marker: a refused draw must return before it stores an expression, so the 3 has to survive
    // all four calls. Valid players are 0 to 3 and valid expressions 0 to 11, and each row steps
    // just outside one of these ranges.
    P(0).portraitExpression = 3;
    P(0).statusEffects = {Effect(146)};
    for (const auto& [player, expression] : {std::pair{0, 12}, {0, -1}, {4, 0}, {-1, 0}}) {
        SFigureRect r{0, 0, 100, 100};
        EXPECT_TRUE(Record([&] {
                        View_DrawPlayerPortrait(player, expression, r, 0, {0, 0, 99, 99}, 0xFFFFFFFFu, 1, 0, false);
                    }).empty())
            << player << " " << expression;
    }
    EXPECT_EQ(P(0).portraitExpression, 3);
    EXPECT_EQ(g_PetDrawCount, 0);
}

TEST_F(Portraits, TransformedUnitsShowTheirOtherFaces)
{
    // unit, status, requested expression, shown expression.
    const std::tuple<int32_t, int32_t, int, int> cases[] = {
        {20020, 3001, 0, 6}, {20020, 3001, 5, 11}, {20020, 3001, 6, 6}, {20020, 3001, 11, 11},
        {20020, 0, 2, 2},    {20004, 116, 4, 10},  {20016, 3000, 1, 7}, {20024, 3005, 3, 9},
        {20024, 3001, 3, 3}, {100, 3001, 3, 3},
    };
    // Faces 0 to 5 have their transformed versions at 6 to 11, so a unit with its own status gets
    // the requested face plus 6: unit 20004 with status 116 turns 4 into 10. A face already at 6
    // or above is not raised again, and unit 20024 with 3001, which is not its status, keeps 3.
    for (const auto& [unit, status, requested, shown] : cases) {
        P(0).unitId = unit;
        // The row with status 0 must not keep the effect of the row before it.
        P(0).statusEffects.clear();
        if (status)
            P(0).statusEffects = {Effect(status)};
        EXPECT_EQ(View_GetPortraitExpression(0, requested), shown) << unit << " " << requested;
        SFigureRect r{0, 0, 120, 124};
        View_DrawPlayerPortrait(0, requested, r, 0, {0, 0, 119, 123}, 0xFFFFFFFFu, 1, 5, false);
        // Drawing stores the face really shown, not the one requested.
        EXPECT_EQ(P(0).portraitExpression, shown) << unit << " " << requested;
    }
}

TEST_F(Portraits, TheGreenPulseBeatsTheWobbleAndWindowsNeverTint)
{
    P(0).statusEffects = {Effect(751)};
    // Effect 751 is the wobble: three quads of the live render, each in its own colour.
    EXPECT_EQ(LiveQuadColours(0, 0), (std::vector<uint32_t>{0xA57FFFFFu, 0x7F3FFFFFu, 0x3F7FFFFFu}));
    P(0).statusEffects = {Effect(146), Effect(751)};
    std::vector<uint32_t> pulse = LiveQuadColours(0, 0);
    // With both effects active there are two quads, not the wobble's three: the plain face and a
    // green one over it.
    ASSERT_EQ(pulse.size(), 2u);
    EXPECT_EQ(pulse[0], 0xFFFFFFFFu);
    // The mask drops the alpha byte, which is left unchecked because the pulse changes it.
    EXPECT_EQ(pulse[1] & 0x00FFFFFFu, 0x80FF80u);
    for (int layout : {PORTRAIT_WINDOW, PORTRAIT_LIST})
        EXPECT_TRUE(LiveQuadColours(0, layout).empty()) << layout;
    // Both effects are still active here, so the flag alone removes the tinted quads.
    P(0).plainPortrait = 1;
    EXPECT_TRUE(LiveQuadColours(0, 0).empty());
}

TEST_F(Portraits, ThePetStaysBesideHumansOutsideTheWindows)
{
    // controller kind, layout, scene, room state, no-pet flag, pet drawn.
    const std::tuple<int, int, int, int, bool, bool> cases[] = {
        {1, 0, SCENE_MATCH, 0, false, true},  {2, 2, SCENE_MATCH, 0, false, true},
        {3, 0, SCENE_MATCH, 0, false, false}, {1, 7, SCENE_MATCH, 0, false, false},
        {1, 0, SCENE_MATCH, 0, true, false},  {1, 5, SCENE_MATCH, 0, false, false},
        {1, 5, SCENE_ROOM, 899, false, false}, {1, 5, SCENE_ROOM, 900, false, true},
    };
    // Kinds 1 and 2 get the pet and kind 3 does not. Layout 5 shows it only in the room scene, and
    // there state 899 is still too early while 900 is enough.
    for (const auto& [kind, layout, scene, roomState, noPet, drawn] : cases) {
        P(0).controllerKind = kind;
        g_Game.sceneId = scene;
        g_Room.state = roomState;
        g_PetDrawCount = 0;
        SFigureRect r{0, 0, 120, 124};
        View_DrawPlayerPortrait(0, 0, r, 0, {0, 0, 119, 123}, 0xFFFFFFFFu, 1, layout, noPet);
        EXPECT_EQ(g_PetDrawCount, drawn ? 1 : 0) << kind << " " << layout << " " << roomState;
    }
    // The room state is global, so it is put back for the tests that follow.
    g_Room.state = 0;
}

TEST_F(Portraits, WindowLayoutsCutTheRectangleToTheSource)
{
    SFigureRect r{100, 100, 400, 400};
    View_DrawPlayerPortrait(0, 0, r, 0, {10, 20, 129, 143}, 0xFFFFFFFFu, 1, PORTRAIT_WINDOW, false);
    // Source edges are inclusive: 10 to 129 is 120 pixels and 20 to 143 is 124, so the right edge
    // moves from 400 to 220 and the bottom to 224.
    EXPECT_EQ(r.x1, 100 + 120);
    EXPECT_EQ(r.y1, 100 + 124);
    SFigureRect small{100, 100, 150, 150};
    View_DrawPlayerPortrait(0, 0, small, 0, {10, 20, 129, 143}, 0xFFFFFFFFu, 1, PORTRAIT_LIST, false);
    // At 50 pixels the rectangle is already narrower than the source's 120; the cut only shrinks
    // and never widens.
    EXPECT_EQ(small.x1, 150);
    // The winner screen moves unit 20017's face 10 pixels to the left.
    P(0).unitId = 20017;
    SFigureRect winner{100, 100, 220, 224};
    View_DrawPlayerPortrait(0, 0, winner, 0, {0, 0, 119, 123}, 0xFFFFFFFFu, 1, PORTRAIT_WINNER, true);
    // Both edges move by 10, so the width stays 120.
    EXPECT_EQ(winner.x0, 90);
    EXPECT_EQ(winner.x1, 210);
}

TEST_F(Portraits, PortraitButton)
{
    CPlayerPortraitButton button;
    EXPECT_EQ(button.GetPlayerIndex(), 0);
    EXPECT_TRUE(button.IsEnabled());
    EXPECT_FLOAT_EQ(button.GetWidth(), 144.0f);
    EXPECT_FLOAT_EQ(button.GetPivotX(), 72.0f);
    // 3 is the last valid player; 4 and -1 are ignored and do not reset the index.
    button.SetPlayerIndex(3);
    button.SetPlayerIndex(4);
    button.SetPlayerIndex(-1);
    EXPECT_EQ(button.GetPlayerIndex(), 3);
    // The button is 2.4 times the portrait size, 50 by 40 giving 120 by 96, and its pivot is half
    // of that.
    button.SetPortraitSize(50.0f, 40.0f, 0.0f);
    EXPECT_FLOAT_EQ(button.GetWidth(), 120.0f);
    EXPECT_FLOAT_EQ(button.GetHeight(), 96.0f);
    EXPECT_FLOAT_EQ(button.GetPivotY(), 48.0f);
    float w = 0, h = 0, d = 1;
    button.GetPortraitSize(w, h, d);
    EXPECT_EQ((std::vector<float>{w, h, d}), (std::vector<float>{50.0f, 40.0f, 0.0f}));

    // Dimmed: with the hover highlight while the pointer is away; without it while disabled.
    button.SetPosition(400.0f, 300.0f);
    // Draw works out the colour from the pointer, so each change of the pointer or a flag needs a
    // Draw before the colour is read.
    g_PointerX = 900;
    g_PointerY = 700;
    button.Draw();
    EXPECT_EQ(button.GetColor(), 0xB4B4B4B4u);
    // The pointer is now exactly on the button's position, which its pivot makes the centre.
    g_PointerX = 400;
    g_PointerY = 300;
    button.Draw();
    EXPECT_EQ(button.GetColor(), 0xFFFFFFFFu);
    button.SetHoverHighlight(false);
    g_PointerX = 900;
    button.Draw();
    EXPECT_EQ(button.GetColor(), 0xFFFFFFFFu);
    // The highlight is still off here, so the dimming now comes from the disabled state alone.
    button.SetEnabled(false);
    button.Draw();
    EXPECT_EQ(button.GetColor(), 0xB4B4B4B4u);
}

} // namespace
