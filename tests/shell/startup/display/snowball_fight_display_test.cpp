// A snowball fight on the shown match at 1280 x 720 and 800 x 600, with the kit's pictures and the
// match view's faces: the intro at 3.5 s (build/frames/SnowballFightIntro_<size>.png: both sides'
// faces slid in on the stage band, side 0 mirrored, the logo's layers), the team panel of the
// first round (SnowballFightPanel_<size>.png: every participant's face, one of them out,
// the team labels, the round plate with its digit, thinking bubbles and the card button) and a
// throw (SnowballThrow_<size>.png: a ball in the air over the board, a hit burst and its chunks).
// The checks: the faces where the intro's layout puts them, the panel at its height for the
// screen (and not at the other size's), a face not highlighted darker than a highlighted one, the
// ball's pixels over the board.
#include <algorithm>
#include <memory>

#include "engine/graphics/texture.h"
#include "frontend/ui/menu_texts.h"
#include "frontend/ui/shared_label_buttons.h"
#include "ingame_events/match_event_creation.h"
#include "ingame_events/party_items.h"
#include "ingame_events/snowball_fight_event.h"
#include "ingame_events/snowball_fight_looks.h"
#include "ingame_events/snowball_fight_start.h"
#include "ingame_events/snowball_objects.h"
#include "ingame_events/stage_band.h"
#include "match/match_event_calls.h"
#include "match/state/game_event_stack.h"
#include "match/state/game_message_texts.h"
#include "match/state/player_resources.h"
#include "match/match_scene.h"
#include "matchview/message_bubble.h"
#include "shell/base/display_state.h"
#include "shell/game_globals.h"
#include "shell/startup/snowball_fight_looks.h"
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

class SnowballFightDisplay : public MatchViewDisplay {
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
        // The stage band's scale and pictures, as the start-up and the match's set-up have them.
        g_ScaleX = float(GetParam().w) / 800.0f;
        g_ScaleY = float(GetParam().h) / 600.0f;
        Evt_LoadStageBandTextures();
        Evt_LoadStageBandGradient();
        // Player 0 (the person here) on (1, 1) throws at player 1 four panels away on (5, 1);
        // player 2 beside the target joins its side, player 3 stays out of the fight.
        SetUpSixBySixBoard();
        const int stands[4] = {Cell(1, 1), Cell(5, 1), Cell(5, 2), Cell(2, 5)};
        for (int i = 0; i < 4; ++i)
            g_Players[size_t(i)].panel = g_Players[size_t(i)].nextPanel = stands[i];
        g_GameMode = GameModeSnowCastle;
        g_MatchFrameCounter = 0;
        StartMatchView();
        Evt_CreateMatchEvents();
        SMatchEventCalls events;
        events.createMatchEvents = &Evt_CreateMatchEvents;
        events.initPartyItems = &Evt_ResetPartyItems;
        events.canStartSnowballFight = &Evt_CanStartSnowballFight;
        Match_SetMatchEventCalls(events);
        for (int i = 0; i < 4; ++i)
            Match_SetSnowCount(i, i == 0 ? 10 : 6, true);
        fight = Evt_GetSnowballFight();
        ASSERT_NE(fight, nullptr);
        Evt_StartSnowballFight(0, Cell(5, 1), 0x1234);
        ASSERT_TRUE(fight->IsActive());
        ASSERT_EQ(fight->m_Participants.size(), 3u);
    }
    void TearDown() override
    {
        View_HideMessageBubble();
        g_GameEventStack.clear();
        g_SharedLabelButtons.clear();
        g_UiButtonsTexture = nullptr;
        Evt_ReleaseStageBandTextures();
        Evt_ReleaseStageBandGradient();
        g_ScaleX = g_ScaleY = 0.0f;
        kitcards::ReleaseCardWorld();
        Game_InstallSnowballFightLooks();
        g_GameMode = 0;
        MatchViewDisplay::TearDown();
    }
    // One match update of the stack, the objects and the camera with the given input.
    void Step(const SInputState& input = SInputState())
    {
        g_MatchInput = input;
        Evt_RunEventStackStep(input);
        View_UpdateMatchObjects();
        View_UpdateCamera();
    }
    void StepUntil(float stageTime, int stage)
    {
        for (int n = 0; n < 4000 && fight->IsActive() && !(fight->m_Stage == stage && fight->m_StageTime >= stageTime);
             ++n)
            Step();
        ASSERT_EQ(fight->m_Stage, stage);
    }
    // The board and the events over it as the match draw has them, read into `frame`.
    void DrawFight()
    {
        DrawFrame();
        ASSERT_TRUE(Eng_BeginScene());
        Evt_DrawEventLayer(0);
        View_DrawMessageBubble();
        Evt_DrawEventLayer(1);
        Eng_EndScene();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    }
    // The frame drawn without the fight's faces, for comparing.
    std::vector<uint8_t> Faceless()
    {
        Evt_SetSnowballFightLooks(SSnowballFightLooks());
        DrawFight();
        Game_InstallSnowballFightLooks();
        return frame;
    }
    // The mean brightness of the box's pixels.
    double Brightness(int l, int t, int r, int b) const
    {
        double sum = 0.0;
        int n = 0;
        for (int y = t; y <= b; ++y)
            for (int x = l; x <= r; ++x) {
                const uint32_t c = Rgb(x, y);
                sum += double(viewdisplay::Channel(c, 16) + viewdisplay::Channel(c, 8) + viewdisplay::Channel(c, 0));
                ++n;
            }
        return n ? sum / (3.0 * n) : 0.0;
    }
    float Scale() const { return Evt_SnowballUiScale(GetParam().w, GetParam().h); }

    CQZAGameEvent_SnowballFight* fight = nullptr;
};

