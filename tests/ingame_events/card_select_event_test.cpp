// The card selection over a person's hand: the row of large cards at its gaps, the choice that
// the action choice then plays, the cancel button, the right button and auto-play that end it
// with no card, the click guard, an area card's ring and YES/NO, the battle's usable cards, and
// what the row draws. Driven through the match scene's updates with the input set by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/highlight_groups.h"
#include "engine/app_shell.h"
#include "ingame_events/card_select_event.h"
#include "ingame_events/card_select_event_looks.h"
#include "ingame_events/match_event_creation.h"
#include "match/action_choice.h"
#include "match/battle_challenge_prompt.h"
#include "match/state/battle_state.h"
#include "match/state/click_guard.h"
#include "match/state/game_event_stack.h"
#include "match/turn_action_layout.h"
#include "rules/card_use_rules.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "tests/match/match_scene_fixture.h"
#include "tests/support/match_services.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu, kGrey = 0xFF7F7F7Fu;
// An area card of the table (the square of radius 2, no hole), and a fixture record of it whose
// inner square of radius 2 is left out: the ring two panels away.
constexpr int32_t kAreaCard = 115, kRingCard = 9115;

class CardSelect : public matchtest::MatchSceneTest {
protected:
    void SetUp() override
    {
        MatchSceneTest::SetUp();
        // No window: the update leaves the input record as the test sets it.
        g_WindowActive = 0;
        g_MatchInput = SInputState();
        g_ClickGuard = 0;
        testsupport::InstallEventMatchServices();
        Evt_CreateMatchEvents();
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        g_MatchPhase = 200;
        g_CurrentPlayer = P(0).turnSlot;
        P(0).stars = 99;
        P(0).level = 5;
        P(0).panel = P(0).nextPanel = 12; // the middle of the 5 x 5 board
        event = static_cast<CQZAGameEvent_CardSelect*>(g_GameEventSlots[GameEventSlotCardSelect]);
        // Cards of the table by what the rules say of them for player 0 now.
        for (const auto& [id, def] : g_CardDefs) {
            if (def.kind == CARD_KIND_TRAP || def.areaRadius >= 0 || id == 0)
                continue;
            g_Battle.active = 1;
            const bool inBattle = Rule_CanUseCard(id, 0, true, true);
            g_Battle.active = 0;
            const bool onBoard = Rule_CanUseCard(id, 0, true, true);
            if (onBoard && !inBattle && boardOnly == 0)
                boardOnly = id;
            if (!onBoard && inBattle && battleOnly == 0)
                battleOnly = id;
            if (onBoard && inBattle && either.size() < 2)
                either.push_back(id);
        }
        ASSERT_NE(boardOnly, 0);
        ASSERT_NE(battleOnly, 0);
        ASSERT_EQ(either.size(), 2u);
        SCardDef ring = *Db_FindCard(kAreaCard);
        ring.areaInner = 2;
        Db_InsertCard(kRingCard, ring);
        ASSERT_TRUE(Rule_CanUseCard(kAreaCard, 0, true, true));
        ASSERT_TRUE(Rule_CanUseCard(kRingCard, 0, true, true));
    }
    void TearDown() override
    {
        g_Battle.active = 0;
        g_CardDefs.erase(kRingCard);
        g_GameEventStack.clear();
        g_MatchInput = SInputState();
        g_ClickGuard = 0;
        Evt_SetCardSelectLooks({});
        g_ResolutionWidth = savedW;
        g_ResolutionHeight = savedH;
        MatchSceneTest::TearDown();
    }
    void Hand(const std::vector<int32_t>& cards)
    {
        P(0).hand.clear();
        for (int32_t c : cards)
            P(0).hand.push_back(SHandCard{c, 0, 1});
    }
    // One update with the pointer at (x, y) and the given button just pressed, then released.
    void Press(int x, int y, bool right = false)
    {
        g_MatchInput.mouseX = x;
        g_MatchInput.mouseY = y;
        (right ? g_MatchInput.rightButton : g_MatchInput.leftButton) = INPUT_PRESSED;
        Update();
        g_MatchInput.leftButton = g_MatchInput.rightButton = 0;
    }
    // The card action of phase 200, then the selection on the stack.
    void OpenSelection()
    {
        const std::vector<int32_t> actions = View_ListTurnActionButtons(0);
        const int i = int(std::find(actions.begin(), actions.end(), kActionCards) - actions.begin());
        ASSERT_LT(i, int(actions.size()));
        Press(View_GetTurnActionButtonX(i, int(actions.size())), View_GetTurnActionRowY());
        ASSERT_EQ(g_MatchPhase, 201);
        ASSERT_FALSE(g_GameEventStack.empty());
        ASSERT_EQ(g_GameEventStack.back(), event);
        ASSERT_TRUE(event->IsActive());
        g_ClickGuard = 0; // the action's click is old by the time the row is clicked
    }
    // Updates until the ended selection is off the stack and phase 201 has run.
    void Finish()
    {
        for (int i = 0; i < 3 && g_MatchPhase == 201; ++i)
            Update();
    }
    void PressRow(int position, int rowSize)
    {
        const SCardSelectRow row = Evt_LayOutCardSelectRow(rowSize);
        Press(row.x[size_t(position)], row.y);
    }
    int32_t LastGameMessage()
    {
        const auto shown = Match_ListPresentationCalls(EPresentationCall::GameMessage);
        return shown.empty() ? -1 : shown.back().ints[0];
    }

