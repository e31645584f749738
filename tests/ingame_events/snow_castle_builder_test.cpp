// The person's side of a castle round headless: the tray of six, the piece in hand (turning,
// the strict edge of the plot, paying the price), the intro castle, the screen's layout, the
// castles' share of the state hash and the mode's graphics load and release.
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/resource_list.h"
#include "ingame_events/board_event_services.h"
#include "ingame_events/snow_castle_event.h"
#include "ingame_events/snow_castle_graphics.h"
#include "ingame_events/snow_castle_pieces.h"
#include "ingame_events/snowball_fight_start.h"
#include "ingame_events/xmas2018_graphics.h"
#include "match/match_state_hash.h"
#include "match/state/game_event_stack.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_resources.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "tests/support/match_fixture.h"
#include "tests/support/match_services.h"

namespace {

// Plays castle rounds from the person's seat without a window. SetUp makes a four-seat match on a
// ring board and borrows the castle event from its global slot, then a test sets the person's snow
// and calls StartRound. RunToStage moves the event on with Tick, while Frame writes one frame of
// pointer input and calls Update directly. What the person builds is read back from the event's
// castles, which are keyed by round number, with key 0 for the intro castle.
class SnowCastleBuilder : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_ResolutionWidth = 800;
        g_ResolutionHeight = 600;
        testsupport::SetMatchServicesInstaller(&testsupport::InstallEventMatchServices);
        testsupport::SMatchDescription d;
        d.gameMode = 5;
        d.grid = testsupport::RingGrid();
        d.seats[0].controllerKind = 1; // the person here
        testsupport::SetUpMatch(d);
        g_LocalPlayer = 0;
        g_FrameDeltaMs = 25.0f;
        g_IsMatchHost = 1;
        // The slot holds a base pointer, so the cast gives null if another kind of event sits
        // there. The ASSERT then fails SetUp, and gtest does not run the test body.
        event = dynamic_cast<CQZAGameEvent_SnowCastle*>(g_GameEventSlots[GameEventSlotSnowCastle]);
        ASSERT_NE(event, nullptr);
        for (int i = 1; i < 4; ++i)
            Match_SetSnowCount(i, 0, true); // the computers skip the round
    }

    void StartRound(int chapter = 6)
    {
        g_ChapterCounter = chapter;
        // Emptied first so that the size check counts just the event this call pushes.
        g_GameEventStack.clear();
        Evt_CheckSnowCastleRound();
        ASSERT_EQ(g_GameEventStack.size(), 1u);
    }

    void RunToStage(int stage, int frames = 2000)
    {
        // The loop also ends when the event stops or after 2000 ticks, so a stuck stage fails
        // instead of hanging. The equality check after it catches a stage that was jumped over.
        for (int n = 0; n < frames && event->Stage() < stage && event->IsActive(); ++n)
            event->Tick();
        ASSERT_EQ(event->Stage(), stage);
    }

    // One frame with the pointer at (x, y) and the buttons just pressed as asked.
    void Frame(int x, int y, bool left = false, bool right = false)
    {
        event->m_Input = SInputState();
        event->m_Input.pointerX = x;
        event->m_Input.pointerY = y;
        event->m_Input.leftButton = left ? INPUT_PRESSED : INPUT_UP;
        event->m_Input.rightButton = right ? INPUT_PRESSED : INPUT_UP;
        event->Update();
        // The buttons are cleared after the update so that a press lasts one frame and does not
        // reach a later Tick.
        event->m_Input = SInputState();
        // Update is called without Tick here, so both timers are moved on by hand, by the same 25
        // ms that g_FrameDeltaMs holds.
        event->m_StageTime += 0.025f;
        event->m_TotalTime += 0.025f;
    }

    size_t Placed() const
    {
        // A round has no entry until something is stored for it, so a missing key counts as 0
        // where at() would throw.
        auto it = event->Castles().find(event->GetCastleCount());
        return it == event->Castles().end() ? 0u : it->second.size();
    }

    // Borrowed from the slot; the fixture does not delete it.
    CQZAGameEvent_SnowCastle* event = nullptr;
};