TEST_P(SnowballFightDisplay, TheIntroSlidesBothSidesInRoundTheLogo)
{
    StepUntil(3.5f, 0);
    const std::vector<uint8_t> faceless = Faceless();
    DrawFight();
    Save("SnowballFightIntro_" + viewdisplay::SizeName(GetParam()));
    const int w = GetParam().w, cx = w / 2, cy = fight->m_StageBand.GetCentreY();
    const float s = Scale();
    const int r = int(96.0f * s), probe = r / 2;
    // Each face where the layout puts it: side 0 (one) left of the logo, side 1 (two) right of it;
    // the band alone just beyond the outermost faces' squares.
    int counts[2] = {0, 0}, seen[2] = {0, 0};
    for (const SSnowballParticipant& p : fight->m_Participants)
        ++counts[p.side];
    int leftmost = w, rightmost = 0;
    for (const SSnowballParticipant& p : fight->m_Participants) {
        const int x = Evt_SnowballIntroPortraitX(p.side, seen[p.side]++, counts[p.side], fight->m_IntroSlide, s, cx);
        const int l = p.side == 0 ? x - probe : x, rr = p.side == 0 ? x : x + probe;
        EXPECT_GT(ChangedBox(faceless, l, cy - probe, rr, cy + probe), probe * probe / 4)
            << "the face of player " << p.player << " at x " << x;
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
    }
    EXPECT_LT(leftmost, cx - int(128.0f * s)) << "side 0 left of the logo";
    EXPECT_GT(rightmost, cx + int(128.0f * s)) << "side 1 right of the logo";
    EXPECT_EQ(ChangedBox(faceless, leftmost - r - 24, cy - probe, leftmost - r - 8, cy + probe), 0);
    EXPECT_EQ(ChangedBox(faceless, rightmost + r + 8, cy - probe, std::min(w - 1, rightmost + r + 24), cy + probe), 0);
    // The logo in the middle covers the board's colour.
    EXPECT_GT(viewdisplay::Distance(Rgb(cx, cy), viewdisplay::kBoardClear), 40);
    // The band's corner snowflakes: the two low on the left, where a band without them shows less.
    ASSERT_EQ(fight->m_StageBand.corners.size(), 4u);
    const std::vector<uint8_t> withFlakes = frame;
    const std::vector<SStageBandSprite> corners = fight->m_StageBand.corners;
    fight->m_StageBand.corners.clear();
    DrawFight();
    fight->m_StageBand.corners = corners;
    for (size_t k : {size_t(0), size_t(1)}) {
        const int x = int(corners[k].position.x), y = int(corners[k].position.y), q = int(12.0f * s);
        EXPECT_GT(ChangedBox(withFlakes, x - q, y - q, x + q, y + q), q * q / 4) << "corner flake " << k;
    }
}