    CQZAGameEvent_CardSelect* event = nullptr;
    int32_t boardOnly = 0, battleOnly = 0;
    std::vector<int32_t> either;
    const int savedW = g_ResolutionWidth, savedH = g_ResolutionHeight;
};

TEST_F(CardSelect, TheRowStandsAtTheGapsOfItsCardCount)
{
    struct SRow {
        int w, h, n;
        std::vector<int32_t> x;
        int32_t y;
    };
    // 800 wide: 200 apart up to three cards, then the row shrinks to the screen (192.3, 154.0,
    // 128.2, 110.0); 1280 wide: 248 apart up to five, then 210.6 and 180.1.
    const SRow rows[] = {
        {800, 600, 1, {400}, 343},
        {800, 600, 2, {300, 500}, 343},
        {800, 600, 3, {200, 400, 600}, 343},
        {800, 600, 4, {111, 303, 496, 688}, 341},
        {800, 600, 5, {91, 245, 400, 554, 708}, 333},
        {800, 600, 6, {79, 207, 335, 464, 592, 720}, 327},
        {800, 600, 7, {70, 180, 290, 400, 509, 619, 729}, 323},
        {1280, 720, 1, {640}, 412},
        {1280, 720, 2, {516, 764}, 412},
        {1280, 720, 3, {392, 640, 888}, 412},
        {1280, 720, 4, {268, 516, 764, 1012}, 412},
        {1280, 720, 5, {144, 392, 640, 888, 1136}, 412},
        {1280, 720, 6, {113, 324, 534, 745, 955, 1166}, 404},
        {1280, 720, 7, {99, 279, 459, 640, 820, 1000, 1180}, 398},
    };
    for (const SRow& r : rows) {
        g_ResolutionWidth = r.w;
        g_ResolutionHeight = r.h;
        const SCardSelectRow row = Evt_LayOutCardSelectRow(r.n);
        EXPECT_EQ(row.x, r.x) << r.w << " x " << r.h << ", " << r.n << " cards";
        EXPECT_EQ(row.y, r.y) << r.w << " x " << r.h << ", " << r.n << " cards";
    }
}

TEST_F(CardSelect, APickedCardIsTheOneTheActionChoicePlays)
{
    Hand({battleOnly, either[0], boardOnly});
    OpenSelection();
    EXPECT_EQ(LastGameMessage(), 318);
    EXPECT_EQ(event->m_Candidates, (std::vector<int32_t>{0, 1, 2}));
    PressRow(2, 3);
    EXPECT_FALSE(event->IsActive());
    EXPECT_EQ(event->GetSelectedIndex(), 2);
    EXPECT_EQ(g_ClickGuard, 1);
    Finish();
    EXPECT_TRUE(g_GameEventStack.empty());
    EXPECT_EQ(g_MatchPhase, 500) << "the card is played";
    EXPECT_EQ(P(0).cardPlayed, 1);
}