TEST_F(SnowCastleBuilder, LayoutAtBothScreenSizes)
{
    struct Row {
        int w, h, left, top, right, bottom, trayX, trayY, logoY;
    };
    // The plot is centred across the screen at both sizes: (166 + 634) / 2 = 400 and (359 + 921) /
    // 2 = 640.
    for (const Row& r : {Row{800, 600, 166, 30, 634, 495, 161, 562, 280}, Row{1280, 720, 359, 35, 921, 594, 353, 675, 336}}) {
        SCOPED_TRACE(r.w);
        // The layout goes into globals, so each row overwrites the one before.
        SnowCastle_SetLayout(r.w, r.h);
        EXPECT_EQ(g_CastleBuildArea.left, r.left);
        EXPECT_EQ(g_CastleBuildArea.top, r.top);
        EXPECT_EQ(g_CastleBuildArea.right, r.right);
        EXPECT_EQ(g_CastleBuildArea.bottom, r.bottom);
        EXPECT_EQ(g_CastleTrayOrigin.x, r.trayX);
        EXPECT_EQ(g_CastleTrayOrigin.y, r.trayY);
        EXPECT_EQ(g_CastleLogoRestY, r.logoY);
    }
    // Three digits of a snow count start 11, 23 and 35 pixels right of the icon (17 + 6 n - 12 k).
    EXPECT_EQ(Evt_DigitCount(347), 3);
    EXPECT_EQ(Evt_DigitCount(0), 1);
    // The last argument counts digits from the right: 17 + 18 - 24 = 11 is the leftmost digit of
    // three, and index 0 at 35 is the units digit.
    EXPECT_EQ(Evt_SnowDigitLeft(17, 3, 2), 11);
    EXPECT_EQ(Evt_SnowDigitLeft(17, 3, 1), 23);
    EXPECT_EQ(Evt_SnowDigitLeft(17, 3, 0), 35);
}

TEST_F(SnowCastleBuilder, IntroBuildsTheFoundationOncePerMatch)
{
    // With the person at zero too, nobody can pay, so the round runs with the foundation alone.
    Match_SetSnowCount(0, 0, true);
    StartRound();
    EXPECT_EQ(event->Stage(), 0);
    RunToStage(1);
    ASSERT_TRUE(event->IntroDone());
    ASSERT_EQ(event->IntroPieces().size(), 5u);
    const int types[5] = {58, 58, 58, 46, 47};
    const auto& foundation = event->Castles().at(0);
    ASSERT_EQ(foundation.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(event->IntroPieces()[i]->type, types[i]);
        EXPECT_EQ(event->IntroPieces()[i]->state, CSnowCastlePiece::Settled);
        EXPECT_EQ(foundation[i]->x, g_CastleIntroPoints[i].x);
        // The stored y already includes the drop, cut to a whole number, so it differs from the
        // intro point by that amount.
        EXPECT_EQ(foundation[i]->y, g_CastleIntroPoints[i].y + int(g_CastleIntroDrop));
    }
    // The same event object serves every round, so the first one must end before the next is
    // started.
    while (event->IsActive())
        event->Tick();
    StartRound(12);
    RunToStage(1);
    EXPECT_EQ(event->Castles().at(0).size(), 5u) << "the second round adds no second foundation";
}

TEST_F(SnowCastleBuilder, TrayHeldPieceAndPlacing)
{
    Match_SetSnowCount(0, 5, true); // exactly round 1's price
    StartRound();
    RunToStage(2);
    ASSERT_EQ(event->TrayPieces().size(), 6u);
    // Slots are 80 pixels apart from 161, with the place at 401 left free between the third and
    // fourth.
    const int xs[6] = {161, 241, 321, 481, 561, 641};
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(event->TrayPieces()[size_t(n)]->x, xs[n]) << n;
        EXPECT_EQ(event->TrayPieces()[size_t(n)]->y, 562) << n;
        EXPECT_EQ(event->TrayPieces()[size_t(n)]->type, event->DealtPieces(0)[size_t(n)]) << n;
        EXPECT_EQ(event->TrayButtons()[size_t(n)].x, xs[n]);
    }
    // A click on slot 4 takes a copy of its piece into the hand, and places nothing.
    Frame(xs[4], 562, true);
    ASSERT_NE(event->HeldPiece(), nullptr);
    EXPECT_EQ(event->HeldPiece()->type, event->DealtPieces(0)[4]);
    // A click on slot 1 while holding replaces the piece.
    Frame(xs[1], 562, true);
    EXPECT_EQ(event->HeldPiece()->type, event->DealtPieces(0)[1]);
    EXPECT_EQ(Placed(), 0u);

    // Copied by value; at 800 x 600 the centre below comes to (400, 262).
    const SCastleBuildArea a = g_CastleBuildArea;
    const int cx = (a.left + a.right) / 2, cy = (a.top + a.bottom) / 2;
    // Right and left in one frame inside the plot only turn the piece.
    Frame(cx, cy, true, true);
    EXPECT_EQ(event->HeldPiece()->rotationIndex, 1);
    EXPECT_EQ(Placed(), 0u);
    // A turn takes several updates. Waiting until the piece is ready means that the refusals below
    // come from the edge and not from an unfinished turn.
    for (int n = 0; n < 4; ++n)
        Frame(cx, cy);
    ASSERT_TRUE(event->HeldPiece()->IsReady());
    // The plot's edge counts as outside.
    for (auto [x, y] : {std::pair{a.left, cy}, std::pair{a.right, cy}, std::pair{cx, a.top}, std::pair{cx, a.bottom}})
        Frame(x, y, true);
    EXPECT_EQ(Placed(), 0u);
    // A refused click costs nothing either.
    EXPECT_EQ(Match_GetSnowCount(0), 5);
    // Inside, with exactly the price: one piece, paid, and the builder is finished.
    Frame(cx + 10, cy + 20, true);
    ASSERT_EQ(Placed(), 1u);
    const CSnowCastlePiece& placed = *event->Castles().at(1).front();
    EXPECT_EQ(placed.owner, 0);
    // The piece lands exactly at the pointer, here (410, 282), with no snapping to a grid.
    EXPECT_EQ(placed.x, cx + 10);
    EXPECT_EQ(placed.y, cy + 20);
    EXPECT_EQ(placed.rotationIndex, 1);
    EXPECT_EQ(Match_GetSnowCount(0), 0);
    // 5 - 5 leaves no snow for another piece, and that alone finishes the builder without the end
    // button.
    EXPECT_TRUE(event->IsDone(0));
    ASSERT_NE(event->HeldPiece(), nullptr) << "the piece stays in hand";
    Frame(cx, cy, true);
    EXPECT_EQ(Placed(), 1u) << "a finished builder places nothing more";
}