TEST_P(SnowballFightDisplay, TheTeamPanelSitsAtItsHeightWithGreyFaces)
{
    StepUntil(1.5f, 1);
    ASSERT_NE(fight->m_Local, nullptr) << "the person here fights";
    // Player 2 is out; the others think, the person's card button shows.
    SSnowballParticipant* out = fight->FindParticipant(2);
    ASSERT_NE(out, nullptr);
    out->out = 1;
    for (int n = 0; n < 60; ++n)
        Step();
    ASSERT_EQ(fight->m_Stage, 1);
    ASSERT_GE(fight->m_PanelFade, 1.0f);
    const std::vector<uint8_t> faceless = Faceless();
    DrawFight();
    Save("SnowballFightPanel_" + viewdisplay::SizeName(GetParam()));
    const int w = GetParam().w, h = GetParam().h, cx = w / 2;
    const float s = Scale();
    // The team labels at the panel's height for this screen, and nothing of them at the other
    // size's height (44 s apart).
    const int y0 = Evt_SnowballPanelY(h, s, fight->m_PanelFade);
    const int otherY0 = y0 - int(float(h < 720 ? 80 : 124) * s) + int(float(h < 720 ? 124 : 80) * s);
    // Team 1's label, left of the round plate and of the faces.
    const int lx = cx - int(215.0f * s), lw = int(85.0f * s), lh = int(6.0f * s);
    const std::vector<uint8_t> noPanel = [&] {
        fight->m_PanelFade = 0.0f;
        DrawFight();
        fight->m_PanelFade = 1.0f;
        std::vector<uint8_t> f = frame;
        DrawFight();
        return f;
    }();
    EXPECT_GT(ChangedBox(noPanel, lx - lw, y0 - lh, lx + lw, y0 + lh), lw * lh) << "team 1's label at " << y0;
    EXPECT_LT(ChangedBox(noPanel, lx - lw, otherY0 - lh, lx + lw, otherY0 + lh), lw * lh / 4)
        << "nothing of it at " << otherY0;
    // The faces above the labels, side by side outward from the middle: each face that is in
    // changes the middle of its box. A face not highlighted is grey: player 0's outer part darker
    // than when it is highlighted.
    const int m = int(8.0f * s);
    int sums[2] = {0, 0};
    int face0 = -1, pw0 = 0;
    for (const SSnowballParticipant& p : fight->m_Participants) {
        const int pw = int((p.highlightFade * 10.0f + 70.0f) * s * 0.8f);
        const int centre = p.side == 0 ? cx - m - sums[0] - pw : cx + m + sums[1] + pw;
        sums[p.side] += pw;
        if (p.player == 0) {
            face0 = centre;
            pw0 = pw;
        }
        const int qw = pw / 3, qh = pw / 4;
        EXPECT_GT(ChangedBox(faceless, centre - qw, y0 - m - pw / 2 - qh, centre + qw, y0 - m - pw / 2 + qh),
                  qw * qh / 2)
            << "the face of player " << p.player << (p.out ? " (out)" : "") << " at x " << centre;
    }
    ASSERT_GE(face0, 0);
    SSnowballParticipant* first = fight->FindParticipant(0);
    // The mean brightness of the face's own pixels (those the faceless frame lacks) in its outer part.
    const auto brightness = [&] {
        DrawFight();
        double sum = 0.0;
        int n = 0;
        for (int y = y0 - m - pw0 * 3 / 4; y <= y0 - m - pw0 / 4; ++y)
            for (int x = face0 - pw0 * 3 / 4; x <= face0 - pw0 / 6; ++x)
                if (ChangedBox(faceless, x, y, x, y) > 0) {
                    sum += Brightness(x, y, x, y);
                    ++n;
                }
        return n ? sum / n : 0.0;
    };
    first->highlighted = 0;
    const double grey = brightness();
    first->highlighted = 1;
    const double lit = brightness();
    EXPECT_GT(grey, 20.0) << "the face drawn";
    EXPECT_LT(grey, lit * 0.85) << "a face not highlighted is drawn grey";
}

TEST_P(SnowballFightDisplay, ABallFliesOverTheBoardAndAHitBursts)
{
    ASSERT_NE(CQZAGameObject_Snowball::GetTexture(), nullptr) << "the kit's ball";
    // The fight off the stack: the board and its objects alone.
    fight->Deactivate();
    g_GameEventStack.clear();
    DrawFrame();
    ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    const std::vector<uint8_t> before = frame;
    // A ball from player 0 toward player 1's panel, a burst on player 2 with its chunks.
    const SVector3 from = PanelAt(Cell(1, 1), 30.0f), to = PanelAt(Cell(5, 1), 16.0f);
    View_AddMovableObject(std::make_unique<CQZAGameObject_Snowball>(std::vector<int32_t>{0}, Cell(5, 1), from, to,
                                                                    1.2f, 0.0f, 70.0f));
    View_AddAnimatableObject(std::make_unique<CQZAGameObject_SnowballHit>(PanelAt(Cell(5, 2), 16.0f)));
    CQZAGameObject_Snowball* ball = nullptr;
    for (const auto& object : View_GetMovableObjects())
        if (auto* b = dynamic_cast<CQZAGameObject_Snowball*>(object.get()))
            ball = b;
    ASSERT_NE(ball, nullptr);
    float a[2] = {0.0f, 0.0f}, b[2] = {0.0f, 0.0f};
    Match_ProjectToScreen(from, a);
    Match_ProjectToScreen(to, b);
    for (int n = 0; n < 400 && !ball->HasLanded(); ++n) {
        View_UpdateMatchObjects();
        if (std::abs(ball->GetScreenPosition()[0] - a[0]) > std::abs(b[0] - a[0]) * 0.4f)
            break;
    }
    ASSERT_FALSE(ball->HasLanded());
    DrawFrame();
    ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    Save("SnowballThrow_" + viewdisplay::SizeName(GetParam()));
    const float* at = ball->GetScreenPosition();
    const int half = std::max(3, int(4.0f * Scale()));
    EXPECT_GT(ChangedBox(before, int(at[0]) - half, int(at[1]) - half, int(at[0]) + half, int(at[1]) + half),
              half * half)
        << "the ball at " << at[0] << "," << at[1];
    EXPECT_GT(Changed(before, PanelAt(Cell(5, 2), 16.0f), int(24.0f * Scale())).count, 20) << "the hit's burst";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SnowballFightDisplay,
                         ::testing::Values(viewdisplay::SScreen{1280, 720}, viewdisplay::SScreen{800, 600}),
                         [](const ::testing::TestParamInfo<viewdisplay::SScreen>& i) {
                             return viewdisplay::SizeName(i.param);
                         });

} // namespace