TEST_F(CardSelect, CancelRightButtonAndAutoPlayEndWithNoCard)
{
    enum EWay { CancelButton, RightButton, AutoPlay, EmptyHandCancel };
    for (EWay way : {CancelButton, RightButton, AutoPlay, EmptyHandCancel}) {
        SCOPED_TRACE(way);
        g_MatchPhase = 200;
        P(0).autoPlay = 0;
        P(0).cardPlayed = 0;
        Hand({boardOnly, either[0]});
        OpenSelection();
        if (way == EmptyHandCancel) {
            // Started over an empty hand: no card to hit where the row's middle would be.
            P(0).hand.clear();
            event->Start(0);
            EXPECT_TRUE(event->m_Candidates.empty());
            Press(640, 412);
            EXPECT_TRUE(event->IsActive());
        }
        if (way == CancelButton || way == EmptyHandCancel) {
            Press(640 + 99, 360 + 289);
        } else if (way == RightButton) {
            Press(0, 0, true);
        } else {
            P(0).autoPlay = 1;
            Update();
        }
        EXPECT_FALSE(event->IsActive());
        EXPECT_EQ(event->GetSelectedIndex(), -1);
        Finish();
        EXPECT_EQ(g_MatchPhase, 200) << "back to the action choice";
        EXPECT_EQ(P(0).cardPlayed, 0);
    }
    // Just outside the cancel button nothing happens.
    g_MatchPhase = 200;
    P(0).autoPlay = 0;
    Hand({boardOnly});
    OpenSelection();
    for (const auto& [x, y] : {std::pair{640 + 100, 360 + 260}, std::pair{640, 360 + 290}, std::pair{640, 360 + 230}})
        Press(x, y);
    EXPECT_TRUE(event->IsActive());
}

TEST_F(CardSelect, AClickWithinThreeHundredMillisecondsOfTheLastIsRefused)
{
    Hand({battleOnly, boardOnly});
    OpenSelection();
    const uint64_t t = g_FrameTickCount;
    // A card that cannot be used now: the choice stays open, the click is taken.
    PressRow(0, 2);
    EXPECT_TRUE(event->IsActive());
    EXPECT_EQ(event->m_Stage, 0);
    EXPECT_EQ(g_ClickGuard, 1);
    g_FrameTickCount = t + 300;
    PressRow(1, 2);
    EXPECT_TRUE(event->IsActive()) << "refused while the guard holds";
    g_FrameTickCount = t + 301;
    PressRow(1, 2);
    EXPECT_FALSE(event->IsActive());
    EXPECT_EQ(event->GetSelectedIndex(), 1);
    g_FrameTickCount = t;
}

TEST_F(CardSelect, InABattleTheRowHoldsTheUsableCardsAndGivesTheirHandIndices)
{
    Hand({boardOnly, either[0], boardOnly, either[1], battleOnly});
    g_Battle.active = 1;
    event->Start(0);
    g_GameEventStack.push_back(event);
    EXPECT_EQ(event->m_Candidates, (std::vector<int32_t>{1, 3, 4}));
    PressRow(1, 3);
    EXPECT_FALSE(event->IsActive());
    EXPECT_EQ(event->GetSelectedIndex(), 3);
}

TEST_F(CardSelect, AnAreaCardShowsItsRingAndAsksYesOrNo)
{
    const auto group0 = [] {
        std::vector<int32_t> panels = Board_GetGroupPanelList(*Board_GetHighlightGroup(0));
        std::sort(panels.begin(), panels.end());
        return panels;
    };
    // The whole square of radius 2 round panel 12 without a hole; with an inner square of radius 2
    // only its edge, the ring two panels away.
    std::vector<int32_t> square(25);
    for (int i = 0; i < 25; ++i)
        square[size_t(i)] = i;
    const std::vector<int32_t> ring = {0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 19, 20, 21, 22, 23, 24};
    Hand({boardOnly, kAreaCard, kRingCard});
    OpenSelection();
    const int yesX = 640 - 140, noX = 640 + 140, buttonsY = View_PromptButtonRowY(50);
    const auto pick = [&](int position, const std::vector<int32_t>& area) {
        PressRow(position, 3);
        ASSERT_TRUE(event->IsActive());
        ASSERT_EQ(event->m_Stage, 1);
        EXPECT_EQ(LastGameMessage(), 320);
        EXPECT_EQ(group0(), area);
        g_ClickGuard = 0;
    };
    pick(1, square);
    // NO and the right button go back to the row with the choice's message and no highlight.
    Press(noX, buttonsY);
    EXPECT_TRUE(event->IsActive());
    EXPECT_EQ(event->m_Stage, 0);
    EXPECT_TRUE(group0().empty());
    EXPECT_EQ(LastGameMessage(), 318);
    g_ClickGuard = 0;
    pick(2, ring);
    Press(0, 0, true);
    EXPECT_EQ(event->m_Stage, 0);
    EXPECT_TRUE(group0().empty());
    pick(2, ring);
    Press(yesX, buttonsY);
    EXPECT_FALSE(event->IsActive());
    EXPECT_EQ(event->GetSelectedIndex(), 2);
    EXPECT_TRUE(group0().empty());
    Finish();
    EXPECT_EQ(P(0).cardPlayed, 1) << "the card is played";
}