TEST_F(SnowCastleBuilder, EndButtonFinishesAndASpectatorHasNoTray)
{
    // Enough for ten pieces at 5 each, so being done can come only from the button.
    Match_SetSnowCount(0, 50, true);
    StartRound();
    RunToStage(2);
    // The point (400, 560) lies in the free gap of the tray row, 79 and 81 pixels from the
    // neighbouring slot positions.
    Frame(400, 600 - 40, true); // the end button, inside its strict box
    EXPECT_TRUE(event->IsDone(0));
    EXPECT_EQ(event->HeldPiece(), nullptr);
    while (event->IsActive())
        event->Tick();

    g_LocalPlayer = -1;
    StartRound(12);
    RunToStage(1);
    EXPECT_TRUE(event->TrayPieces().empty());
}

TEST_F(SnowCastleBuilder, CastlesGoIntoTheSharedStateHash)
{
    // Returns a unique_ptr that AddPiece takes over. The arguments are type, owner, stacking order
    // and rotation.
    auto piece = [](int type, int owner, int order, int rotation) {
        auto p = std::make_unique<CSnowCastlePiece>(order);
        p->SetType(type);
        p->owner = owner;
        p->SetRotation(rotation);
        p->SetPosition(200, 200);
        return p;
    };
    CQZAGameEvent_SnowCastle a, b;
    a.SetRoundNumber(1);
    b.SetRoundNumber(1);
    // Both events get the same two pieces in opposite arrival order; by stacking order 2 comes
    // before 4 in each.
    a.AddPiece(1, piece(3, 0, 4, 0));
    a.AddPiece(1, piece(70, 1, 2, 3));
    b.AddPiece(1, piece(70, 1, 2, 3));
    b.AddPiece(1, piece(3, 0, 4, 0));
    EXPECT_EQ(a.StateHash(), b.StateHash()) << "the arrival order does not count, the stacking order does";
    b.AddPiece(0, piece(58, -1, -1, 0));
    EXPECT_EQ(a.StateHash(), b.StateHash()) << "the intro castle is not played";
    // Neither piece has rotation 4 yet, so the hash must change whichever of them is in front.
    b.CastleOf(1).front()->SetRotation(4);
    EXPECT_NE(a.StateHash(), b.StateHash());

    // Taken once a and b are finished with, so the changes between the two match hashes are those
    // made to the slot's own event.
    const uint64_t before = Match_ComputeSharedStateHash();
    event->SetRoundNumber(1);
    event->AddPiece(1, piece(3, 0, 4, 0));
    EXPECT_NE(Match_ComputeSharedStateHash(), before);
}

int TextureCount()
{
    int n = 0;
    // The list has no count to ask here, so it is walked by index until the lookup returns null.
    while (Eng_GetResourceListItem(&g_TextureList, uint32_t(n)))
        ++n;
    return n;
}

TEST_F(SnowCastleBuilder, GraphicsLoadAndReleaseKeepTheTextureCount)
{
    // Measured after SetUp, so textures that were already loaded do not disturb the comparison.
    const int baseline = TextureCount();
    Evt_LoadXmas2018Graphics();
    const int loaded = TextureCount();
    EXPECT_EQ(Evt_GetSnowFightCostText(), "10");
    Evt_LoadXmas2018Graphics(); // a second load replaces, never adds
    EXPECT_EQ(TextureCount(), loaded);
    Evt_ReleaseXmas2018Graphics();
    EXPECT_EQ(TextureCount(), baseline);
    // After the release the getters must give null and not a pointer to a texture that is gone.
    EXPECT_EQ(SnowCastle_GetPieceTexture(14, 0, false), nullptr);
    EXPECT_EQ(Evt_GetCastleCounterSprite().texture, nullptr);
}

} // namespace