TEST_F(CardSelect, AutoPlayTurnedOnAtTheQuestionStillEndsWithNoCard)
{
    Hand({kAreaCard});
    OpenSelection();
    PressRow(0, 1);
    ASSERT_EQ(event->m_Stage, 1);
    g_ClickGuard = 0; // auto-play, too, waits for the guard
    P(0).autoPlay = 1;
    Update();
    EXPECT_EQ(event->m_Stage, 0);
    Update();
    EXPECT_FALSE(event->IsActive());
    EXPECT_EQ(event->GetSelectedIndex(), -1);
}

// What the draw asks for, one entry a call.
struct SDrawn {
    char what; // 'c' card, 'x' the cross, 'b' cancel, 'y' YES/NO
    int32_t a = 0;
    int x = 0, y = 0;
    uint32_t colour = 0;
    float scale = 0.0f;
    bool operator==(const SDrawn&) const = default;
};
std::vector<SDrawn> g_Drawn;

void InstallRecordingLooks()
{
    g_Drawn.clear();
    SCardSelectLooks looks;
    looks.drawCard = [](int32_t card, int x, int y, float s, uint32_t colour) {
        g_Drawn.push_back({'c', card, x, y, colour, s});
    };
    looks.drawNoSelectMark = [](int x, int y) { g_Drawn.push_back({'x', 0, x, y}); };
    looks.drawCancelButton = [](int x, int y, uint32_t colour, const int* clock, float factor) {
        g_Drawn.push_back({'b', clock ? *clock : -1, x, y, colour, factor});
    };
    looks.drawYesNoButtons = [](int player, int hovered, int dx, int dy) {
        g_Drawn.push_back({'y', player, dx, dy, uint32_t(hovered)});
    };
    Evt_SetCardSelectLooks(looks);
}

TEST_F(CardSelect, TheRowDrawsTheHoveredCardWhiteTheRestGreyAndCrossesTheUnusable)
{
    InstallRecordingLooks();
    Hand({boardOnly, battleOnly, kAreaCard});
    OpenSelection();
    const SCardSelectRow row = Evt_LayOutCardSelectRow(3);
    g_MatchInput.mouseX = row.x[0];
    g_MatchInput.mouseY = row.y;
    Update();
    event->m_StageTime = 120.0f; // the cancel button's clock: 2 after 100 seconds
    g_Drawn.clear();
    event->Draw();
    const float s = row.scale;
    EXPECT_EQ(g_Drawn, (std::vector<SDrawn>{{'c', boardOnly, row.x[0], row.y, kWhite, s},
                                            {'c', battleOnly, row.x[1], row.y, kGrey, s},
                                            {'x', 0, row.x[1], row.y},
                                            {'c', kAreaCard, row.x[2], row.y, kGrey, s},
                                            {'b', 2, 640, 360 + 257, kGrey, 0.25f}}));
    // The cancel button lit; another machine's view of the hand: the backs.
    event->m_Hovered = kCardSelectCancel;
    g_LocalPlayer = 1;
    g_Drawn.clear();
    event->Draw();
    ASSERT_EQ(g_Drawn.size(), 5u);
    EXPECT_EQ(g_Drawn[0].a, 0);
    EXPECT_EQ(g_Drawn[0].colour, kGrey);
    EXPECT_EQ(g_Drawn[4].colour, kWhite);
    // The question: only the YES/NO pair of the acting player, 140 from the middle, 50 lower.
    g_LocalPlayer = 0;
    g_MatchInput.mouseX = row.x[2];
    g_ClickGuard = 0;
    PressRow(2, 3);
    ASSERT_EQ(event->m_Stage, 1);
    g_Drawn.clear();
    event->Draw();
    EXPECT_EQ(g_Drawn, (std::vector<SDrawn>{{'y', 0, 140, 50, uint32_t(-1)}}));
}

} // namespace
